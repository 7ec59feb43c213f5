// Eventos da janela principal: primeira exibição (conexão, barra de situação, importação
// dos vínculos), ABRE, "Sair", "Log de Erros" e as janelas de manutenção.
#include <filesystem>
#include <memory>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStackedWidget>
#include <QTimer>

#include "app/barra_status.h"
#include "app/caixas.h"
#include "app/excecao.h"
#include "app/interacao_janela.h"
#include "app/janela_aguarde.h"
#include "app/janela_principal.h"
#include "config/confere_kova.h"
#include "data/tdm.h"
#include "dataset/pacote_dados.h"
#include "errors/mensagens_conexao_servidor.h"
#include "errors/app_exception.h"
#include "errors/tratador_aplicacao.h"
#include "generation/janela_gerador.h"
#include "generation/log_erros.h"
#include "maintenance/cliente.h"
#include "maintenance/abre_manutencao.h"
#include "maintenance/importa_vinculos.h"
#include "report/previa_log.h"

namespace tceal::gui {

void JanelaPrincipal::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (mostrada_) return;
    mostrada_ = true;
    // Depois de pintada a janela: a conexão e a importação podem levar um tempo.
    QTimer::singleShot(0, this, &JanelaPrincipal::aoMostrar);
}

void JanelaPrincipal::aoMostrar() {
    try {
        if (conecta()) {
            std::string exercicio;
            preencheSituacao(exercicio);
            importaVinculos(exercicio);
        }
    } catch (...) {
        MostraExcecao(this, std::current_exception());
    }
    inicializada_ = true;
}

bool JanelaPrincipal::conecta() {
    // Sem instalação (o programa recém-instalado, por exemplo): onde procurou e o que fazer,
    // não um erro de conexão.
    if (!KovaExiste()) {
        caixas::mensagem(this, "Atenção", MensagemSemKova(), Icone::Aviso);
        encerra();
        return false;
    }
    try {
        ctx_.dm.abreConexao();
    } catch (...) {
        // O motivo (e o KOVA.INI e o caminho da base) vem nas linhas de baixo.
        // A falha com um servidor já vem com "Erro ao Conectar com a Base de Dados!" na frente
        // (a linha de comando a mostra assim): aqui a frase fica só no alto da caixa.
        std::string motivo = ExplicaFalha(std::current_exception());
        const std::string frase = std::string(kErroAoConectar) + "\r";
        if (motivo.starts_with(frase)) motivo.erase(0, frase.size());
        caixas::mensagem(this, "Erro", frase + "O Módulo será Finalizado!!\r\r" + motivo, Icone::Erro);
        encerra();
        return false;
    }
    if (ctx_.ui.pediuEncerramento()) {
        encerra();
        return false;
    }
    // Uma conexão perdida é reaberta pelo tratador da aplicação.
    if (TratadorAplicacao* t = TratadorInstalado()) t->defineConexaoPrincipal(&ctx_.dm.Conexao);
    return true;
}

void JanelaPrincipal::preencheSituacao(std::string& exercicio) {
    Cliente c = LeCliente(ctx_.dm.Conexao);
    exercicio = c.exercicio;
    status_->defineExercicio(QString::fromStdString(c.exercicio));
    status_->defineCliente(QString::fromStdString(c.nome));
    lblAno_->setText(QStringLiteral("SICAP ") + QString::fromStdString(c.exercicio));
}

void JanelaPrincipal::importaVinculos(const std::string& exercicio) {
    std::unique_ptr<JanelaAguarde> aguarde;
    ImportaVinculosTCE(ctx_.dm.Conexao, ctx_.ui, exercicio, [&](const std::string& titulo) {
        aguarde = std::make_unique<JanelaAguarde>(this, QString::fromStdString(titulo));
        aguarde->mostra();
    });
}

void JanelaPrincipal::encerra() {
    encerrada_ = true;
    emit encerramentoPedido();
    close();
}

void JanelaPrincipal::ABRE(const std::function<QWidget*()>& fabrica) {
    JanelaAguarde aguarde(this);
    aguarde.mostra();
    if (QMdiSubWindow* atual = filha(); atual && atual->isVisible()) {
        if (!atual->close()) return;  // a janela recusou (geração em andamento)
        delete atual;
    }
    setUpdatesEnabled(false);
    QWidget* janela = fabrica();
    QMdiSubWindow* sub = area_->addSubWindow(janela);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(janela->windowIcon());
    connect(sub, &QObject::destroyed, this, [this] { QTimer::singleShot(0, this, &JanelaPrincipal::mostraCentro); });
    miolo_->setCurrentWidget(area_);
    sub->showMaximized();
    setUpdatesEnabled(true);
}

void JanelaPrincipal::abreGerador() {
    ABRE([this] { return new JanelaGerador(ctx_); });
}

void JanelaPrincipal::sair() {
    if (QMdiSubWindow* atual = filha(); atual && atual->isVisible()) {
        atual->close();
        return;
    }
    if (caixas::pergunta(this, "Atenção", "Deseja Finalizar o Módulo TCE/AL?", true)) close();
}

void JanelaPrincipal::logDeErros() {
    if (!std::filesystem::exists(ArquivoLogErros())) {
        caixas::mensagem(this, "Atenção", "Não há registros de Log!", Icone::Informacao);
        return;
    }
    // O log de uma geração anterior (a última não conseguiu substituí-lo) vem com o aviso.
    if (auto anterior = AvisoLogAnterior()) caixas::mensagem(this, "Atenção", *anterior, Icone::Aviso);
    MostraPreviaLog(this, LePacoteDados(ArquivoLogErros()));
}

// As janelas de manutenção nascem no clique, modais, e morrem ao fechar.
void JanelaPrincipal::abreManutencao(const QString& botao) {
    try {
        std::unique_ptr<QDialog> janela(CriaJanelaManutencao(botao, ctx_, this));
        if (janela) janela->exec();
    } catch (...) {
        MostraExcecao(this, std::current_exception());
    }
}

}  // namespace tceal::gui

// Eventos da janela do gerador: exibição, referência alterada, pasta, "&Gerar Arquivos",
// "Cancela&r", "Gerar Exigibilidade" e o fechamento.
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>

#include "app/caixas.h"
#include "app/excecao.h"
#include "config/caminho_base.h"
#include "config/ini.h"
#include "data/tdm.h"
#include "generation/campo_data.h"
#include "generation/cancelamento.h"
#include "generation/execucao.h"
#include "generation/exigibilidade.h"
#include "generation/gerador.h"
#include "generation/janela_gerador.h"
#include "generation/lista_entidades.h"
#include "generation/periodo.h"
#include "maintenance/cliente.h"
#include "text/rotinas_texto.h"

namespace tceal::gui {

namespace {

const int kItemPrestacao = 8;
const int kLarguraEntidade = 625;
const int kLarguraEntidadeComDatas = 417;

// "Unidade" com algum dígito vale como número inteiro.
int numeroDe(const std::string& texto) {
    std::string digitos;
    for (char c : texto)
        if (c >= '0' && c <= '9') digitos += c;
    return digitos.empty() ? -1 : std::stoi(digitos.substr(0, 9));
}

}  // namespace

void JanelaGerador::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (mostrada_) return;
    mostrada_ = true;
    try {
        aoMostrar();
    } catch (...) {
        MostraExcecao(this, std::current_exception());
    }
}

void JanelaGerador::aoMostrar() {
    setWindowTitle(QStringLiteral("TCE-AL (") + QString::fromStdString(VersaoExe()) + QStringLiteral(")"));
    cbRef_->clear();
    for (const char* item : kReferencias) cbRef_->addItem(QString::fromUtf8(item));
    cbRef_->setCurrentIndex(-1);
    preencheEntidades();
    leParametros();
    // O calendário das datas da prestação de contas abre no exercício.
    const int ano = QString::fromStdString(LeCliente(ctx_.dm.Conexao).exercicio).toInt();
    evDataIni_->defineAno(ano);
    evDataFim_->defineAno(ano);
    pnlData_->hide();
    cbEnt_->setFixedWidth(kLarguraEntidade);
}

void JanelaGerador::preencheEntidades() {
    ListaEntidades lista = LeEntidades(ctx_.dm.Conexao);
    cbEnt_->clear();
    for (const std::string& item : lista.itens) cbEnt_->addItem(QString::fromStdString(item));
    cbEnt_->setCurrentIndex(lista.itens.empty() ? -1 : lista.daInstalacao);
}

// As últimas escolhas do exercício, no TCEALPARAM.INI da pasta de dados do ano.
void JanelaGerador::leParametros() {
    ArquivoIni ini(CaminhoNativo(CaminhoBase("D")) / "TCEALPARAM.INI");
    edtLocal_->setText(QString::fromStdString(ini.le("VODRA", "CAMINHO")));
    int unidade = numeroDe(ini.le("VODRA", "Unidade"));
    if (unidade >= 0 && unidade < cbEnt_->count()) cbEnt_->setCurrentIndex(unidade);
}

void JanelaGerador::referenciaAlterada(int indice) {
    bool prestacao = indice == kItemPrestacao;
    pnlData_->setVisible(prestacao);
    cbEnt_->setFixedWidth(prestacao ? kLarguraEntidadeComDatas : kLarguraEntidade);
    btnExigibilidade_->setEnabled(indice == 3 || indice == 6);
}

void JanelaGerador::botaoPasta() { escolhePasta("Selecione onde o Arquivo será Gerado"); }

EscolhasGeracao JanelaGerador::escolhas() const {
    EscolhasGeracao e;
    e.referencia = cbRef_->currentText().toStdString();
    e.entidade = cbEnt_->currentText().toStdString();
    e.indiceEntidade = cbEnt_->currentIndex();
    e.local = edtLocal_->text().toStdString();
    e.dataInicial = evDataIni_->texto().toStdString();
    e.dataFinal = evDataFim_->texto().toStdString();
    return e;
}

void JanelaGerador::gerarArquivos() {
    if (gerando_) return;  // um cancelamento ou o relatório de exigibilidades ainda corre
    EscolhasGeracao e = escolhas();
    gerando_ = true;
    try {
        Gerador g(ctx_.dm.Conexao, *this);
        g.ConexaoEventos = &ctx_.dm.ConexaoPCASP, g.cdsEventos = &ctx_.dm.cdsEventos;
        g.design = ctx_.design;
        ExecutaGeracao(g, e);
    } catch (...) {
        gerando_ = false;
        MostraExcecao(this, std::current_exception());
    }
    gerando_ = false;
}

// Durante o relatório de exigibilidades os controles continuam habilitados: ali o botão
// cancela o relatório em vez de fechar a janela.
void JanelaGerador::cancelar() {
    if (btnGerar_->isEnabled() && !exigindo_) {
        fechaJanela();
        return;
    }
    CancelaGeracao = true;
    habilitaControles(true);
    mensagem("Atenção", "Geração dos Arquivos!", Icone::Informacao);
}

// "Gerar Exigibilidade": o relatório do semestre direto na pasta escolhida, com a sua linha
// na lista de situação. Nada é desabilitado; a janela não fecha e nenhuma geração começa
// enquanto ele corre.
void JanelaGerador::exigibilidade() {
    if (gerando_) return;
    EscolhasGeracao e = escolhas();
    gerando_ = exigindo_ = true;
    try {
        Gerador g(ctx_.dm.Conexao, *this);
        g.design = ctx_.design;
        ExecutaExigibilidade(g, e);
    } catch (...) {
        gerando_ = exigindo_ = false;
        MostraExcecao(this, std::current_exception());
    }
    gerando_ = exigindo_ = false;
}

void JanelaGerador::fechaJanela() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

// Com uma geração em andamento a janela fica aberta até ela terminar.
void JanelaGerador::closeEvent(QCloseEvent* e) {
    if (gerando_) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

}  // namespace tceal::gui

// A janela do gerador como interação da geração.
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include "app/caixas.h"
#include "generation/janela_gerador.h"
#include "generation/lista_status.h"
#include "report/previa_log.h"

namespace tceal::gui {

void JanelaGerador::mensagem(const std::string& titulo, const std::string& texto, Icone icone) {
    caixas::mensagem(this, titulo, texto, icone);
}

bool JanelaGerador::pergunta(const std::string& titulo, const std::string& texto) {
    return caixas::pergunta(this, titulo, texto);
}

void JanelaGerador::limpaStatus() { lstArqs_->limpa(); }

// Focuses the list and emits linhaCriada with the file name after adding the row; the returned
// number is what later completaLinhaStatus and bar calls pass back.
int JanelaGerador::novaLinhaStatus(const LinhaStatus& linha) {
    int numero = lstArqs_->nova(linha);
    lstArqs_->setFocus();
    emit linhaCriada(QString::fromStdString(linha.arquivo));
    return numero;
}

void JanelaGerador::completaLinhaStatus(int numero, const LinhaStatus& linha) { lstArqs_->completa(numero, linha); }

void JanelaGerador::progressoArquivo(int linha, int partes) { lstArqs_->mostraBarra(linha, partes); }

void JanelaGerador::avancaArquivo(int) { lstArqs_->avanca(); }

void JanelaGerador::escondeProgressoArquivo(int linha) { lstArqs_->escondeBarra(linha); }

// A range of at least 1 keeps the bar valid when zero parts are announced; the counter restarts at
// 0 for each run.
void JanelaGerador::progressoGeral(int partes) {
    p3_->setRange(0, std::max(partes, 1));
    p3Valor_ = 0;
    p3_->setValue(0);
}

// The counter may pass the range, so the shown value is clamped, e.g. range 3 after four advances
// still shows 3.
void JanelaGerador::avancaGeral() {
    ++p3Valor_;
    p3_->setValue(std::min(p3Valor_, p3_->maximum()));
}

void JanelaGerador::processaMensagens() {
    ritmo_.processa([this] { lstArqs_->atualizaBarra(); });
}

void JanelaGerador::habilitaControles(bool habilitados) {
    // Cancelar and Gerar Exigibilidade are left out, so cancelling stays possible while the rest
    // is disabled.
    for (QWidget* w : std::initializer_list<QWidget*>{cbRef_, cbEnt_, edtLocal_, sb_, btnGerar_, btnConferir_})
        w->setEnabled(habilitados);
}

// A cancelled dialog returns nothing; otherwise the folder gets a trailing slash, e.g. /dados
// becomes /dados/, is written to the path field and returned.
std::optional<std::string> JanelaGerador::escolhePasta(const std::string& titulo) {
    auto pasta = caixas::escolhePasta(this, QString::fromStdString(titulo), edtLocal_->text());
    if (!pasta) return {};
    QString comBarra = *pasta;
    if (!comBarra.endsWith(QLatin1Char('/'))) comBarra += QLatin1Char('/');
    edtLocal_->setText(comBarra);
    return comBarra.toStdString();
}

void JanelaGerador::focaControle(const std::string& nome) {
    // A name with no matching child is ignored.
    if (auto* w = findChild<QWidget*>(QString::fromStdString(nome))) w->setFocus();
}

void JanelaGerador::mostraLogImpresso(const Dataset& log) { MostraPreviaLog(this, log); }

}  // namespace tceal::gui

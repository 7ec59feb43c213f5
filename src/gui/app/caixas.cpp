/*
 * Routes every message box, Yes/No question and folder choice of the program through one
 * process-wide Roteiro. When ligado is false the real modal QMessageBox or QFileDialog runs. When
 * it is true each call is recorded as a CaixaMostrada or as a requested folder title and answered
 * from the front of the matching queue, never opening a window. The test hooks fill the queues,
 * read the records and clear them.
 */
#include "app/caixas.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace tceal::gui {

namespace {

struct Roteiro {
    bool ligado = false;
    std::deque<bool> respostas;
    std::deque<std::optional<QString>> pastas;
    std::vector<CaixaMostrada> mostradas;
    std::vector<QString> pastasPedidas;
};

// A function-local static, built on first use and shared by every call.
Roteiro& roteiro() {
    static Roteiro r;
    return r;
}

QMessageBox::Icon iconeQt(Icone i) {
    switch (i) {
    case Icone::Informacao: return QMessageBox::Information;
    case Icone::Aviso: return QMessageBox::Warning;
    case Icone::Erro: return QMessageBox::Critical;
    case Icone::Pergunta: return QMessageBox::Question;
    case Icone::Nenhum: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

QString TextoNaTela(const std::string& texto) {
    // Each '\r' becomes '\n', so a "\r\n" pair shows as a blank line.
    return QString::fromStdString(texto).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

namespace caixas {

void mensagem(QWidget* pai, const std::string& titulo, const std::string& texto, Icone icone) {
    Roteiro& r = roteiro();
    if (r.ligado) {
        r.mostradas.push_back({QString::fromStdString(titulo), TextoNaTela(texto), icone, false});
        return;
    }
    QMessageBox caixa(iconeQt(icone), QString::fromStdString(titulo), TextoNaTela(texto), QMessageBox::Ok, pai);
    caixa.exec();
}

bool pergunta(QWidget* pai, const std::string& titulo, const std::string& texto, bool naoPreSelecionado) {
    Roteiro& r = roteiro();
    if (r.ligado) {
        r.mostradas.push_back({QString::fromStdString(titulo), TextoNaTela(texto), Icone::Pergunta, true});
        // An empty answer queue means No.
        if (r.respostas.empty()) return false;
        bool sim = r.respostas.front();
        r.respostas.pop_front();
        return sim;
    }
    QMessageBox caixa(QMessageBox::Question, QString::fromStdString(titulo), TextoNaTela(texto),
                      QMessageBox::NoButton, pai);
    QPushButton* sim = caixa.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
    QPushButton* nao = caixa.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
    // Sets which button Enter presses when the dialog opens.
    caixa.setDefaultButton(naoPreSelecionado ? nao : sim);
    caixa.exec();
    // Any way of closing other than the Sim button returns false.
    return caixa.clickedButton() == sim;
}

std::optional<QString> escolhePasta(QWidget* pai, const QString& titulo, const QString& inicial) {
    Roteiro& r = roteiro();
    if (r.ligado) {
        r.pastasPedidas.push_back(titulo);
        std::optional<QString> pasta;
        // An empty queue, or a queued empty optional, means the user cancelled.
        if (!r.pastas.empty()) {
            pasta = r.pastas.front();
            r.pastas.pop_front();
        }
        return pasta;
    }
    QString pasta = QFileDialog::getExistingDirectory(pai, titulo, inicial);
    // The dialog returns an empty path on cancel, which is reported as no folder.
    if (pasta.isEmpty()) return {};
    return pasta;
}

void ligaRoteiro(bool ligado) { roteiro().ligado = ligado; }
bool roteiroLigado() { return roteiro().ligado; }
void respondeProxima(bool sim) { roteiro().respostas.push_back(sim); }
void escolheProximaPasta(std::optional<QString> pasta) { roteiro().pastas.push_back(std::move(pasta)); }
std::vector<CaixaMostrada>& mostradas() { return roteiro().mostradas; }
std::vector<QString>& pastasPedidas() { return roteiro().pastasPedidas; }

// Clears the queues and records but leaves the ligado flag as it was.
void limpaRegistro() {
    Roteiro& r = roteiro();
    r.respostas.clear();
    r.pastas.clear();
    r.mostradas.clear();
    r.pastasPedidas.clear();
}

}  // namespace caixas
}  // namespace tceal::gui

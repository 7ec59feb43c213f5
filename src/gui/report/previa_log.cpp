/*
 * Shows the error log in a print preview dialog sized to the screen, with an extra toolbar action
 * that saves the same report as a PDF. MostraPreviaLog builds a RelLog from the dataset, sets up a
 * high-resolution printer through RelLog::ConfiguraImpressora, and lets the dialog call
 * RelLog::imprime each time it needs to repaint. When the caixas script is on, no dialog opens and
 * only the counter behind PreviasMostradas goes up. GeometriaDaPrevia decides where the dialog
 * sits on the chosen screen.
 */
#include "report/previa_log.h"

#include <algorithm>

#include <QFileDialog>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>

#include "app/caixas.h"
#include "app/imagens.h"
#include "report/rel_log.h"

namespace tceal::gui {

// Function-local static, so the counter is created on first use and shared by every call; the
// returned reference lets tests read it or set it back to zero.
int& PreviasMostradas() {
    static int vezes = 0;
    return vezes;
}

namespace {

void exportaPdf(QWidget* pai, const RelLog& rel) {
    QString arquivo = QFileDialog::getSaveFileName(pai, QStringLiteral("Exportar o Log de Erros em PDF"),
                                                   QStringLiteral("LOG_VIDEZ.pdf"), QStringLiteral("PDF (*.pdf)"));
    // An empty name means the save dialog was cancelled, and nothing is written.
    if (arquivo.isEmpty()) return;
    // The extension is added only when missing, compared without case, so "log.PDF" stays as it is
    // while "log" becomes "log.pdf".
    if (!arquivo.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) arquivo += QStringLiteral(".pdf");
    // A false return from exportaPdf is the only failure signal; the message names the final path,
    // including any added extension.
    if (!rel.exportaPdf(arquivo))
        caixas::mensagem(pai, "Erro", "Não foi possível gravar o arquivo " + arquivo.toStdString() + ".", Icone::Erro);
}

}  // namespace

QRect GeometriaDaPrevia(const QRect& areaLivre) {
    // A barra de título e as bordas que o gerenciador de janelas põe em volta.
    const int kMolduraAltura = 40, kMolduraLargura = 16;
    // Example: a 1920x1040 free area gives width min(900, 1904) = 900 and height min(1000, 1000) =
    // 1000; an 800x600 area gives 784x560.
    const int largura = std::min(900, areaLivre.width() - kMolduraLargura);
    const int altura = std::min(1000, areaLivre.height() - kMolduraAltura);
    QRect r(0, 0, largura, altura);
    r.moveCenter(areaLivre.center());
    // After centring, the top is pushed down to at least areaLivre.top() + 32, so a centred top of
    // 20 on an area starting at 0 becomes 32.
    r.moveTop(std::max(r.top(), areaLivre.top() + kMolduraAltura - 8));
    return r;
}

void MostraPreviaLog(QWidget* pai, const Dataset& log) {
    // With the caixas script on, the modal dialog is not shown; the call is only counted.
    if (caixas::roteiroLigado()) {
        ++PreviasMostradas();
        return;
    }
    // rel lives in this stack frame until exec() returns, which is why both lambdas below can
    // capture it by reference.
    RelLog rel(log);
    QPrinter impressora(QPrinter::HighResolution);
    RelLog::ConfiguraImpressora(impressora);
    QPrintPreviewDialog previa(&impressora, pai);
    previa.setWindowTitle(QString::fromUtf8(kTituloRelLog));
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa,
                     [&rel](QPrinter* p) { rel.imprime(*p); });
    // The preview's own toolbar is found by type; if there is none, the dialog still opens, only
    // without the PDF action.
    if (auto* barra = previa.findChild<QToolBar*>()) {
        barra->addSeparator();
        QAction* pdf = barra->addAction(imagens::icone(imagens::Figura::Log), QStringLiteral("Exportar PDF"));
        pdf->setObjectName(QStringLiteral("AcaoExportarPdf"));
        pdf->setToolTip(QStringLiteral("Exportar o log em PDF"));
        // previa is the context object, so the connection ends with the dialog; the save dialog
        // and any error box get the preview as parent.
        QObject::connect(pdf, &QAction::triggered, &previa, [&previa, &rel] { exportaPdf(&previa, rel); });
    }
    // Uses the parent's screen, falling back to the primary screen when there is no parent or it
    // has no screen; with no screen at all, the dialog keeps its default geometry.
    QScreen* tela = pai && pai->screen() ? pai->screen() : QGuiApplication::primaryScreen();
    if (tela) previa.setGeometry(GeometriaDaPrevia(tela->availableGeometry()));
    previa.exec();
}

}  // namespace tceal::gui

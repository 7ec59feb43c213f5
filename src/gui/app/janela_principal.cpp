/*
 * Builds the main window: a black band on top, then the sidebar, two side margins and a stacked
 * middle that switches between the emblem panel pCenter_ and an MDI area holding the single child
 * window. The status bar gets the program version and the title comes from the files in the
 * program folder. ctx_ holds the data module, the shared interaction and the design flag, and is
 * passed on to child windows. resizeEvent keeps the margins sized, and closeEvent lets a running
 * child refuse the close.
 */
#include "app/janela_principal.h"

#include <cmath>
#include <filesystem>

#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/barra_lateral.h"
#include "app/barra_status.h"
#include "app/imagens.h"
#include "app/interacao_janela.h"
#include "config/pasta_configuracao.h"
#include "text/rotinas_texto.h"

namespace tceal::gui {

namespace {

// The object name comes from a Latin-1 C string, and it is the name the stylesheets and margin
// lookups use.
QLabel* rotulo(const QString& texto, const char* nome, const QString& estilo, QWidget* pai) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setStyleSheet(estilo);
    return l;
}

}  // namespace

JanelaPrincipal::JanelaPrincipal(ContextoGui contexto, QWidget* pai) : QMainWindow(pai), ctx_(contexto) {
    setObjectName(QStringLiteral("FrmPrincipalVERIZ2014"));
    // Points the shared interaction at this window, so the core's messages and questions open as
    // boxes over it.
    ctx_.ui.definePai(this);
    setWindowIcon(imagens::icone(imagens::Figura::Programa));
    auto* corpo = new QWidget(this);
    auto* vertical = new QVBoxLayout(corpo);
    vertical->setContentsMargins(0, 0, 0, 0);
    vertical->setSpacing(0);
    vertical->addWidget(montaFaixa());
    vertical->addWidget(montaCentro(), 1);
    setCentralWidget(corpo);
    status_ = new BarraStatus(this);
    setStatusBar(status_);
    status_->defineVersao(QString::fromStdString(VersaoExe()));
    defineTitulo();
    // These connections need lateral_, which only exists after montaCentro has run above.
    connect(lateral_->btnGerador(), &QToolButton::clicked, this, &JanelaPrincipal::abreGerador);
    connect(lateral_->btnLog(), &QToolButton::clicked, this, &JanelaPrincipal::logDeErros);
    connect(lateral_, &BarraLateral::parametroPedido, this, &JanelaPrincipal::abreManutencao);
}

// Faixa preta do alto: a figura, "SICAP " e o exercício, e o botão "Sair" à direita.
QWidget* JanelaPrincipal::montaFaixa() {
    auto* faixa = new QWidget(this);
    faixa->setObjectName(QStringLiteral("PnFaixa"));
    faixa->setAttribute(Qt::WA_StyledBackground);
    faixa->setStyleSheet(QStringLiteral("#PnFaixa { background: black; }"));
    faixa->setFixedHeight(64);
    auto* linha = new QHBoxLayout(faixa);
    linha->setContentsMargins(10, 4, 10, 4);
    auto* figura = new QLabel(faixa);
    figura->setPixmap(imagens::figura(imagens::Figura::Emblema, 52));
    linha->addWidget(figura);
    linha->addWidget(rotulo(QStringLiteral("KOVA 8.0\nMÓDULO TCE/AL"), "lblModulo",
                            QStringLiteral("color: white; font-weight: bold;"), faixa));
    linha->addSpacing(24);
    lblAno_ = rotulo(QStringLiteral("SICAP "), "lblAno",
                     QStringLiteral("color: #d4af37; font-size: 22px; font-weight: bold;"), faixa);
    linha->addWidget(lblAno_);
    linha->addStretch();
    auto* sair = new QToolButton(faixa);
    sair->setObjectName(QStringLiteral("BtnSair"));
    sair->setText(QStringLiteral("Sair"));
    sair->setIcon(imagens::icone(imagens::Figura::Sair));
    sair->setIconSize(QSize(28, 28));
    sair->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    sair->setStyleSheet(QStringLiteral("QToolButton { color: white; border: none; font-weight: bold; }"
                                       "QToolButton:hover { background: #333; }"));
    // Sair goes through the sair slot, which first closes an open child before asking to end the
    // module.
    connect(sair, &QToolButton::clicked, this, &JanelaPrincipal::sair);
    linha->addWidget(sair);
    return faixa;
}

// Barra lateral, margens PLeft e PRight e, entre elas, PCenter ou a janela filha.
QWidget* JanelaPrincipal::montaCentro() {
    auto* centro = new QWidget(this);
    auto* linha = new QHBoxLayout(centro);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(0);
    lateral_ = new BarraLateral(centro);
    linha->addWidget(lateral_);
    const QString margem = QStringLiteral("background: #5f7f86;");
    // Empty labels with the margin colour; their width is set only in resizeEvent.
    pLeft_ = rotulo({}, "PLeft", margem, centro);
    pRight_ = rotulo({}, "PRight", margem, centro);
    miolo_ = new QStackedWidget(centro);
    pCenter_ = new QWidget(miolo_);
    pCenter_->setObjectName(QStringLiteral("PCenter"));
    pCenter_->setAttribute(Qt::WA_StyledBackground);
    pCenter_->setStyleSheet(QStringLiteral("#PCenter { background: #eef3f4; }"));
    auto* figura = new QLabel(pCenter_);
    figura->setPixmap(imagens::figura(imagens::Figura::Emblema, 160));
    figura->setAlignment(Qt::AlignCenter);
    auto* emPe = new QVBoxLayout(pCenter_);
    emPe->addStretch();
    emPe->addWidget(figura);
    emPe->addWidget(rotulo(QStringLiteral("Tribunal de Contas do Estado de Alagoas\nSICAP - Leiaute 2.1"),
                           "lblCentro", QStringLiteral("color: #406068; font-size: 16px;"), pCenter_),
                    0, Qt::AlignHCenter);
    emPe->addStretch();
    area_ = new QMdiArea(miolo_);
    area_->setObjectName(QStringLiteral("AreaFilhas"));
    // pCenter_ is added first, so it is the page shown at start; ABRE switches the stack to area_.
    miolo_->addWidget(pCenter_);
    miolo_->addWidget(area_);
    linha->addWidget(pLeft_);
    linha->addWidget(miolo_, 1);
    linha->addWidget(pRight_);
    return centro;
}

void JanelaPrincipal::defineTitulo() {
    QString titulo = QStringLiteral("FrmPrincipalVERIZ2014");
    const std::filesystem::path pasta = PastaPrograma();
    // Only when VIDEZ8.EXE is in the program folder does the title become the product name with
    // the version, plus the modification time of VERIZ2014.EXE when that file exists; otherwise it
    // stays the object name.
    if (std::filesystem::exists(ArquivoSemCaixa(pasta, "VIDEZ8.EXE"))) {
        QFileInfo exe(QString::fromStdString(ArquivoSemCaixa(pasta, "VERIZ2014.EXE").string()));
        QString versao = QStringLiteral(" - Versão: ") + QString::fromStdString(VersaoExe());
        titulo = QStringLiteral("KOVA 8.0 - MÓDULO TCE/AL");
        if (exe.exists())
            titulo += QStringLiteral(" - Atualizado dia ") + exe.lastModified().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        titulo += versao;
    }
    // The design flag from the command line marks the title in every case.
    if (ctx_.design) titulo += QStringLiteral(" (Debug)");
    setWindowTitle(titulo);
}

// The first subwindow is the child, since only one is kept open at a time; no child gives null.
QMdiSubWindow* JanelaPrincipal::filha() const {
    const auto filhas = area_->subWindowList();
    return filhas.isEmpty() ? nullptr : filhas.first();
}

void JanelaPrincipal::mostraCentro() {
    // Goes back to the emblem panel only when no child is left, so a child opened meanwhile is not
    // hidden.
    if (!filha()) miolo_->setCurrentWidget(pCenter_);
}

// As margens deixam 1024 pixels entre elas (ao lado da barra lateral); numa janela mais
// estreita, nenhuma margem.
void JanelaPrincipal::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // With a width of 1400 and a sidebar of 120, each margin is round((1400 - 120 - 1024) / 2) =
    // 128; at 1000 the result is negative and clamps to 0.
    int margem = std::max(0L, std::lround((width() - lateral_->width() - 1024) / 2.0));
    pLeft_->setFixedWidth(int(margem));
    pRight_->setFixedWidth(int(margem));
}

void JanelaPrincipal::closeEvent(QCloseEvent* e) {
    // A janela filha pode recusar (uma geração em andamento).
    if (QMdiSubWindow* f = filha(); f && !encerrada_ && !f->close()) {
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}

}  // namespace tceal::gui

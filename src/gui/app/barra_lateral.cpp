/*
 * Builds the fixed-width left-hand column: a titled "Geração" group whose two buttons the window
 * reaches through the accessors, and a "Parâmetros" group whose buttons all report through the
 * parametroPedido signal. Colours come from one style sheet keyed on the object name and on the
 * dynamic "grupo" property. The helpers append to coluna_ in call order, so the order of calls in
 * the constructor is the on-screen order.
 */
#include "app/barra_lateral.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tceal::gui {

BarraLateral::BarraLateral(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("BarraLateral"));
    setFixedWidth(132);
    // A plain QWidget subclass paints a style-sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "#BarraLateral { background: #e9eef0; border-right: 1px solid #b0c0c4; }"
        "QLabel[grupo=\"true\"] { background: #006868; color: white; font-weight: bold; padding: 4px; }"
        "QToolButton { border: none; padding: 3px; }"
        "QToolButton:hover { background: #cfe3e3; }"
        // O botão com o foco do teclado fica à vista (Tab e espaço abrem a janela).
        "QToolButton:focus { background: #cfe3e3; border: 2px solid #006868; padding: 1px; }"
        "QToolButton:disabled { color: #8a9597; }"));
    // Created before the group and button helpers, which all add to it.
    coluna_ = new QVBoxLayout(this);
    coluna_->setContentsMargins(0, 0, 0, 0);
    coluna_->setSpacing(2);

    grupo(QStringLiteral("Geração"));
    gerador_ = botao("BtnGeradorXML", QStringLiteral("Gerador XML"), imagens::Figura::Gerador);
    log_ = botao("BtnLogErros", QStringLiteral("Log de Erros"), imagens::Figura::Log);

    grupo(QStringLiteral("Parâmetros"));
    parametro("BtnUnidadeGestora", QStringLiteral("Unidade Gestora"));
    parametro("BtnTipoUnidOrcam", QStringLiteral("Tipo Unid.Orçam."));
    parametro("BtnTipoContaBanc", QStringLiteral("Tipo Conta Banc."));
    parametro("BtnTipoFichaExtra", QStringLiteral("Tipo Ficha Extra"));
    parametro("BtnCadVinculo", QStringLiteral("Cad. Vinculo"));
    parametro("BtnVinculoTCEAL", QStringLiteral("Vinculo TCE/AL"));
    parametro("BtnPublRGFRREO", QStringLiteral("Publ. RGF/RREO"));
    parametro("BtnReceitasDeduc", QStringLiteral("Receitas Deduç."));
    // Found by the object name set in botao; the button is still built and connected, only hidden.
    findChild<QToolButton*>(QStringLiteral("BtnReceitasDeduc"))->hide();  // oculto no produto
    // The stretch pushes every button to the top of the column.
    coluna_->addStretch();
}

void BarraLateral::grupo(const QString& titulo) {
    auto* l = new QLabel(titulo, this);
    // Matches the QLabel[grupo="true"] rule of the style sheet.
    l->setProperty("grupo", true);
    coluna_->addWidget(l);
}

QToolButton* BarraLateral::botao(const char* nome, const QString& texto, imagens::Figura figura) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setIcon(imagens::icone(figura));
    b->setIconSize(QSize(32, 32));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    coluna_->addWidget(b);
    return b;
}

void BarraLateral::parametro(const char* nome, const QString& texto) {
    QToolButton* b = botao(nome, texto, imagens::Figura::Parametros);
    // Overrides the 32x32 size set in botao.
    b->setIconSize(QSize(24, 24));
    const QString botao = QString::fromLatin1(nome);
    // The lambda captures its own copy of the name, so the signal carries the button's object
    // name, for example "BtnCadVinculo".
    connect(b, &QToolButton::clicked, this, [this, botao] { emit parametroPedido(botao); });
}

}  // namespace tceal::gui

/*
 * A status bar with a scrolling title and three labels on the right. TextoCorrido moves its text
 * one pixel to the left on each timer tick and repaints; the offset wraps once the text has left
 * the left edge. BarraStatus gives the scroller the stretch and updates the three permanent labels
 * through the define methods.
 */
#include "app/barra_status.h"

#include <QPainter>

namespace tceal::gui {

TextoCorrido::TextoCorrido(const QString& texto, QWidget* pai) : QWidget(pai), texto_(texto) {
    setObjectName(QStringLiteral("TextoCorrido"));
    connect(&passo_, &QTimer::timeout, this, [this] {
        // On the first tick the offset becomes width-8, so the text starts at x = 8.
        if (deslocamento_ < 0) deslocamento_ = std::max(0, width() - 8);  // começa inteiro à vista
        // Wraps after width plus text width: with width 300 and text 250 the offset runs 0..550
        // and x runs from 300 to -250, fully off the left edge, before starting again.
        deslocamento_ = (deslocamento_ + 1) % (width() + fontMetrics().horizontalAdvance(texto_) + 1);
        update();
    });
    passo_.start(50);
}

QSize TextoCorrido::sizeHint() const { return {300, fontMetrics().height() + 4}; }

void TextoCorrido::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QColor(0, 90, 90));
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    // A paint can come before the first timer tick and needs the same starting offset.
    if (deslocamento_ < 0) deslocamento_ = std::max(0, width() - 8);
    int x = width() - deslocamento_;
    p.drawText(QRect(x, 0, QFontMetrics(f).horizontalAdvance(texto_) + 8, height()), Qt::AlignVCenter, texto_);
}

BarraStatus::BarraStatus(QWidget* pai) : QStatusBar(pai) {
    setObjectName(QStringLiteral("StatusBar"));
    addWidget(new TextoCorrido(QStringLiteral("Tribunal de Contas do Estado de Alagoas"), this), 1);
    // Permanent widgets stay on the right and are not covered by temporary status messages.
    vrs_ = painel("VRS", 120);
    exerc_ = painel("Exerc", 80);
    cliente_ = painel("Scliente", 320);
}

QLabel* BarraStatus::painel(const char* nome, int largura) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(nome));
    l->setMinimumWidth(largura);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    addPermanentWidget(l);
    return l;
}

void BarraStatus::defineVersao(const QString& versao) { vrs_->setText(QStringLiteral("Vrs: ") + versao); }
void BarraStatus::defineExercicio(const QString& exercicio) { exerc_->setText(QStringLiteral("Ex: ") + exercicio); }
void BarraStatus::defineCliente(const QString& cliente) { cliente_->setText(cliente); }

}  // namespace tceal::gui

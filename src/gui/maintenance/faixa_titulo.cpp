/*
 * Draws the title band of the maintenance windows by hand. The constructor fixes the height and
 * the font, paintEvent fills a horizontal gradient and writes the text, and defineTexto stores new
 * text and schedules a repaint. EstiloTitulosGrade gives the grid headers the same two colours,
 * with the gradient running the other way.
 */
#include "maintenance/faixa_titulo.h"

#include <QLinearGradient>
#include <QPainter>

namespace tceal::gui {

const QColor kCorJanelaManutencao(236, 233, 216);

FaixaTitulo::FaixaTitulo(const QString& texto, QWidget* pai, QColor corTexto)
    : QWidget(pai), texto_(texto), corTexto_(corTexto) {
    setObjectName(QStringLiteral("PnTitulo"));
    setFixedHeight(29);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(15);
    f.setBold(true);
    setFont(f);
}

void FaixaTitulo::defineTexto(const QString& texto) {
    texto_ = texto;
    // update() is needed because the text is only drawn in paintEvent.
    update();
}

void FaixaTitulo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The gradient spans the current width, so it stretches with the window.
    QLinearGradient g(0, 0, width(), 0);
    g.setColorAt(0, QColor(64, 128, 128));
    g.setColorAt(1, QColor(83, 166, 167));
    p.fillRect(rect(), g);
    p.setPen(corTexto_);
    p.setFont(font());
    // Os títulos do produto começam com brancos: eles são o recuo.
    p.drawText(rect().adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, texto_);
}

QString EstiloTitulosGrade() {
    return QStringLiteral(
               "QHeaderView::section:horizontal { color: white; padding: 3px;"
               " border: none; border-right: 1px solid #406f70; border-bottom: 1px solid #406f70;"
               " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(83,166,167), stop:1 rgb(64,128,128)); }");
}

}  // namespace tceal::gui

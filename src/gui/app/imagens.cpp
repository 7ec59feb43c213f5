/*
 * Draws every figure of the program with QPainter in a logical 100 x 100 frame, so one drawing
 * serves any size. figura makes a transparent square pixmap, scales the painter from the frame to
 * the requested side and hands it to desenha, which picks the drawing routine for the Figura
 * value. icone bundles several pixmap sizes of one figure, and imagemEstado maps a list index to
 * one of the state icons. The page, line and centred-text helpers are shared by the drawings that
 * show a sheet of paper, and some of them leave pen or brush set for the caller.
 */
#include "app/imagens.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace tceal::gui::imagens {

namespace {

// Fill of the "XML" band in gerador.
const QColor kTeal(0, 128, 128);

// Página branca com canto dobrado, num quadro de 100 x 100.
void pagina(QPainter& p) {
    // The outline cuts the top-right corner from (64,6) to (82,24); the light grey triangle drawn
    // after it fills that cut as the folded corner. It leaves a grey brush set, so callers set
    // their own pen and brush before drawing more.
    QPainterPath folha;
    folha.moveTo(20, 6);
    folha.lineTo(64, 6);
    folha.lineTo(82, 24);
    folha.lineTo(82, 94);
    folha.lineTo(20, 94);
    folha.closeSubpath();
    p.setPen(QPen(QColor(90, 90, 90), 3));
    p.setBrush(Qt::white);
    p.drawPath(folha);
    p.setBrush(QColor(220, 220, 220));
    p.drawPolygon(QPolygonF({QPointF(64, 6), QPointF(64, 24), QPointF(82, 24)}));
}

// Draws a line every 12 units from de up to and including ate: 32 to 44 gives two lines (32, 44),
// and 32 to 80 gives five (32, 44, 56, 68, 80).
void linhas(QPainter& p, int de, int ate) {
    p.setPen(QPen(QColor(150, 150, 150), 4));
    for (int y = de; y <= ate; y += 12) p.drawLine(30, y, 72, y);
}

// The pixel size is in frame units and goes through the painter's scale, so the text shrinks and
// grows with the figure.
void textoCentral(QPainter& p, const QRectF& r, const QString& t, int tamanho, const QColor& cor) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(tamanho);
    f.setBold(true);
    p.setFont(f);
    p.setPen(cor);
    p.drawText(r, Qt::AlignCenter, t);
}

void gerador(QPainter& p) {
    pagina(p);
    linhas(p, 32, 44);
    p.setPen(Qt::NoPen);
    p.setBrush(kTeal);
    p.drawRoundedRect(QRectF(8, 54, 66, 30), 6, 6);
    // The text uses the same rectangle as the rounded band, so it is centred on it.
    textoCentral(p, QRectF(8, 54, 66, 30), QStringLiteral("XML"), 22, Qt::white);
}

void log(QPainter& p) {
    pagina(p);
    linhas(p, 32, 80);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    // The red mark overlaps the lower-right part of the page, over the end of the lines.
    p.drawEllipse(QPointF(74, 76), 20, 20);
    textoCentral(p, QRectF(54, 56, 40, 40), QStringLiteral("!"), 30, Qt::white);
}

void engrenagem(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 90, 110));
    // Moving the origin to the centre makes each 45-degree rotation turn the next tooth around the
    // middle; eight teeth add up to 360 degrees. The transform is not restored, which only matters
    // to drawing done after this on the same painter.
    p.translate(50, 50);
    for (int i = 0; i < 8; ++i) {
        p.drawRoundedRect(QRectF(-9, -46, 18, 24), 3, 3);
        p.rotate(45);
    }
    p.drawEllipse(QPointF(0, 0), 32, 32);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0, 0), 13, 13);
}

void sair(QPainter& p) {
    p.setPen(QPen(QColor(220, 50, 40), 11, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree: the arc starts at 120 degrees and sweeps 240
    // degrees clockwise, leaving a 120-degree gap at the top where the vertical stroke goes.
    p.drawArc(QRectF(16, 18, 68, 68), 120 * 16, -240 * 16);
    p.drawLine(QPointF(50, 10), QPointF(50, 50));
}

void pasta(QPainter& p) {
    p.setPen(QPen(QColor(150, 110, 20), 3));
    p.setBrush(QColor(240, 190, 60));
    // The tab is drawn first so the larger body covers its lower half.
    p.drawRoundedRect(QRectF(8, 18, 36, 20), 4, 4);
    p.setBrush(QColor(250, 210, 90));
    p.drawRoundedRect(QRectF(8, 28, 84, 60), 5, 5);
}

void gerar(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 150, 60));
    p.drawEllipse(QRectF(6, 6, 88, 88));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(38, 26), QPointF(74, 50), QPointF(38, 74)}));
}

void circuloComX(QPainter& p, const QColor& cor) {
    p.setPen(Qt::NoPen);
    p.setBrush(cor);
    p.drawEllipse(QRectF(6, 6, 88, 88));
    p.setPen(QPen(Qt::white, 12, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(33, 33), QPointF(67, 67));
    p.drawLine(QPointF(67, 33), QPointF(33, 67));
}

void exigibilidade(QPainter& p) {
    pagina(p);
    textoCentral(p, QRectF(20, 30, 62, 60), QStringLiteral("$"), 46, QColor(30, 120, 60));
}

void emblema(QPainter& p) {
    const QColor ouro(212, 175, 55);
    p.setPen(QPen(ouro, 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(50, 14), QPointF(50, 84));
    p.drawLine(QPointF(18, 28), QPointF(82, 28));
    p.drawLine(QPointF(30, 86), QPointF(70, 86));
    for (double x : {22.0, 78.0}) {
        p.drawLine(QPointF(x, 28), QPointF(x - 12, 56));
        p.drawLine(QPointF(x, 28), QPointF(x + 12, 56));
        // A chord starting at 180 degrees and sweeping 180 degrees is the lower half of the
        // ellipse, the pan hanging under each pair of strings.
        p.drawChord(QRectF(x - 15, 44, 30, 24), 180 * 16, 180 * 16);
    }
    p.setBrush(ouro);
    p.drawEllipse(QPointF(50, 12), 5, 5);
}

// O mesmo desenho está à mão em pacote/tceal.svg, o ícone escalável do menu.
void programa(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 24, 24));
    p.drawRoundedRect(QRectF(2, 2, 96, 96), 18, 18);
    // The save/restore pair keeps the shrink from leaking out. The steps scale the emblem by 0.78
    // around its point (50,48) and place that point at the frame centre: the top knob at y 12
    // lands at 50 + 0.78 * (12 - 48) = 21.92.
    p.save();
    p.translate(50, 50);
    p.scale(0.78, 0.78);
    p.translate(-50, -48);
    emblema(p);
    p.restore();
}

void sucesso(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 150, 60));
    p.drawEllipse(QRectF(6, 6, 88, 88));
    p.setPen(QPen(Qt::white, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(28, 52), QPointF(44, 68), QPointF(72, 34)}));
}

void indicativo(QPainter& p) {
    p.setPen(QPen(QColor(170, 120, 0), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(250, 200, 30));
    p.drawPolygon(QPolygonF({QPointF(50, 6), QPointF(95, 90), QPointF(5, 90)}));
    textoCentral(p, QRectF(30, 30, 40, 58), QStringLiteral("!"), 48, QColor(60, 40, 0));
}

void semRegistros(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 140, 140));
    p.drawEllipse(QRectF(6, 6, 88, 88));
    p.setPen(QPen(Qt::white, 12, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(28, 50), QPointF(72, 50));
}

// Página com um selo redondo no canto de baixo.
void paginaComSelo(QPainter& p, const QColor& cor) {
    pagina(p);
    linhas(p, 32, 56);
    p.setPen(Qt::NoPen);
    p.setBrush(cor);
    p.drawEllipse(QPointF(70, 72), 24, 24);
    p.setPen(QPen(Qt::white, 9, Qt::SolidLine, Qt::RoundCap));
}

void incluir(QPainter& p) {
    paginaComSelo(p, QColor(30, 150, 60));
    p.drawLine(QPointF(70, 58), QPointF(70, 86));
    p.drawLine(QPointF(56, 72), QPointF(84, 72));
}

void excluir(QPainter& p) {
    paginaComSelo(p, QColor(200, 40, 40));
    p.drawLine(QPointF(56, 72), QPointF(84, 72));
}

void alterar(QPainter& p) {
    pagina(p);
    linhas(p, 32, 56);
    // The pencil is drawn along the vertical axis and turned 45 degrees around (62,66), over the
    // page lines.
    p.translate(62, 66);
    p.rotate(45);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(QColor(240, 190, 60));
    p.drawRect(QRectF(-8, -38, 16, 52));
    p.setBrush(QColor(230, 130, 130));
    p.drawRect(QRectF(-8, -46, 16, 8));
    p.setBrush(QColor(240, 220, 180));
    p.drawPolygon(QPolygonF({QPointF(-8, 14), QPointF(8, 14), QPointF(0, 30)}));
}

void localizar(QPainter& p) {
    p.setPen(QPen(QColor(70, 70, 70), 12, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(62, 62), QPointF(88, 88));
    p.setPen(QPen(QColor(70, 70, 70), 6));
    p.setBrush(QColor(200, 230, 240));
    p.drawEllipse(QPointF(40, 40), 28, 28);
}

void imprimir(QPainter& p) {
    p.setPen(QPen(QColor(90, 90, 90), 3));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(28, 8, 44, 34));
    p.setBrush(QColor(150, 160, 170));
    p.drawRoundedRect(QRectF(8, 38, 84, 36), 6, 6);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(26, 62, 48, 30));
    linhas(p, 72, 84);
}

// Confirmar reuses the Sucesso drawing, and Cancelar and Impeditivo share circuloComX with
// different reds. A value outside these cases draws nothing and the pixmap stays transparent.
void desenha(QPainter& p, Figura f) {
    switch (f) {
    case Figura::Gerador: return gerador(p);
    case Figura::Log: return log(p);
    case Figura::Parametros: return engrenagem(p);
    case Figura::Sair: return sair(p);
    case Figura::Pasta: return pasta(p);
    case Figura::Gerar: return gerar(p);
    case Figura::Cancelar: return circuloComX(p, QColor(200, 40, 40));
    case Figura::Exigibilidade: return exigibilidade(p);
    case Figura::Emblema: return emblema(p);
    case Figura::Programa: return programa(p);
    case Figura::Sucesso: return sucesso(p);
    case Figura::Indicativo: return indicativo(p);
    case Figura::Impeditivo: return circuloComX(p, QColor(200, 30, 30));
    case Figura::SemRegistros: return semRegistros(p);
    case Figura::Incluir: return incluir(p);
    case Figura::Alterar: return alterar(p);
    case Figura::Excluir: return excluir(p);
    case Figura::Localizar: return localizar(p);
    case Figura::Imprimir: return imprimir(p);
    case Figura::Confirmar: return sucesso(p);
    }
}

}  // namespace

// The transparent fill leaves only the drawing visible on any background. For a side of 48 the
// scale is 0.48, so the page corner (82,94) lands at (39.36,45.12).
QPixmap figura(Figura f, int tamanho) {
    QPixmap pm(tamanho, tamanho);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(tamanho / 100.0, tamanho / 100.0);
    desenha(p, f);
    return pm;
}

QIcon icone(Figura f) {
    QIcon i;
    // With these four sizes the icon has a pixmap to pick from for small buttons, the window and
    // larger tool buttons.
    for (int tamanho : {16, 24, 32, 48}) i.addPixmap(figura(f, tamanho));
    return i;
}

// Index 3 or any other unlisted index falls to the default and gives an empty icon.
QIcon imagemEstado(int indice) {
    switch (indice) {
    case 0: return icone(Figura::Indicativo);
    case 1: return icone(Figura::Sucesso);
    case 2: return icone(Figura::SemRegistros);
    case 4: return icone(Figura::Impeditivo);
    default: return {};
    }
}

}  // namespace tceal::gui::imagens

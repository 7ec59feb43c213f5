/*
 * Lays out the error log as A4 pages measured in millimetres and draws it on any QPainter: a
 * printer, a PDF file or in-memory images. The constructor copies each row's four text fields into
 * registros_ once, so drawing never reads the dataset again. desenha holds all the layout and asks
 * its caller for a new page through a callback: imprime and exportaPdf map that to
 * QPrinter::newPage, and paginas maps it to starting a fresh QImage. Printers must first go
 * through ConfiguraImpressora, with zero margins and full page, so that millimetre zero is the
 * paper edge.
 */
#include "report/rel_log.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include "app/caixas.h"
#include "dataset/dataset.h"

namespace tceal::gui {

namespace {

// Every coordinate in desenha is measured in millimetres from the top-left corner of the paper.
const double kLarguraA4 = 210.0, kAlturaA4 = 297.0, kMargem = 6.35;  // mm
const double kRotulo = 24.0;                                        // coluna dos rótulos, mm
const QColor kVermelho(200, 0, 0), kAzul(0, 0, 200);

QFont fonte(double pontos, bool negrito = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}

// Desenho de uma página em milímetros sobre o dispositivo do pintor.
class Folha {
public:
    // pmm_ is device pixels per millimetre, taken from the vertical logical DPI (1200 dpi gives
    // 1200 / 25.4 ≈ 47.24) and also used for the horizontal axis.
    explicit Folha(QPainter& p) : p_(p), pmm_(p.device()->logicalDpiY() / 25.4) {}

    double px(double mm) const { return mm * pmm_; }
    double altura(const QString& texto, const QFont& f, double larguraMm) const {
        QFontMetricsF m(f, p_.device());
        // Lays the text out wrapped in a box of the given width and a practically unlimited
        // height, then converts the pixel height back to millimetres.
        return m.boundingRect(QRectF(0, 0, px(larguraMm), 1e7), Qt::TextWordWrap, texto).height() / pmm_;
    }
    void texto(double x, double y, double larguraMm, const QString& t, const QFont& f, const QColor& cor,
               int alinhamento = Qt::AlignLeft) {
        p_.setFont(f);
        p_.setPen(cor);
        // The box height is the measured wrapped height plus 2 device pixels of slack.
        p_.drawText(QRectF(px(x), px(y), px(larguraMm), px(altura(t, f, larguraMm)) + 2),
                    alinhamento | Qt::TextWordWrap, t);
    }
    void linha(double x0, double x1, double y, Qt::PenStyle estilo, double espessuraMm = 0.25) {
        // The pen width is converted from millimetres too, so 0.25 mm is about 11.8 px at 1200
        // dpi.
        p_.setPen(QPen(Qt::black, px(espessuraMm), estilo));
        p_.drawLine(QPointF(px(x0), px(y)), QPointF(px(x1), px(y)));
    }

private:
    QPainter& p_;
    double pmm_;
};

}  // namespace

RelLog::RelLog(const Dataset& log) {
    Dataset copia = log;
    // Walks the rows from first to end, storing each field after passing it through TextoNaTela.
    for (copia.primeiro(); !copia.fim(); copia.proximo())
        registros_.push_back({TextoNaTela(copia.texto("ARQUIVO")), TextoNaTela(copia.texto("TIPOERRO")),
                              TextoNaTela(copia.texto("PROBLEMA")), TextoNaTela(copia.texto("CORRECAO"))});
}

void RelLog::desenha(QPainter& p, const std::function<void()>& novaPagina) const {
    // Usable width is 210 - 2 × 6.35 = 197.3 mm; content stops at fundo = 297 - 6.35 - 8 = 282.65
    // mm, above the page-number line.
    const double x0 = kMargem, x1 = kLarguraA4 - kMargem, largura = x1 - x0;
    const double fundo = kAlturaA4 - kMargem - 8;
    int pagina = 0;
    double y = 0;
    // Starts a page: an optional break through the callback, then the centred title, a 0.5 mm rule
    // 10 mm below the margin and "Página n" near the bottom; y then restarts at 19.35 mm, just
    // under the rule.
    auto comecaPagina = [&](bool nova) {
        if (nova) novaPagina();
        Folha f(p);
        ++pagina;
        f.texto(x0, kMargem, largura, QString::fromUtf8(kTituloRelLog), fonte(14, true), Qt::black, Qt::AlignHCenter);
        f.linha(x0, x1, kMargem + 10, Qt::SolidLine, 0.5);
        f.texto(x0, kAlturaA4 - kMargem - 5, largura, QStringLiteral("Página %1").arg(pagina), fonte(8), Qt::black,
                Qt::AlignRight);
        y = kMargem + 13;
    };
    // Breaks the page only when a block of the given height would pass fundo.
    auto cabe = [&](double altura) {
        if (y + altura > fundo) comecaPagina(true);
    };
    // The first page is drawn without calling novaPagina, because the device already starts on a
    // page.
    comecaPagina(false);
    QString arquivo, tipo;
    bool primeiro = true;
    for (const Registro& r : registros_) {
        Folha f(p);
        // A change of file name starts a new page (except for the first record) and a new heading,
        // and clearing tipo forces the type heading again; the same name appearing again later in
        // the data gets a new page too. The 8 mm file heading is not checked against fundo.
        if (primeiro || r.arquivo != arquivo) {
            if (!primeiro) comecaPagina(true);
            primeiro = false;
            arquivo = r.arquivo;
            tipo.clear();
            f.texto(x0, y, largura, QStringLiteral("Arquivo:  ") + r.arquivo, fonte(11, true), Qt::black);
            y += 8;
        }
        const double larguraTexto = largura - kRotulo - 2;
        // Both heights are measured before drawing so the fit test below can use them.
        double hp = f.altura(r.problema, fonte(9), larguraTexto), hc = f.altura(r.correcao, fonte(9), larguraTexto);
        // The type heading is drawn when the type changes or when the record would not fit, so it
        // repeats at the top of a new page. Example: hp = hc = 4 at y = 270 gives 270 + 7 + 8 + 5
        // = 290 > 282.65, so the page breaks first.
        if (r.tipo != tipo || y + hp + hc + 5 > fundo) {
            cabe(7 + hp + hc + 5);
            tipo = r.tipo;
            Folha g(p);
            g.texto(x0 + 2, y, largura, QStringLiteral("Tipo de Erro:  ") + r.tipo, fonte(10, true), Qt::black);
            y += 6.5;
        }
        Folha g(p);
        // Labels go in the 24 mm column; text goes to its right in larguraTexto = 197.3 - 24 - 2 =
        // 171.3 mm.
        g.texto(x0 + 4, y, kRotulo, QStringLiteral("Problema"), fonte(9, true), kVermelho);
        g.texto(x0 + kRotulo + 2, y, larguraTexto, r.problema, fonte(9), kVermelho);
        y += hp + 1;
        g.texto(x0 + 4, y, kRotulo, QStringLiteral("Solução"), fonte(9, true), kAzul);
        g.texto(x0 + kRotulo + 2, y, larguraTexto, r.correcao, fonte(9), kAzul);
        // A record advances hp + hc plus 4.5 mm of spacing in all, while the fit tests above
        // reserve 5 mm.
        y += hc + 1.5;
        g.linha(x0, x1, y, Qt::DotLine);
        y += 2;
    }
}

void RelLog::ConfiguraImpressora(QPrinter& impressora) {
    // Zero margins with full page put device coordinate zero at the paper edge, which is the
    // origin Folha assumes.
    impressora.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                         QPageLayout::Millimeter));
    impressora.setFullPage(true);
    impressora.setDocName(QString::fromUtf8(kTituloRelLog));
}

void RelLog::imprime(QPrinter& impressora) const {
    QPainter p(&impressora);
    // One painter covers every page; the callback only moves the same printer to the next page.
    desenha(p, [&] { impressora.newPage(); });
}

bool RelLog::exportaPdf(const QString& arquivo) const {
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(arquivo);
    ConfiguraImpressora(impressora);
    QPainter p;
    // A false begin or end is reported as failure, which is what makes the caller show its error
    // box.
    if (!p.begin(&impressora)) return false;
    desenha(p, [&] { impressora.newPage(); });
    return p.end();
}

std::vector<QImage> RelLog::paginas(int dpi) const {
    auto folha = [dpi] {
        // Pixel size from millimetres: at 96 dpi, 210 / 25.4 × 96 ≈ 793 by 297 / 25.4 × 96 ≈ 1122.
        QImage img(int(kLarguraA4 / 25.4 * dpi), int(kAlturaA4 / 25.4 * dpi), QImage::Format_RGB32);
        // Dots per metre come from dpi (96 dpi gives 3779), so Folha's logicalDpiY matches the
        // requested resolution.
        img.setDotsPerMeterX(int(dpi / 0.0254));
        img.setDotsPerMeterY(int(dpi / 0.0254));
        img.fill(Qt::white);
        return img;
    };
    std::vector<QImage> paginas;
    // The painter is ended before each push_back and restarted on the new last element, so a
    // reallocation never moves an image while it is being painted; the reserve only saves copies.
    paginas.reserve(64);
    paginas.push_back(folha());
    QPainter p(&paginas.back());
    // Antialiasing is set again after every begin in the callback, because begin resets the
    // painter's settings.
    p.setRenderHint(QPainter::Antialiasing);
    desenha(p, [&] {
        p.end();
        paginas.push_back(folha());
        p.begin(&paginas.back());
        p.setRenderHint(QPainter::Antialiasing);
    });
    // The last page's painter is ended before the vector is returned.
    p.end();
    return paginas;
}

}  // namespace tceal::gui

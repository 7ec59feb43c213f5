/*
 * Shows one row per file in a tree widget with six columns, and keeps at most one progress bar,
 * placed over the Status cell of one row. nova appends a row and returns its top-level index.
 * Callers pass that index back to completa, mostraBarra and escondeBarra, and completa rewrites
 * the row in place. The bar's state lives in barra_, linhaBarra_ and valor_: mostraBarra creates
 * or reuses the bar and resets the count, avanca only increments valor_, and atualizaBarra copies
 * the count to the widget. limpa takes the bar off before clearing, so no saved row number stays
 * tied to a deleted item.
 */
#include "generation/lista_status.h"

#include <QHeaderView>
#include <QProgressBar>

#include "app/caixas.h"
#include "app/imagens.h"

namespace tceal::gui {

namespace {
// Column indices in header order; preenche and the width setup in the constructor rely on this
// order matching setHeaderLabels.
enum Coluna { Arquivo, Status, Tipo, Registros, Data, Tamanho };
}

void EstiloBarra(QProgressBar* barra) {
    // The percentage text is shown centred; the style sheet supplies the border, the bold font and
    // the vertical teal gradient of the filled part.
    barra->setTextVisible(true);
    barra->setAlignment(Qt::AlignCenter);
    barra->setStyleSheet(QStringLiteral(
        "QProgressBar { border: 1px solid #7aa; border-radius: 2px; background: white; color: #004d4d;"
        " font-family: Tahoma, 'DejaVu Sans'; font-weight: bold; }"
        "QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        " stop:0 #d2f0f0, stop:0.5 #7cc8c8, stop:1 #4aa8a8); }"));
}

ListaStatus::ListaStatus(QWidget* pai) : QTreeWidget(pai) {
    setObjectName(QStringLiteral("lstArqs"));
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHeaderLabels({QStringLiteral("Arquivo"), QStringLiteral("Status"), QStringLiteral("Tipo de Arquivo"),
                     QStringLiteral("Registros"), QStringLiteral("Data"), QStringLiteral("Tamanho")});
    // As larguras do produto, alargadas quando a fonte da tela não cabe nelas.
    const int larguras[] = {300, 180, 90, 70, 90, 102};
    const QFontMetrics m = fontMetrics();
    // Each column gets the larger of its fixed width and its header text plus 14 pixels of margin.
    // For example, if "Registros" measures 60 pixels the column keeps 70; if it measures 80 the
    // column grows to 94.
    for (int c = 0; c < 6; ++c) setColumnWidth(c, std::max(larguras[c], m.horizontalAdvance(headerItem()->text(c)) + 14));
    // Status is widened again so that the text "Arquivo com Erros Impeditivos" fits in it.
    setColumnWidth(Status, std::max(columnWidth(Status), m.horizontalAdvance(QStringLiteral("Arquivo com Erros Impeditivos")) + 14));
    // Without stretching, the last column keeps the width computed above instead of filling the
    // rest of the view.
    header()->setStretchLastSection(false);
    setIconSize(QSize(16, 16));
    // Linhas de grade, como a lista em modo relatório do produto.
    setStyleSheet(QStringLiteral("QTreeWidget::item { border-right: 1px solid #d0d0d0;"
                                 " border-bottom: 1px solid #d0d0d0; }"));
}

void ListaStatus::limpa() {
    // The bar is detached before clear() deletes the items, so barra_ and linhaBarra_ never point
    // at a row that is gone.
    escondeBarra(linhaBarra_);
    clear();
}

void ListaStatus::preenche(QTreeWidgetItem* item, const LinhaStatus& l) {
    item->setText(Arquivo, QString::fromStdString(l.arquivo));
    item->setText(Status, QString::fromStdString(l.status));
    item->setText(Tipo, QString::fromStdString(l.tipoArquivo));
    item->setText(Registros, QString::fromStdString(l.registros));
    item->setText(Data, QString::fromStdString(l.data));
    item->setText(Tamanho, QString::fromStdString(l.tamanho));
    item->setTextAlignment(Registros, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(Tamanho, Qt::AlignRight | Qt::AlignVCenter);
    item->setIcon(Arquivo, imagens::imagemEstado(l.imagem));
    // The image number is stored in the item under UserRole, as well as being drawn as its icon.
    item->setData(Arquivo, Qt::UserRole, l.imagem);
}

int ListaStatus::nova(const LinhaStatus& linha) {
    auto* item = new QTreeWidgetItem(this);
    preenche(item, linha);
    // Scrolling keeps the newest row in view as rows are added.
    scrollToItem(item);
    // The returned index is the row number the other calls take; it is only good until limpa
    // clears the list.
    return indexOfTopLevelItem(item);
}

void ListaStatus::completa(int numero, const LinhaStatus& linha) {
    // An index out of range, for example one kept from before limpa, is ignored because
    // topLevelItem returns null.
    if (QTreeWidgetItem* item = topLevelItem(numero)) preenche(item, linha);
}

void ListaStatus::mostraBarra(int numero, int partes) {
    QTreeWidgetItem* item = topLevelItem(numero);
    if (!item) return;
    // Only one bar exists at a time, so moving to another row first takes it off the previous one.
    if (linhaBarra_ != numero) escondeBarra(linhaBarra_);
    // The bar is reused when it is already on this row. Otherwise escondeBarra has cleared barra_,
    // and a new bar is created in the Status cell.
    if (!barra_) {
        barra_ = new QProgressBar;
        barra_->setObjectName(QStringLiteral("pb"));
        EstiloBarra(barra_);
        setItemWidget(item, Status, barra_);
    }
    linhaBarra_ = numero;
    valor_ = 0;
    // The range is at least one part, so a file with zero parts still gets a valid range: partes =
    // 0 gives 0..1.
    barra_->setRange(0, std::max(partes, 1));
    barra_->setValue(0);
}

void ListaStatus::escondeBarra(int numero) {
    // Calls for any row other than the one holding the bar do nothing, so hiding a row that has no
    // bar is harmless.
    if (!barra_ || numero != linhaBarra_) return;
    // removeItemWidget só destrói a barra quando o laço de eventos voltar (deleteLater); até
    // lá ela cobriria o texto da situação, também durante a caixa do fim da geração.
    barra_->hide();
    if (QTreeWidgetItem* item = topLevelItem(numero)) removeItemWidget(item, Status);
    // barra_ is dropped at once, so the next mostraBarra creates a fresh bar instead of touching
    // the one being deleted.
    barra_ = nullptr;
    linhaBarra_ = -1;
}

void ListaStatus::atualizaBarra() {
    // The value is clamped to the maximum, so avanca calls beyond partes leave the bar full; for
    // example, 12 advances over 10 parts show 10.
    if (barra_) barra_->setValue(std::min(valor_, barra_->maximum()));
}

}  // namespace tceal::gui

/*
 * Connects the maintenance core to a Qt table. ModeloGrade answers every count, text, header, flag
 * and edit by asking the JanelaManutencao it holds by reference, and it keeps no data of its own.
 * DelegadoCores paints each cell's background from a colour function. GradeManutencao is the view:
 * it switches between row navigation and cell editing and passes on F2, F3 and Escape. Because the
 * model caches nothing, atualiza only resets it after a change in the core, so the view asks
 * again.
 */
#include "maintenance/grade_manutencao.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QFont>
#include <QPainter>

#include "maintenance/faixa_titulo.h"
#include "maintenance/janela_manutencao.h"
#include "maintenance/modos_janela.h"

namespace tceal::gui {

namespace {
QColor qcor(Rgb c) { return QColor(c.r, c.g, c.b); }
}  // namespace

ModeloGrade::ModeloGrade(JanelaManutencao& janela, QObject* pai) : QAbstractTableModel(pai), janela_(janela) {}

// The table is flat: child indexes have no rows.
int ModeloGrade::rowCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : janela_.linhas(); }

int ModeloGrade::columnCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : janela_.colunas(); }

QVariant ModeloGrade::data(const QModelIndex& i, int papel) const {
    if (!i.isValid()) return {};
    switch (papel) {
    case Qt::DisplayRole:
    case Qt::EditRole: return QString::fromStdString(janela_.texto(i.row(), i.column()));
    case Qt::ForegroundRole: return QColor(Qt::black);
    default: return {};
    }
}

QVariant ModeloGrade::headerData(int secao, Qt::Orientation o, int papel) const {
    // Highlighted columns get a bold, underlined header font. secao indexes the declaration's
    // columns directly, so it must stay below their count.
    if (papel == Qt::FontRole && o == Qt::Horizontal && janela_.declaracao().colunas[std::size_t(secao)].destaque) {
        QFont f;
        f.setBold(true);
        f.setUnderline(true);
        return f;
    }
    if (papel != Qt::DisplayRole) return {};
    if (o == Qt::Horizontal) return QString::fromStdString(janela_.tituloColuna(secao));
    // Indicador de linha: a seta na corrente, o lápis na que está em edição, o asterisco na
    // que está sendo incluída.
    if (secao != janela_.linhaAtual()) return QString();
    if (janela_.novaNaGrade(secao)) return QStringLiteral("*");
    return janela_.dados().emEdicao() ? QStringLiteral("✎") : QStringLiteral("►");
}

Qt::ItemFlags ModeloGrade::flags(const QModelIndex& i) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Whether a cell can be edited comes from the core, per column. Without ItemIsEditable the
    // view opens no editor, even in edit mode.
    if (i.isValid() && janela_.editavel(i.column())) f |= Qt::ItemIsEditable;
    return f;
}

bool ModeloGrade::setData(const QModelIndex& i, const QVariant& valor, int papel) {
    if (!i.isValid() || papel != Qt::EditRole) return false;
    try {
        // A false return means the core refused the value; the view keeps showing whatever the
        // core holds.
        if (!janela_.defineTexto(i.row(), i.column(), valor.toString().toStdString())) return false;
    } catch (...) {
        // Exceptions are not let back into Qt's event code; they are passed on as a signal
        // instead.
        emit falhou(std::current_exception());
        return false;
    }
    // The whole row is refreshed, so any other cell of that row that the core changed is redrawn.
    // The vertical header is refreshed too, because editing can turn the row marker into the
    // pencil.
    emit dataChanged(index(i.row(), 0), index(i.row(), columnCount() - 1));
    emit headerDataChanged(Qt::Vertical, i.row(), i.row());
    return true;
}

void ModeloGrade::atualiza() {
    // An empty reset is enough: the model keeps no data, so the views read counts and texts from
    // the core again.
    beginResetModel();
    endResetModel();
}

DelegadoCores::DelegadoCores(Cor cor, QObject* pai) : QStyledItemDelegate(pai), cor_(std::move(cor)) {}

void DelegadoCores::paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& i) const {
    // Focus counts as selected, so the current cell gets the selected colour even when it is not
    // selected.
    const bool selecionada = opcao.state & (QStyle::State_Selected | QStyle::State_HasFocus);
    p->fillRect(opcao.rect, qcor(cor_(i.row(), i.column(), selecionada)));
    QStyleOptionViewItem o(opcao);
    // Selection and focus are cleared before the base paint, so the style draws no highlight over
    // the colour just filled, and the text stays black.
    o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    o.palette.setColor(QPalette::Text, Qt::black);
    QStyledItemDelegate::paint(p, o, i);
}

GradeManutencao::GradeManutencao(QWidget* pai) : QTableView(pai) {
    setObjectName(QStringLiteral("DBGrid1"));
    setProperty("tag", kTagGrade);
    setTabKeyNavigation(true);
    setShowGrid(true);
    setAlternatingRowColors(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    // Row height follows the font: one text line plus six pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // The narrow vertical header only has to hold the one-character row marker.
    verticalHeader()->setFixedWidth(18);
    setStyleSheet(EstiloTitulosGrade());
    // The grid starts in navigation mode.
    opcoesDeEdicao(false);
}

void GradeManutencao::opcoesDeEdicao(bool edicao) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Navigation selects whole rows; editing selects single cells.
    setSelectionBehavior(edicao ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    // F2 é da lista de escolha, não do editor da célula.
    setEditTriggers(edicao ? QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed |
                                 QAbstractItemView::SelectedClicked
                           : QAbstractItemView::NoEditTriggers);
}

void GradeManutencao::encerraEdicaoDaCelula() {
    // This only acts while an editor is open. The focused widget is treated as that editor only
    // when it sits directly on the viewport.
    if (state() != QAbstractItemView::EditingState) return;
    QWidget* editor = QApplication::focusWidget();
    if (!editor || editor->parentWidget() != viewport()) return;
    // commitData writes the editor's text through setData before the editor closes, so nothing
    // typed is lost.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void GradeManutencao::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F2 || e->key() == Qt::Key_F3) {
        // The key is sent as 2 or 3, the number the window then passes to the core's temTecla and
        // tecla.
        emit teclaFuncao(e->key() == Qt::Key_F2 ? 2 : 3);
        e->accept();
        return;
    }
    // Esc é da janela (cancela ou fecha), não da grade.
    if (e->key() == Qt::Key_Escape) {
        // Ignoring the event lets it go on to the parent dialog, whose keyPressEvent handles
        // Escape.
        e->ignore();
        return;
    }
    QTableView::keyPressEvent(e);
}

}  // namespace tceal::gui

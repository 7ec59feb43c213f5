/*
 * Provides a picker for the fixed Tribunal code lists. The constructor takes the list from
 * ListaDoIdentificador by its number and fills a two-column model, code and description, directly
 * from the list items. escolhido reads back the current row's Identificador using the same index
 * into lista_.itens. EscolheIdentificador runs the picker modally. When the caixas script is on,
 * it instead logs the number and answers from its own static queue.
 */
#include "maintenance/lista_identificador.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "app/caixas.h"
#include "app/imagens.h"
#include "maintenance/cores_grade.h"
#include "maintenance/faixa_titulo.h"
#include "maintenance/grade_manutencao.h"
#include "text/rotinas_texto.h"

namespace tceal::gui {

namespace {

// Queued codes are consumed front first, and pedidas records each requested list number in call
// order.
struct Roteiro {
    std::deque<std::optional<std::string>> respostas;
    std::vector<int> pedidas;
};

Roteiro& roteiro() {
    static Roteiro r;
    return r;
}

QPushButton* botao(QWidget* pai, const char* nome, const QString& texto, imagens::Figura figura) {
    auto* b = new QPushButton(imagens::icone(figura), texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(30);
    return b;
}

}  // namespace

JanelaLocIdentificador::JanelaLocIdentificador(int numero, QWidget* pai)
    : QDialog(pai), lista_(ListaDoIdentificador(numero)) {
    setObjectName(QStringLiteral("TFrmLocIdentificador"));
    setWindowTitle(QStringLiteral("TCE/AL (Vrs. %1)").arg(QString::fromStdString(VersaoExe())));
    setFont(QFont(QStringLiteral("Tahoma")));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kCorJanelaManutencao);
    setPalette(pal);
    resize(460, 340);

    // The model is sized up front to the item count and two columns, so setItem fills fixed slots;
    // an empty list gives a model with no rows.
    auto* modelo = new QStandardItemModel(int(lista_.itens.size()), 2, this);
    modelo->setHorizontalHeaderLabels({QString::fromStdString(lista_.tituloCodigo), QStringLiteral("Descrição")});
    // One blank label per row hides the row numbers in the vertical header.
    modelo->setVerticalHeaderLabels(QStringList(modelo->rowCount(), QString()));
    for (int i = 0; i < int(lista_.itens.size()); ++i) {
        modelo->setItem(i, 0, new QStandardItem(QString::fromStdString(lista_.itens[std::size_t(i)].Identificador)));
        modelo->setItem(i, 1, new QStandardItem(QString::fromStdString(lista_.itens[std::size_t(i)].Descricao)));
    }
    grade_ = new QTableView(this);
    grade_->setObjectName(QStringLiteral("DBGrid1"));
    grade_->setProperty("tag", 66);
    grade_->setModel(modelo);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setStyleSheet(EstiloTitulosGrade());
    grade_->verticalHeader()->setFixedWidth(18);
    grade_->verticalHeader()->setDefaultSectionSize(grade_->fontMetrics().height() + 6);
    grade_->horizontalHeader()->setStretchLastSection(true);
    // The code column is fixed at 100 wide, and the description column stretches as the last
    // section.
    grade_->setColumnWidth(0, 100);
    grade_->setItemDelegate(new DelegadoCores(
        [](int linha, int, bool sel) { return CorCelula(EstiloGrade::Simples, {.registro = linha + 1, .selecionada = sel}); },
        grade_));
    // The first row is selected so that Confirmar right after opening returns it. With no items
    // there is no current index, and escolhido returns an empty string.
    if (modelo->rowCount() > 0) grade_->selectRow(0);
    connect(grade_, &QTableView::doubleClicked, this, &QDialog::accept);

    auto* ok = botao(this, "BtnOk", QStringLiteral("&Confirmar"), imagens::Figura::Confirmar);
    auto* cancela = botao(this, "BtnCancel", QStringLiteral("Cancela&r"), imagens::Figura::Cancelar);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
    auto* barra = new QHBoxLayout;
    barra->addStretch();
    barra->addWidget(ok);
    barra->addWidget(cancela);

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 6);
    coluna->addWidget(new FaixaTitulo(QString::fromStdString(lista_.titulo), this));
    coluna->addWidget(grade_, 1);
    coluna->addLayout(barra);
    grade_->setFocus();
}

std::string JanelaLocIdentificador::escolhido() const {
    QModelIndex i = grade_->currentIndex();
    // Returns an empty string for an invalid index or for a row outside the item vector.
    if (!i.isValid() || i.row() >= int(lista_.itens.size())) return {};
    return lista_.itens[std::size_t(i.row())].Identificador;
}

std::optional<std::string> EscolheIdentificador(QWidget* pai, int numero) {
    if (caixas::roteiroLigado()) {
        Roteiro& r = roteiro();
        // The number is logged before the queue is checked, so every call is visible to tests even
        // without a queued answer.
        r.pedidas.push_back(numero);
        if (r.respostas.empty()) return std::nullopt;
        auto resposta = r.respostas.front();
        r.respostas.pop_front();
        return resposta;
    }
    JanelaLocIdentificador janela(numero, pai);
    // A rejected dialog yields nullopt. An accepted dialog with no current row yields an empty
    // string, which callers can tell apart from nullopt.
    if (janela.exec() != QDialog::Accepted) return std::nullopt;
    return janela.escolhido();
}

namespace listas {
// nullopt queues a "nothing chosen" answer; a code queues that code.
void respondeProxima(std::optional<std::string> codigo) { roteiro().respostas.push_back(std::move(codigo)); }
std::vector<int>& pedidas() { return roteiro().pedidas; }
// Assigning a fresh Roteiro empties both the answer queue and the request log.
void limpa() { roteiro() = {}; }
}  // namespace listas

}  // namespace tceal::gui

/*
 * Provides one modal choice list built from a DeclaracaoLista. The constructor lays out the title
 * strip, a read-only table and the button bar. carrega then reads the rows through CarregaLista
 * into a Dataset and copies the declared columns into a QStandardItemModel. Enter, a double click
 * or Confirmar accept the dialog, and escolhida reads the current row back from the Dataset by the
 * same row index. EscolheDaLista opens the dialog and returns that row, unless the caixas script
 * is on; then it records the request and pops a prepared answer from a static queue that the
 * listas functions fill, inspect and reset.
 */
#include "maintenance/lista_escolha.h"

#include <deque>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "app/caixas.h"
#include "app/excecao.h"
#include "app/imagens.h"
#include "data/tdm.h"
#include "maintenance/cores_grade.h"
#include "maintenance/faixa_titulo.h"
#include "maintenance/grade_manutencao.h"
#include "maintenance/janela_base.h"
#include "maintenance/janelas_tribunal.h"
#include "text/rotinas_texto.h"

namespace tceal::gui {

namespace {

// Holds the scripted-mode state: the queued answers, consumed front first, and for each call the
// "list number" request and the label passed, both kept in call order.
struct Roteiro {
    std::deque<std::optional<LinhaEscolhida>> respostas;
    std::vector<std::string> pedidas;
    std::vector<std::string> rotulos;
};

// The Roteiro is a function-local static, created on first use and kept for the whole program;
// limpa resets it by assigning a fresh value.
Roteiro& roteiro() {
    static Roteiro r;
    return r;
}

// setAutoDefault(false) keeps these buttons from becoming the dialog's default button, so Enter
// pressed in the grid is left to eventFilter.
QPushButton* botao(QWidget* pai, const char* nome, const QString& texto, imagens::Figura figura) {
    auto* b = new QPushButton(imagens::icone(figura), texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(30);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

JanelaLista::JanelaLista(DeclaracaoLista lista, ContextoGui contexto, const std::string& rotulo, QWidget* pai)
    : QDialog(pai), lista_(std::move(lista)), ctx_(contexto), dados_(lista_.nome) {
    setObjectName(QString::fromStdString(lista_.nome));
    setWindowTitle(QStringLiteral("%1 (Vrs. %2)")
                       .arg(QString::fromStdString(lista_.prefixoVersao), QString::fromStdString(VersaoExe())));
    setFont(QFont(QStringLiteral("Tahoma")));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kCorJanelaManutencao);
    setPalette(pal);
    // Lists with more than two columns get a wider window. For example, three columns give 720
    // wide and two give 460.
    resize(lista_.colunas.size() > 2 ? 720 : 460, 340);

    modelo_ = new QStandardItemModel(this);
    grade_ = new QTableView(this);
    grade_->setObjectName(QStringLiteral("DBGrid1"));
    grade_->setProperty("tag", 66);
    grade_->setModel(modelo_);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setStyleSheet(EstiloTitulosGrade());
    grade_->verticalHeader()->setFixedWidth(18);
    grade_->verticalHeader()->setDefaultSectionSize(grade_->fontMetrics().height() + 6);
    grade_->horizontalHeader()->setStretchLastSection(true);
    grade_->setItemDelegate(new DelegadoCores(
        [](int linha, int, bool sel) { return CorCelula(EstiloGrade::Simples, {.registro = linha + 1, .selecionada = sel}); },
        grade_));
    connect(grade_, &QTableView::doubleClicked, this, &QDialog::accept);
    grade_->installEventFilter(this);  // Enter na linha destacada

    auto* barra = new QHBoxLayout;
    // Only declarations with novo set get the button. With rotulo set, the label text comes from
    // the rotulo argument, not from the declaration.
    if (lista_.novo) {
        auto* novo = botao(this, "BtnNovo", QStringLiteral("&Novo"), imagens::Figura::Incluir);
        connect(novo, &QPushButton::clicked, this, &JanelaLista::novo);
        barra->addWidget(novo);
    }
    if (lista_.rotulo) {
        auto* r = new QLabel(QString::fromStdString(rotulo), this);
        r->setObjectName(QStringLiteral("lblReceita"));
        QFont f = r->font();
        f.setBold(true);
        r->setFont(f);
        barra->addWidget(r);
    }
    barra->addStretch();
    auto* ok = botao(this, "BtnOk", QStringLiteral("&Confirmar"), imagens::Figura::Confirmar);
    auto* cancela = botao(this, "BtnCancel", QStringLiteral("Cancela&r"), imagens::Figura::Cancelar);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
    barra->addWidget(ok);
    barra->addWidget(cancela);

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 6, 6);
    coluna->addWidget(new FaixaTitulo(QString::fromStdString(lista_.titulo), this));
    coluna->addWidget(grade_, 1);
    coluna->addLayout(barra);
    // carrega runs in the constructor, so the query happens when the dialog is built, before exec.
    carrega();
    grade_->setFocus();
}

// Enter (do teclado principal ou do numérico) devolve a linha destacada, como "&Confirmar".
bool JanelaLista::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == grade_ && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (grade_->currentIndex().isValid()) accept();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// As linhas vêm de novo a cada abertura (e depois de "&Novo").
void JanelaLista::carrega() {
    // The Dataset is refilled first. Clearing the model also drops its headers, so the column
    // titles are set again on every load.
    CarregaLista(lista_, ctx_.dm.Conexao, dados_);
    modelo_->clear();
    QStringList titulos;
    for (const ColunaLista& c : lista_.colunas) titulos << QString::fromStdString(c.titulo);
    modelo_->setHorizontalHeaderLabels(titulos);
    for (int i = 0; i < dados_.quantidade(); ++i) {
        QList<QStandardItem*> linha;
        LinhaEscolhida valores = LinhaDaLista(dados_, i);
        // Cells follow the declaration's column order and are looked up by field name. Model rows
        // match Dataset rows index for index, which escolhida relies on.
        for (const ColunaLista& c : lista_.colunas) linha << new QStandardItem(QString::fromStdString(valores[c.campo]));
        modelo_->appendRow(linha);
    }
    // One blank vertical label per row hides the row numbers but keeps the narrow header.
    modelo_->setVerticalHeaderLabels(QStringList(modelo_->rowCount(), QString()));
    grade_->resizeColumnsToContents();
    // The first row is selected so that Enter or Confirmar right after opening return it; an empty
    // list leaves no current index.
    if (modelo_->rowCount() > 0) grade_->selectRow(0);
}

void JanelaLista::novo() {
    try {
        // The sub-group maintenance window runs modally on the stack, and the list is reloaded
        // afterwards so a newly added sub-group appears. An exception from building, running or
        // reloading is shown and the list stays open.
        JanelaBase cadastro(DeclaracaoCadSubGrupo(), ctx_, this);
        cadastro.exec();
        carrega();
    } catch (...) {
        MostraExcecao(this, std::current_exception());
    }
}

LinhaEscolhida JanelaLista::escolhida() const {
    QModelIndex i = grade_->currentIndex();
    // Returns an empty row when nothing is current or when the row lies beyond the Dataset.
    if (!i.isValid() || i.row() >= dados_.quantidade()) return {};
    return LinhaDaLista(dados_, i.row());
}

std::optional<LinhaEscolhida> EscolheDaLista(QWidget* pai, ContextoGui contexto, const ListaEscolha& lista,
                                            const std::string& rotulo) {
    // In scripted mode the request and label are logged before the queue is checked, so tests see
    // every call even when no answer was queued.
    if (caixas::roteiroLigado()) {
        Roteiro& r = roteiro();
        r.pedidas.push_back(lista.lista + " " + std::to_string(lista.numero));
        r.rotulos.push_back(rotulo);
        if (r.respostas.empty()) return std::nullopt;
        auto resposta = r.respostas.front();
        r.respostas.pop_front();
        return resposta;
    }
    JanelaLista janela(DeclaracaoDaLista(lista.lista, lista.numero), contexto, rotulo, pai);
    // A rejection (Cancelar, Esc or closing) gives nullopt. An acceptance with no current row
    // still gives an empty row, not nullopt.
    if (janela.exec() != QDialog::Accepted) return std::nullopt;
    return janela.escolhida();
}

namespace listas {
void respondeProxima(std::optional<std::string> codigo) {
    // A missing code queues a "nothing chosen" answer; a present code becomes a row holding only
    // the Identificador field.
    if (!codigo) return respondeLinha(std::nullopt);
    respondeLinha(LinhaEscolhida{{"Identificador", *codigo}});
}
void respondeLinha(std::optional<LinhaEscolhida> linha) { roteiro().respostas.push_back(std::move(linha)); }
std::vector<std::string>& pedidas() { return roteiro().pedidas; }
std::vector<std::string>& rotulos() { return roteiro().rotulos; }
void limpa() { roteiro() = {}; }
}  // namespace listas

}  // namespace tceal::gui

/*
 * Builds a standalone dialog over a JanelaManutencao core made from DeclaracaoUnidadeGestora,
 * showing the core's rows in a GradeManutencao that is always editable, with OK and Voltar buttons
 * below it. The constructor only wires the widgets; the core is opened in showEvent, and only then
 * are the model refreshed and the column widths fixed. A grid row change moves the core's current
 * row through vaiPara, and OK asks the core to save the grid and then reselects its current row.
 * Errors from the model or from opening the core are shown in message boxes instead of
 * propagating.
 */
#include "maintenance/janela_entidade.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/excecao.h"
#include "app/imagens.h"
#include "data/tdm.h"
#include "maintenance/faixa_titulo.h"
#include "maintenance/grade_manutencao.h"
#include "maintenance/janela_manutencao.h"
#include "maintenance/janelas_tribunal.h"

namespace tceal::gui {

JanelaEntidade::JanelaEntidade(ContextoGui contexto, QWidget* pai) : QDialog(pai), ui_(this) {
    nucleo_ = std::make_unique<JanelaManutencao>(DeclaracaoUnidadeGestora(), contexto.dm.Conexao, ui_);
    setObjectName(QStringLiteral("TFLuntoEntidade"));
    setWindowTitle(QStringLiteral("Relacionamento das Entidades Contábeis (KOVA - SICAP)"));
    setFont(QFont(QStringLiteral("Verdana")));

    auto* faixa = new FaixaTitulo(QString::fromStdString(nucleo_->declaracao().titulo), this, QColor(144, 238, 144));
    faixa->setFont([&] {
        QFont f(QStringLiteral("Verdana"));
        f.setPointSize(15);
        f.setBold(true);
        return f;
    }());
    grade_ = new GradeManutencao(this);
    grade_->setStyleSheet(EstiloTitulosGrade());
    modelo_ = new ModeloGrade(*nucleo_, this);
    grade_->setModel(modelo_);
    grade_->opcoesDeEdicao(true);
    grade_->horizontalHeader()->setStretchLastSection(false);
    // The delegate asks the core for each cell's colour from row, column and selected state, so
    // the colouring follows the core's rules and not the model's.
    grade_->setItemDelegate(new DelegadoCores(
        [this](int linha, int coluna, bool sel) { return nucleo_->cor(linha, coluna, sel); }, grade_));
    connect(modelo_, &ModeloGrade::falhou, this, [this](std::exception_ptr e) { MostraExcecao(this, e); });
    // An invalid index reports row -1, for example when the selection is cleared; it is ignored so
    // that vaiPara only ever receives real rows.
    connect(grade_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
        if (i.row() >= 0) nucleo_->vaiPara(i.row());
    });

    auto* ok = new QPushButton(imagens::icone(imagens::Figura::Confirmar), QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    auto* voltar = new QPushButton(imagens::icone(imagens::Figura::Sair), QStringLiteral("&Voltar"), this);
    voltar->setObjectName(QStringLiteral("btncancelar"));
    for (QPushButton* b : {ok, voltar}) {
        b->setCursor(Qt::PointingHandCursor);
        b->setMinimumSize(96, 30);
        b->setAutoDefault(false);
    }
    connect(ok, &QPushButton::clicked, this, &JanelaEntidade::ok);
    connect(voltar, &QPushButton::clicked, this, &QDialog::reject);  // Esc também é reject

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(voltar);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 6, 6);
    coluna->addWidget(faixa);
    coluna->addWidget(grade_, 1);
    coluna->addLayout(botoes);
    resize(760, 420);
    if (QScreen* tela = QApplication::primaryScreen()) move(tela->availableGeometry().center() - rect().center());
}

// A grade vai antes do núcleo que ela desenha (os membros morrem antes dos filhos).
JanelaEntidade::~JanelaEntidade() { delete grade_; }

void JanelaEntidade::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    try {
        nucleo_->abre();
    } catch (...) {
        MostraExcecao(this, std::current_exception());
    }
    // The model is refreshed even when opening failed, so the grid shows whatever the core holds
    // after the error.
    modelo_->atualiza();
    grade_->setColumnWidth(0, 80);
    grade_->setColumnWidth(1, 460);
    grade_->setColumnWidth(2, 130);
    // Column 2 is made current on the first row, so the editable grid's cursor starts in that
    // column; with no rows nothing is selected.
    if (nucleo_->linhas() > 0) grade_->setCurrentIndex(modelo_->index(0, 2));
}

void JanelaEntidade::ok() {
    nucleo_->gravaGradeLivre();
    modelo_->atualiza();
    // The bound check keeps the index inside the model. For example, with linhaAtual 5 and 5 rows
    // the selection is left as it is.
    if (nucleo_->linhaAtual() < nucleo_->linhas())
        grade_->setCurrentIndex(modelo_->index(nucleo_->linhaAtual(), 2));
}

}  // namespace tceal::gui

/*
 * Builds a generic maintenance dialog around a JanelaManutencao core that it owns: title band,
 * action bar, optional detail fields, grid and confirm bar. Every user action runs through
 * executa, which reports exceptions and then calls redesenha, copying the core's current state
 * back into the detail fields and the grid. entraNoModo then enables or locks the controls for
 * browsing or editing, following the core's mode. The core is opened only in showEvent. Row
 * changes in the grid are sent to the core, which may refuse them, and the sincronizando_ flag
 * keeps redesenha's own row moves from being taken as the user's. InteracaoManutencao lets the
 * core show messages, ask questions and move focus through this dialog.
 */
#include "maintenance/janela_base.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/caixas.h"
#include "app/excecao.h"
#include "app/imagens.h"
#include "generation/campo_data.h"
#include "data/tdm.h"
#include "maintenance/cliente.h"
#include "maintenance/faixa_titulo.h"
#include "maintenance/grade_manutencao.h"
#include "maintenance/janela_manutencao.h"
#include "maintenance/lista_escolha.h"
#include "maintenance/modos.h"

namespace tceal::gui {

void InteracaoManutencao::mensagem(const std::string& titulo, const std::string& texto, Icone icone) {
    caixas::mensagem(janela_, titulo, texto, icone);
}

bool InteracaoManutencao::pergunta(const std::string& titulo, const std::string& texto) {
    return caixas::pergunta(janela_, titulo, texto);
}

void InteracaoManutencao::focaControle(const std::string& nome) {
    // A name with no matching child is skipped without any message.
    if (auto* w = janela_->findChild<QWidget*>(QString::fromStdString(nome))) w->setFocus();
}

JanelaBase::JanelaBase(DeclaracaoJanela declaracao, ContextoGui contexto, QWidget* pai)
    : QDialog(pai), ui_(this), ctx_(contexto) {
    // The core is created first because everything below, from the object name to the model, reads
    // its declaration.
    nucleo_ = std::make_unique<JanelaManutencao>(std::move(declaracao), contexto.dm.Conexao, ui_);
    // The core asks for choice lists through this callback, which opens them parented to this
    // dialog and given the context.
    nucleo_->defineAbreLista([this](const ListaEscolha& l, const std::string& rotulo) {
        return EscolheDaLista(this, ctx_, l, rotulo);
    });
    setObjectName(QString::fromStdString(nucleo_->declaracao().nome));
    setWindowTitle(QStringLiteral("Contas"));  // o do projeto; trocado ao mostrar
    setFont(QFont(QStringLiteral("Tahoma")));
    setAutoFillBackground(true);
    QPalette pal = palette();
    // The palette sets the fixed background colour, and autoFillBackground makes the dialog
    // actually paint it.
    pal.setColor(QPalette::Window, kCorJanelaManutencao);
    setPalette(pal);
    setStyleSheet(QStringLiteral(
        "QToolButton { border: 1px solid transparent; border-radius: 3px; padding: 2px; }"
        "QToolButton:hover:enabled { background: #fbf3d4; border-color: #c8a850; }"
        "QToolButton:focus { background: #fbf3d4; border: 2px solid #006868; padding: 1px; }"
        "QToolButton:disabled { color: #9a9a90; }"));

    faixa_ = new FaixaTitulo(QString::fromStdString(nucleo_->declaracao().titulo), this);
    QWidget* acoes = montaAcoes();
    grade_ = new GradeManutencao(this);
    // The model and the delegate read the core on every paint, so nucleo_ must outlive grade_; the
    // destructor arranges this.
    modelo_ = new ModeloGrade(*nucleo_, this);
    grade_->setModel(modelo_);
    grade_->setItemDelegate(new DelegadoCores(
        [this](int linha, int coluna, bool sel) { return nucleo_->cor(linha, coluna, sel); }, grade_));
    // Exceptions caught in the model's setData are shown from here, with the dialog as parent.
    connect(modelo_, &ModeloGrade::falhou, this, [this](std::exception_ptr e) { MostraExcecao(this, e); });
    // Uma tecla sem lista na janela não mexe em nada (nem no editor aberto da célula); a que
    // tem lista grava antes o que foi digitado na célula e devolve o foco à grade.
    connect(grade_, &GradeManutencao::teclaFuncao, this, [this](int f) {
        if (!nucleo_->temTecla(f)) return;
        grade_->encerraEdicaoDaCelula();
        // executa also redraws, so a value chosen from the list appears at once.
        executa([&] { tecla(f); });
        // Focus returns to the grid even after a list dialog has taken it.
        grade_->setFocus(Qt::OtherFocusReason);
    });
    // Row changes are sent to the core, which may refuse them; see linhaMudou.
    connect(grade_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) { linhaMudou(atual.row()); });
    connect(grade_, &QTableView::doubleClicked, this, [this] {
        // A double-click starts editing only in windows that edit in fields. Windows that edit in
        // the grid leave it to the view's edit triggers.
        if (nucleo_->declaracao().edicao == EdicaoJanela::EmCampos) executa([&] { alterar(); });
    });

    corpo_ = new QVBoxLayout;
    corpo_->setContentsMargins(6, 6, 6, 6);
    // The detail fields go above the grid, and the grid takes the remaining height (stretch 1).
    montaDetalhes();
    corpo_->addWidget(grade_, 1);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(faixa_);
    coluna->addWidget(acoes);
    coluna->addLayout(corpo_, 1);
    coluna->addWidget(montaConfirmacao());

    // Centrada na tela.
    resize(860, 520);
    // Places the dialog's centre on the centre of the primary screen's available area.
    if (QScreen* tela = QApplication::primaryScreen()) move(tela->availableGeometry().center() - rect().center());
}

// A grade vai antes do núcleo que ela desenha (os membros morrem antes dos filhos).
// Os campos de detalhe da declaração, linha a linha, cada um com o rótulo em cima e, ao
// lado, o botão da sua lista de escolha.
void JanelaBase::montaDetalhes() {
    const auto& detalhes = nucleo_->declaracao().detalhes;
    if (detalhes.empty()) return;
    int linhas = 0;
    for (const CampoDetalhe& d : detalhes) linhas = std::max(linhas, d.linha + 1);
    for (int n = 0; n < linhas; ++n) {
        auto* linha = new QHBoxLayout;
        for (const CampoDetalhe& d : detalhes) {
            if (d.linha != n) continue;
            auto* caixa = new QVBoxLayout;
            caixa->setSpacing(1);
            auto* rotulo = new QLabel(QString::fromStdString(d.rotulo), this);
            caixa->addWidget(rotulo);
            auto* campo = new QHBoxLayout;
            QWidget* controle = controleDe(d);
            // The control is made at least as wide as its label, so the label above is never wider
            // than its field.
            controle->setFixedWidth(std::max(controle->width(), rotulo->sizeHint().width()));
            campo->addWidget(controle);
            if (!d.botao.empty()) {
                auto* b = new QToolButton(this);
                b->setObjectName(QString::fromStdString(d.botao));
                b->setProperty("rapido", true);
                b->setIcon(imagens::icone(imagens::Figura::Localizar));
                b->setToolTip(QString::fromStdString(d.dica));
                b->setCursor(Qt::PointingHandCursor);
                // The button name is captured by value, so the slot does not depend on the
                // declaration entry.
                const std::string nome = d.botao;
                connect(b, &QToolButton::clicked, this, [this, nome] { executa([&] { nucleo_->botaoLista(nome); }); });
                campo->addWidget(b);
            }
            caixa->addLayout(campo);
            linha->addLayout(caixa);
        }
        linha->setSpacing(10);
        linha->addStretch();
        corpo_->addLayout(linha);
    }
}

QWidget* JanelaBase::controleDe(const CampoDetalhe& d) {
    QWidget* controle = nullptr;
    // The width comes from the declared character count. For example, an average character width
    // of 7 and a largura of 10 give 7·10+14 = 84 pixels.
    const int largura = fontMetrics().averageCharWidth() * d.largura + 14;
    if (d.tipo == TipoDetalhe::Lista) {
        auto* lista = new QComboBox(this);
        // A list's items come from the declaration's option entries whose field name matches; a
        // field with no entries gets an empty combo.
        for (const auto& [campo, itens] : nucleo_->declaracao().opcoes)
            if (campo == d.campo)
                for (const std::string& item : itens) lista->addItem(QString::fromStdString(item));
        controle = lista;
    } else if (d.tipo == TipoDetalhe::Data) {
        controle = new CampoData(this);
    } else {
        controle = new QLineEdit(this);
    }
    // Minimum widths are 30 pixels for text and 110 for lists and dates. For example, a
    // 3-character date field still gets 110.
    controle->setFixedWidth(std::max(largura, d.tipo == TipoDetalhe::Texto ? 30 : 110));
    ligaCampo(controle, d.campo);
    return controle;
}

void JanelaBase::ligaCampo(QWidget* controle, const std::string& campo) {
    controle->setObjectName(QString::fromStdString(campo));
    controle->setProperty("dados", true);
    // Each bound control gets this dialog's event filter, which turns Enter and the arrow keys
    // into focus moves.
    controle->installEventFilter(this);
    campos_.emplace_back(controle, campo);
    auto manda = [this, campo](const QString& texto) {
        // Outside edit mode, the change signal is ignored and nothing reaches the core.
        if (nucleo_->emEdicao()) executa([&] { nucleo_->defineCampo(campo, texto.toStdString()); });
    };
    // Line edits and combos emit these signals only on user actions. The plain-text edit emits
    // textChanged on any change, which the blocker in mostraCampos covers.
    if (auto* e = qobject_cast<QLineEdit*>(controle)) connect(e, &QLineEdit::textEdited, this, manda);
    if (auto* l = qobject_cast<QComboBox*>(controle)) connect(l, &QComboBox::textActivated, this, manda);
    if (auto* d = qobject_cast<CampoData*>(controle)) connect(d, &CampoData::textoAlterado, this, manda);
    if (auto* m = qobject_cast<QPlainTextEdit*>(controle))
        connect(m, &QPlainTextEdit::textChanged, this, [m, manda] { manda(m->toPlainText()); });
}

// Os campos mostram a linha corrente (a que está em edição, com o que foi digitado).
void JanelaBase::mostraCampos() {
    for (auto& [controle, campo] : campos_) {
        const QString texto = QString::fromStdString(nucleo_->textoCampo(campo));
        // Signals are blocked while the core's values are copied in, so filling a field is not
        // sent back to the core as an edit.
        const QSignalBlocker quieto(controle);
        if (auto* e = qobject_cast<QLineEdit*>(controle)) {
            // The text is replaced only when it differs, which keeps the cursor where the user is
            // typing.
            if (e->text() != texto) e->setText(texto);
        } else if (auto* l = qobject_cast<QComboBox*>(controle)) {
            // findText returns -1 for a value not in the list, which leaves the combo with no item
            // selected.
            l->setCurrentIndex(l->findText(texto));
        } else if (auto* d = qobject_cast<CampoData*>(controle)) {
            // Only the first ten characters of the core's text reach the date field.
            d->defineTexto(texto.left(10));
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(controle)) {
            if (m->toPlainText() != texto) m->setPlainText(texto);
        }
    }
}

// grade_ is deleted here, before the members are destroyed, so the view and its delegate, which
// call the core, are gone before nucleo_ is.
JanelaBase::~JanelaBase() { delete grade_; }

// Cada botão no seu painel (pnlBtnIncluir...), que a janela esconde para tirar o botão. Os
// grandes, da barra de ações, têm o texto embaixo da figura.
QToolButton* JanelaBase::botao(QWidget* barra, const char* nome, const QString& texto, int figura, bool grande) {
    auto* painel = new QWidget(barra);
    // The panel is named "pnl" plus the button name; montaAcoes uses that name to find and hide
    // the panel.
    painel->setObjectName(QStringLiteral("pnl") + QString::fromLatin1(nome));
    auto* l = new QHBoxLayout(painel);
    l->setContentsMargins(2, 2, 2, 2);
    barra->layout()->addWidget(painel);
    auto* b = new QToolButton(painel);
    b->setObjectName(QString::fromLatin1(nome));
    // Com foco no clique, o que foi digitado na célula aberta vai ao conjunto antes da ação.
    b->setFocusPolicy(Qt::StrongFocus);
    b->setText(texto);
    b->setIcon(imagens::icone(imagens::Figura(figura)));
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoRaise(true);
    b->setIconSize(grande ? QSize(32, 32) : QSize(22, 22));
    b->setToolButtonStyle(grande ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
    // Large buttons can be narrower (72) because their text sits under the icon; small ones get
    // 104 for text beside the icon.
    b->setMinimumWidth(grande ? 72 : 104);
    l->addWidget(b);
    return b;
}

QWidget* JanelaBase::montaAcoes() {
    auto* barra = new QWidget(this);
    barra->setObjectName(QStringLiteral("PnInc"));
    barra->setFixedHeight(60);
    auto* l = new QHBoxLayout(barra);
    l->setContentsMargins(4, 0, 4, 0);
    l->setSpacing(0);
    using F = imagens::Figura;
    auto* incluir = botao(barra, "BtnIncluir", QStringLiteral("&Inserir"), int(F::Incluir), true);
    auto* alterar = botao(barra, "BtnAlterar", QStringLiteral("&Alterar"), int(F::Alterar), true);
    auto* excluir = botao(barra, "BtnExcluir", QStringLiteral("&Excluir"), int(F::Excluir), true);
    botao(barra, "BtnLocalizar", QStringLiteral("&Localizar"), int(F::Localizar), true);
    botao(barra, "BtnImprimir", QStringLiteral("Im&primir"), int(F::Imprimir), true);
    l->addStretch();
    connect(incluir, &QToolButton::clicked, this, [this] { executa([&] { this->incluir(); }); });
    connect(alterar, &QToolButton::clicked, this, [this] { executa([&] { this->alterar(); }); });
    connect(excluir, &QToolButton::clicked, this, [this] { executa([&] { this->excluir(); }); });
    const DeclaracaoJanela& d = nucleo_->declaracao();
    // The Include and Delete panels follow the declaration; Alterar is always shown.
    barra->findChild<QWidget*>(QStringLiteral("pnlBtnIncluir"))->setVisible(d.mostraIncluir);
    barra->findChild<QWidget*>(QStringLiteral("pnlBtnExcluir"))->setVisible(d.mostraExcluir);
    // Nenhuma janela do módulo localiza nem imprime.
    barra->findChild<QWidget*>(QStringLiteral("pnlBtnLocalizar"))->hide();
    barra->findChild<QWidget*>(QStringLiteral("pnlBtnImprimir"))->hide();
    return barra;
}

QWidget* JanelaBase::montaConfirmacao() {
    auto* barra = new QWidget(this);
    barra->setObjectName(QStringLiteral("PnConf"));
    barra->setFixedHeight(43);
    auto* l = new QHBoxLayout(barra);
    l->setContentsMargins(4, 0, 8, 0);
    l->addStretch();
    using F = imagens::Figura;
    auto* ok = botao(barra, "BtnOk", QStringLiteral("&Confirmar"), int(F::Confirmar), false);
    auto* cancela = botao(barra, "BtnCancel", QStringLiteral("Cancela&r"), int(F::Cancelar), false);
    auto* sair = botao(barra, "BtnSair", QStringLiteral("Sair (Esc)"), int(F::Sair), false);
    connect(ok, &QToolButton::clicked, this, [this] { executa([&] { confirmar(); }); });
    connect(cancela, &QToolButton::clicked, this, [this] { executa([&] { cancelar(); }); });
    // Sair rejects the dialog directly, without going through the core.
    connect(sair, &QToolButton::clicked, this, &QDialog::reject);
    return barra;
}

void JanelaBase::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The core's title replaces the placeholder set in the constructor.
    setWindowTitle(QString::fromStdString(nucleo_->tituloJanela()));
    executa([&] {
        // The core is opened only when the dialog is shown; then the controls follow its mode, and
        // the date calendars get the year.
        nucleo_->abre();
        entraNoModo();
        defineExercicioDasDatas();
    });
    // Column widths are measured after executa has redrawn the grid with the opened data.
    ajustaColunas();
}

// O calendário dos campos de data abre no exercício da instalação.
void JanelaBase::defineExercicioDasDatas() {
    const QList<CampoData*> datas = findChildren<CampoData*>();
    if (datas.isEmpty()) return;
    // The year comes from the installation record's exercicio text; a text that is not a number
    // gives 0.
    const int ano = QString::fromStdString(LeCliente(ctx_.dm.Conexao).exercicio).toInt();
    for (CampoData* d : datas) d->defineAno(ano);
}

// Larguras pelo conteúdo e pelo título em edição (o mais largo), sem passar de um terço da
// janela; o que sobra fica com a última coluna.
void JanelaBase::ajustaColunas() {
    grade_->resizeColumnsToContents();
    const QFontMetrics m = grade_->horizontalHeader()->fontMetrics();
    for (int c = 0; c < nucleo_->colunas(); ++c) {
        const ColunaGrade& col = nucleo_->declaracao().colunas[std::size_t(c)];
        int titulo = m.horizontalAdvance(QString::fromStdString(col.tituloEdicao.empty() ? col.titulo : col.tituloEdicao));
        // Each column gets the wider of its content and its title plus 16, capped at a third of
        // the dialog width. For example, content 80 and title 120 in an 860-pixel dialog give
        // min(136, 286) = 136.
        grade_->setColumnWidth(c, std::min(std::max(grade_->columnWidth(c), titulo + 16), width() / 3));
    }
    // The last column then stretches to fill the space that is left.
    grade_->horizontalHeader()->setStretchLastSection(true);
}

// Exceções dos passos vão ao tratador da aplicação, e a grade mostra o estado em que ficou.
void JanelaBase::executa(const std::function<void()>& acao) {
    try {
        acao();
    } catch (...) {
        MostraExcecao(this, std::current_exception());
    }
    // The redraw runs whether or not the action threw, so the grid shows whatever state the core
    // was left in.
    redesenha();
}

void JanelaBase::redesenha() {
    mostraCampos();
    // The flag is set while the model resets and the current index is restored, so linhaMudou
    // ignores these row changes.
    sincronizando_ = true;
    QModelIndex atual = grade_->currentIndex();
    modelo_->atualiza();
    int linha = nucleo_->linhaAtual();
    // This skips an empty table or a current line past the end; the column stays where it was.
    if (linha < nucleo_->linhas())
        grade_->setCurrentIndex(modelo_->index(linha, atual.isValid() ? atual.column() : 0));
    sincronizando_ = false;
}

// Os botões, os campos e a grade no modo da moldura; a grade que é o editor volta a valer.
void JanelaBase::entraNoModo() {
    const bool edicao = nucleo_->emEdicao();
    if (edicao) {
        // Enables the editing controls; the names the core lists as locked are disabled again
        // below.
        LiberaEdicao(this);
        // A grade que é o editor fica com o foco: F2 logo depois de Alterar abre a lista.
        if (nucleo_->declaracao().edicao == EdicaoJanela::NaGrade) {
            grade_->setEnabled(true);
            grade_->setFocus();
        }
        for (const std::string& nome : nucleo_->travados())
            if (auto* w = findChild<QWidget*>(QString::fromStdString(nome))) w->setEnabled(false);
    } else {
        BloqueiaEdicao(this);
    }
    // Cell editing in the grid is turned on only in edit mode, and only for windows that edit in
    // the grid.
    grade_->opcoesDeEdicao(edicao && nucleo_->declaracao().edicao == EdicaoJanela::NaGrade);
}

void JanelaBase::linhaMudou(int linha) {
    // Rows set by redesenha, and the -1 of an empty selection, are not treated as moves.
    if (sincronizando_ || linha < 0) return;
    bool foi = false;
    try {
        // The core decides whether the move is allowed; an exception leaves foi false, so it
        // counts as refused.
        foi = nucleo_->vaiPara(linha);
    } catch (...) {
        MostraExcecao(this, std::current_exception());
    }
    // The zero timer puts the selection back after the view finishes its current change, not in
    // the middle of it.
    if (!foi) QTimer::singleShot(0, this, [this] { redesenha(); });  // a linha recusada continua corrente
    else modelo_->headerDataChanged(Qt::Vertical, 0, std::max(0, nucleo_->linhas() - 1));
}

void JanelaBase::alterar() {
    nucleo_->alterar();
    // Controls switch mode only when the core actually entered editing; a refused alteration
    // leaves them as they were.
    if (nucleo_->emEdicao()) entraNoModo();
}

void JanelaBase::incluir() {
    nucleo_->incluir();
    if (nucleo_->emEdicao()) entraNoModo();
}

void JanelaBase::excluir() {
    // Controls are reset only when the core reports that the deletion happened.
    if (nucleo_->excluir()) entraNoModo();
}

void JanelaBase::confirmar() {
    // Controls leave edit mode only when the core accepts the confirmation.
    if (nucleo_->confirmar()) entraNoModo();
}

void JanelaBase::cancelar() {
    nucleo_->cancelar();
    // entraNoModo runs every time and follows whatever mode the core is in after cancelling.
    entraNoModo();
}

void JanelaBase::tecla(int f) { nucleo_->tecla(f); }

bool JanelaBase::eventFilter(QObject* objeto, QEvent* evento) {
    // Multi-line text keeps Enter and the arrows for its own lines, and events other than key
    // presses pass through.
    if (evento->type() != QEvent::KeyPress || qobject_cast<QPlainTextEdit*>(objeto))
        return QDialog::eventFilter(objeto, evento);
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    // In the other fields, Enter, Return and Down move to the next control and Up to the previous
    // one, as in a form.
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Down) {
        focusNextChild();
        return true;
    }
    if (tecla == Qt::Key_Up) {
        focusPreviousChild();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

// Esc cancela a edição quando Cancelar vale, e fecha a janela quando Sair vale.
void JanelaBase::keyPressEvent(QKeyEvent* e) {
    if (e->key() != Qt::Key_Escape) return QDialog::keyPressEvent(e);
    auto* cancela = findChild<QToolButton*>(QStringLiteral("BtnCancel"));
    auto* sair = findChild<QToolButton*>(QStringLiteral("BtnSair"));
    // Cancel takes precedence: while it is enabled Esc only cancels, and Sair closes the dialog
    // only when Cancel is disabled.
    if (cancela && cancela->isEnabled()) cancela->click();
    else if (sair && sair->isEnabled()) sair->click();
    // QDialog's own Escape handling, which would reject the dialog, is never reached.
    e->accept();
}

}  // namespace tceal::gui

/*
 * Builds the generator window's widget tree: the constructor stacks a title, the choices panel,
 * the status list, the legend and the footer, with the status list as the only stretching row. The
 * montaX helpers create and name each control, store the pointers in the members that the event
 * and interaction methods use later, and connect signals to those slots. Object names are set
 * through nomeado so focaControle can find a control with findChild. pnlData_ starts visible here;
 * aoMostrar hides it and referenciaAlterada toggles it together with the Exigibilidade button.
 */
#include "generation/janela_gerador.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/imagens.h"
#include "generation/campo_data.h"
#include "generation/lista_status.h"

namespace tceal::gui {

namespace {

// Rótulo acima do controle, numa coluna.
QWidget* comRotulo(const QString& rotulo, QWidget* controle, QWidget* pai) {
    // Zero margins and 2 px spacing keep the label right above the control, so each pair lines up
    // with its neighbours.
    auto* caixa = new QWidget(pai);
    auto* v = new QVBoxLayout(caixa);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    v->addWidget(new QLabel(rotulo, caixa));
    v->addWidget(controle);
    return caixa;
}

// Sets the object name and returns the same pointer typed as W, so creation, naming and assignment
// fit in one expression.
template <class W>
W* nomeado(W* w, const char* nome) {
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// Every action button gets a 24 px icon and at least 150 by 36 px, so the footer buttons share one
// size.
QPushButton* botao(const QString& texto, imagens::Figura figura, const char* nome, QWidget* pai) {
    auto* b = nomeado(new QPushButton(imagens::icone(figura), texto, pai), nome);
    b->setIconSize(QSize(24, 24));
    b->setMinimumSize(150, 36);
    return b;
}

}  // namespace

JanelaGerador::JanelaGerador(ContextoGui contexto, QWidget* pai) : QWidget(pai), ctx_(contexto) {
    setObjectName(QStringLiteral("FrmGerador"));
    setWindowIcon(imagens::icone(imagens::Figura::Gerador));
    auto* titulo = nomeado(new QLabel(QStringLiteral("   GERADOR XML (Layout 2.1)"), this), "PnTitulo");
    titulo->setStyleSheet(QStringLiteral("background: #006868; color: white; font-size: 15px; font-weight: bold;"
                                         " padding: 6px;"));
    lstArqs_ = new ListaStatus(this);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(8, 8, 8, 8);
    v->addWidget(titulo);
    v->addWidget(montaEscolhas());
    // Stretch factor 1 gives the status list all extra height; the other rows keep their natural
    // size.
    v->addWidget(lstArqs_, 1);
    v->addWidget(montaLegenda());
    v->addWidget(montaRodape());
}

QWidget* JanelaGerador::montaEscolhas() {
    auto* escolhas = new QWidget(this);
    auto* v = new QVBoxLayout(escolhas);
    v->setContentsMargins(0, 4, 0, 4);
    cbRef_ = nomeado(new QComboBox(escolhas), "CbRef");
    cbRef_->setFixedWidth(260);
    cbEnt_ = nomeado(new QComboBox(escolhas), "CbEnt");
    // 625 matches kLarguraEntidade; referenciaAlterada narrows the combo to 417 when the date
    // panel appears.
    cbEnt_->setFixedWidth(625);
    v->addWidget(comRotulo(QStringLiteral("Referência"), cbRef_, escolhas), 0, Qt::AlignLeft);

    pnlData_ = nomeado(new QWidget(escolhas), "pnlData");
    evDataIni_ = nomeado(new CampoData(pnlData_), "EvDataIni");
    evDataFim_ = nomeado(new CampoData(pnlData_), "EvDataFim");
    auto* datas = new QHBoxLayout(pnlData_);
    datas->setContentsMargins(0, 0, 0, 0);
    datas->addWidget(comRotulo(QStringLiteral("Data Inicial:"), evDataIni_, pnlData_));
    datas->addWidget(comRotulo(QStringLiteral("Data Final:"), evDataFim_, pnlData_));
    // This row has no parent widget; addLayout below makes it a child of the choices layout, and
    // the trailing stretch keeps combo and dates packed to the left.
    auto* entidade = new QHBoxLayout;
    entidade->addWidget(comRotulo(QStringLiteral("Entidade"), cbEnt_, escolhas));
    entidade->addWidget(pnlData_);
    entidade->addStretch();
    v->addLayout(entidade);

    edtLocal_ = nomeado(new QLineEdit(escolhas), "EdtLocal");
    edtLocal_->setFixedWidth(597);
    sb_ = nomeado(new QToolButton(escolhas), "sb");
    sb_->setIcon(imagens::icone(imagens::Figura::Pasta));
    sb_->setToolTip(QStringLiteral("Selecione onde o Arquivo será Gerado"));
    auto* local = new QWidget(escolhas);
    auto* linhaLocal = new QHBoxLayout(local);
    linhaLocal->setContentsMargins(0, 0, 0, 0);
    linhaLocal->setSpacing(4);
    linhaLocal->addWidget(edtLocal_);
    linhaLocal->addWidget(sb_);
    btnExigibilidade_ = botao(QStringLiteral("Gerar Exigibilidade"), imagens::Figura::Exigibilidade,
                              "BtnExigibilidade", escolhas);
    // Stays disabled until referenciaAlterada sees index 3 or 6.
    btnExigibilidade_->setEnabled(false);
    auto* pasta = new QHBoxLayout;
    pasta->addWidget(comRotulo(QStringLiteral("Caminho onde os Arquivos serão Gerados"), local, escolhas));
    pasta->addWidget(btnExigibilidade_, 0, Qt::AlignBottom);
    pasta->addStretch();
    v->addLayout(pasta);

    // Connections come last, once every target exists; filling cbRef_ in aoMostrar already drives
    // referenciaAlterada.
    connect(cbRef_, &QComboBox::currentIndexChanged, this, &JanelaGerador::referenciaAlterada);
    connect(sb_, &QToolButton::clicked, this, &JanelaGerador::botaoPasta);
    connect(btnExigibilidade_, &QPushButton::clicked, this, &JanelaGerador::exigibilidade);
    return escolhas;
}

// A legenda das figuras de estado, sob a lista.
QWidget* JanelaGerador::montaLegenda() {
    auto* legenda = nomeado(new QWidget(this), "Legenda");
    auto* h = new QHBoxLayout(legenda);
    h->setContentsMargins(0, 2, 0, 2);
    // Four pairs of status figure and caption; each becomes a 16 px image, its text and a 16 px
    // gap.
    const std::pair<imagens::Figura, const char*> itens[] = {
        {imagens::Figura::Sucesso, "Arquivo Gerado com Sucesso"},
        {imagens::Figura::Indicativo, "Arquivo Criado com Erros Indicativos"},
        {imagens::Figura::Impeditivo, "Arquivo Criado com Erros Impeditivos"},
        {imagens::Figura::SemRegistros, "Arquivo sem Registros"}};
    for (const auto& [figura, texto] : itens) {
        auto* imagem = new QLabel(legenda);
        imagem->setPixmap(imagens::figura(figura, 16));
        h->addWidget(imagem);
        h->addWidget(new QLabel(QString::fromUtf8(texto), legenda));
        h->addSpacing(16);
    }
    h->addStretch();
    return legenda;
}

QWidget* JanelaGerador::montaRodape() {
    auto* rodape = new QWidget(this);
    auto* v = new QVBoxLayout(rodape);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(new QLabel(
        QStringLiteral("Progresso Geral de Criação dos Arquivos de Envio ao Tribunal de Contas"), rodape));
    p3_ = nomeado(new QProgressBar(rodape), "p3");
    EstiloBarra(p3_);
    p3_->setValue(0);
    v->addWidget(p3_);
    // The object names are the keys focaControle searches with findChild, so renaming a button
    // changes which name finds it.
    btnGerar_ = botao(QStringLiteral("&Gerar Arquivos"), imagens::Figura::Gerar, "RzBitBtn1", rodape);
    btnConferir_ = botao(QStringLiteral("Conferir Remessa"), imagens::Figura::Localizar, "BtnConferir", rodape);
    btnCancelar_ = botao(QStringLiteral("Cancela&r"), imagens::Figura::Cancelar, "RzBitBtn2", rodape);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnGerar_);
    botoes->addWidget(btnConferir_);
    botoes->addWidget(btnCancelar_);
    v->addLayout(botoes);
    // Gerar and Conferir return early while gerando_ is set; Cancelar stays enabled because
    // habilitaControles leaves it out.
    connect(btnGerar_, &QPushButton::clicked, this, &JanelaGerador::gerarArquivos);
    connect(btnConferir_, &QPushButton::clicked, this, &JanelaGerador::conferirRemessa);
    connect(btnCancelar_, &QPushButton::clicked, this, &JanelaGerador::cancelar);
    return rodape;
}

}  // namespace tceal::gui

/*
 * Extends JanelaBase with the publication declaration. It adds a "&Texto" button to the first row
 * of detail fields and a hidden panel that holds a memo bound to the TEXTO field. The button
 * stretches the panel over the whole dialog and raises it above the other widgets, and "&Fechar"
 * hides it again. entraNoModo enables both buttons only while the core is editing and hides the
 * panel otherwise, and resizeEvent keeps the panel covering the dialog.
 */
#include "maintenance/janela_publicacao.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/imagens.h"
#include "maintenance/faixa_titulo.h"
#include "maintenance/janela_manutencao.h"
#include "maintenance/janelas_tribunal.h"

namespace tceal::gui {

JanelaPublicacao::JanelaPublicacao(ContextoGui contexto, QWidget* pai)
    : JanelaBase(DeclaracaoPublicacao(), contexto, pai) {
    texto_ = new QPushButton(imagens::icone(imagens::Figura::Log), QStringLiteral("&Texto"), this);
    texto_->setObjectName(QStringLiteral("btntexto"));
    texto_->setAutoDefault(false);
    // Na linha dos campos, depois do último.
    if (auto* linha = qobject_cast<QHBoxLayout*>(corpo()->itemAt(0)->layout()))
        linha->insertWidget(linha->count() - 1, texto_, 0, Qt::AlignBottom);

    painel_ = new QWidget(this);
    painel_->setObjectName(QStringLiteral("pnTexto"));
    painel_->setAutoFillBackground(true);
    auto* memo = new QPlainTextEdit(painel_);
    fechar_ = new QPushButton(imagens::icone(imagens::Figura::Sair), QStringLiteral("&Fechar"), painel_);
    fechar_->setObjectName(QStringLiteral("btnpntexto"));
    fechar_->setAutoDefault(false);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(fechar_);
    auto* coluna = new QVBoxLayout(painel_);
    coluna->setContentsMargins(0, 0, 6, 6);
    coluna->addWidget(new FaixaTitulo(QStringLiteral("   Texto da Publicação"), painel_));
    coluna->addWidget(memo, 1);
    coluna->addLayout(rodape);
    // The memo is bound like any detail field even though it sits in a hidden panel, so its value
    // follows the current row while the panel is closed.
    ligaCampo(memo, "TEXTO");
    painel_->hide();

    connect(texto_, &QPushButton::clicked, this, [this, memo] {
        painel_->setGeometry(rect());
        painel_->raise();
        painel_->show();
        memo->setFocus();
    });
    connect(fechar_, &QPushButton::clicked, painel_, &QWidget::hide);
}

// Os botões do texto valem só em edição; fora dela o painel não fica aberto.
void JanelaPublicacao::entraNoModo() {
    // The base mode handling runs first, so the edit state set below overrides whatever it did to
    // these two buttons.
    JanelaBase::entraNoModo();
    const bool edicao = nucleo().emEdicao();
    texto_->setEnabled(edicao);
    fechar_->setEnabled(edicao);
    if (!edicao) painel_->hide();
}

void JanelaPublicacao::resizeEvent(QResizeEvent* e) {
    JanelaBase::resizeEvent(e);
    // The geometry is set even while the panel is hidden, so the panel already has the right size
    // the next time it is shown.
    painel_->setGeometry(rect());
}

}  // namespace tceal::gui

/*
 * Frameless wait window kept on top of the others. The constructor lays out the emblem beside the
 * title, message and a hidden progress bar. mostra centres it on the main screen and lets it
 * paint. The show and hide events push and pop the busy cursor, with cursor_ keeping at most one
 * push while visible. The destructor pops it if the window is destroyed still showing.
 */
#include "app/janela_aguarde.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "app/imagens.h"

namespace tceal::gui {

JanelaAguarde::JanelaAguarde(QWidget* pai, const QString& titulo)
    : QWidget(pai, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmAguardeVista"));
    setFixedSize(400, 100);
    // The selector names the window's object, so the white background and border do not spread to
    // the child labels.
    setStyleSheet(QStringLiteral("#frmAguardeVista { background: white; border: 2px solid #008080; }"));
    auto* figura = new QLabel(this);
    figura->setPixmap(imagens::figura(imagens::Figura::Emblema, 64));
    figura->setStyleSheet(QStringLiteral("background: #202020; border-radius: 6px; padding: 4px;"));
    titulo_ = new QLabel(titulo, this);
    titulo_->setObjectName(QStringLiteral("lblTitulo"));
    QFont negrito = titulo_->font();
    negrito.setBold(true);
    negrito.setPointSize(negrito.pointSize() + 2);
    titulo_->setFont(negrito);
    mensagem_ = new QLabel(this);
    mensagem_->setObjectName(QStringLiteral("lblMensagem"));
    barra_ = new QProgressBar(this);
    barra_->hide();
    auto* textos = new QVBoxLayout;
    textos->addWidget(titulo_);
    textos->addWidget(mensagem_);
    textos->addWidget(barra_);
    textos->addStretch();
    auto* linha = new QHBoxLayout(this);
    linha->addWidget(figura);
    linha->addLayout(textos, 1);
}

JanelaAguarde::~JanelaAguarde() {
    if (cursor_) QApplication::restoreOverrideCursor();
}

void JanelaAguarde::defineMensagem(const QString& mensagem) { mensagem_->setText(mensagem); }

void JanelaAguarde::mostra() {
    // Moves by the offset between the screen centre and its own centre; without a primary screen
    // it stays where it is.
    if (QScreen* tela = QApplication::primaryScreen()) move(tela->geometry().center() - rect().center());
    show();
    // Lets the window paint before the caller goes on to work that blocks the event loop.
    QApplication::processEvents();
}

void JanelaAguarde::showEvent(QShowEvent* e) {
    if (marca_ == 99 && barra_->maximum() > 1) {
        titulo_->setText(QStringLiteral("Aguarde..."));
        barra_->show();
    }
    // The guard keeps a second show from stacking another override that a single restore would
    // leave behind.
    if (!cursor_) QApplication::setOverrideCursor(Qt::BusyCursor);
    cursor_ = true;
    QWidget::showEvent(e);
}

void JanelaAguarde::hideEvent(QHideEvent* e) {
    if (cursor_) QApplication::restoreOverrideCursor();
    cursor_ = false;
    QWidget::hideEvent(e);
}

}  // namespace tceal::gui

#pragma once
// TFrmPublicacao: as publicações do RGF e do RREO, janela de campos de detalhe com o painel
// do texto publicado por cima de tudo, aberto por "&Texto" e fechado por "&Fechar", os dois
// só em edição.
#include "maintenance/janela_base.h"

class QPushButton;

namespace tceal::gui {

class JanelaPublicacao : public JanelaBase {
    Q_OBJECT
public:
    explicit JanelaPublicacao(ContextoGui contexto, QWidget* pai = nullptr);
    QWidget* painelTexto() const { return painel_; }

protected:
    void entraNoModo() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QWidget* painel_;
    QPushButton* texto_;
    QPushButton* fechar_;
};

}  // namespace tceal::gui

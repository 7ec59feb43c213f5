#pragma once
// Barra lateral da janela principal: o grupo "Geração" (Gerador XML, Log de Erros) e o
// grupo "Parâmetros" com os botões das janelas de manutenção.
#include <QToolButton>
#include <QWidget>

#include "app/imagens.h"

class QVBoxLayout;

namespace tceal::gui {

class BarraLateral : public QWidget {
    Q_OBJECT
public:
    explicit BarraLateral(QWidget* pai = nullptr);

    QToolButton* btnGerador() const { return gerador_; }
    QToolButton* btnLog() const { return log_; }

signals:
    // Um botão de "Parâmetros" foi apertado (o nome do botão).
    void parametroPedido(const QString& botao);

private:
    void grupo(const QString& titulo);
    QToolButton* botao(const char* nome, const QString& texto, imagens::Figura figura);
    void parametro(const char* nome, const QString& texto);

    QVBoxLayout* coluna_;
    QToolButton* gerador_;
    QToolButton* log_;
};

}  // namespace tceal::gui

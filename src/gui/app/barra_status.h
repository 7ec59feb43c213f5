#pragma once
// Barra de situação da janela principal: o texto que corre ("Tribunal de Contas do Estado
// de Alagoas", um passo a cada 50 ms) e os painéis VRS, Exerc e Scliente.
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

namespace tceal::gui {

class TextoCorrido : public QWidget {
    Q_OBJECT
public:
    explicit TextoCorrido(const QString& texto, QWidget* pai = nullptr);
    QString texto() const { return texto_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString texto_;
    QTimer passo_;
    int deslocamento_ = -1;  // -1: ainda não posto
};

class BarraStatus : public QStatusBar {
    Q_OBJECT
public:
    explicit BarraStatus(QWidget* pai = nullptr);
    void defineVersao(const QString& versao);
    void defineExercicio(const QString& exercicio);
    void defineCliente(const QString& cliente);

private:
    QLabel* painel(const char* nome, int largura);
    QLabel* vrs_;
    QLabel* exerc_;
    QLabel* cliente_;
};

}  // namespace tceal::gui

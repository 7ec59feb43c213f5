#pragma once
// TfrmAguardeVista: janela de espera sem borda, 400 x 100, centrada na tela, com a figura,
// o título em negrito ("Aguarde...") e a linha da mensagem. Enquanto está visível o cursor
// é o de espera. A barra de progresso só aparece com a marca 99 e máximo acima de 1, o
// que este programa não usa.
#include <QProgressBar>
#include <QWidget>

class QLabel;

namespace tceal::gui {

class JanelaAguarde : public QWidget {
    Q_OBJECT
public:
    explicit JanelaAguarde(QWidget* pai = nullptr, const QString& titulo = QStringLiteral("Aguarde..."));
    ~JanelaAguarde() override;

    void defineMensagem(const QString& mensagem);
    // Mostra, centrada, e deixa a figura se pintar.
    void mostra();
    void defineMarca(int marca) { marca_ = marca; }
    QProgressBar* barra() { return barra_; }

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    QLabel* titulo_;
    QLabel* mensagem_;
    QProgressBar* barra_;
    int marca_ = 0;
    bool cursor_ = false;
};

}  // namespace tceal::gui

#pragma once
// TFrmPrincipalVERIZ2014: a janela principal, moldura de uma janela filha por vez. Ao ser
// mostrada pela primeira vez abre a conexão, preenche a barra de situação e importa a
// classificação de vínculos do Tribunal quando o exercício não a tem.
#include <functional>

#include <QMainWindow>

#include "app/contexto.h"

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QStackedWidget;
class QToolButton;

namespace tceal::gui {

class BarraLateral;
class BarraStatus;

class JanelaPrincipal : public QMainWindow {
    Q_OBJECT
public:
    explicit JanelaPrincipal(ContextoGui contexto, QWidget* pai = nullptr);

    // Abre a janela que fabrica cria como a única janela filha, maximizada.
    void ABRE(const std::function<QWidget*()>& fabrica);
    QMdiSubWindow* filha() const;
    // Os passos da primeira exibição já rodaram (com sucesso ou não).
    bool inicializada() const { return inicializada_; }
    bool encerrada() const { return encerrada_; }

signals:
    // A conexão falhou: o programa termina (com código de saída 1).
    void encerramentoPedido();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* montaFaixa();
    QWidget* montaCentro();
    void defineTitulo();
    void aoMostrar();
    bool conecta();
    void preencheSituacao(std::string& exercicio);
    void importaVinculos(const std::string& exercicio);
    void encerra();
    void abreGerador();
    void sair();
    void logDeErros();
    void abreManutencao(const QString& botao);
    void mostraCentro();

    ContextoGui ctx_;
    BarraLateral* lateral_;
    BarraStatus* status_;
    QLabel* lblAno_;
    QWidget* pLeft_;
    QWidget* pRight_;
    QWidget* pCenter_;
    QStackedWidget* miolo_;
    QMdiArea* area_;
    bool mostrada_ = false;
    bool inicializada_ = false;
    bool encerrada_ = false;
};

}  // namespace tceal::gui

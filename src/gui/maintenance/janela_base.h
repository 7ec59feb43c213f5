#pragma once
// TFormBase: a janela de manutenção comum, montada da declaração da janela. Faixa de título,
// barra de ações (Inserir, Alterar, Excluir, Localizar, Imprimir, cada um no seu painel),
// a grade e a barra de confirmação (Confirmar, Cancelar, Sair). As regras estão na moldura do
// núcleo (JanelaManutencao); aqui se desenha e se repassa.
#include <memory>

#include <QDialog>

#include "app/contexto.h"
#include "interacao.h"
#include "maintenance/declaracao_janela.h"

class QToolButton;
class QVBoxLayout;

namespace tceal {
class JanelaManutencao;
}

namespace tceal::gui {

class GradeManutencao;
class ModeloGrade;
class FaixaTitulo;

// As caixas das janelas de manutenção, com a janela por mãe, e o foco num campo pelo nome.
class InteracaoManutencao : public Interacao {
public:
    explicit InteracaoManutencao(QWidget* janela) : janela_(janela) {}
    void mensagem(const std::string& titulo, const std::string& texto, Icone icone) override;
    bool pergunta(const std::string& titulo, const std::string& texto) override;
    void encerraPrograma() override {}
    void focaControle(const std::string& nome) override;

private:
    QWidget* janela_;
};

class JanelaBase : public QDialog {
    Q_OBJECT
public:
    JanelaBase(DeclaracaoJanela declaracao, ContextoGui contexto, QWidget* pai = nullptr);
    ~JanelaBase() override;

    JanelaManutencao& nucleo() { return *nucleo_; }
    GradeManutencao* grade() const { return grade_; }
    FaixaTitulo* faixa() const { return faixa_; }

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // A lista de escolha de uma tecla; as janelas com listas próprias acrescentam as suas.
    virtual std::optional<std::string> abreLista(const TeclaLista& lista);
    // Onde as janelas de campos de detalhe põem os seus campos (entre a grade e a barra).
    QVBoxLayout* corpo() const { return corpo_; }
    // Um campo ligado ao conjunto de dados: os modos o tratam como tal, e Enter ou seta
    // para baixo passam ao próximo controle, seta para cima ao anterior.
    void ligaCampo(QWidget* campo);
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* montaAcoes();
    QWidget* montaConfirmacao();
    QToolButton* botao(QWidget* barra, const char* nome, const QString& texto, int figura, bool grande);
    void executa(const std::function<void()>& acao);
    void redesenha();
    void ajustaColunas();
    void entraNoModo();
    void linhaMudou(int linha);

    void alterar();
    void incluir();
    void excluir();
    void confirmar();
    void cancelar();
    void tecla(int f);

    InteracaoManutencao ui_;
    std::unique_ptr<JanelaManutencao> nucleo_;
    FaixaTitulo* faixa_;
    GradeManutencao* grade_;
    ModeloGrade* modelo_;
    QVBoxLayout* corpo_;
    bool sincronizando_ = false;
};

}  // namespace tceal::gui

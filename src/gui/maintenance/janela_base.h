#pragma once
// TFormBase: a janela de manutenção comum, montada da declaração da janela. Faixa de título,
// barra de ações (Inserir, Alterar, Excluir, Localizar, Imprimir, cada um no seu painel),
// a grade e a barra de confirmação (Confirmar, Cancelar, Sair). As regras estão na moldura do
// núcleo (JanelaManutencao); aqui se desenha e se repassa.
#include <memory>
#include <utility>
#include <vector>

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
    // Onde ficam os campos de detalhe (acima da grade); as janelas podem pôr mais.
    QVBoxLayout* corpo() const { return corpo_; }
    // Um campo ligado ao campo do conjunto de dados: mostra o valor da linha corrente, manda
    // o que se digita, os modos o tratam como ligado, e Enter ou seta para baixo passam ao
    // próximo controle, seta para cima ao anterior. O nome do objeto é o do campo.
    void ligaCampo(QWidget* controle, const std::string& campo);
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // Depois de cada passo: grade, campos e o modo; as janelas com controles próprios
    // acrescentam os seus.
    virtual void redesenha();
    virtual void entraNoModo();

private:
    QWidget* montaAcoes();
    QWidget* montaConfirmacao();
    QToolButton* botao(QWidget* barra, const char* nome, const QString& texto, int figura, bool grande);
    void executa(const std::function<void()>& acao);
    void ajustaColunas();
    void defineExercicioDasDatas();
    void montaDetalhes();
    QWidget* controleDe(const CampoDetalhe& d);
    void mostraCampos();
    void linhaMudou(int linha);

    void alterar();
    void incluir();
    void excluir();
    void confirmar();
    void cancelar();
    void tecla(int f);

    InteracaoManutencao ui_;
    ContextoGui ctx_;
    std::unique_ptr<JanelaManutencao> nucleo_;
    std::vector<std::pair<QWidget*, std::string>> campos_;
    FaixaTitulo* faixa_;
    GradeManutencao* grade_;
    ModeloGrade* modelo_;
    QVBoxLayout* corpo_;
    bool sincronizando_ = false;
};

}  // namespace tceal::gui

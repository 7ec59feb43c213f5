#pragma once
// TFrmGerador: a janela do gerador. O usuário escolhe a referência, a entidade e a pasta e
// aperta "&Gerar Arquivos"; a geração é a do núcleo (ExecutaGeracao), e esta janela é a
// sua interação: mensagens, perguntas, a lista de situação com as barras por arquivo, a
// barra geral, a escolha de pasta e o log impresso.
#include <QWidget>

#include "app/contexto.h"
#include "app/ritmo.h"
#include "generation/execucao.h"
#include "interacao.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace tceal::gui {

class CampoData;
class ListaStatus;

class JanelaGerador : public QWidget, public Interacao {
    Q_OBJECT
public:
    explicit JanelaGerador(ContextoGui contexto, QWidget* pai = nullptr);

    bool gerando() const { return gerando_; }

    // Interacao
    void mensagem(const std::string& titulo, const std::string& texto, Icone icone) override;
    bool pergunta(const std::string& titulo, const std::string& texto) override;
    void encerraPrograma() override {}
    void limpaStatus() override;
    int novaLinhaStatus(const LinhaStatus& linha) override;
    void completaLinhaStatus(int numero, const LinhaStatus& linha) override;
    void progressoArquivo(int linha, int partes) override;
    void avancaArquivo(int linha) override;
    void escondeProgressoArquivo(int linha) override;
    void progressoGeral(int partes) override;
    void avancaGeral() override;
    void processaMensagens() override;
    void habilitaControles(bool habilitados) override;
    std::optional<std::string> escolhePasta(const std::string& titulo) override;
    void focaControle(const std::string& nome) override;
    void mostraLogImpresso(const Dataset& log) override;

signals:
    // Uma linha nova na lista de situação (os testes a usam para agir no meio da geração).
    void linhaCriada(const QString& arquivo);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* montaEscolhas();
    QWidget* montaLegenda();
    QWidget* montaRodape();
    void aoMostrar();
    void preencheEntidades();
    void leParametros();
    void referenciaAlterada(int indice);
    void botaoPasta();
    EscolhasGeracao escolhas() const;
    void gerarArquivos();
    void cancelar();
    void exigibilidade();
    void conferirRemessa();
    void fechaJanela();

    ContextoGui ctx_;
    QComboBox* cbRef_;
    QComboBox* cbEnt_;
    QWidget* pnlData_;
    CampoData* evDataIni_;
    CampoData* evDataFim_;
    QLineEdit* edtLocal_;
    QToolButton* sb_;
    QPushButton* btnExigibilidade_;
    ListaStatus* lstArqs_;
    QProgressBar* p3_;
    int p3Valor_ = 0;
    QPushButton* btnGerar_;
    QPushButton* btnConferir_;
    QPushButton* btnCancelar_;
    Ritmo ritmo_;
    bool mostrada_ = false;
    bool gerando_ = false;   // uma geração, a conferência ou o relatório de exigibilidades em andamento
    bool exigindo_ = false;  // o relatório de exigibilidades em andamento
};

}  // namespace tceal::gui

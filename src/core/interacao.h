#pragma once
// Tudo o que o núcleo precisa dizer ou perguntar ao usuário passa por esta interface:
// a janela a implementa com Qt, a linha de comando com o terminal e os testes com um
// gravador de respostas roteirizadas. Os textos, títulos e ícones são do núcleo.
#include <optional>
#include <string>

namespace tceal {

class Dataset;

// Nenhum: a caixa simples do produto, com o título da aplicação e sem ícone.
enum class Icone { Nenhum, Informacao, Aviso, Erro, Pergunta };

// Uma linha da lista de situação dos arquivos da geração. imagem é o índice da figura de
// estado (1 sucesso, 0 indicativos, 4 impeditivos, 2 sem registros; -1 nenhuma).
struct LinhaStatus {
    std::string arquivo;
    std::string status;
    std::string tipoArquivo;
    std::string registros;
    std::string data;
    std::string tamanho;
    int imagem = -1;
};

class Interacao {
public:
    virtual ~Interacao() = default;

    // Caixa de mensagem com título e ícone. Os textos usam "\r" como quebra de linha, como o
    // produto os escreve; a frente que mostra converte.
    virtual void mensagem(const std::string& titulo, const std::string& texto, Icone icone) = 0;
    // Pergunta Sim/Não; true quando a resposta é Sim.
    virtual bool pergunta(const std::string& titulo, const std::string& texto) = 0;
    // Pede o fim do programa (depois das mensagens já mostradas).
    virtual void encerraPrograma() = 0;

    // Geração de arquivos. As frentes que não geram ficam com o que está aqui.
    // Lista de situação: limpa, linha nova (devolve o seu número) e linha completada.
    virtual void limpaStatus() {}
    virtual int novaLinhaStatus(const LinhaStatus& linha) { (void)linha; return 0; }
    virtual void completaLinhaStatus(int numero, const LinhaStatus& linha) { (void)numero, (void)linha; }
    // Barra do arquivo corrente (na célula de situação da linha) e barra geral.
    virtual void progressoArquivo(int linha, int partes) { (void)linha, (void)partes; }
    virtual void avancaArquivo(int linha) { (void)linha; }
    virtual void escondeProgressoArquivo(int linha) { (void)linha; }
    virtual void progressoGeral(int partes) { (void)partes; }
    virtual void avancaGeral() {}
    // Deixa a frente tratar o que está pendente (pintura, o clique em Cancelar).
    virtual void processaMensagens() {}
    // Controles de escolha da geração: desabilitados durante a execução.
    virtual void habilitaControles(bool habilitados) { (void)habilitados; }
    // Escolha de pasta; nada quando o usuário desiste.
    virtual std::optional<std::string> escolhePasta(const std::string& titulo) { (void)titulo; return {}; }
    // Foco num controle da janela ("CbRef", "EdtLocal").
    virtual void focaControle(const std::string& nome) { (void)nome; }
    // O log de erros impresso, na tela.
    virtual void mostraLogImpresso(const Dataset& log) { (void)log; }
};

}  // namespace tceal

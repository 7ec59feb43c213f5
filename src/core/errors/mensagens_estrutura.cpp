/*
 * Builds the structure-error boxes. The table, field or component name is cut out of the English
 * message, followed by the fixed request to update the database structure and the given site.
 * Every box goes through estrutura(), so all share the title, the information icon and the
 * main-window owner.
 */
#include "errors/mensagens_estrutura.h"

#include "errors/texto_erro.h"

namespace tceal {

namespace {

using namespace erros;

constexpr const char* kAtualize = "Atualize a estrutura dos arquivos!!!";
constexpr const char* kComoAtualizar =
    "Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!";

MensagemErro estrutura(std::string texto) {
    return {TituloErroEstrutura, std::move(texto), Icone::Informacao, DonoMensagem::JanelaPrincipal};
}

// Do início (posição a partir de 0) até a quebra de linha seguinte ou o fim.
std::string ateQuebra(const std::string& mensagem, std::size_t inicio, std::size_t maximo = std::string::npos) {
    // A start past the end gives an empty name instead of reaching substr with an out-of-range
    // index.
    if (inicio >= mensagem.size()) return {};
    std::size_t fim = mensagem.find('\n', inicio);
    std::size_t n = (fim == std::string::npos ? mensagem.size() : fim) - inicio;
    return mensagem.substr(inicio, std::min(n, maximo));
}

// O nome entre apóstrofos depois de "Field " (P é a posição de "Field", a partir de 1).
std::string nomeDoCampo(const std::string& mensagem, int p) {
    // p - 1 is the 0-based index of "Field", and 7 more skips "Field '"; in "Tabela1: Field 'X'
    // not found", p is 10, so reading starts at index 16 on X and stops at the next apostrophe.
    std::size_t inicio = std::size_t(p - 1) + 7;
    if (inicio > mensagem.size()) return {};
    std::size_t fim = mensagem.find('\'', inicio);
    return mensagem.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio);
}

}  // namespace

MensagemErro MensagemCampoNaoEncontrado(const std::string& mensagem, const std::string& site) {
    int p = Posicao("Field", mensagem);
    // The component is the p - 3 characters before ": Field", which gives "Tabela1" for p 10.
    return estrutura("O Campo \"" + nomeDoCampo(mensagem, p) + "\" não foi encontrado na tabela " +
                     Copia(mensagem, 1, p - 3) + "!! " + "\r" + kAtualize + "\r" + kComoAtualizar + "\r\r" +
                     "Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-\"TABDEF\" "
                     "pelo \"ATUALIZADOR AUTOMÁTICO\" ou pela internet no site " +
                     site);
}

MensagemErro MensagemTipoDoCampo(const std::string& mensagem, const std::string& site) {
    int p = Posicao("Field", mensagem);
    return estrutura("O Tipo do Campo \"" + nomeDoCampo(mensagem, p) + "\" foi modificado !!  " + "\r" + kAtualize +
                     "\r" +
                     "Entre no \"Módulo Principal\"- Menu \"Utilitarios\"-\"Correção da Base de Dados\" - "
                     "\"Correção da Estrutura\"!!!" +
                     "\r\r" +
                     "Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\" pela "
                     "internet no site " +
                     site);
}

MensagemErro MensagemTabelaDesconhecida(const std::string& mensagem, const std::string& site) {
    // Searched in the uppercased text so that any casing matches; 14 skips the 13 characters of
    // "TABLE UNKNOWN" and the line break, so the name starts on the next line.
    std::size_t onde = Maiusculas(mensagem).find("TABLE UNKNOWN");
    std::string nome = onde == std::string::npos ? "" : ateQuebra(mensagem, onde + 14);
    return estrutura("A Tabela \"" + nome + "\" não foi encontrada no banco de dados !! " + "\r" + kAtualize + "\r" +
                     kComoAtualizar + "\r\r" +
                     "Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-\"TABDEF\" "
                     "pelo atualizador automático ou pela internet no site " +
                     site);
}

MensagemErro MensagemColunaDesconhecida(const std::string& mensagem, const std::string& site) {
    // 8 skips "UNKNOWN" and the line break after it, and the name is capped at 19999 characters;
    // without the phrase the name is empty.
    std::size_t onde = Maiusculas(mensagem).find("UNKNOWN");
    std::string nome = onde == std::string::npos ? "" : ateQuebra(mensagem, onde + 8, 19999);
    return estrutura("O Campo \"" + nome + "\" não foi encontrado na tabela !! " + "\r" + kAtualize + "\r" +
                     kComoAtualizar + "\r\r" +
                     "Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-\"TABDEF\" "
                     "através do módulo \"atualizador automático via internet\" ou pelo site " +
                     site);
}

}  // namespace tceal

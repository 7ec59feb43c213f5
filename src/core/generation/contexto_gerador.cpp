/*
 * Builds the context lines attached to an error raised inside a generator. ContextoDoGerador
 * always starts with the file name. Only when the exception is an ErroConversao and the query
 * still has a current record does it add two more lines: the columns holding the failed value,
 * which ValorDaConversao pulls out of the message, and a truncated dump of that record.
 */
#include "generation/contexto_gerador.h"

#include "dataset/dataset.h"
#include "erros.h"
#include "text/rotinas_texto.h"

namespace tceal {

namespace {

// Cap on the record dump. The length is checked after each column is appended, and past the cap
// the text is cut to 400 characters followed by "...".
constexpr std::size_t kTamanhoRegistro = 400;

// Colunas do registro corrente cujo valor é o da conversão que falhou.
std::string colunasComValor(const Dataset& consulta, const std::string& valor) {
    std::string colunas;
    for (const Campo& c : consulta.campos()) {
        std::string texto = consulta.texto(c.nome);
        // An empty value matches only columns whose text is exactly empty. A non-empty value also
        // matches after trimming, so "ABC " matches "ABC".
        if (texto == valor || (!valor.empty() && Apara(texto) == Apara(valor)))
            colunas += (colunas.empty() ? "" : ", ") + c.nome;
    }
    return colunas;
}

// O registro corrente da consulta, coluna por coluna, cortado num tamanho que se lê.
std::string registroCorrente(const Dataset& consulta) {
    std::string r;
    for (const Campo& c : consulta.campos()) {
        r += (r.empty() ? "" : "; ") + c.nome + "=" + std::string(Apara(consulta.texto(c.nome)));
        if (r.size() > kTamanhoRegistro) return r.substr(0, kTamanhoRegistro) + "...";
    }
    return r;
}

// Rethrows the stored exception only to test its type. It returns true, with the message, for
// ErroConversao, and false for a null pointer or any other exception, which is swallowed here.
bool conversao(std::exception_ptr erro, std::string& mensagem) {
    try {
        if (erro) std::rethrow_exception(erro);
    } catch (const ErroConversao& e) {
        mensagem = e.what();
        return true;
    } catch (...) {
    }
    return false;
}

}  // namespace

bool ValorDaConversao(const std::string& mensagem, std::string& valor) {
    if (!mensagem.starts_with("'")) return false;
    std::size_t fim = mensagem.rfind("' is not a valid");
    // Rejecting fim == 0 covers a message like "' is not a valid" with nothing after the opening
    // apostrophe. For "'ABC' is not a valid", fim is 4 and the value is substr(1, 3), which gives
    // "ABC"; "'' is not a valid" gives an empty value.
    if (fim == std::string::npos || fim == 0) return false;
    valor = mensagem.substr(1, fim - 1);
    return true;
}

std::vector<std::string> ContextoDoGerador(const std::string& arquivo, const Dataset& consulta,
                                           std::exception_ptr erro) {
    std::vector<std::string> linhas{"Arquivo: " + arquivo};
    std::string mensagem, valor;
    // At the end of the query there is no current record, so only the file line is returned.
    if (!conversao(erro, mensagem) || consulta.fim()) return linhas;
    if (ValorDaConversao(mensagem, valor)) {
        std::string colunas = colunasComValor(consulta, valor);
        if (!colunas.empty()) linhas.push_back("Coluna: " + colunas);
    }
    // atual() is zero-based, so the first record is shown as linha 1.
    linhas.push_back("Registro (linha " + std::to_string(consulta.atual() + 1) + " da consulta): " +
                     registroCorrente(consulta));
    return linhas;
}

}  // namespace tceal

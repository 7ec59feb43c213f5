// Linhas de contexto de uma falha: a exceção original chega inteira à tradução, e as linhas
// (arquivo, configuração, coluna, registro) vão para o fim da mensagem.
#include <gtest/gtest.h>

#include "data/erro_banco.h"
#include "dataset/dataset.h"
#include "erros.h"
#include "errors/app_exception.h"
#include "errors/contexto_erro.h"
#include "generation/contexto_gerador.h"

namespace tceal {
namespace {

// Rethrows the original inside a handler so that RelancaComContexto sees it as the current
// exception and throws an exception carrying the lines. The outer catch captures whatever it
// throws. nullptr comes back only if RelancaComContexto returns without throwing.
std::exception_ptr embrulhada(std::exception_ptr original, std::vector<std::string> linhas) {
    try {
        try {
            std::rethrow_exception(original);
        } catch (...) {
            RelancaComContexto(std::move(linhas));
        }
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

TEST(ContextoErro, OErroDoMotorChegaInteiroComAsLinhas) {
    auto original = std::make_exception_ptr(ErroBanco("multiple rows in singleton select", {335544652}));
    // Wraps twice. The inner call adds "Coluna: X" and the outer one adds "Arquivo: Orgao.XML",
    // yet Desembrulha must list the outer line first and return the innermost exception.
    auto e = embrulhada(embrulhada(original, {"Coluna: X"}), {"Arquivo: Orgao.XML"});
    ErroDesembrulhado d = Desembrulha(e);
    EXPECT_EQ(d.linhas, (std::vector<std::string>{"Arquivo: Orgao.XML", "Coluna: X"}));
    try {
        // If the unwrapped exception were not an ErroBanco, this catch would not match and the
        // exception would escape and fail the test, so reaching the checks proves the type
        // survived.
        std::rethrow_exception(d.erro);
    } catch (const ErroBanco& b) {
        EXPECT_EQ(b.codigos(), std::vector<long>{335544652});
        EXPECT_STREQ(b.what(), "multiple rows in singleton select");
    }
}

TEST(ContextoErro, LinhasNoFimDaMensagemTraduzida) {
    auto e = embrulhada(std::make_exception_ptr(ErroConversao::inteiro("ABC")), {"Arquivo: Transferencias.xml"});
    // An empty EnderecosProduto is enough here because the conversion text does not use the
    // product addresses.
    RespostaErro r = AppException(e, {});
    ASSERT_EQ(r.mensagens.size(), 1u);
    // The context lines follow the translated text after a blank line, written as "\r\r".
    EXPECT_EQ(r.mensagens[0].texto,
              "Data ou Número Inválido.\r Verifique se os dados digitados estão dentro da faixa permitida! O seguinte "
              "Erro Ocorreu:'ABC' não é um número inteiro válido\r\rArquivo: Transferencias.xml");
}

// Code 335544752 alone produces no message at all. With a context line, the generic text is shown
// with the engine's own message and then the line.
TEST(ContextoErro, CodigoQueATabelaCalaNaoPassaCaladoComContexto) {
    auto e = embrulhada(std::make_exception_ptr(ErroBanco("algo", {335544752})), {"Arquivo: Orgao.XML"});
    RespostaErro r = AppException(e, {});
    ASSERT_EQ(r.mensagens.size(), 1u);
    EXPECT_EQ(r.mensagens[0].texto, "O seguinte erro ocorreu...\rErro:algo\r\rArquivo: Orgao.XML");
    // Sem contexto a tabela continua calada, como o produto.
    EXPECT_TRUE(AppException(std::make_exception_ptr(ErroBanco("algo", {335544752})), {}).mensagens.empty());
}

TEST(ContextoGerador, ColunaERegistroDeUmaConversao) {
    Dataset q("CdsGeral");
    q.adicionaTexto("CONTA");
    q.adicionaTexto("CODBANCO");
    q.append();
    q.define("CONTA", "60");
    q.define("CODBANCO", "ABC");
    q.post();
    q.primeiro();
    // "ABC" is the value rejected by this conversion error and is also the value held in CODBANCO,
    // which is the column the expected context names, along with the whole current record.
    auto erro = std::make_exception_ptr(ErroConversao::inteiro("ABC"));
    EXPECT_EQ(ContextoDoGerador("ContaDisponibilidade.xml", q, erro),
              (std::vector<std::string>{"Arquivo: ContaDisponibilidade.xml", "Coluna: CODBANCO",
                                        "Registro (linha 1 da consulta): CONTA=60; CODBANCO=ABC"}));
    // Outro erro, ou a consulta no fim: só o arquivo.
    EXPECT_EQ(ContextoDoGerador("X.xml", q, std::make_exception_ptr(ErroBanco("x", {1}))).size(), 1u);
    // Moving past the only record leaves no current record, so only the file line remains even for
    // the same conversion error.
    q.proximo();
    EXPECT_EQ(ContextoDoGerador("X.xml", q, erro).size(), 1u);
}

TEST(ContextoGerador, ValorDaMensagemDeConversao) {
    std::string v;
    // The value is the text between the quotes. Empty quotes still count as found and give an
    // empty value, while text with no quoted value returns false.
    EXPECT_TRUE(ValorDaConversao("'31/02/2017' is not a valid date", v));
    EXPECT_EQ(v, "31/02/2017");
    EXPECT_TRUE(ValorDaConversao("'' is not a valid integer value", v));
    EXPECT_EQ(v, "");
    EXPECT_FALSE(ValorDaConversao("outra coisa", v));
}

}  // namespace
}  // namespace tceal

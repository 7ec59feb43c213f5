// Erros do motor pelo código de status: as 25 linhas da tabela, a escolha do código num
// vetor com códigos genéricos na frente e os códigos que a tabela não conhece.
#include <gtest/gtest.h>

#include "data/erro_banco.h"
#include "errors/app_exception.h"
#include "errors/traduz_erro_ib.h"

namespace tceal {
namespace {

// Contact and download addresses handed to every translation; the first field is spliced into the
// corruption text of the table, which is why that expected row carries it.
const EnderecosProduto kEnderecos{"o suporte (82) 1234-5678", "https://exemplo.test/downloads"};

// One row of the status table: a code, the exact text it must produce and whether the engine's own
// message follows that text.
struct CasoCodigo {
    long codigo;
    const char* texto;
    // When true, the expected text gets a carriage return, a label and the engine message, whose
    // line break has been turned into a single space.
    bool anexa;
};

// Os textos reescritos aqui, letra por letra, conferem os da tabela do programa.
const CasoCodigo kCasos[] = {
    {335544321, "Expressão numérica inválida ou string truncada. Contate Suporte", false},
    {335544324, "Endereço inválido para o Banco de dados. Conexão não está Ativa", true},
    {335544346, "Tabelas de Sistema Corrompidas", false},
    {335544363, "Operação inválida. Transação inválida ou Nula. Reinicie o Computador ", false},
    {335544375,
     "O Serviço do Interbase está desligado.\rCausas prováveis:\r(*) O Interbase Server não foi instalado\r(*) O "
     "Interbase Server foi desinstalado do Servidor\r(*) O Serviço do Interbase Server não está sendo ativado na "
     "inicalização do Windows\rdigite CTRL+ALT+DEL Verifique se o serviço INTERBASE SERVER está ativo",
     false},
    {335544402, "Internal ERROR. ", true},
    {335544415, "Internal ERROR. ", true},
    {335544404,
     "Foi detecado corrupção no Banco de Dados.\r Anote o módulo que está operando e contate o suporte (82) 1234-5678",
     false},
    {335544451,
     "A atualização atual conflita com outro processo na rede\rO Registro pode estar sendo atualizado por outro Usuário",
     false},
    {335544466, "Este registro não pode ser excluído porque\rExistem outros que dependem dele e que não foram excluídos",
     false},
    {335544472, "Você não tem Acesso ao Banco de Dados. Erro de Acesso, contate o Administrador", true},
    {335544517, "Exceção encontrata no banco de dados. ", true},
    {335544531, "Voce não pode entrar com um Registro NULO.", false},
    {335544665, "Chave Primária já existente. Regitro não pode ser duplicado", false},
    {335544676, "Falta de Memória no Servidor Interbase", false},
    {335544706, "O Nome do Servidor não foi Encontrado ", true},
    {335544721, "O servidor de rede selecionado no SetupServer não foi encontrado ", true},
    {335544722, "Erro na Conexão de Rede Local ", true},
    {335544726, "Erro Lendo dados da Conexão. Contate o Adminstrador da Rede", false},
    {335544741,
     "Base de Dados está fora do ar. Favor entrar\rem contato com o responsável pela rede na \rlocalidade selecionada "
     "ou tente mais tarde.",
     false},
    {335544751, "O Protocolo de Rede informado na Conexão com o servidor Interbase é Inválido", false},
    {335544753, "Usuário Já Existente no Interbase", false},
    {335544754, "Erro Adicionando Usuário", false},
    {335544755, "Erro Modificando dados do Usuário", false},
    {335544756, "Erro deletando Usuário do Servidor Interbase", false},
};

// Each code, alone in the vector, yields exactly one box: title "Atenção", information icon, owned
// by the main window, with no reconnect mark and no program exit.
TEST(TraduzErroIB, CadaCodigoDaTabela) {
    // Two lines on purpose: "mensagem do motor\n-segunda linha" must come back as "mensagem do
    // motor -segunda linha" in the appended rows.
    const std::string doMotor = "mensagem do motor\n-segunda linha";
    for (const CasoCodigo& c : kCasos) {
        // The loop covers 25 codes, so the code labels any failure.
        SCOPED_TRACE(c.codigo);
        RespostaErro r = TraduzErroIB(ErroBanco(doMotor, {c.codigo}), kEnderecos);
        ASSERT_EQ(r.mensagens.size(), 1u);
        EXPECT_EQ(r.mensagens[0], (MensagemErro{"Atenção", std::string(c.texto) + (c.anexa ? "\rFirebird: mensagem do motor -segunda linha" : ""),
                                                Icone::Informacao, DonoMensagem::JanelaPrincipal}));
        EXPECT_EQ(r.reconectaComMarca, 0);
        EXPECT_FALSE(r.encerraPrograma);
    }
}

// CodigoStatus walks the vector and returns the first code the table knows; when it knows none,
// the optional is empty and TraduzErroIB returns no message.
TEST(TraduzErroIB, CodigoEscolhidoEOPrimeiroDoVetorQueATabelaConhece) {
    struct Caso {
        std::vector<long> vetor;
        std::optional<long> codigo;
    };
    // Example: in {335544336, 335544451, 335544878} the first code is not in the table, so
    // 335544451 wins. In the third row two codes are known and the earlier one is chosen.
    // 335544752 sits between two table codes, and it gets no match.
    const Caso casos[] = {
        {{335544665, 335545072}, 335544665},            // chave primária
        {{335544336, 335544451, 335544878}, 335544451},  // deadlock em transação sem espera
        {{335544721, 335544704, 335544706}, 335544721},  // servidor inexistente: o geral vem antes
        {{335544569, 335544436, 335544580}, std::nullopt},
        {{335544752}, std::nullopt},  // entre 335544751 e 335544753
        {{}, std::nullopt},
    };
    for (const Caso& c : casos) {
        ErroBanco e("x", c.vetor);
        EXPECT_EQ(CodigoStatus(e), c.codigo);
        // The message list is empty exactly when no code was chosen.
        EXPECT_EQ(TraduzErroIB(e, kEnderecos).mensagens.empty(), !c.codigo);
    }
}

// Going through AppException, an ErroBanco whose code the table lacks yields a fully empty
// response, so the handler shows nothing at all.
TEST(TraduzErroIB, CodigoForaDaTabelaNaoMostraNadaPeloTratador) {
    for (long codigo : {335544752L, 335544347L, 335544856L, 335544344L}) {
        RespostaErro r = AppException(std::make_exception_ptr(ErroBanco("erro qualquer", {codigo})), kEnderecos);
        EXPECT_TRUE(r.vazia()) << codigo;
    }
}

// A default-built EnderecosProduto has no contact, so the corruption text ends with the generic
// support phrase instead of a configured one.
TEST(TraduzErroIB, ContatoPadraoSemConfiguracao) {
    RespostaErro r = TraduzErroIB(ErroBanco("x", {335544404}), EnderecosProduto{});
    ASSERT_EQ(r.mensagens.size(), 1u);
    EXPECT_EQ(r.mensagens[0].texto, "Foi detecado corrupção no Banco de Dados.\r Anote o módulo que está operando e "
                                    "contate o suporte técnico da Tesselan.");
}

}  // namespace
}  // namespace tceal

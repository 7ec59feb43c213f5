// TrataErroBanco nos passos que não consultam o banco: cada frase acrescenta a sua caixa,
// várias podem somar, e sem nenhuma vale a mensagem geral.
#include <gtest/gtest.h>

#include "errors/trata_erro_banco.h"

namespace tceal {
namespace {

// The shape every TrataErroBanco step gives its box: title "Erro", error icon and no owner window;
// only the text varies.
MensagemErro caixaErro(const std::string& texto) { return {"Erro", texto, Icone::Erro, DonoMensagem::Nenhum}; }

// Each prefix is followed by a slice of the engine message; the slice rule differs per step, as
// the cases below show.
const std::string kFkPrefixo =
    "Atenção!!! \r\rExistem Registros que dependem do Registro que você está tentando alterar ou excluir...\rA "
    "Operação será cancelada.\r\r Erro de chave estrangeira:";
const std::string kChavePrefixo =
    "Atenção!!! \r\rViolação de Chave Primária! Registro já Existe...\r\rA Operação será cancelada.\r";
const std::string kAnuladoPrefixo =
    "Atenção!!! \r\rErro de checagem! Com essa alteração o valor poderá ficar negativo devido já existir uma "
    "anulação! \rA Operação será cancelada.\r\r Checagem:";

// One input message and the boxes it must give, in order.
struct CasoPasso {
    std::string mensagem;
    std::vector<MensagemErro> esperadas;
};

// No database is consulted here, so reconnect and exit must stay off for every phrase.
TEST(TrataErroBanco, PassosPorFrase) {
    const std::string fk = "violation of FOREIGN KEY constraint \"FK_DESPES_EMPRESA\" on table \"DESPES\"";
    const std::string pk = "violation of PRIMARY or UNIQUE KEY constraint \"PK_CONFIG_KOVA\" on table \"CONFIG_KOVA\"";
    const std::string indice = "attempt to store duplicate value in unique index \"IDX_X\"";
    const std::string anulado = "Operation violates CHECK constraint valor_menor_anulado on view or table \"DESPES\"";
    const std::string coluna = "Dynamic SQL Error\n-SQL error code = -206\n-Column unknown\n-NAOHA";
    // Slices traced from the cases: the FK and check steps keep "\n" plus the text from the
    // constraint name up to and including the next quote. Without a quote, the rest of the line is
    // kept. The key and column steps upper-case the whole message.
    const CasoPasso casos[] = {
        {anulado, {caixaErro(kAnuladoPrefixo + "\nvalor_menor_anulado on view or table \"")}},
        {"exception VALOR_MENOR_ANULADO sem aspas", {caixaErro(kAnuladoPrefixo + "\nVALOR_MENOR_ANULADO sem aspas")}},
        {fk, {caixaErro(kFkPrefixo + "\nFK_DESPES_EMPRESA\"")}},
        {pk, {caixaErro(kChavePrefixo + "VIOLATION OF PRIMARY OR UNIQUE KEY CONSTRAINT \"PK_CONFIG_KOVA\" ON TABLE "
                                        "\"CONFIG_KOVA\"")}},
        {indice, {caixaErro(kChavePrefixo + "ATTEMPT TO STORE DUPLICATE VALUE IN UNIQUE INDEX \"IDX_X\"")}},
        // Chave estrangeira que cita a primária: as duas caixas, na ordem dos passos.
        {"FK_ITEM refers to \"PK_DESPES\"",
         {caixaErro(kFkPrefixo + "\nFK_ITEM refers to \""), caixaErro(kChavePrefixo + "FK_ITEM REFERS TO \"PK_DESPES\"")}},
        {"Field 'NOME' must have a value",
         {caixaErro("Atenção!!! \r\rCampo de Preenchimento Obrigatório!!!\r\rFavor Informar um Valor")}},
        {coluna,
         {caixaErro("Atenção!!! \r\rCampo não encontrado na Tabela do Banco de Dados...\rEfetuar Atualização do "
                    "TABDEF...\r\rPode ser Necessário Atualizar o Banco do Exercicio Anterior\r\rErro Campo Não "
                    "Encontrado:DYNAMIC SQL ERROR\n-SQL ERROR CODE = -206\n-COLUMN UNKNOWN\n-NAOHA")}},
        {"Record not found", {caixaErro("Ocorreram Problemas...\rRecord not found")}},
        {"", {caixaErro("Ocorreram Problemas...\r")}},
    };
    for (const CasoPasso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        RespostaErro r = TrataErroBanco(c.mensagem);
        EXPECT_EQ(r.mensagens, c.esperadas);
        EXPECT_FALSE(r.encerraPrograma);
        EXPECT_EQ(r.reconectaComMarca, 0);
    }
}

// A deadlock gives one warning box owned by the main window, with the full engine text after the
// fixed wording, and asks for the program to end.
TEST(TrataErroBanco, DeadlockEncerraOPrograma) {
    const std::string m = "deadlock\n-update conflicts with concurrent update\n-concurrent transaction number is 9";
    RespostaErro r = TrataErroBanco(m);
    ASSERT_EQ(r.mensagens.size(), 1u);
    EXPECT_EQ(r.mensagens[0],
              (MensagemErro{"Atenção",
                            "Ocorreram Problemas e o sistema será finalizado!\r\rTente novamente! Se persistir o "
                            "problema entre em contato com seu representante ou suporte técnico, informando o "
                            "problema abaixo.\r\rDescrição do problema: \r" +
                                m,
                            Icone::Aviso, DonoMensagem::JanelaPrincipal}));
    EXPECT_TRUE(r.encerraPrograma);
}

}  // namespace
}  // namespace tceal

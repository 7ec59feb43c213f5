// TrataErroBanco nos dois passos que consultam o banco contábil (parâmetros de CONFIG_KOVA e
// bloqueio de CADCLI), sobre uma instalação real; consulta que falha cai na mensagem geral.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "banco_teste.h"
#include "config/pasta_configuracao.h"
#include "data/erro_banco.h"
#include "errors/trata_erro_banco.h"

namespace tceal {
namespace {

using namespace teste;

// The generic box expected whenever no special case applies: title "Erro", error icon, no owner.
MensagemErro caixaErro(const std::string& texto) { return {"Erro", texto, Icone::Erro, DonoMensagem::Nenhum}; }

class TrataErroBancoComBase : public ::testing::Test {
protected:
    // Points the program folder at the test installation so TrataErroBanco reads its configuration
    // there. TearDown resets it so later tests do not inherit it.
    void SetUp() override { DefinePastaPrograma(banco.pasta()); }
    void TearDown() override { DefinePastaPrograma({}); }
    BancoTeste banco;
};

// Violação do detalhamento de descontos: as quatro frases, sem outras que os passos conhecem.
const std::string kDetalhe = "UNQ1_DESCON_DETALHE: CODIGO_RECEIT_DESCON_DETALHE, CODIGO_DESCSUB, CODIGO_SUBORD";

// Expected when the detail check applies: a warning owned by the main window, ending with the
// original text kDetalhe.
MensagemErro mensagemDetalhamento() {
    return {"Atenção",
            "Violação de Chave Única de Detalhamento ao inserir descontos de pagamento!\r\rConforme parametrizado, o "
            "sistema está controlando o saldo financeiro do desconto pelo Detalhamento da Ficha de Receita. \r\r"
            "Verifique se existe Detalhamento da Conta Corrente igual o Detalhamento da Ficha de Receita. \r\rOBS: "
            "Esta verificação ocorre independente do Detalhamento da Conta Corrente possuir data de encerramento. "
            "\r\rDescrição do problema: \r" +
                kDetalhe,
            Icone::Aviso, DonoMensagem::JanelaPrincipal};
}

struct CasoParametros {
    const char* nome;
    std::function<void(BancoTeste&)> prepara;
    bool mostraDetalhamento;
};

TEST_F(TrataErroBancoComBase, DetalhamentoPelosParametrosDoModuloContas) {
    auto parametro = [](BancoTeste& b, const char* nome, const char* valor) {
        b.insere("CONFIG_KOVA", {{"MODULO", "CONTAS"}, {"PARAMETRO", nome}, {"VALOR", valor}});
    };
    // The detail message appears only when RECEITA_DETALHE or CTA_PAG_DESCO is "N" (blanks
    // trimmed) under module CONTAS. Missing or "S" values, or an "N" from another module, give the
    // general box.
    const CasoParametros casos[] = {
        {"sem parâmetros", [](BancoTeste&) {}, false},
        {"os dois S",
         [&](BancoTeste& b) { parametro(b, "RECEITA_DETALHE", "S"), parametro(b, "CTA_PAG_DESCO", "S"); }, false},
        {"receita N", [&](BancoTeste& b) { parametro(b, "RECEITA_DETALHE", "N"), parametro(b, "CTA_PAG_DESCO", "S"); },
         true},
        {"desconto N", [&](BancoTeste& b) { parametro(b, "CTA_PAG_DESCO", "N"); }, true},
        {"N com brancos", [&](BancoTeste& b) { parametro(b, "RECEITA_DETALHE", " N "); }, true},
        {"N de outro módulo",
         [](BancoTeste& b) {
             b.insere("CONFIG_KOVA", {{"MODULO", "FOLHA"}, {"PARAMETRO", "RECEITA_DETALHE"}, {"VALOR", "N"}});
         },
         false},
        {"tabela ausente: a consulta falha",
         [](BancoTeste& b) { b.executa("DROP TABLE CONFIG_KOVA"); }, false},
    };
    for (const CasoParametros& c : casos) {
        SCOPED_TRACE(c.nome);
        // Clearing the table before each case keeps rows from accumulating across cases.
        banco.executa("DELETE FROM CONFIG_KOVA");
        c.prepara(banco);
        RespostaErro r = TrataErroBanco(kDetalhe);
        std::vector<MensagemErro> esperadas = {c.mostraDetalhamento ? mensagemDetalhamento()
                                                                    : caixaErro("Ocorreram Problemas...\r" + kDetalhe)};
        EXPECT_EQ(r.mensagens, esperadas);
    }
}

TEST_F(TrataErroBancoComBase, DetalhamentoComBancoInacessivelCaiNaMensagemGeral) {
    // O exercício do KOVA.INI não tem banco: a conexão descartável não abre.
    std::ofstream(banco.pasta() + "KOVA.INI") << "[KOVA]\nAno=2099\nSO_Servidor=LINUX\nCaminho_Base_Dados="
                                               << banco.pasta() << "\n";
    banco.insere("CONFIG_KOVA", {{"MODULO", "CONTAS"}, {"PARAMETRO", "RECEITA_DETALHE"}, {"VALOR", "N"}});
    EXPECT_EQ(TrataErroBanco(kDetalhe).mensagens, std::vector{caixaErro("Ocorreram Problemas...\r" + kDetalhe)});
}

// A frase do banco bloqueado vem de uma exceção do banco, com acentos: "Operação" em
// maiúsculas só de a–z é "OPERAçãO".
std::string erroBancoBloqueado(BancoTeste& banco) {
    banco.executa("CREATE EXCEPTION E_BLOQUEIO 'Operação não permitida, banco de dados bloqueado!'");
    try {
        banco.executa("EXECUTE BLOCK AS BEGIN EXCEPTION E_BLOQUEIO; END");
    } catch (const ErroBanco& e) {
        return e.what();
    }
    ADD_FAILURE() << "a exceção não veio";
    return {};
}

TEST_F(TrataErroBancoComBase, BancoBloqueadoPeloCadastroDoCliente) {
    const std::string erro = erroBancoBloqueado(banco);
    // Guards that the engine's text really carries the phrase before it is used as input.
    ASSERT_NE(erro.find("Operação não permitida, banco de dados bloqueado!"), std::string::npos) << erro;

    // With the database blocked, the box adds the user and the user's message, then "Erro:"
    // followed by the original text.
    banco.insere("CADCLI", {{"EMPRESA", 1}, {"BLOQBANCO", "S"}, {"BLOQNOME", "MARIA"}, {"BLOQMSG", "Fechamento do mês"}});
    EXPECT_EQ(TrataErroBanco(erro).mensagens,
              std::vector{caixaErro("Atenção!!! \r\rOperação não permitida, banco de dados bloqueado para manutenção!"
                                    "\r\rA Operação será cancelada.\r\rUsuário responsável pelo bloqueio: MARIA\r"
                                    "Mensagem do usuário: Fechamento do mês\r\rErro:" +
                                    erro)});

    banco.executa("UPDATE CADCLI SET BLOQBANCO = 'N'");
    // Not blocked, or no CADCLI row, gives the original text alone with no "Ocorreram
    // Problemas..." prefix.
    EXPECT_EQ(TrataErroBanco(erro).mensagens, std::vector{caixaErro(erro)});
    banco.executa("DELETE FROM CADCLI");
    EXPECT_EQ(TrataErroBanco(erro).mensagens, std::vector{caixaErro(erro)});

    // Without CADCLI the block query fails, which gives the general prefix.
    banco.executa("DROP TABLE CADCLI");
    EXPECT_EQ(TrataErroBanco(erro).mensagens, std::vector{caixaErro("Ocorreram Problemas...\r" + erro)});
}

// The catastrophic-failure phrase also triggers the block lookup, so the blocking user and message
// appear.
TEST_F(TrataErroBancoComBase, FalhaCatastroficaTambemConsultaOBloqueio) {
    banco.insere("CADCLI", {{"EMPRESA", 1}, {"BLOQBANCO", "S"}, {"BLOQNOME", "JOSÉ"}, {"BLOQMSG", "Backup"}});
    const std::string erro = "Falha catastrófica no servidor";
    RespostaErro r = TrataErroBanco(erro);
    ASSERT_EQ(r.mensagens.size(), 1u);
    EXPECT_NE(r.mensagens[0].texto.find("Usuário responsável pelo bloqueio: JOSÉ\rMensagem do usuário: Backup"),
              std::string::npos);
    // "FALHA CATASTRÓFICA" com a letra acentuada maiúscula não é a frase.
    EXPECT_EQ(TrataErroBanco("FALHA CATASTRÓFICA").mensagens,
              std::vector{caixaErro("Ocorreram Problemas...\rFALHA CATASTRÓFICA")});
}

}  // namespace
}  // namespace tceal

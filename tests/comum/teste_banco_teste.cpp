// A instalação de teste: bancos novos com o esquema, inserção com valores no perfil regional
// e isolamento entre testes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "banco_teste.h"
#include "data/consulta.h"
#include "esquema/esquema.h"

namespace tceal::teste {
namespace {

// Runs COUNT(*) under the alias N; EXPECT_TRUE is used instead of ASSERT_TRUE because gtest's
// fatal assertions only compile in functions returning void.
std::int64_t conta(ConexaoFirebird& c, const std::string& tabela) {
    Consulta q(c, "SELECT COUNT(*) AS N FROM " + tabela);
    q.abre();
    EXPECT_TRUE(q.proximo());
    return q.inteiro("N");
}

TEST(DivideComandos, SeparaNoPontoEVirgulaDoFimDaLinha) {
    // Only a semicolon that ends a line splits commands, even with trailing spaces and CRLF after
    // it. The semicolon inside the comment line does not, comment lines are dropped, and a
    // command's inner line break is kept.
    auto comandos = esquema::divideComandos(
        "-- comentario; com ponto e virgula\n"
        "CREATE TABLE A (X INTEGER);\n"
        "CREATE INDEX I ON A\n"
        "    (X);  \r\n"
        "-- fim\n");
    ASSERT_EQ(comandos.size(), 2u);
    EXPECT_EQ(comandos[0], "CREATE TABLE A (X INTEGER)");
    EXPECT_EQ(comandos[1], "CREATE INDEX I ON A\n    (X)");
}

TEST(BancoTeste, BancoNovoTemAsTabelasVazias) {
    BancoTeste banco;
    EXPECT_TRUE(std::filesystem::exists(banco.caminho()));
    EXPECT_EQ(conta(banco.conexao(), "DESPES"), 0);
    EXPECT_EQ(conta(banco.conexao(), "CONDIA_TCE"), 0);
    EXPECT_TRUE(banco.caminho().ends_with("/ARQ2017/KOVA2017.FDB"));
}

TEST(BancoTeste, GravaOKovaIniDaInstalacao) {
    BancoTeste banco;
    std::ifstream ini(banco.pasta() + "KOVA.INI");
    std::stringstream texto;
    texto << ini.rdbuf();
    // KOVA.INI is checked with CRLF line ends, so each search includes the "\r\n".
    EXPECT_NE(texto.str().find("Ano=2017\r\n"), std::string::npos);
    EXPECT_NE(texto.str().find("Caminho_Base_Dados=" + banco.pasta() + "\r\n"), std::string::npos);
}

TEST(BancoTeste, InsereComValoresNoPerfilRegionalELeDeVolta) {
    BancoTeste banco;
    // Values are passed as the regional profile writes them: "1.500,25" has a dot for thousands
    // and a comma for decimals and reads back as "1500,25". nullptr stores NULL.
    banco.insere("DESPES", {{"PKEMP", 1}, {"NEMPG", 10}, {"DATAE", "15/03/2017"},
                            {"VADEM", "1.500,25"}, {"TPEM", "OR"}, {"PKEMPA", nullptr}});
    banco.insere("CADDECRETO", {{"DECRETO", "12/2017"}, {"DTLAN", "20/03/2017 10:20:30"}});
    // Both tables hold one row, so the cross join yields exactly one row, and the final proximo()
    // must be false.
    Consulta q(banco.conexao(), "SELECT D.*, C.DTLAN FROM DESPES D, CADDECRETO C");
    q.abre();
    ASSERT_TRUE(q.proximo());
    EXPECT_EQ(q.inteiro("NEMPG"), 10);
    EXPECT_EQ(q.texto("DATAE"), "15/03/2017");
    EXPECT_EQ(q.texto("VADEM"), "1500,25");
    EXPECT_EQ(q.texto("TPEM"), "OR");
    EXPECT_TRUE(q.nulo("PKEMPA"));
    EXPECT_EQ(q.texto("DTLAN"), "20/03/2017 10:20:30");
    EXPECT_FALSE(q.proximo());
}

TEST(BancoTeste, ColunaInexistenteEhRecusada) {
    BancoTeste banco;
    EXPECT_THROW(banco.insere("DESPES", {{"PKEMP", 1}, {"NAOEXISTE", 2}}), std::exception);
}

TEST(BancoTeste, DoisBancosNaoVeemAsLinhasUmDoOutro) {
    // Each BancoTeste gets its own database file, so rows inserted in one never show up in the
    // other.
    BancoTeste a;
    BancoTeste b;
    a.insere("TABEMPRESA", {{"EMPRESA", 1}, {"NOME", "PREFEITURA"}});
    EXPECT_EQ(conta(a.conexao(), "TABEMPRESA"), 1);
    EXPECT_EQ(conta(b.conexao(), "TABEMPRESA"), 0);
    EXPECT_NE(a.caminho(), b.caminho());
}

TEST(BancoTeste, CatalogoDeEventosQuandoPedido) {
    // The event catalog is a separate database, created only when catalogoEventos is set; "1,5"
    // again uses a decimal comma.
    BancoTeste banco({.catalogoEventos = true});
    banco.insereEvento({{"ANO", 2017}, {"UF", "AL"}, {"EVENTO", "100"}, {"NOME", "Abertura"},
                        {"SEQ_EVENTO", "1,5"}});
    Consulta q(banco.conexaoEventos(), "SELECT SEQ_EVENTO FROM EVENTO");
    q.abre();
    ASSERT_TRUE(q.proximo());
    EXPECT_EQ(q.texto("SEQ_EVENTO"), "1,5");
    EXPECT_TRUE(banco.caminhoEventos().ends_with("/TABDEF/TCE_PCASP.FDB"));
}

TEST(BancoTeste, SemCatalogoAConexaoDeEventosEhRecusada) {
    BancoTeste banco;
    // Without catalogoEventos, asking for the event connection throws.
    EXPECT_THROW(banco.conexaoEventos(), std::exception);
}

}  // namespace
}  // namespace tceal::teste

// Conjunto de dados carregado de uma consulta a um banco real.
#include <gtest/gtest.h>

#include "../dados/banco_temporario.h"
#include "data/consulta.h"
#include "dataset/carrega_consulta.h"

namespace tceal {
namespace {

// Covers integer, char, varchar, smallint, numeric, double, date, timestamp and text-blob columns.
// Rows 2 and 3 hold NULLs to check empty rendering.
const std::vector<std::string> esquema = {
    "CREATE TABLE RECDIS (FICHA INTEGER NOT NULL PRIMARY KEY, CODRE CHAR(8), NOME VARCHAR(30), "
    "EMPRESA SMALLINT, VALOR NUMERIC(15,2), TAXA DOUBLE PRECISION, DTLAN DATE, CRIADO TIMESTAMP, "
    "OBS BLOB SUB_TYPE TEXT)",
    "INSERT INTO RECDIS VALUES (1, '1112', 'Impostos', 1, 1234.50, 0.1, '2017-03-01', "
    "'2017-03-01 10:20:30', 'Observação longa')",
    "INSERT INTO RECDIS VALUES (2, '17', 'Transferências', 2, -10, NULL, NULL, '2017-04-01 00:00:00', NULL)",
    "INSERT INTO RECDIS VALUES (3, '11120201', 'IPTU', 1, 0, 2.5, '2017-04-30', NULL, NULL)",
};

TEST(CarregaConsulta, CamposTipadosEValoresNoPerfilRegional) {
    teste::BancoTemporario banco(esquema);
    ConexaoFirebird conexao(banco.parametros());
    Dataset ds("CdsGeral");
    // A leftover field is added before loading. The nine-field assertion shows that
    // CarregaConsulta replaces the structure.
    ds.adicionaTexto("SOBRA");  // a estrutura anterior não fica
    CarregaConsulta(ds, conexao, "SELECT * FROM RECDIS ORDER BY FICHA");

    struct CampoEsperado { const char* nome; TipoCampo tipo; int tamanho; };
    // SMALLINT also maps to Inteiro, and NUMERIC and DOUBLE both map to Real. Only the text
    // columns carry a size.
    std::vector<CampoEsperado> esperados = {
        {"FICHA", TipoCampo::Inteiro, 0}, {"CODRE", TipoCampo::Texto, 8},  {"NOME", TipoCampo::Texto, 30},
        {"EMPRESA", TipoCampo::Inteiro, 0}, {"VALOR", TipoCampo::Real, 0}, {"TAXA", TipoCampo::Real, 0},
        {"DTLAN", TipoCampo::Data, 0},     {"CRIADO", TipoCampo::DataHora, 0}, {"OBS", TipoCampo::Memo, 0}};
    ASSERT_EQ(ds.campos().size(), esperados.size());
    for (std::size_t i = 0; i < esperados.size(); ++i) {
        EXPECT_EQ(ds.campos()[i].nome, esperados[i].nome);
        EXPECT_EQ(ds.campos()[i].tipo, esperados[i].tipo) << esperados[i].nome;
        EXPECT_EQ(ds.campos()[i].tamanho, esperados[i].tamanho) << esperados[i].nome;
    }

    ASSERT_EQ(ds.quantidade(), 3);
    std::vector<std::string> linhas;
    for (ds.primeiro(); !ds.fim(); ds.proximo()) {
        std::string l;
        for (const auto& c : ds.campos()) l += ds.texto(c.nome) + "|";
        linhas.push_back(l);
    }
    // Regional formatting: 1234.50 shows as "1234,5", dates are day/month/year, and CHAR(8) keeps
    // its trailing spaces ("1112    ").
    EXPECT_EQ(linhas[0], "1|1112    |Impostos|1|1234,5|0,1|01/03/2017|01/03/2017 10:20:30|Observação longa|");
    // NULLs render as empty text. A timestamp at midnight shows only its date, "01/04/2017".
    EXPECT_EQ(linhas[1], "2|17      |Transferências|2|-10|||01/04/2017||");
    EXPECT_EQ(linhas[2], "3|11120201|IPTU|1|0|2,5|30/04/2017|||");
    ds.primeiro();
    ds.proximo();
    // primeiro then proximo leaves the cursor on FICHA 2, whose TAXA and OBS are NULL.
    EXPECT_TRUE(ds.nulo("TAXA"));
    EXPECT_TRUE(ds.nulo("OBS"));

    // O filtro de entidade da geração e o índice, sobre o que veio do banco.
    ds.defineFiltro("EMPRESA = '1' ");
    ds.defineIndice("CODRE");
    std::string codigos;
    for (ds.primeiro(); !ds.fim(); ds.proximo()) codigos += ds.texto("CODRE") + ";";
    EXPECT_EQ(codigos, "1112    ;11120201;");
}

TEST(CarregaConsulta, ComParametrosEResultadoVazio) {
    teste::BancoTemporario banco(esquema);
    ConexaoFirebird conexao(banco.parametros());
    Dataset ds;
    Consulta q(conexao, "SELECT FICHA, NOME FROM RECDIS\nWHERE EMPRESA =:EMPRESA\nORDER BY FICHA");
    // The parameter is bound before loading, and only ficha 2 has EMPRESA 2.
    q.parametroInteiro("EMPRESA", 2);
    CarregaConsulta(ds, q);
    ASSERT_EQ(ds.quantidade(), 1);
    EXPECT_EQ(ds.texto("NOME"), "Transferências");

    Consulta vazia(conexao, "SELECT FICHA FROM RECDIS WHERE FICHA < 0");
    // Reusing the same dataset for an empty result leaves zero rows, only the FICHA column, and
    // fim() already true.
    CarregaConsulta(ds, vazia);
    EXPECT_EQ(ds.quantidade(), 0);
    EXPECT_EQ(ds.campos().size(), 1u);
    EXPECT_TRUE(ds.fim());
}

}  // namespace
}  // namespace tceal

// A demonstração de 2017 montada numa pasta temporária: toda tabela que o módulo lê tem
// linhas e as verificações de consistência de antes da geração passam em todos os bimestres.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>

#include "cria_demo.h"
#include "data/conexao_firebird.h"
#include "data/consulta.h"
#include "esquema/instalacao.h"
#include "pasta_temporaria.h"

namespace tceal::demo {
namespace {

// The demo is built once for the whole suite, and every test reads the same folder and summary.
// TearDownTestSuite deletes the summary before the folder.
class Demo : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        pasta_ = new teste::PastaTemporaria;
        resumo_ = new ResumoDemo(criaDemo(pasta_->caminho(), 1));
    }
    static void TearDownTestSuite() {
        delete resumo_;
        delete pasta_;
    }
    // Only the database path is set; everything else keeps the ParametrosConexao defaults.
    static ParametrosConexao parametros(const std::filesystem::path& banco) {
        ParametrosConexao p;
        p.banco = banco.string();
        return p;
    }
    static std::filesystem::path kova() { return esquema::caminhoBaseContabil(pasta_->caminho(), 2017); }

    static teste::PastaTemporaria* pasta_;
    static ResumoDemo* resumo_;
};

teste::PastaTemporaria* Demo::pasta_ = nullptr;
ResumoDemo* Demo::resumo_ = nullptr;

// Tabelas da primeira coluna do mapa de db/TABELAS.md.
std::set<std::string> tabelasDoMapa() {
    // Only table lines, those starting with "| `", are read. Every backticked upper-case name in
    // the first column counts. Example: "| `RECEIT`, `RECDIS` | ..." adds RECEIT and RECDIS. A
    // file that cannot be opened yields an empty set.
    std::ifstream mapa(TCEAL_DB_DIR "/TABELAS.md");
    std::set<std::string> tabelas;
    std::regex nome("`([A-Z_0-9]+)`");
    for (std::string linha; std::getline(mapa, linha);) {
        if (!linha.starts_with("| `")) continue;
        // With no second "|", find returns npos and the substring runs to the end of the line.
        std::string coluna = linha.substr(1, linha.find('|', 1) - 1);
        for (std::sregex_iterator i(coluna.begin(), coluna.end(), nome), fim; i != fim; ++i)
            tabelas.insert((*i)[1]);
    }
    return tabelas;
}

TEST_F(Demo, TodaTabelaDoMapaTemLinhas) {
    std::set<std::string> tabelas = tabelasDoMapa();
    // A floor on the table count, so an unreadable or truncated map fails here instead of passing
    // with nothing checked.
    ASSERT_GT(tabelas.size(), 50u);
    tabelas.erase("EVENTO");  // no TCE_PCASP.FDB, abaixo
    for (const std::string& t : tabelas) {
        ASSERT_TRUE(resumo_->linhas.count(t)) << t << " não existe na base";
        EXPECT_GT(resumo_->linhas.at(t), 0) << t;
    }
    // EVENTO is counted in the events catalog, filtered to 2017 and AL.
    ConexaoFirebird eventos(parametros(esquema::caminhoCatalogoEventos(pasta_->caminho())));
    Consulta q(eventos, "SELECT COUNT(*) AS N FROM EVENTO WHERE ANO = 2017 AND UF = 'AL'");
    q.abre();
    ASSERT_TRUE(q.proximo());
    EXPECT_GT(q.inteiro("N"), 0);
}

TEST_F(Demo, GravaOKovaIniDaInstalacao) {
    std::ifstream ini(pasta_->caminho() / "KOVA.INI");
    std::string texto((std::istreambuf_iterator<char>(ini)), {});
    // Checks the exact key order and the CRLF line ends; the Servidor value must be empty.
    EXPECT_NE(texto.find("[KOVA]\r\nAno=2017\r\nServidor=\r\nSO_Servidor=LINUX\r\n"), std::string::npos);
    EXPECT_NE(texto.find("Caminho_Base_Dados=" + pasta_->caminho().string() + "/\r\n"), std::string::npos);
}

// Os dois lados de uma verificação, com os textos das consultas da geração.
std::string total(ConexaoFirebird& c, const std::string& sql) {
    Consulta q(c, sql);
    q.abre();
    return q.proximo() ? q.texto("TOTAL") : "";
}

struct Periodo {
    const char *inicio, *fim, *mes2;
};

// Six two-month periods, end dates included. mes2 is the last month of each, as two digits.
const Periodo periodos[] = {{"01.01.2017", "28.02.2017", "02"}, {"01.03.2017", "30.04.2017", "04"},
                            {"01.05.2017", "30.06.2017", "06"}, {"01.07.2017", "31.08.2017", "08"},
                            {"01.09.2017", "31.10.2017", "10"}, {"01.11.2017", "31.12.2017", "12"}};

// For each period and entity, the revenue from RECEIT/RECDIS must equal credits minus debits on
// the 6212% and 6213% accounts, with IE 32, 33 and 34 left out. The two totals are compared as
// text, so both casts to NUMERIC(14,2) keep the formats equal. The non-empty check stops two
// missing totals from passing as equal.
TEST_F(Demo, ReceitaDoPeriodoBateComORazao) {
    ConexaoFirebird c(parametros(kova()));
    for (const Periodo& p : periodos) {
        for (const char* ent : {"1", "2", "3"}) {
            std::string contas = total(c,
                "SELECT CAST(SUM(VAREC) AS NUMERIC(14,2)) TOTAL FROM RECEIT INNER JOIN RECDIS ON "
                "RECDIS.FICHA=RECEIT.FICHA WHERE RECEIT.DTLAN>='" + std::string(p.inicio) +
                "' AND RECEIT.DTLAN<='" + p.fim + "' AND EXTRA='N' AND RECDIS.EMPRESA = '" + ent + "'");
            std::string razao = total(c,
                "SELECT CAST(SUM(CREDI)-SUM(DEBIT) AS NUMERIC(14,2)) TOTAL FROM CONDIA_TCE WHERE "
                "DATAE>='" + std::string(p.inicio) + "' AND DATAE<='" + p.fim +
                "' AND ((BALCO LIKE '6212%') OR (BALCO LIKE '6213%'))AND IE NOT IN ('32','33','34') "
                "AND UG = '" + ent + "'");
            EXPECT_EQ(contas, razao) << p.inicio << " entidade " << ent;
            EXPECT_FALSE(contas.empty()) << p.inicio << " entidade " << ent;
        }
    }
}

// Expense committed under the listed TPEM codes with VADEM > 0 must equal debits minus credits on
// 52292%. Neither side is cast, so both sums must come back as the same text.
TEST_F(Demo, DespesaEmpenhadaDoPeriodoBateComORazao) {
    ConexaoFirebird c(parametros(kova()));
    for (const Periodo& p : periodos) {
        for (const char* ent : {"1", "2", "3"}) {
            std::string contas = total(c,
                "SELECT SUM(DESPES.VADEM)TOTAL FROM DESPES INNER JOIN DESDIS ON DESDIS.FICHA=DESPES.FICHA "
                "WHERE DESPES.DATAE>='" + std::string(p.inicio) + "' AND DESPES.DATAE<='" + p.fim +
                "' AND EXTRA='N'  AND TPEM IN ('OR','GL','ES','AD')  AND VADEM>0 AND DESDIS.EMPRESA = '" +
                ent + "'");
            std::string razao = total(c,
                "SELECT SUM(DEBIT)-SUM(CREDI) TOTAL FROM CONDIA_TCE WHERE DATAE>='" + std::string(p.inicio) +
                "' AND DATAE<='" + p.fim + "' AND BALCO LIKE '52292%' AND IE NOT IN ('32','33','34') "
                "AND UG = '" + ent + "'");
            EXPECT_EQ(contas, razao) << p.inicio << " entidade " << ent;
            EXPECT_FALSE(contas.empty()) << p.inicio << " entidade " << ent;
        }
    }
}

// The LEFT JOIN with ID IS NULL keeps only paid orders (COMP='S') that have no RATEIO_PAGAMENTO
// row. Any such order paid by the period's last month fails the test.
TEST_F(Demo, TodaOrdemPagaEstaRateada) {
    ConexaoFirebird c(parametros(kova()));
    for (const Periodo& p : periodos) {
        Consulta q(c, "SELECT ORDPAG.ORDPG FROM ORDPAG LEFT JOIN RATEIO_PAGAMENTO RP ON "
                      "RP.ORDPG=ORDPAG.ORDPG WHERE ID IS NULL AND ORDPAG.COMP='S' AND "
                      "EXTRACT(MONTH FROM ORDPAG.DTPAG) <= '" + std::string(p.mes2) + "' " +
                      "AND EXTRACT(YEAR FROM ORDPAG.DTPAG)='2017'");
        q.abre();
        EXPECT_FALSE(q.proximo()) << "até o mês " << p.mes2;
    }
}

// Every revenue entry whose CODRE starts with 95 must point to a FICHADEDUZ.
TEST_F(Demo, LancamentosDeDeducaoTemAFichaRetida) {
    ConexaoFirebird c(parametros(kova()));
    Consulta q(c, "SELECT A.NLANC FROM RECEIT A INNER JOIN RECDIS B ON B.FICHA = A.FICHA WHERE "
                  "(B.CODRE LIKE '95%') AND (A.FICHADEDUZ IS NULL)");
    q.abre();
    EXPECT_FALSE(q.proximo());
}

}  // namespace
}  // namespace tceal::demo

// Camada própria sobre o Firebird, em bancos embutidos reais criados numa pasta temporária.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "banco_temporario.h"
#include "data/biblioteca_cliente.h"
#include "data/consulta.h"
#include "data/erro_banco.h"
#include "data/parametros_sql.h"
#include "erros.h"
#include "esquema/esquema.h"

namespace tceal {
namespace {

using teste::BancoTemporario;

// Each string runs in its own committed transaction, so the INSERTs see the tables created before
// them. PESSOA row 1 has every column filled and row 2 has SIGLA, SALDO and NASCIMENTO NULL.
// EVENTO has three 2017/AL rows with SEQ_EVENTO 1, 3 and 2.5, plus one 2018/AL row and one 2017/PE
// row. So ANO=2017 counts 4 rows, ANO=2018 counts 1, and filtering on 2017 and AL ordered by
// SEQ_EVENTO gives 10, 20, 30.
const std::vector<std::string> esquema = {
    "CREATE TABLE PESSOA (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(60), "
    "SIGLA CHAR(4), SALDO NUMERIC(15,2), NASCIMENTO DATE)",
    "CREATE TABLE EVENTO (EVENTO VARCHAR(10) NOT NULL, NOME VARCHAR(255), "
    "SEQ_EVENTO FLOAT, ANO INTEGER, UF CHAR(2))",
    "INSERT INTO PESSOA VALUES (1, 'Ana', 'AL', 10.5, '2017-12-31')",
    "INSERT INTO PESSOA VALUES (2, 'Bruno', NULL, NULL, NULL)",
    "INSERT INTO EVENTO VALUES ('10', 'Abertura', 1, 2017, 'AL')",
    "INSERT INTO EVENTO VALUES ('30', 'Empenho', 3, 2017, 'AL')",
    "INSERT INTO EVENTO VALUES ('20', 'Liquidação', 2.5, 2017, 'AL')",
    "INSERT INTO EVENTO VALUES ('11', 'Outro ano', 1, 2018, 'AL')",
    "INSERT INTO EVENTO VALUES ('12', 'Outro estado', 1, 2017, 'PE')",
};

// Um banco por processo de teste (o CTest roda cada teste num processo próprio).
class CamadaFirebird : public ::testing::Test {
protected:
    // One database serves the whole suite, including the parameterized subclasses below. Rows that
    // tests insert use IDs from 10 up, so the counts on IDs 1 and 2 and the EVENTO totals stay as
    // the schema left them.
    static void SetUpTestSuite() { banco_ = new BancoTemporario(esquema); }
    // The BancoTemporario is deleted along with its PastaTemporaria member. The pointer is reset
    // so nothing can reach a freed object afterwards.
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    // Each test gets its own ConexaoFirebird on the shared file. It is built from parametros() and
    // released with the fixture, so no open state passes from one test to the next.
    void SetUp() override { conexao_ = std::make_unique<ConexaoFirebird>(banco_->parametros()); }

    static BancoTemporario* banco_;
    std::unique_ptr<ConexaoFirebird> conexao_;
};

BancoTemporario* CamadaFirebird::banco_ = nullptr;

// Primeira linha, primeira coluna de uma consulta.
std::string primeiroTexto(ConexaoFirebird& c, const std::string& sql) {
    // When the query returns no row, this records a non-fatal failure and the helper goes on to
    // read column 0.
    Consulta q(c, sql);
    q.abre();
    EXPECT_TRUE(q.proximo());
    return q.texto(0);
}

// ---- valores lidos no perfil regional ----

struct CasoValor {
    // SQL expression pasted between "SELECT " and " AS V".
    const char* expressao;
    // Expected text in the regional profile: comma as decimal separator and dd/mm/yyyy dates.
    const char* texto;
    bool nulo;
};

// Adds the case parameter to the shared-database fixture, so each case opens its own connection in
// SetUp.
class ValoresComoTexto : public CamadaFirebird, public ::testing::WithParamInterface<CasoValor> {};

TEST_P(ValoresComoTexto, LeNoPerfilRegional) {
    const CasoValor& caso = GetParam();
    // RDB$DATABASE has exactly one row in Firebird, which is why the second proximo must return
    // false.
    Consulta q(*conexao_, std::string("SELECT ") + caso.expressao + " AS V FROM RDB$DATABASE");
    q.abre();
    ASSERT_TRUE(q.proximo());
    EXPECT_EQ(q.texto("V"), caso.texto);
    EXPECT_EQ(q.nulo("V"), caso.nulo);
    EXPECT_FALSE(q.proximo());
}

// The cases pin down the formatting rules. NUMERIC drops trailing zeros (1234.50 gives "1234,5"
// and 7 at scale 3 gives "7"). A TIMESTAMP drops its fraction and shows only the date at midnight.
// CHAR keeps its padding ("AB" in CHAR(4) gives "AB  "). BOOLEAN reads "True". Any NULL reads as
// empty text with nulo true.
INSTANTIATE_TEST_SUITE_P(
    Tipos, ValoresComoTexto,
    ::testing::Values(
        CasoValor{"CAST(1234.50 AS NUMERIC(15,2))", "1234,5", false},
        CasoValor{"CAST(-0.05 AS NUMERIC(4,2))", "-0,05", false},
        CasoValor{"CAST(7 AS NUMERIC(9,3))", "7", false},
        CasoValor{"CAST(12 AS SMALLINT)", "12", false},
        CasoValor{"CAST(-2147483648 AS INTEGER)", "-2147483648", false},
        CasoValor{"CAST(9223372036854775807 AS BIGINT)", "9223372036854775807", false},
        CasoValor{"CAST(101 AS DOUBLE PRECISION)", "101", false},
        CasoValor{"CAST(0.1 AS DOUBLE PRECISION)", "0,1", false},
        CasoValor{"CAST(2.5 AS FLOAT)", "2,5", false},
        CasoValor{"CAST(0.1 AS FLOAT)", "0,1", false},
        CasoValor{"DATE '2017-12-31'", "31/12/2017", false},
        CasoValor{"TIMESTAMP '2017-03-01 13:45:10.1234'", "01/03/2017 13:45:10", false},
        CasoValor{"TIMESTAMP '2017-12-31 00:00:00'", "31/12/2017", false},
        CasoValor{"TIME '10:20:30'", "10:20:30", false},
        CasoValor{"CAST('AB' AS CHAR(4))", "AB  ", false},
        CasoValor{"CAST('Ação' AS VARCHAR(10))", "Ação", false},
        CasoValor{"CAST('Conceição' AS BLOB SUB_TYPE TEXT)", "Conceição", false},
        CasoValor{"TRUE", "True", false},
        CasoValor{"CAST(NULL AS INTEGER)", "", true},
        CasoValor{"CAST(NULL AS VARCHAR(5))", "", true}));

struct CasoNumero {
    const char* expressao;
    std::int64_t inteiro;
    double real;
};

class ValoresComoNumero : public CamadaFirebird, public ::testing::WithParamInterface<CasoNumero> {};

// inteiro and real are read by position on a single-row result.
TEST_P(ValoresComoNumero, LeInteiroEReal) {
    const CasoNumero& caso = GetParam();
    Consulta q(*conexao_, std::string("SELECT ") + caso.expressao + " FROM RDB$DATABASE");
    q.abre();
    ASSERT_TRUE(q.proximo());
    EXPECT_EQ(q.inteiro(0), caso.inteiro);
    EXPECT_DOUBLE_EQ(q.real(0), caso.real);
}

// NUMERIC keeps the integer part (1234.56 gives 1234 and -3.5 gives -3), while DOUBLE 2.5 gives 3.
// Text with a leading blank parses (' 42' gives 42), and NULL gives 0 for both readers.
// EXPECT_DOUBLE_EQ allows only a few ULPs, so FLOAT 0.1 must come back as the double 0.1 and not
// as the widened single-precision value.
INSTANTIATE_TEST_SUITE_P(
    Tipos, ValoresComoNumero,
    ::testing::Values(CasoNumero{"CAST(1234.56 AS NUMERIC(15,2))", 1234, 1234.56},
                      CasoNumero{"CAST(-3.5 AS NUMERIC(4,1))", -3, -3.5},
                      CasoNumero{"CAST(3000000000 AS BIGINT)", 3000000000, 3e9},
                      CasoNumero{"CAST(2.5 AS DOUBLE PRECISION)", 3, 2.5},
                      CasoNumero{"CAST(0.1 AS FLOAT)", 0, 0.1},
                      CasoNumero{"CAST(' 42' AS VARCHAR(5))", 42, 42},
                      CasoNumero{"CAST(NULL AS INTEGER)", 0, 0}));

// data() looks the column up by name without regard to case and returns regional::Data with year,
// month and day in that order.
TEST_F(CamadaFirebird, DataLidaComoData) {
    Consulta q(*conexao_, "SELECT NASCIMENTO FROM PESSOA WHERE ID = 1");
    q.abre();
    ASSERT_TRUE(q.proximo());
    EXPECT_EQ(q.data("nascimento"), (regional::Data{2017, 12, 31}));
}

// ---- colunas pelo nome ----

TEST_F(CamadaFirebird, ColunaPeloNomeSemDiferencaDeCaixa) {
    // The unquoted alias Apelido comes back upper-cased as APELIDO. Name lookups ("apelido", "Id")
    // still find columns whatever their case.
    Consulta q(*conexao_, "SELECT ID, NOME AS Apelido FROM PESSOA ORDER BY ID");
    q.abre();
    ASSERT_TRUE(q.proximo());
    EXPECT_EQ(q.quantidadeColunas(), 2);
    EXPECT_EQ(q.nomeColuna(1), "APELIDO");
    EXPECT_EQ(q.texto("apelido"), "Ana");
    EXPECT_EQ(q.inteiro("Id"), 1);
}

// The name is only resolved when a value is read, so the ErroDados comes from texto(), not from
// abre().
TEST_F(CamadaFirebird, ColunaInexistenteNoResultado) {
    Consulta q(*conexao_, "SELECT ID FROM PESSOA");
    q.abre();
    ASSERT_TRUE(q.proximo());
    try {
        q.texto("NOME");
        FAIL() << "sem erro";
    } catch (const ErroDados& e) {
        EXPECT_STREQ(e.what(), "Field 'NOME' not found");
    }
}

// Row 2 has NULL in all three selected columns. Each reads as "", and real() on a NULL gives 0.
TEST_F(CamadaFirebird, NulosDaTabela) {
    Consulta q(*conexao_, "SELECT SIGLA, SALDO, NASCIMENTO FROM PESSOA WHERE ID = 2");
    q.abre();
    ASSERT_TRUE(q.proximo());
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(q.nulo(i));
        EXPECT_EQ(q.texto(i), "");
    }
    EXPECT_EQ(q.real("SALDO"), 0);
}

// ---- parâmetros ----

TEST_F(CamadaFirebird, CatalogoDeEventosComParametrosNomeados) {
    // The parameters follow "=" with no space (=:ANO). The 2.5 in SEQ_EVENTO orders between 1 and
    // 3 and reads "2,5", while 1 reads "1".
    Consulta q(*conexao_,
               "SELECT EVENTO, NOME, SEQ_EVENTO FROM EVENTO\nWHERE ANO =:ANO\nAND UF =:UF\n"
               "ORDER BY SEQ_EVENTO");
    q.parametroInteiro("ANO", 2017);
    q.parametroTexto("UF", "AL");
    q.abre();
    std::vector<std::string> lidos;
    while (q.proximo())
        lidos.push_back(q.texto("EVENTO") + "|" + q.texto("NOME") + "|" + q.texto("SEQ_EVENTO"));
    EXPECT_EQ(lidos, (std::vector<std::string>{"10|Abertura|1", "20|Liquidação|2,5",
                                               "30|Empenho|3"}));
}

TEST_F(CamadaFirebird, ConsultaReabertaComOutrosParametros) {
    // The SQL writes :ano in lower case and the value is set as "ANO", so names are matched
    // upper-cased. The same Consulta is reopened with each new value: 2017 gives 4, 2018 gives 1
    // and 2019 gives 0.
    Consulta q(*conexao_, "SELECT COUNT(*) FROM EVENTO WHERE ANO = :ano");
    for (auto [ano, total] : {std::pair{2017, 4}, std::pair{2018, 1}, std::pair{2019, 0}}) {
        q.parametroInteiro("ANO", ano);
        q.abre();
        ASSERT_TRUE(q.proximo());
        EXPECT_EQ(q.inteiro(0), total) << ano;
    }
}

TEST_F(CamadaFirebird, MesmoParametroDuasVezesEOutrosTipos) {
    // :ID appears twice and a single value set as "id" fills both. The quoted ':NAO_E_PARAMETRO'
    // stays a literal and needs no value. Only row 1 qualifies: its SALDO 10.5 is above 10.25,
    // while row 2 has a NULL SALDO.
    Consulta q(*conexao_,
               "SELECT ID FROM PESSOA WHERE (ID = :ID OR :ID IS NULL) AND SALDO > :MINIMO "
               "AND NASCIMENTO = :DIA AND NOME <> ':NAO_E_PARAMETRO'");
    q.parametroInteiro("id", 1);
    q.parametroReal("MINIMO", 10.25);
    q.parametroData("DIA", {2017, 12, 31});
    q.abre();
    ASSERT_TRUE(q.proximo());
    EXPECT_EQ(q.inteiro("ID"), 1);
    EXPECT_FALSE(q.proximo());
}

TEST_F(CamadaFirebird, ParametroNulo) {
    // The NULL value makes ":SIGLA IS NULL" true for every row. The count is then just IDs 1 and
    // 2, and the rows other tests insert from ID 10 up fall outside "ID <= 2".
    Consulta q(*conexao_, "SELECT COUNT(*) FROM PESSOA WHERE ID <= 2 AND :SIGLA IS NULL");
    q.parametroNulo("SIGLA");
    q.abre();
    ASSERT_TRUE(q.proximo());
    EXPECT_EQ(q.inteiro(0), 2);
}

TEST_F(CamadaFirebird, ParametroDesconhecidoOuSemValor) {
    Consulta q(*conexao_, "SELECT ID FROM PESSOA WHERE ID = :ID");
    // An unknown name is rejected as soon as it is set. A declared parameter left without a value
    // is reported only when abre() runs.
    EXPECT_THROW(q.parametroInteiro("OUTRO", 1), ErroDados);
    try {
        q.abre();
        FAIL() << "sem erro";
    } catch (const ErroDados& e) {
        EXPECT_STREQ(e.what(), "No value for parameter 'ID'");
    }
}

// ---- texto em WIN1252 ----

TEST_F(CamadaFirebird, AcentosVaoEVoltamPeloWin1252) {
    // There are 32 characters, and each one, the dash, € and Ñ included, exists in WIN1252. In
    // UTF-8 the accented letters and symbols would take more than one byte each.
    const std::string nome = "São João da Conceição – Açaí € Ñ";
    {
        Transacao t(*conexao_);
        // Writes go through a Consulta built on a Transacao. The row is committed before the read
        // that follows, which runs on the bare connection.
        Consulta ins(t, "INSERT INTO PESSOA (ID, NOME) VALUES (10, :NOME)");
        ins.parametroTexto("NOME", nome);
        ins.executa();
        t.confirma();
    }
    // The WHERE uses a literal rather than a parameter, so accented text embedded in the SQL
    // itself must also survive the conversion to match the stored row.
    Consulta q(*conexao_, "SELECT NOME, CHAR_LENGTH(NOME) AS N, OCTET_LENGTH(NOME) AS B "
                          "FROM PESSOA WHERE NOME = 'São João da Conceição – Açaí € Ñ'");
    q.abre();
    ASSERT_TRUE(q.proximo());
    EXPECT_EQ(q.texto("NOME"), nome);
    // Um byte por caractere no banco: gravado em WIN1252, não em UTF-8.
    EXPECT_EQ(q.inteiro("N"), 32);
    EXPECT_EQ(q.inteiro("B"), 32);
}

TEST_F(CamadaFirebird, CaractereForaDoWin1252ViraInterrogacao) {
    // The read runs in the same uncommitted transaction, which sees its own insert of row 11.
    Transacao t(*conexao_);
    Consulta ins(t, "INSERT INTO PESSOA (ID, NOME) VALUES (11, :NOME)");
    ins.parametroTexto("NOME", "a漢b");
    ins.executa();
    Consulta q(t, "SELECT NOME FROM PESSOA WHERE ID = 11");
    q.abre();
    ASSERT_TRUE(q.proximo());
    EXPECT_EQ(q.texto(0), "a?b");
}

// ---- transações ----

int contaPessoas(ConexaoFirebird& c, int id) {
    // COUNT(*) always returns one row, so the result of proximo is not checked.
    Consulta q(c, "SELECT COUNT(*) FROM PESSOA WHERE ID = :ID");
    q.parametroInteiro("ID", id);
    q.abre();
    q.proximo();
    return int(q.inteiro(0));
}

// The Transacao is destroyed while the exception unwinds without being confirmed, and the insert
// of ID 20 does not survive.
TEST_F(CamadaFirebird, TransacaoDesfeitaQuandoUmaExcecaoDesenrola) {
    try {
        Transacao t(*conexao_);
        t.executa("INSERT INTO PESSOA (ID, NOME) VALUES (20, 'x')");
        throw std::runtime_error("falha no meio");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(contaPessoas(*conexao_, 20), 0);
}

// After confirma the transaction is no longer active, and ID 21 stays visible from a fresh query.
TEST_F(CamadaFirebird, TransacaoConfirmadaFica) {
    {
        Transacao t(*conexao_);
        t.executa("INSERT INTO PESSOA (ID, NOME) VALUES (21, 'x')");
        t.confirma();
        EXPECT_FALSE(t.ativa());
    }
    EXPECT_EQ(contaPessoas(*conexao_, 21), 1);
}

TEST_F(CamadaFirebird, ComandoQueFalhaNaoEncerraATransacao) {
    Transacao t(*conexao_);
    t.executa("INSERT INTO PESSOA (ID, NOME) VALUES (22, 'x')");
    // The duplicate key 22 throws ErroBanco but leaves the transaction active. The first insert of
    // 22 and the later 23 are both committed.
    EXPECT_THROW(t.executa("INSERT INTO PESSOA (ID, NOME) VALUES (22, 'y')"), ErroBanco);
    ASSERT_TRUE(t.ativa());
    t.executa("INSERT INTO PESSOA (ID, NOME) VALUES (23, 'z')");
    t.confirma();
    EXPECT_EQ(contaPessoas(*conexao_, 22), 1);
    EXPECT_EQ(contaPessoas(*conexao_, 23), 1);
}

TEST_F(CamadaFirebird, CursorSobreComandoQueNaoESelect) {
    Transacao t(*conexao_);
    // Opening a cursor needs a statement that returns rows. abre() on a DELETE fails with the
    // engine's own code and message.
    Consulta q(t, "DELETE FROM PESSOA WHERE ID = 0");
    try {
        q.abre();
        FAIL() << "sem erro";
    } catch (const ErroBanco& e) {
        EXPECT_EQ(e.codigos(), (std::vector<long>{335544382}));
        EXPECT_STREQ(e.what(), "Cannot open non-SELECT statement");
    }
}

TEST_F(CamadaFirebird, LeituraSemTransacaoNaoEscreve) {
    // A Consulta built only on the connection, with no Transacao, throws ErroBanco when told to
    // execute an INSERT.
    Consulta q(*conexao_, "INSERT INTO PESSOA (ID) VALUES (24)");
    EXPECT_THROW(q.executa(), ErroBanco);
}

// ---- erros do motor ----

struct CasoErro {
    // Used as the test name suffix by the name generator in the instantiation.
    const char* nome;
    const char* sql;
    // The engine's full status vector, in the order the engine reports it.
    std::vector<long> codigos;
    const char* mensagem;
};

class ErrosDoMotor : public CamadaFirebird, public ::testing::WithParamInterface<CasoErro> {};

TEST_P(ErrosDoMotor, VetorDeStatusEMensagemInteiros) {
    const CasoErro& caso = GetParam();
    try {
        Transacao t(*conexao_);
        Consulta q(t, caso.sql);
        // Statements with no result columns are executed, and the rest are opened and fetched to
        // the end, because some errors only appear while rows are fetched. The constructor,
        // executa, abre and proximo all sit inside the try, so an error from any of them is
        // caught.
        if (q.quantidadeColunas() == 0) {
            q.executa();
        } else {
            q.abre();
            while (q.proximo()) {
            }
        }
        FAIL() << "sem erro";
    } catch (const ErroBanco& e) {
        EXPECT_EQ(e.codigos(), caso.codigos);
        EXPECT_EQ(std::string(e.what()), caso.mensagem);
        for (long codigo : caso.codigos) EXPECT_TRUE(e.temCodigo(codigo));
        // 335544321 + 1 is in none of the case lists, so temCodigo must reject a code that was not
        // reported.
        EXPECT_FALSE(e.temCodigo(335544321 + 1));
    }
}

// The reported column is where the bad name starts: in "SELECT * FROM NAO_EXISTE" the N is
// character 15, and in "SELECT NAO_HA" it is character 8. In the division case, row 1 gives
// 10/(1-2) = -10 and row 2 divides by zero, so the error only comes at the second fetch.
INSTANTIATE_TEST_SUITE_P(
    Casos, ErrosDoMotor,
    ::testing::Values(
        CasoErro{"TabelaInexistente", "SELECT * FROM NAO_EXISTE",
                 {335544569, 335544436, 335544580, 335544382, 336397208},
                 "Dynamic SQL Error\n-SQL error code = -204\n-Table unknown\n-NAO_EXISTE\n"
                 "-At line 1, column 15"},
        CasoErro{"ColunaInexistente", "SELECT NAO_HA FROM PESSOA",
                 {335544569, 335544436, 335544578, 335544382, 336397208},
                 "Dynamic SQL Error\n-SQL error code = -206\n-Column unknown\n-NAO_HA\n"
                 "-At line 1, column 8"},
        CasoErro{"ChaveDuplicada", "INSERT INTO PESSOA (ID, NOME) VALUES (1, 'Ana')",
                 {335544665, 335545072},
                 "violation of PRIMARY or UNIQUE KEY constraint \"INTEG_2\" on table \"PESSOA\"\n"
                 "-Problematic key value is (\"ID\" = 1)"},
        CasoErro{"DivisaoPorZeroNaLeitura", "SELECT 10 / (ID - 2) FROM PESSOA ORDER BY ID",
                 {335544321, 335544778}, "arithmetic exception, numeric overflow, or string "
                 "truncation\n-Integer divide by zero.  The code attempted to divide an integer "
                 "value by an integer divisor of zero."}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(CamadaFirebird, ErroNaLeituraChegaNaLinhaQueFalha) {
    // Row 1 gives 10/(2-1) = 10 and is delivered as "10". Row 2 has 2-2 = 0, so the error is
    // raised on the proximo that reaches it, not by abre.
    Consulta q(*conexao_, "SELECT 10 / (2 - ID) AS V FROM PESSOA ORDER BY ID");
    q.abre();
    ASSERT_TRUE(q.proximo());
    EXPECT_EQ(q.texto("V"), "10");
    EXPECT_THROW(q.proximo(), ErroBanco);
}

TEST_F(CamadaFirebird, ChaveDuplicadaComTextoAcentuadoNaMensagem) {
    Transacao t(*conexao_);
    // The table is committed first so that t2 can insert into it. The SIGLA table then stays in
    // the shared database for later tests.
    t.executa("CREATE TABLE SIGLA (S VARCHAR(10) NOT NULL PRIMARY KEY)");
    t.confirma();
    Transacao t2(*conexao_);
    t2.executa("INSERT INTO SIGLA VALUES ('Ação')");
    try {
        t2.executa("INSERT INTO SIGLA VALUES ('Ação')");
        FAIL() << "sem erro";
    } catch (const ErroBanco& e) {
        EXPECT_EQ(e.codigos(), (std::vector<long>{335544665, 335545072}));
        // The key value inside the engine message must decode back to the same accented text, not
        // just the status codes.
        EXPECT_NE(std::string(e.what()).find("(\"S\" = 'Ação')"), std::string::npos) << e.what();
    }
}

TEST(BancoFirebird, ArquivoInexistente) {
    teste::PastaTemporaria pasta;
    ParametrosConexao p;
    // The file is never created. abre() fails with a message naming the file and leaves the
    // connection closed.
    p.banco = (pasta.caminho() / "NAO_HA.FDB").string();
    ConexaoFirebird c(p);
    try {
        c.abre();
        FAIL() << "sem erro";
    } catch (const ErroBanco& e) {
        EXPECT_EQ(e.codigos(), (std::vector<long>{335544344, 335544734}));
        EXPECT_NE(std::string(e.what()).find("NAO_HA.FDB"), std::string::npos);
    }
    EXPECT_FALSE(c.aberta());
}

TEST(BancoFirebird, CriarPorCimaDeUmArquivoExistenteFalha) {
    BancoTemporario banco;
    // The BancoTemporario already created this file, and creating it again must throw instead of
    // overwriting it.
    EXPECT_THROW(criaBanco(banco.caminho()), ErroBanco);
}

TEST(BancoFirebird, AbreAoPrepararERodaAReceitaAntes) {
    BancoTemporario banco;
    ConexaoFirebird c;
    int vezes = 0;
    // The hook runs before each connect and edits the parameters of the same object, filling in
    // the path that the default-constructed connection lacks. The Consulta in primeiroTexto opens
    // the closed connection by itself, and abre() after fecha() runs the hook again, giving 2
    // calls.
    c.antesDeConectar([&](ConexaoFirebird& propria) {
        ++vezes;
        propria.parametros().banco = banco.caminho();
    });
    EXPECT_FALSE(c.aberta());
    EXPECT_EQ(primeiroTexto(c, "SELECT 1 FROM RDB$DATABASE"), "1");
    EXPECT_TRUE(c.aberta());
    c.fecha();
    c.abre();
    EXPECT_EQ(vezes, 2);
}

// ---- biblioteca cliente ----

struct CasoBiblioteca {
    const char* dll;
    const char* arquivo;
};

class NomeDaBiblioteca : public ::testing::TestWithParam<CasoBiblioteca> {};

TEST_P(NomeDaBiblioteca, Escolhe) {
    // gds32.dll and fbclient.dll, in any letter case, become libfbclient.so.2. Every other name is
    // returned unchanged, including names with a leading blank, blanks only, the empty string and
    // a full Windows path.
    EXPECT_EQ(arquivoBibliotecaCliente(GetParam().dll), GetParam().arquivo);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, NomeDaBiblioteca,
    ::testing::Values(CasoBiblioteca{"gds32.DLL", "libfbclient.so.2"},
                      CasoBiblioteca{"fbclient.dll", "libfbclient.so.2"},
                      CasoBiblioteca{"GDS32.dll", "libfbclient.so.2"},
                      CasoBiblioteca{"FBCLIENT.DLL", "libfbclient.so.2"},
                      CasoBiblioteca{" gds32.DLL", " gds32.DLL"},
                      CasoBiblioteca{"   ", "   "},
                      CasoBiblioteca{"", ""},
                      CasoBiblioteca{"libfbclient.so.3.0.11", "libfbclient.so.3.0.11"},
                      CasoBiblioteca{"C:\\Firebird\\fbclient.dll", "C:\\Firebird\\fbclient.dll"}));

struct CasoCarga {
    const char* dll;
};

class BibliotecaQueNaoCarrega : public ::testing::TestWithParam<CasoCarga> {};

TEST_P(BibliotecaQueNaoCarrega, LevantaComONomeTentado) {
    try {
        // Whatever fails, whether the file or the entry point, the exception carries the name
        // exactly as passed, blanks and empty string included.
        carregaBibliotecaCliente(GetParam().dll);
        FAIL() << "carregou";
    } catch (const ErroBibliotecaCliente& e) {
        EXPECT_EQ(e.nome(), GetParam().dll);
    }
}

// libm carrega mas não tem fb_get_master_interface, como um cliente anterior à versão 3.
INSTANTIATE_TEST_SUITE_P(Casos, BibliotecaQueNaoCarrega,
                         ::testing::Values(CasoCarga{"libnao_existe.so"}, CasoCarga{"   "},
                                           CasoCarga{""}, CasoCarga{"libm.so.6"}));

TEST(BibliotecaCliente, ConexaoComBibliotecaQueNaoCarrega) {
    BancoTemporario banco;
    ParametrosConexao p = banco.parametros();
    // The library load happens in abre(). Its failure surfaces as ErroBibliotecaCliente rather
    // than ErroBanco, and the connection stays closed.
    p.bibliotecaCliente = "libnao_existe.so";
    ConexaoFirebird c(p);
    EXPECT_THROW(c.abre(), ErroBibliotecaCliente);
    EXPECT_FALSE(c.aberta());
}

// ---- parâmetros nomeados no texto ----

struct CasoSql {
    const char* sql;
    const char* traduzido;
    std::vector<std::string> nomes;
};

class ParametrosNomeados : public ::testing::TestWithParam<CasoSql> {};

TEST_P(ParametrosNomeados, TrocaPorInterrogacao) {
    // Each :NAME outside string literals, double-quoted identifiers and both comment styles
    // becomes "?". Its upper-cased name is recorded once per occurrence, so repeats appear twice.
    // A '' inside a literal does not end it. A "?" already in the text records an empty name. A
    // colon followed by a digit is left as written.
    SqlComParametros r = trocaParametrosNomeados(GetParam().sql);
    EXPECT_EQ(r.sql, GetParam().traduzido);
    EXPECT_EQ(r.nomes, GetParam().nomes);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ParametrosNomeados,
    ::testing::Values(
        CasoSql{"SELECT EVENTO, NOME, SEQ_EVENTO FROM EVENTO\nWHERE ANO =:ANO\nAND UF =:UF\n"
                "ORDER BY SEQ_EVENTO",
                "SELECT EVENTO, NOME, SEQ_EVENTO FROM EVENTO\nWHERE ANO =?\nAND UF =?\n"
                "ORDER BY SEQ_EVENTO",
                {"ANO", "UF"}},
        CasoSql{"A = :ficha_1 AND B=:Ficha_1", "A = ? AND B=?", {"FICHA_1", "FICHA_1"}},
        CasoSql{"X = ':NAO' AND Y = :SIM", "X = ':NAO' AND Y = ?", {"SIM"}},
        CasoSql{"X = 'it''s :NAO' AND \":NAO\" = 1", "X = 'it''s :NAO' AND \":NAO\" = 1", {}},
        CasoSql{"-- :NAO\nX = /* :NAO */ :SIM", "-- :NAO\nX = /* :NAO */ ?", {"SIM"}},
        CasoSql{"X = ? AND Y = :B", "X = ? AND Y = ?", {"", "B"}},
        CasoSql{"X = :1 AND Y = ':'", "X = :1 AND Y = ':'", {}}));

// Pasta e arquivo com acentos: o caminho vai ao motor em UTF-8 e abre, na criação, na
// conexão e na carga do esquema que o montador da demonstração usa.
TEST(CaminhoComAcento, CriaConectaECarregaEsquema) {
    teste::PastaTemporaria pasta;
    // Both the folder and the file name carry accents, so the path must reach the engine intact on
    // creation and on connection.
    const std::filesystem::path dados = pasta.caminho() / "dados" / "ação";
    std::filesystem::create_directories(dados);
    const std::string caminho = (dados / "CONTÁBIL.FDB").string();
    // The schema is given here as script text, with the command ending in ";\n", not as a list of
    // commands.
    esquema::criaComEsquema(caminho, "CREATE TABLE T (X INTEGER);\n");
    ParametrosConexao p;
    p.banco = caminho;
    ConexaoFirebird conexao(p);
    Consulta q(conexao, "SELECT COUNT(*) FROM T");
    q.abre();
    ASSERT_TRUE(q.proximo());
    // A COUNT of the empty new table reads as the text "0".
    EXPECT_EQ(q.texto(0), "0");
}

}  // namespace
}  // namespace tceal

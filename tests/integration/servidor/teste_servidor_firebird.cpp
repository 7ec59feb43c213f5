// Acesso cliente/servidor a um servidor Firebird real em 127.0.0.1, subido pelo script
// servidor_firebird.sh, que passa a pasta de dados (do usuário firebird) no ambiente.
// Sem o script, os testes são pulados.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config/pasta_configuracao.h"
#include "data/consulta.h"
#include "data/erro_banco.h"
#include "data/tdm.h"
#include "data/testa_conexao.h"
#include "data/transacao.h"
#include "errors/app_exception.h"
#include "interacao_gravada.h"
#include "pasta_temporaria.h"

namespace tceal {
namespace {

namespace fs = std::filesystem;

// Tests are skipped unless TCEAL_SERVIDOR_DADOS is set; the server defaults to "localhost" when
// TCEAL_SERVIDOR is absent.
class ServidorFirebird : public ::testing::Test {
protected:
    void SetUp() override {
        const char* dados = std::getenv("TCEAL_SERVIDOR_DADOS");
        if (!dados) GTEST_SKIP() << "sem servidor: rode pelo servidor_firebird.sh (CTest)";
        dados_ = dados;
        const char* servidor = std::getenv("TCEAL_SERVIDOR");
        servidor_ = servidor ? servidor : "localhost";
    }

    // "localhost:/caminho" (ou "localhost/porta:/caminho").
    std::string remoto(const fs::path& caminho) const { return servidor_ + ":" + caminho.string(); }

    // Pasta sob a de dados, do mesmo dono que ela, para o servidor criar bancos ali.
    fs::path pastaDoServidor(const std::string& relativa) const {
        // The data folder's owner uid and gid are copied to every folder created below it, so the
        // server process can create database files there.
        struct stat dono {};
        ::stat(dados_.c_str(), &dono);
        fs::path p = fs::path(dados_);
        // Iterating the relative path yields its parts, so "KOVA_8/ARQ2017" creates KOVA_8 and
        // then ARQ2017 inside it; folders that already exist are kept.
        for (const fs::path& parte : fs::path(relativa)) {
            p /= parte;
            fs::create_directory(p);
            if (::chown(p.c_str(), dono.st_uid, dono.st_gid) != 0) ADD_FAILURE() << p;
        }
        return p;
    }

    static void criaComEsquema(const std::string& banco, const std::vector<std::string>& sql) {
        criaBanco(banco);
        ConexaoFirebird c;
        c.parametros().banco = banco;
        // Each statement runs and commits in its own transaction, so a table created by one
        // statement is committed before the next statement inserts into it.
        for (const std::string& comando : sql) {
            Transacao t(c);
            t.executa(comando);
            t.confirma();
        }
    }

    std::string dados_;
    std::string servidor_;
};

TEST_F(ServidorFirebird, LeUmBancoPeloServidor) {
    std::string banco = remoto(pastaDoServidor("leitura") / "LEITURA.FDB");
    criaComEsquema(banco, {"CREATE TABLE CREDOR (ID INTEGER NOT NULL PRIMARY KEY, "
                           "NOME VARCHAR(60), SALDO NUMERIC(15,2), DIA DATE, TAXA DOUBLE "
                           "PRECISION)",
                           "INSERT INTO CREDOR VALUES (1, 'Construções Ñandú Ltda', 1234.50, "
                           "'2017-12-31', 0.1)"});
    ConexaoFirebird c;
    c.parametros().banco = banco;
    {
        Transacao t(c);
        // Named parameters; only ID and NOME are set, so the other columns of row 2 stay null and
        // read back as empty text.
        Consulta ins(t, "INSERT INTO CREDOR (ID, NOME) VALUES (:ID, :NOME)");
        ins.parametroInteiro("ID", 2);
        ins.parametroTexto("NOME", "Prefeitura de São José – € 10");
        ins.executa();
        t.confirma();
    }
    Consulta q(c, "SELECT * FROM CREDOR ORDER BY ID");
    q.abre();
    std::vector<std::string> linhas;
    while (q.proximo())
        linhas.push_back(q.texto("ID") + "|" + q.texto("NOME") + "|" + q.texto("SALDO") + "|" +
                         q.texto("DIA") + "|" + q.texto("TAXA"));
    // Values come back formatted: decimal comma with trailing zeros dropped (1234.50 becomes
    // "1234,5") and dates as dd/mm/yyyy.
    EXPECT_EQ(linhas, (std::vector<std::string>{
                          "1|Construções Ñandú Ltda|1234,5|31/12/2017|0,1",
                          "2|Prefeitura de São José – € 10|||"}));
}

TEST_F(ServidorFirebird, ErrosDoServidor) {
    std::string banco = remoto(pastaDoServidor("erros") / "ERROS.FDB");
    criaComEsquema(banco, {});
    struct Caso {
        const char* nome;
        std::string banco;
        const char* senha;
        std::vector<long> codigos;
    };
    // Each case lists the exact Firebird status codes, in order, that ErroBanco must report.
    const std::vector<Caso> casos = {
        {"senha errada", banco, "errada", {335544472}},
        {"arquivo ausente", remoto(fs::path(dados_) / "NAO_HA.FDB"), "tuvo", {335544344, 335544734}},
    };
    for (const Caso& caso : casos) {
        ConexaoFirebird c;
        c.parametros().banco = caso.banco;
        c.parametros().senha = caso.senha;
        try {
            c.abre();
            ADD_FAILURE() << caso.nome << ": conectou";
        } catch (const ErroBanco& e) {
            EXPECT_EQ(e.codigos(), caso.codigos) << caso.nome << ": " << e.what();
        }
    }
}

TEST_F(ServidorFirebird, ConexoesDoTdmPeloServidor) {
    fs::path base = pastaDoServidor("KOVA_8");
    pastaDoServidor("KOVA_8/ARQ2017");
    pastaDoServidor("KOVA_8/TABDEF");
    criaComEsquema(remoto(base / "ARQ2017/KOVA2017.FDB"),
                   {"CREATE TABLE TABEMPRESA (EMPRESA INTEGER)", "INSERT INTO TABEMPRESA VALUES (3)"});
    criaComEsquema(remoto(base / "TABDEF/TCE_PCASP.FDB"),
                   {"CREATE TABLE EVENTO (EVENTO VARCHAR(10) NOT NULL, NOME VARCHAR(255), "
                    "SEQ_EVENTO FLOAT, ANO INTEGER, UF CHAR(2))",
                    "INSERT INTO EVENTO VALUES ('100', 'Previsão', 1, 2017, 'AL')"});

    teste::PastaTemporaria programa;
    std::ofstream(programa.caminho() / "KOVA.INI")
        << "[KOVA]\nAno=2017\nServidor=" << servidor_ << "\nSO_Servidor=LINUX\nCaminho_Base_Dados="
        << base.string() << "/\nDLL=fbclient.dll\n";
    DefinePastaPrograma(programa.caminho());

    teste::InteracaoGravada interacao;
    TDM dm(interacao);
    // TestaConexao is exercised directly with a file name and alias, alongside the TDM.
    EXPECT_TRUE(TestaConexao("TCE_PCASP.FDB", "TD"));
    Consulta empresa(dm.Conexao, "SELECT EMPRESA FROM TABEMPRESA");
    // From KOVA.INI's base path and Ano=2017, the TDM resolves its main database to
    // ARQ2017/KOVA2017.FDB on the server.
    EXPECT_EQ(dm.Conexao.parametros().banco,
              remoto(base / "ARQ2017/KOVA2017.FDB"));
    empresa.abre();
    ASSERT_TRUE(empresa.proximo());
    EXPECT_EQ(empresa.inteiro("EMPRESA"), 3);

    Consulta eventos(dm.ConexaoPCASP, TDM::SqlEventos);
    eventos.parametroInteiro("ANO", 2017);
    eventos.parametroTexto("UF", "AL");
    eventos.abre();
    ASSERT_TRUE(eventos.proximo());
    EXPECT_EQ(eventos.texto("NOME"), "Previsão");
    EXPECT_TRUE(interacao.mensagens.empty());
    // Clears the program folder so later tests do not read this KOVA.INI.
    DefinePastaPrograma({});
}

// Usuário ou senha recusados pelo servidor: a frase da janela, o motivo em português com o
// servidor e a porta, e a mensagem do Firebird numa linha própria (nunca colada ao texto).
TEST_F(ServidorFirebird, SenhaRecusadaDizOServidorEOQueConferir) {
    fs::path base = pastaDoServidor("RECUSA");
    pastaDoServidor("RECUSA/ARQ2017");
    criaComEsquema(remoto(base / "ARQ2017/KOVA2017.FDB"), {});
    teste::PastaTemporaria programa;
    std::ofstream(programa.caminho() / "KOVA.INI") << "[KOVA]\nAno=2017\nServidor=" << servidor_
                                                   << "\nSO_Servidor=LINUX\nCaminho_Base_Dados=" << base.string() << "/\n";
    DefinePastaPrograma(programa.caminho());
    teste::InteracaoGravada interacao;
    TDM dm(interacao);
    // The wrong password is set after the TDM reads KOVA.INI, so only the password differs from a
    // working connection.
    dm.Conexao.parametros().senha = "errada";
    try {
        dm.abreConexao();
        ADD_FAILURE() << "conectou";
    } catch (...) {
        const std::string texto = ExplicaFalha(std::current_exception());
        // The machine is the server text up to any '/', so "localhost/3051" gives "localhost".
        const std::string maquina = servidor_.substr(0, servidor_.find('/'));
        // rfind at position 0 returning 0 checks that the text starts with this prefix.
        EXPECT_EQ(texto.rfind("Erro ao Conectar com a Base de Dados!\rO servidor Firebird " + maquina + ", porta ", 0), 0u)
            << texto;
        EXPECT_NE(texto.find("recusou o usuário e a senha do programa.\rConfira se o usuário DBQKOVA8 existe"),
                  std::string::npos)
            << texto;
        EXPECT_NE(texto.find("\rFirebird: Your user name and password are not defined"), std::string::npos) << texto;
    }
    // Clears the program folder again, whether or not the connection failed as expected.
    DefinePastaPrograma({});
}

}  // namespace
}  // namespace tceal

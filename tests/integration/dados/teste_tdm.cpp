// TDM: as receitas de antes de conectar compõem os bancos a partir do KOVA.INI da pasta do
// programa (aqui uma pasta temporária), TestaConexao, as mensagens fatais e o pedido de fim.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "config/pasta_configuracao.h"
#include "data/consulta.h"
#include "data/erro_banco.h"
#include "data/mensagens_conexao.h"
#include "data/tdm.h"
#include "data/testa_conexao.h"
#include "data/transacao.h"
#include "interacao_gravada.h"
#include "pasta_temporaria.h"

namespace tceal {
namespace {

namespace fs = std::filesystem;

// Instalação numa pasta temporária: o programa, o KOVA.INI e, sob KOVA_8, os bancos.
class Instalacao : public ::testing::Test {
protected:
    void SetUp() override {
        // Points the program-folder lookup, which is where KOVA.INI is read, at the temporary
        // folder. TearDown clears it so that later tests don't read a deleted folder.
        DefinePastaPrograma(pasta_.caminho());
        // base_ ends in "/" so that the fixed suffixes below can be appended directly.
        base_ = (pasta_.caminho() / "KOVA_8").string() + "/";
    }
    void TearDown() override { DefinePastaPrograma({}); }

    void escreveKova(const std::vector<std::string>& linhas) {
        // Each call overwrites KOVA.INI. The lines are written under a single [KOVA] section.
        std::ofstream ini(pasta_.caminho() / "KOVA.INI");
        ini << "[KOVA]\n";
        for (const std::string& l : linhas) ini << l << "\n";
    }

    // Instalação local com separador do Windows (o padrão), mais as linhas dadas.
    void escreveKovaLocal(const std::vector<std::string>& extras = {}) {
        // With Ano=2017 the recipes are expected to put the accounting database at
        // ARQ2017/KOVA2017.FDB under base_, as bancoContabil states.
        std::vector<std::string> linhas = {"Ano=2017", "Caminho_Base_Dados=" + base_};
        linhas.insert(linhas.end(), extras.begin(), extras.end());
        escreveKova(linhas);
    }

    std::string bancoContabil() const { return base_ + "ARQ2017/KOVA2017.FDB"; }
    std::string bancoEventos() const { return base_ + "TABDEF/TCE_PCASP.FDB"; }

    // Parent folders are created before criaBanco. The connection is never opened explicitly; the
    // first Transacao connects it through the path set in parametros().
    static void criaComEsquema(const std::string& caminho, const std::vector<std::string>& sql) {
        fs::create_directories(fs::path(caminho).parent_path());
        criaBanco(caminho);
        ConexaoFirebird c;
        c.parametros().banco = caminho;
        for (const std::string& comando : sql) {
            Transacao t(c);
            t.executa(comando);
            t.confirma();
        }
    }

    void criaBancos() {
        // The accounting database holds a single company, 7. The events database holds two AL rows
        // inserted out of SEQ_EVENTO order and one PE row that the filter must drop.
        criaComEsquema(bancoContabil(), {"CREATE TABLE TABEMPRESA (EMPRESA INTEGER)",
                                         "INSERT INTO TABEMPRESA VALUES (7)"});
        criaComEsquema(bancoEventos(),
                       {"CREATE TABLE EVENTO (EVENTO VARCHAR(10) NOT NULL, NOME VARCHAR(255), "
                        "SEQ_EVENTO FLOAT, ANO INTEGER, UF CHAR(2))",
                        "INSERT INTO EVENTO VALUES ('200', 'Empenho da despesa', 2, 2017, 'AL')",
                        "INSERT INTO EVENTO VALUES ('100', 'Previsão da receita', 1, 2017, 'AL')",
                        "INSERT INTO EVENTO VALUES ('300', 'Outro estado', 3, 2017, 'PE')"});
    }

    teste::PastaTemporaria pasta_;
    std::string base_;
    // Records the messages and the end-of-program request in place of showing them, so tests can
    // assert on both.
    teste::InteracaoGravada interacao_;
};

TEST_F(Instalacao, ReceitasCompoemOsBancosLocais) {
    escreveKovaLocal();
    TDM dm(interacao_);
    dm.ConexaoBeforeConnect();
    // Called before the files exist, this takes the fatal-message path and leaves the events
    // database path empty. Calling it again after criaBancos sets the path.
    dm.ConexaoPCASPBeforeConnect();  // sem o banco: mensagem fatal, nada é definido
    EXPECT_EQ(dm.Conexao.parametros().banco, bancoContabil());
    // Without a DLL key the recipe sets gds32.DLL.
    EXPECT_EQ(dm.Conexao.parametros().bibliotecaCliente, "gds32.DLL");
    EXPECT_EQ(dm.ConexaoPCASP.parametros().banco, "");
    criaBancos();
    dm.ConexaoPCASPBeforeConnect();
    EXPECT_EQ(dm.ConexaoPCASP.parametros().banco, bancoEventos());
    EXPECT_EQ(dm.ConexaoPCASP.parametros().bibliotecaCliente, "gds32.DLL");
}

TEST_F(Instalacao, ConexoesAbremOsBancosDaInstalacao) {
    escreveKovaLocal({"SO_Servidor=LINUX"});
    criaBancos();
    // Constructing TDM connects nothing. Each connection opens only when used, and a normal run
    // records no message and no end request.
    TDM dm(interacao_);
    EXPECT_FALSE(dm.Conexao.aberta());
    EXPECT_FALSE(dm.ConexaoPCASP.aberta());
    dm.Conexao.abre();
    Consulta empresa(dm.Conexao, "SELECT EMPRESA FROM TABEMPRESA");
    empresa.abre();
    ASSERT_TRUE(empresa.proximo());
    EXPECT_EQ(empresa.texto("EMPRESA"), "7");

    // Abrir o catálogo de eventos é o que conecta ConexaoPCASP.
    Consulta eventos(dm.ConexaoPCASP, TDM::SqlEventos);
    EXPECT_TRUE(dm.ConexaoPCASP.aberta());
    eventos.parametroInteiro("ANO", 2017);
    eventos.parametroTexto("UF", "AL");
    eventos.abre();
    std::vector<std::string> lidos;
    while (eventos.proximo()) lidos.push_back(eventos.texto("EVENTO") + " " + eventos.texto("NOME"));
    // SqlEventos filters on ANO and UF and orders by SEQ_EVENTO, so 100 (seq 1) comes before 200
    // (seq 2), and the PE row is left out.
    EXPECT_EQ(lidos,
              (std::vector<std::string>{"100 Previsão da receita", "200 Empenho da despesa"}));
    EXPECT_TRUE(interacao_.mensagens.empty());
    EXPECT_FALSE(interacao_.encerrou);
}

TEST_F(Instalacao, ReceitasCompoemOsBancosNoServidor) {
    // Porta sem servidor: o teste de conexão do banco de eventos falha.
    escreveKova({"Ano=2017", "Servidor=localhost/3059", "SO_Servidor=LINUX",
                 "Caminho_Base_Dados=/dados/KOVA_8/", "Diretorio_Servidor=" + base_});
    TDM dm(interacao_);
    dm.ConexaoBeforeConnect();
    // With Servidor set, the path becomes "host/port:" followed by Caminho_Base_Dados and the
    // year's file. ParametrosTesteConexao composes the same prefix for the events file.
    EXPECT_EQ(dm.Conexao.parametros().banco, "localhost/3059:/dados/KOVA_8/ARQ2017/KOVA2017.FDB");
    EXPECT_EQ(ParametrosTesteConexao("TCE_PCASP.FDB", "TD").banco,
              "localhost/3059:/dados/KOVA_8/TABDEF/TCE_PCASP.FDB");
    try {
        dm.Conexao.abre();
        FAIL() << "conectou";
    } catch (const ErroBanco& e) {
        EXPECT_EQ(e.codigos(), (std::vector<long>{335544721, 335544722}));
    }
}

// Building a Consulta on ConexaoPCASP is what triggers the connect. A missing file gives exactly
// one fatal message and an end request, and the ErroBanco still reaches the caller.
TEST_F(Instalacao, BancoDeEventosAusenteEncerraOPrograma) {
    escreveKovaLocal();
    TDM dm(interacao_);
    EXPECT_THROW(Consulta(dm.ConexaoPCASP, TDM::SqlEventos), ErroBanco);
    ASSERT_EQ(interacao_.mensagens.size(), 1u);
    EXPECT_EQ(interacao_.mensagens[0].titulo, "Erro na Base de Dados");
    // A mensagem do produto, e nas linhas de baixo onde o arquivo foi procurado e o motivo.
    const std::string& texto = interacao_.mensagens[0].texto;
    EXPECT_TRUE(texto.starts_with("Base de Dados com os Eventos Contábeis não encontrada TCE_PCASP.FDB!!! O Sistema "
                                  "será finalizado.\r\rArquivo: "))
        << texto;
    // Lines in the message are separated by "\r". The text must show the path searched and why it
    // failed.
    EXPECT_NE(texto.find("TABDEF/TCE_PCASP.FDB (não existe)\rNão foi possível abrir o arquivo da base de dados"),
              std::string::npos)
        << texto;
    EXPECT_EQ(interacao_.mensagens[0].icone, Icone::Erro);
    EXPECT_TRUE(interacao_.encerrou);
}

TEST_F(Instalacao, BibliotecaClienteQueNaoCarregaEncerraOPrograma) {
    escreveKovaLocal({"DLL=libnao_existe.so"});
    criaBancos();
    TDM dm(interacao_);
    EXPECT_THROW(dm.Conexao.abre(), ErroBibliotecaCliente);
    // The recipe set the path before the library load failed, so only the load step is reported.
    EXPECT_EQ(dm.Conexao.parametros().banco, bancoContabil());  // a receita foi até o fim
    ASSERT_EQ(interacao_.mensagens.size(), 1u);
    EXPECT_EQ(interacao_.mensagens[0].titulo, "Erro na Base de Dados");
    EXPECT_EQ(interacao_.mensagens[0].texto, MensagemBibliotecaAusente("libnao_existe.so"));
    EXPECT_EQ(interacao_.mensagens[0].icone, Icone::Erro);
    EXPECT_TRUE(interacao_.encerrou);
}

TEST_F(Instalacao, TestaConexaoNaoMostraErros) {
    escreveKovaLocal();
    // TestaConexao reports through its return value and shows no message. "TD" finds the events
    // file only after criaBancos, and an unknown file name gives false.
    EXPECT_FALSE(TestaConexao("TCE_PCASP.FDB", "TD"));
    criaBancos();
    EXPECT_TRUE(TestaConexao("TCE_PCASP.FDB", "TD"));
    EXPECT_TRUE(TestaConexao("KOVA2017.FDB", "D"));
    EXPECT_FALSE(TestaConexao("NAO_HA.FDB", "D"));
    EXPECT_TRUE(interacao_.mensagens.empty());
}

// ---- a chave DLL ----

struct CasoDll {
    const char* nome;
    // bibliotecaConexoes is what TDM's connections get, bibliotecaTeste is what
    // ParametrosTesteConexao gets, and testeAbre is whether TestaConexao succeeds.
    std::optional<std::string> dll;  // nullopt: chave ausente
    const char* bibliotecaConexoes;
    const char* bibliotecaTeste;
    bool testeAbre;
};

class ChaveDll : public Instalacao, public ::testing::WithParamInterface<CasoDll> {};

TEST_P(ChaveDll, BibliotecaDasConexoesEDoTeste) {
    const CasoDll& caso = GetParam();
    escreveKovaLocal(caso.dll ? std::vector<std::string>{"DLL=" + *caso.dll}
                              : std::vector<std::string>{});
    criaBancos();
    TDM dm(interacao_);
    dm.ConexaoBeforeConnect();
    EXPECT_EQ(dm.Conexao.parametros().bibliotecaCliente, caso.bibliotecaConexoes);
    EXPECT_EQ(ParametrosTesteConexao("TCE_PCASP.FDB", "TD").bibliotecaCliente,
              caso.bibliotecaTeste);
    EXPECT_EQ(TestaConexao("TCE_PCASP.FDB", "TD"), caso.testeAbre);
    dm.ConexaoPCASPBeforeConnect();
    // O banco de eventos só é definido quando o teste passa; senão, a mensagem fatal.
    EXPECT_EQ(dm.ConexaoPCASP.parametros().banco, caso.testeAbre ? bancoEventos() : "");
    EXPECT_EQ(interacao_.encerrou, !caso.testeAbre);
    if (caso.testeAbre) {
        EXPECT_EQ(dm.ConexaoPCASP.parametros().bibliotecaCliente, caso.bibliotecaConexoes);
    }
}

// With the key absent or empty, the connections get gds32.DLL and the test gets fbclient.dll, and
// both map to libfbclient.so.2. With blanks only, the connections fall back to gds32.DLL but the
// test keeps "   ", which does not load. Surrounding blanks are kept as given and never mapped, so
// that name fails too, and the fatal path ends the program.
INSTANTIATE_TEST_SUITE_P(
    Casos, ChaveDll,
    ::testing::Values(
        CasoDll{"Ausente", std::nullopt, "gds32.DLL", "fbclient.dll", true},
        CasoDll{"Vazia", "", "gds32.DLL", "fbclient.dll", true},
        CasoDll{"SoBrancos", "   ", "gds32.DLL", "   ", false},
        CasoDll{"ClienteWindows", "fbclient.dll", "fbclient.dll", "fbclient.dll", true},
        CasoDll{"ClienteDaPlataforma", "libfbclient.so.2", "libfbclient.so.2",
                "libfbclient.so.2", true},
        CasoDll{"ComBrancosEmVolta", " libfbclient.so.2 ", " libfbclient.so.2 ",
                " libfbclient.so.2 ", false}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---- regras sem banco ----

struct CasoCodigo {
    const char* codigo;
    const char* trocado;
};

class CodigoDoTeste : public ::testing::TestWithParam<CasoCodigo> {};

TEST_P(CodigoDoTeste, PrimeiroDMaiusculoViraB) {
    // Only the first upper-case D is replaced: "DD" becomes "BD" and "BKAD" becomes "BKAB". A
    // lower-case d is neither replaced nor counted, so "dD" becomes "dB". A code with no D, or an
    // empty code, is returned as it is.
    EXPECT_EQ(CodigoLadoServidor(GetParam().codigo), GetParam().trocado);
}

INSTANTIATE_TEST_SUITE_P(Casos, CodigoDoTeste,
                         ::testing::Values(CasoCodigo{"TD", "TB"}, CasoCodigo{"D", "B"},
                                           CasoCodigo{"DD", "BD"}, CasoCodigo{"BKAD", "BKAB"},
                                           CasoCodigo{"td", "td"}, CasoCodigo{"dD", "dB"},
                                           CasoCodigo{"B", "B"}, CasoCodigo{"", ""}));

TEST(MensagensConexao, TextosDoSistema) {
    // These texts must match exactly, with "\r" as the line break and the library or file name
    // placed inline.
    EXPECT_EQ(MensagemBibliotecaAusente("libfbclient.so.2"),
              "Um arquivo DLL necessário para o correto funcionamento do sistema não foi "
              "encontrado (libfbclient.so.2) !!! \r\rSOLUÇÃO:\rFaça atualização do sistema "
              "utilizando o atualizador automático e marque a opção \"Biblioteca para Conexão "
              "Nova\" .\r\rO Sistema será finalizado.");
    EXPECT_EQ(MensagemEventosAusentes("TCE_PCASP.FDB"),
              "Base de Dados com os Eventos Contábeis não encontrada TCE_PCASP.FDB!!! O Sistema "
              "será finalizado.");
}

}  // namespace
}  // namespace tceal

// Importação anual da classificação de vínculos do Tribunal, sem janelas: sobre a base de
// teste e os pacotes gravados na pasta de definição das tabelas.
#include <gtest/gtest.h>

#include <fstream>

#include "banco_teste.h"
#include "config/pasta_configuracao.h"
#include "data/consulta.h"
#include "interacao_gravada.h"
#include "maintenance/cliente.h"
#include "maintenance/importa_vinculos.h"
#include "pacotes_vinculos.h"

namespace tceal {
namespace {

using teste::BancoTeste;
using teste::InteracaoGravada;

// Each test gets a fresh test database. SetUp points the program folder at that database's folder
// so the import finds TABDEF beneath it, and TearDown resets it to empty so no later test inherits
// the path.
class ImportaVinculos : public ::testing::Test {
protected:
    BancoTeste banco;
    InteracaoGravada ui;
    // One entry per call of the wait callback, holding the title the import showed.
    std::vector<std::string> aguardes;

    void SetUp() override { DefinePastaPrograma(banco.pasta()); }
    void TearDown() override { DefinePastaPrograma({}); }

    std::filesystem::path tabdef() const { return std::filesystem::path(banco.pasta()) / "TABDEF"; }
    // Always imports the exercise "2017" and records every wait title in aguardes.
    ResultadoImportacao importa() {
        return ImportaVinculosTCE(banco.conexao(), ui, "2017",
                                  [this](const std::string& titulo) { aguardes.push_back(titulo); });
    }
    // tabela is pasted into the SQL as is, so callers can add a WHERE clause after the table name.
    // COUNT(*) always returns one row, so the result of proximo is not checked.
    long long linhas(const std::string& tabela) {
        Consulta q(banco.conexao(), "SELECT COUNT(*) FROM " + tabela);
        q.abre();
        q.proximo();
        return q.inteiro(0);
    }
};

// MEXER is stored as the integer 2017 and read back as the text "2017".
TEST_F(ImportaVinculos, ClienteDaInstalacao) {
    banco.insere("CADCLI", {{"EMPRESA", 1}, {"CLNT1", "MUNICÍPIO DE TESTE"}, {"MEXER", 2017}});
    Cliente c = LeCliente(banco.conexao());
    EXPECT_EQ(c.nome, "MUNICÍPIO DE TESTE");
    EXPECT_EQ(c.exercicio, "2017");
}

// With the packets as written by GravaPacotesVinculos, the import creates 2 groups, 3 subgroups
// and 4 vínculos for 2017. It shows one wait title and no messages.
TEST_F(ImportaVinculos, ImportaOsTresArquivosNumaTransacao) {
    teste::GravaPacotesVinculos(tabdef());
    EXPECT_EQ(importa(), ResultadoImportacao::Importada);
    EXPECT_TRUE(ui.mensagens.empty());
    EXPECT_EQ(aguardes, std::vector<std::string>{"Importando Vínculo do TCE/AL"});
    EXPECT_EQ(linhas("VIDEZ_GRUPO"), 2);
    EXPECT_EQ(linhas("VIDEZ_SUBGRUPO"), 3);
    EXPECT_EQ(linhas("VIDEZ_VINCULO WHERE ANO = 2017"), 4);
    Consulta q(banco.conexao(), "SELECT DESCRICAO, VINCULO_TCE FROM VIDEZ_VINCULO WHERE DESDOBRO = '001'");
    q.abre();
    ASSERT_TRUE(q.proximo());
    EXPECT_EQ(q.texto(0), "ATENÇÃO BÁSICA");
    EXPECT_EQ(q.texto(1), "102002001");
    // Na próxima vez o ano já tem os vínculos.
    EXPECT_EQ(importa(), ResultadoImportacao::JaImportada);
}

// No packet is written in this test. Because it still returns JaImportada without any message, the
// year check must run before the files are looked for.
TEST_F(ImportaVinculos, AnoComVinculosNaoImportaNemProcuraOsArquivos) {
    banco.insere("VIDEZ_VINCULO", {{"GRUPO", "0010"}, {"SUBGRUPO", "00"}, {"DESDOBRO", "000"}, {"ANO", 2017}});
    EXPECT_EQ(importa(), ResultadoImportacao::JaImportada);
    EXPECT_TRUE(ui.mensagens.empty());
    EXPECT_TRUE(aguardes.empty());
}

// With one of the three files missing the import stops before showing a wait or inserting any row,
// and reports the TABDEF error.
TEST_F(ImportaVinculos, ArquivoAusenteAvisaENaoImporta) {
    teste::GravaPacotesVinculos(tabdef());
    std::filesystem::remove(tabdef() / "VIDEZ_SUBGRUPO.XML");
    EXPECT_EQ(importa(), ResultadoImportacao::FaltamArquivos);
    ASSERT_EQ(ui.mensagens.size(), 1u);
    EXPECT_EQ(ui.mensagens[0].titulo, "Erro");
    EXPECT_EQ(ui.mensagens[0].texto, "Efetue a atualização dos Arquivos Auxiliares do TABDEF(AUXTD8)!");
    EXPECT_EQ(ui.mensagens[0].icone, Icone::Erro);
    EXPECT_TRUE(aguardes.empty());
    EXPECT_EQ(linhas("VIDEZ_GRUPO"), 0);
}

// The groups file is fine but the subgroup packet lacks DESCRICAO. The groups already inserted are
// rolled back together with everything else. The message shows group.subgroup followed by a dash
// and the missing description.
TEST_F(ImportaVinculos, ErroNumSubgrupoDesfazTambemOsGrupos) {
    teste::GravaPacotesVinculos(tabdef());
    // Sem o campo DESCRICAO o segundo arquivo para no primeiro registro.
    teste::GravaPacote(tabdef() / "VIDEZ_SUBGRUPO.XML", {"GRUPO", "SUBGRUPO", "TCE", "DESDOBRA"},
                       {{"0010", "00", "S", "N"}});
    EXPECT_EQ(importa(), ResultadoImportacao::Desfeita);
    ASSERT_EQ(ui.mensagens.size(), 1u);
    EXPECT_EQ(ui.mensagens[0].titulo, "Erro");
    EXPECT_EQ(ui.mensagens[0].texto, "Erro ao importar o Subgrupo 0010.00-");
    EXPECT_EQ(linhas("VIDEZ_GRUPO"), 0);
    EXPECT_EQ(linhas("VIDEZ_SUBGRUPO"), 0);
    EXPECT_EQ(linhas("VIDEZ_VINCULO"), 0);
}

// A groups packet without DESDOBRA fails on its first record. The message reads "Grupo
// 0010-ORDINÁRIOS" and none of the three tables keeps a row.
TEST_F(ImportaVinculos, ErroNoPrimeiroGrupoParaAntesDosOutrosArquivos) {
    teste::GravaPacotesVinculos(tabdef());
    teste::GravaPacote(tabdef() / "VIDEZ_GRUPO.XML", {"GRUPO", "DESCRICAO", "TCE"}, {{"0010", "ORDINÁRIOS", "S"}});
    EXPECT_EQ(importa(), ResultadoImportacao::Desfeita);
    ASSERT_EQ(ui.mensagens.size(), 1u);
    EXPECT_EQ(ui.mensagens[0].texto, "Erro ao importar o Grupo 0010-ORDINÁRIOS");
    EXPECT_EQ(linhas("VIDEZ_SUBGRUPO") + linhas("VIDEZ_VINCULO") + linhas("VIDEZ_GRUPO"), 0);
}

// A truncated XML gets the general message rather than one naming a record, and the whole import
// is undone.
TEST_F(ImportaVinculos, ArquivoIlegivelDesfazComAMensagemGeral) {
    teste::GravaPacotesVinculos(tabdef());
    std::ofstream(tabdef() / "VIDEZ_DESDOBRO.XML") << "<DATAPACKET><METADATA>";
    EXPECT_EQ(importa(), ResultadoImportacao::Desfeita);
    ASSERT_EQ(ui.mensagens.size(), 1u);
    EXPECT_EQ(ui.mensagens[0].texto, "Erro ao Importar os Vinculos do TCE/AL");
    EXPECT_EQ(linhas("VIDEZ_GRUPO"), 0);
}

// The second 0010 group is rejected by the database and skipped without a message. The other group
// and all 4 vínculos are still imported.
TEST_F(ImportaVinculos, LinhaRecusadaPeloBancoFicaDeForaSemAviso) {
    teste::GravaPacotesVinculos(tabdef());
    teste::GravaPacote(tabdef() / "VIDEZ_GRUPO.XML", {"GRUPO", "DESCRICAO", "TCE", "DESDOBRA"},
                       {{"0010", "ORDINÁRIOS", "S", "N"}, {"0010", "REPETIDO", "S", "N"}, {"1020", "SAÚDE", "S", "S"}});
    EXPECT_EQ(importa(), ResultadoImportacao::Importada);
    EXPECT_TRUE(ui.mensagens.empty());
    EXPECT_EQ(linhas("VIDEZ_GRUPO"), 2);
    EXPECT_EQ(linhas("VIDEZ_VINCULO"), 4);
}

}  // namespace
}  // namespace tceal

// Operações comuns dos geradores: situação da linha, tamanho, código da entidade.
#include <gtest/gtest.h>

#include "dataset/pacote_dados.h"
#include "generation/leiaute.h"
#include "instalacao_geracao.h"

namespace tceal {
namespace {

using teste::InstalacaoGeracao;

class GeradorTeste : public testing::Test {
protected:
    InstalacaoGeracao inst;
    Gerador g{inst.banco.conexao(), inst.ui};

    void SetUp() override {
        g.Caminho = inst.saida.string() + "/";
        g.Tipo_Arq = "Relacional";
    }
    Dataset umRegistro() {
        Dataset ds = CriaLeiaute("Teste", {Texto("Campo", 10)});
        ds.append();
        ds.define("Campo", "x");
        ds.post();
        return ds;
    }
};

TEST_F(GeradorTeste, UltimoTipoDecideALinhaEImpeditivoDecideAGeracao) {
    struct Caso { std::vector<const char*> problemas; int registros; const char* status; int imagem; };
    for (auto c : {Caso{{}, 1, "Arquivo Gerado com Sucesso", 1}, Caso{{"I"}, 1, "Arquivo com Erros Indicativos", 0},
                   Caso{{"E", "I"}, 1, "Arquivo com Erros Indicativos", 0},
                   Caso{{"I", "E"}, 1, "Arquivo com Erros Impeditivos", 4},
                   Caso{{"E"}, 0, "Arquivo sem Registros", 2}}) {
        g.ErroTipoGeral.clear();
        ASSERT_TRUE(g.CRIAR_ARQ(g.Tipo_Arq, "Teste.xml"));
        for (const char* tipo : c.problemas) g.LOG(tipo, "problema", "correção");
        Dataset ds = umRegistro();
        if (c.registros == 0) ds.esvazia();
        g.Fecha_arq(g.Tipo_Arq, "Teste.xml", ds.quantidade(), ds);
        const LinhaStatus& l = inst.ui.linhas.back();
        EXPECT_EQ(l.status, c.status) << c.problemas.size();
        EXPECT_EQ(l.imagem, c.imagem);
        EXPECT_EQ(l.registros, std::to_string(c.registros));
    }
    // Depois de um "E", um "I" não muda o tipo geral da geração.
    g.ErroTipoGeral.clear();
    g.LOG("E", "a", "b");
    g.LOG("I", "c", "d");
    EXPECT_EQ(g.ErroTipoGeral, "E");
    EXPECT_TRUE(g.ErroGeral);
    ASSERT_EQ(g.CdsLog.quantidade(), 8);
    g.CdsLog.vaiPara(7);
    EXPECT_EQ(g.CdsLog.texto("TIPOERRO"), "Indicativo");
    EXPECT_EQ(g.CdsLog.texto("ARQUIVO"), "Teste.xml");
}

TEST_F(GeradorTeste, TamanhoEmKbEQuandoOArquivoNaoExiste) {
    ASSERT_TRUE(g.CRIAR_ARQ(g.Tipo_Arq, "Teste.xml"));
    Dataset ds = umRegistro();
    g.Fecha_arq(g.Tipo_Arq, "Teste.xml", 1, ds);
    // 64 bytes de envelope, 9 de "<Teste>", 18 do campo e 10 de "</Teste>" = 101 bytes.
    EXPECT_EQ(inst.ui.linhas.back().tamanho, "0,099 Kb");

    // Pasta de saída inexistente: o gravador avisa e a linha mostra 1 Kb (havia registros).
    g.Caminho = inst.saida.string() + "/nao_existe/";
    ASSERT_TRUE(g.CRIAR_ARQ(g.Tipo_Arq, "Teste.xml"));
    g.Fecha_arq(g.Tipo_Arq, "Teste.xml", 1, ds);
    EXPECT_EQ(inst.ui.linhas.back().tamanho, "1,000 Kb");
    EXPECT_EQ(inst.ui.mensagens.size(), 1u);
    ds.esvazia();
    g.Fecha_arq(g.Tipo_Arq, "Teste.xml", 0, ds);
    EXPECT_EQ(inst.ui.linhas.back().tamanho, "0,000 Kb");
}

TEST_F(GeradorTeste, CopiaDeDepuracaoDoLeiauteComDesign) {
    namespace fs = std::filesystem;
    const fs::path copia = fs::temp_directory_path() / "AL" / "Teste.xml";
    fs::remove(copia);
    ASSERT_TRUE(g.CRIAR_ARQ(g.Tipo_Arq, "Teste.xml"));
    Dataset ds = umRegistro();
    g.Fecha_arq(g.Tipo_Arq, "Teste.xml", 1, ds);
    EXPECT_FALSE(fs::exists(copia));

    g.design = true;
    ASSERT_TRUE(g.CRIAR_ARQ(g.Tipo_Arq, "Teste.xml"));
    g.Fecha_arq(g.Tipo_Arq, "Teste.xml", 1, ds);
    ASSERT_TRUE(fs::exists(copia));
    Dataset lido = LePacoteDados(copia);  // o pacote de dados do leiaute, lido de volta igual
    ASSERT_EQ(lido.quantidade(), 1);
    EXPECT_EQ(lido.texto("Campo"), "x");
    EXPECT_EQ(lido.campos()[0].tamanho, 10);
    fs::remove(copia);
}

TEST_F(GeradorTeste, CodigoUADaEntidade) {
    inst.banco.insere("TABEMPRESA", {{"EMPRESA", 2}, {"NOME", "CÂMARA"}, {"CODAUDESP", 1234}});
    inst.banco.insere("TABEMPRESA", {{"EMPRESA", 3}, {"NOME", "FUNDO"}, {"CODAUDESP", 12}});
    inst.banco.insere("TABEMPRESA", {{"EMPRESA", 4}, {"NOME", "SEM CÓDIGO"}});
    struct Caso { const char* empresa; const char* codigo; };
    for (auto c : {Caso{"1", "7000"}, Caso{"2", "1234"}, Caso{"3", "1200"}, Caso{"4", "0000"}, Caso{"9", "0000"},
                   Caso{"0", "0000"}})
        EXPECT_EQ(g.CodigoUA(c.empresa), c.codigo) << c.empresa;
}

TEST_F(GeradorTeste, FiltroDeEntidadeDaConsulta) {
    inst.banco.insere("TABEMPRESA", {{"EMPRESA", 2}, {"NOME", "CÂMARA"}});
    g.Entidade = "2";
    g.SQL("SELECT EMPRESA, NOME FROM TABEMPRESA", true);
    ASSERT_EQ(g.CdsGeral.quantidade(), 1);
    EXPECT_EQ(g.CdsGeral.texto("NOME"), "CÂMARA");
    g.Entidade = "0";  // todas
    g.SQL("SELECT EMPRESA, NOME FROM TABEMPRESA", true);
    EXPECT_EQ(g.CdsGeral.quantidade(), 2);
    g.Entidade = "2";
    g.SQL("SELECT EMPRESA, NOME FROM TABEMPRESA", false);
    EXPECT_EQ(g.CdsGeral.quantidade(), 2);
}

// Cancelado entre o último registro e a gravação: o arquivo não existe e a linha fica sem
// situação (nenhuma linha nomeia um arquivo que não foi gravado). O arquivo que não se
// grava tem a situação própria, com a figura de impeditivo, e fica na lista da geração.
TEST_F(GeradorTeste, ArquivoNaoGravadoNaoApareceComoGerado) {
    ASSERT_TRUE(g.CRIAR_ARQ(g.Tipo_Arq, "Teste.xml"));
    Dataset ds = umRegistro();
    CancelaGeracao = true;
    g.Fecha_arq(g.Tipo_Arq, "Teste.xml", 1, ds);
    CancelaGeracao = false;
    EXPECT_EQ(inst.ui.linhas.back().status, "");
    EXPECT_FALSE(std::filesystem::exists(inst.saida / "Teste.xml"));
    EXPECT_TRUE(g.NaoGravados.empty());

    g.Caminho = inst.saida.string() + "/nao_existe/";
    ASSERT_TRUE(g.CRIAR_ARQ(g.Tipo_Arq, "Teste.xml"));
    g.Fecha_arq(g.Tipo_Arq, "Teste.xml", 1, ds);
    EXPECT_EQ(inst.ui.linhas.back().status, "Arquivo não Gravado");
    EXPECT_EQ(inst.ui.linhas.back().imagem, 4);
    EXPECT_EQ(g.NaoGravados, std::vector<std::string>{"Teste.xml"});
}

// Os textos do log perdem os caracteres de controle que o XML não aceita (um nome com o
// byte 0x01); retorno, quebra e tabulação ficam. O log se grava e se lê de volta.
TEST_F(GeradorTeste, LogSemCaracteresDeControle) {
    ASSERT_TRUE(g.CRIAR_ARQ(g.Tipo_Arq, "Credor.xml"));
    g.LOG("E", std::string("Nome X\x01Y\x1F (Cod:1)\tlinha\r\nsegunda"), "corrija\x02");
    const auto arquivo = inst.saida / "LOG_VIDEZ.XML";
    GravaPacoteDados(g.CdsLog, arquivo);
    Dataset lido = LePacoteDados(arquivo);
    ASSERT_EQ(lido.quantidade(), 1);
    EXPECT_EQ(lido.texto("PROBLEMA"), "Nome XY (Cod:1)\tlinha\r\nsegunda");
    EXPECT_EQ(lido.texto("CORRECAO"), "corrija");
}

}  // namespace
}  // namespace tceal

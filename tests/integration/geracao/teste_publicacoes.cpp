// Declarações de publicação do RGF e do RREO sobre uma base real: os arquivos esperados
// (tests/golden/publicacoes, escritos por escreve_esperados.py a partir das regras dos
// leiautes) contra os gerados, o período sem publicação e as referências da execução.
#include <gtest/gtest.h>

#include "arquivos_esperados.h"
#include "generation/files/publicacoes.h"
#include "generation/periodo.h"
#include "instalacao_geracao.h"

namespace tceal {
namespace {

using teste::BancoTeste;
using teste::InstalacaoGeracao;

// Do 3º bimestre de 2017, um RGF e um RREO; fora: RGF do 2º bimestre e do 3º de 2016.
void inserePublicacoes(BancoTeste& b) {
    b.insere("TABEMPRESA", {{"EMPRESA", 2}, {"NOME", "CÂMARA"}, {"CGC", "11.111.111/0001-11"}, {"CODAUDESP", 8}});
    struct Publicacao {
        const char *tipo, *bimestre, *exercicio, *data, *local;
        std::string texto;
    };
    for (const Publicacao& p :
         {Publicacao{"RGF", "3", "2017", "30/07/2017", "DIÁRIO OFICIAL, EDIÇÃO Nº 5",
                     "Declaramos que o RGF do 1º quadrimestre\r\nfoi publicado às 10h."},
          Publicacao{"RREO", "3", "2017", "28/07/2017", nullptr, "RREO do 3º bimestre"},
          Publicacao{"RGF", "2", "2017", "30/05/2017", "MURAL", "OUTRO BIMESTRE"},
          Publicacao{"RGF", "3", "2016", "30/07/2016", "MURAL", "OUTRO ANO"}}) {
        const std::string local = p.local ? p.local : "PRAÇA " + std::string(249, 'X');  // 255, o tamanho da coluna
        b.insere("VIDEZ_PUBL", {{"TIPO", p.tipo}, {"BIMESTRE", p.bimestre}, {"EXERCICIO", p.exercicio},
                                {"DATA", p.data}, {"LOCAL", local}, {"TEXTO", p.texto}});
    }
}

class PublicacoesTeste : public testing::Test {
protected:
    InstalacaoGeracao inst;
    Gerador g{inst.banco.conexao(), inst.ui};

    void SetUp() override { inserePublicacoes(inst.banco); }
    void periodo(const std::string& bim, const std::string& entidade) {
        const Periodo p = PeriodoDoBimestre(bim, 2017);
        g.Bim = bim, g.Ano = "2017", g.Entidade = entidade;
        g.Mes1 = p.Mes1, g.Mes2 = p.Mes2, g.dtini = p.dtini, g.dtfim = p.dtfim;
        g.Tipo_Arq = bim + "º Bimestre";
        g.Caminho = inst.saida.string() + "/";
    }
};

// Entidade escolhida 2 e todas ("0", sem entidade 0: CodUndGestora "0"); cada tipo só no seu
// arquivo. Uma publicação por tipo, bimestre e exercício (chave da tabela).
TEST_F(PublicacoesTeste, ArquivosComoOsEsperados) {
    for (auto [pasta, entidade] : {std::pair{"entidade2", "2"}, {"todas", "0"}}) {
        periodo("03", entidade);
        DeclaracaoPublicacaoRGF(g);
        DeclaracaoPublicacaoRREO(g);
        for (const char* nome : {"DeclaracaoPublicacaoRGF.xml", "DeclaracaoPublicacaoRREO.xml"}) {
            const std::string esperado = teste::esperado(std::string("publicacoes/") + pasta, nome);
            ASSERT_FALSE(esperado.empty()) << pasta << "/" << nome;
            EXPECT_EQ(inst.arquivo("", nome), esperado) << pasta << "/" << nome;
        }
    }
    EXPECT_FALSE(g.CdsLogAberto && g.CdsLog.quantidade() > 0);
}

// Período sem publicação: arquivos sem registro e nada no log. A linha do RREO leva o nome
// com ".XML"; o arquivo sai com ".xml".
TEST_F(PublicacoesTeste, PeriodoSemPublicacaoDaArquivoVazio) {
    periodo("04", "1");
    DeclaracaoPublicacaoRGF(g);
    DeclaracaoPublicacaoRREO(g);
    const std::string vazio = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Sicap>\r\n</Sicap>\r\n";
    EXPECT_EQ(inst.arquivo("", "DeclaracaoPublicacaoRGF.xml"), vazio);
    EXPECT_EQ(inst.arquivo("", "DeclaracaoPublicacaoRREO.xml"), vazio);
    ASSERT_EQ(inst.ui.linhas.size(), 2u);
    EXPECT_EQ(inst.ui.linhas[0].status, "Arquivo sem Registros");
    EXPECT_EQ(inst.ui.linhas[1].arquivo, "DeclaracaoPublicacaoRREO.XML");
    EXPECT_EQ(inst.ui.linhas[1].status, "Arquivo sem Registros");
    EXPECT_FALSE(g.CdsLogAberto && g.CdsLog.quantidade() > 0);
}

// Na execução: só nos períodos, logo antes de InfoRemessa.
TEST_F(PublicacoesTeste, SoNosPeriodosAntesDaRemessa) {
    inst.gera(inst.escolhas("00 - ORÇAMENTO"));
    EXPECT_FALSE(inst.existe("ORC_INICIAL", "DeclaracaoPublicacaoRGF.xml"));
    EXPECT_FALSE(inst.existe("ORC_INICIAL", "DeclaracaoPublicacaoRREO.xml"));
    inst.ui = {};
    inst.ui.respostas = {true, true};
    inst.gera(inst.escolhas("03 - BIMESTRE"));
    const auto& l = inst.ui.linhas;
    ASSERT_GE(l.size(), 3u);
    EXPECT_EQ(l[l.size() - 3].arquivo, "DeclaracaoPublicacaoRGF.xml");
    EXPECT_EQ(l[l.size() - 2].arquivo, "DeclaracaoPublicacaoRREO.XML");
    EXPECT_EQ(l[l.size() - 1].arquivo, "InfoRemessa.xml");
    EXPECT_TRUE(inst.existe("BIM032017", "DeclaracaoPublicacaoRREO.xml"));
}

}  // namespace
}  // namespace tceal

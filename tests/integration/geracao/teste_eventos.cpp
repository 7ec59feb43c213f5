// Plano de contas do Tribunal, relação de eventos e contas e lançamentos do período,
// comparados com os arquivos esperados de tests/golden/eventos (escritos à mão por
// escreve_esperados.py), com o catálogo de eventos e o lugar dos arquivos na execução.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arquivos_esperados.h"
#include "generation/files/contabeis.h"
#include "generation/periodo.h"
#include "instalacao_geracao.h"

namespace tceal {
namespace {

using teste::BancoTeste;
using teste::InstalacaoGeracao;

// Inserts ten CONPLA_TCE rows mixing analytic ("A") and synthetic ("S") accounts, account codes of
// nine, four and two characters, and ESCRITURACAO and IDENTIFICADOR_SUP_FINAN given as a letter,
// as an empty string or as nullptr. The golden files therefore cover each of these forms.
void insereContas(BancoTeste& b) {
    struct C {
        const char *balco, *titco, *tipo;
        esquema::ValorCampo escrituracao, superavit;
    };
    for (const C& c :
         {C{"111110100", "CAIXA", "A", "N", "F"}, C{"100000000", "ATIVO", "S", "", ""},
          C{"101000000", "ATIVO CIRCULANTE", "S", nullptr, nullptr}, C{"21", "PASSIVO", "S", "", nullptr},
          C{"311000000", "PATRIMÔNIO", "S", nullptr, "P"}, C{"411110000", "RECEITA", "S", "S", ""},
          C{"521110101", "DESPESA EMPENHADA", "A", nullptr, nullptr}, C{"621100001", "EXECUÇÃO", "A", nullptr, nullptr},
          C{"711100000", "CONTROLES", "S", "", ""}, C{"8111", "COMPENSAÇÃO", "A", nullptr, nullptr}})
        b.insere("CONPLA_TCE", {{"BALCO", c.balco},
                                {"TITCO", c.titco},
                                {"TIPO", c.tipo},
                                {"ESCRITURACAO", c.escrituracao},
                                {"IDENTIFICADOR_SUP_FINAN", c.superavit}});
}

// Catálogo de SP em 2017 com os eventos 100 e 200; o 300 só em AL, o 400 só em 2016.
void insereCatalogo(BancoTeste& b) {
    b.insereEvento(
        {{"ANO", 2017}, {"UF", "SP"}, {"EVENTO", "100"}, {"NOME", "ABERTURA DO EXERCÍCIO"}, {"SEQ_EVENTO", 1}});
    b.insereEvento(
        {{"ANO", 2017}, {"UF", "SP"}, {"EVENTO", "200"}, {"NOME", "EMPENHO DA DESPESA"}, {"SEQ_EVENTO", 15}});
    b.insereEvento({{"ANO", 2017}, {"UF", "AL"}, {"EVENTO", "300"}, {"NOME", "SÓ EM ALAGOAS"}, {"SEQ_EVENTO", 30}});
    b.insereEvento({{"ANO", 2016}, {"UF", "SP"}, {"EVENTO", "400"}, {"NOME", "ANO ANTERIOR"}, {"SEQ_EVENTO", 40}});
}

// The entries cover several cases for the golden files: an exact duplicate (sequence 11 twice), an
// entry with a nullptr event, a seven-digit sequence with a 2000-character history, an entry of UG
// 2, and dates in January, March, April and May.
void insereLancamentos(BancoTeste& b) {
    struct L {
        int ug, sequencia;
        esquema::ValorCampo evento;
        std::string discri;
        const char *data, *debito, *credito, *balco;
    };
    // The history is 2000 characters: 1990 'A' followed by 10 'B'. The 'B' tail shows in the
    // output whether the end of the text was kept or cut.
    const std::string longo = std::string(1990, 'A') + std::string(10, 'B');
    for (const L& l : {L{1, 10, 100, "ABERTURA", "02/01/2017", "100,00", "0", "111110100"},
                       L{1, 11, 200, "EMPENHO Nº 1", "01/03/2017", "0", "250,50", "521110101"},
                       L{1, 11, 200, "EMPENHO Nº 1", "01/03/2017", "0", "250,50", "521110101"},
                       L{1, 12, 200, "EMPENHO Nº 2", "30/04/2017", "0", "10,00", "521110101"},
                       L{1, 13, nullptr, "AJUSTE", "15/03/2017", "0", "0", "621100001"},
                       L{1, 1234567, 300, longo, "10/04/2017", "5,50", "0", "711100000"},
                       L{2, 14, 100, "CÂMARA", "20/03/2017", "1,00", "0", "111110100"},
                       L{1, 15, 100, "MAIO", "02/05/2017", "3,00", "0", "111110100"}})
        b.insere("CONDIA_TCE", {{"UG", l.ug},
                                {"SEQUENCIA", l.sequencia},
                                {"EVENTO", l.evento},
                                {"DISCRI", l.discri},
                                {"DATAE", l.data},
                                {"DEBIT", l.debito},
                                {"CREDI", l.credito},
                                {"BALCO", l.balco}});
}

// Each test starts from a fresh installation with the same accounts, catalog and entries, and g is
// set to bimester 02 of 2017 for entity 1. The generator functions read these fields, so they must
// be set before any of them runs.
class EventosTeste : public testing::Test {
protected:
    InstalacaoGeracao inst;
    Gerador g{inst.banco.conexao(), inst.ui};

    void SetUp() override {
        insereContas(inst.banco);
        insereCatalogo(inst.banco);
        insereLancamentos(inst.banco);
        const Periodo p = PeriodoDoBimestre("02", 2017);
        g.Bim = "02", g.Ano = "2017", g.Entidade = "1", g.Tipo_Arq = "02º Bimestre";
        g.Mes1 = p.Mes1, g.Mes2 = p.Mes2, g.dtini = p.dtini, g.dtfim = p.dtfim;
        // The separator is appended because a path given without it puts generated names beside
        // the folder instead of inside it.
        g.Caminho = inst.saida.string() + "/";
        inst.ligaEventos(g);
    }
    std::string gerado(const std::string& nome) const { return inst.arquivo("", nome); }
    // Compares the records that teste::registros extracts for one element from the generated and
    // expected files, not the whole text. The ASSERT stops the test when the golden file is
    // missing or empty, because two empty record lists would otherwise compare equal.
    void comoConjunto(const std::string& caso, const std::string& nome, const std::string& elemento) {
        const std::string esperado = teste::esperado(caso, nome);
        ASSERT_FALSE(esperado.empty()) << nome;
        EXPECT_EQ(teste::registros(gerado(nome), elemento), teste::registros(esperado, elemento)) << nome;
    }
};

// Each level is returned as a two-digit string: "00" for an all-zero account, and seven-character
// codes are accepted as well as nine-character ones.
TEST(NivelContaContabil, PelosZerosDoFimComAsCorrecoes) {
    EXPECT_EQ(NivelContaContabil("521110101"), "07");
    EXPECT_EQ(NivelContaContabil("621100001"), "06");  // quinto caractere zero
    EXPECT_EQ(NivelContaContabil("111111100"), "06");
    EXPECT_EQ(NivelContaContabil("100000000"), "01");
    EXPECT_EQ(NivelContaContabil("000000000"), "00");
    EXPECT_EQ(NivelContaContabil("101000000"), "02");  // 3 corrigido para 2
    EXPECT_EQ(NivelContaContabil("110100000"),
              "03");  // 4 com o terceiro caractere zero
    EXPECT_EQ(NivelContaContabil("111011100"),
              "05");  // 6 com o quarto caractere zero
    EXPECT_EQ(NivelContaContabil("1234567"),
              "07");  // curto: sem os caracteres 8 e 9
    EXPECT_EQ(NivelContaContabil("1234067"), "06");
}

// Checks the whole generated file byte for byte against the golden file of entity 1.
TEST_F(EventosTeste, PlanoDeContasComoOEsperado) {
    AtribContContabeis(g);
    EXPECT_EQ(gerado("AtribContContabeis.xml"), teste::esperado("eventos/entidade1", "AtribContContabeis.xml"));
}

TEST_F(EventosTeste, PlanoDeContasComTodasAsEntidades) {
    // The seeded data is the same as in the previous test, so the only difference between the
    // "todas" and "entidade1" golden files comes from Entidade "0".
    g.Entidade = "0";
    AtribContContabeis(g);
    EXPECT_EQ(gerado("AtribContContabeis.xml"), teste::esperado("eventos/todas", "AtribContContabeis.xml"));
}

TEST_F(EventosTeste, RelacaoELancamentosComoOsEsperados) {
    RelEventosContabeis(g);
    comoConjunto("eventos/entidade1", "RelEventosContabeis.xml", "RelEventosContabeis");
    EventosContabeis(g);
    comoConjunto("eventos/entidade1", "EventosContabeis.xml", "EventosContabeis");
    // None of the unusual entries (null event, long history, duplicate, other UG) may leave a
    // record in CdsLog.
    EXPECT_EQ(g.CdsLog.quantidade(), 0);
}

// A new SP 2017 event is inserted only after RelEventosContabeis has run on g. A second Gerador
// must then still match the same golden file that was produced without that row.
TEST_F(EventosTeste, CatalogoCarregadoUmaVezSoServeAsGeracoesSeguintes) {
    RelEventosContabeis(g);
    inst.banco.insereEvento({{"ANO", 2017}, {"UF", "SP"}, {"EVENTO", "300"}, {"NOME", "NOVO"}, {"SEQ_EVENTO", 30}});
    Gerador outra{inst.banco.conexao(), inst.ui};
    // Only these fields are copied from g. Mes1, Mes2 and the receipt organ fields stay unset on
    // outra, and EventosContabeis must still give the expected records.
    outra.Bim = g.Bim, outra.Ano = g.Ano, outra.Entidade = g.Entidade, outra.Tipo_Arq = g.Tipo_Arq;
    outra.dtini = g.dtini, outra.dtfim = g.dtfim, outra.Caminho = g.Caminho;
    inst.ligaEventos(outra);
    EventosContabeis(outra);
    comoConjunto("eventos/entidade1", "EventosContabeis.xml", "EventosContabeis");
}

// This test runs a full execution for "02 - BIMESTRE" through inst.gera. The expected list is the
// requested list without LeisOrcamentarias.xml, in the same order, so that file must get no status
// line while the other six do.
TEST(EventosExecucao, LugarDosArquivosNaExecucao) {
    InstalacaoGeracao inst;
    insereContas(inst.banco);
    inst.gera(inst.escolhas("02 - BIMESTRE"));
    const std::vector<std::string> nomes = {
        "RubricasRecDesp.xml", "AtribContContabeis.xml", "RelEventosContabeis.xml",   "LeisOrcamentarias.xml",
        "BemVinculado.xml",    "EventosContabeis.xml",   "DecretoAltOrcamentaria.xml"};
    auto feitos = InstalacaoGeracao::nomes(inst.linhasDe(nomes));
    EXPECT_EQ(feitos,
              (std::vector<std::string>{"RubricasRecDesp.xml", "AtribContContabeis.xml", "RelEventosContabeis.xml",
                                        "BemVinculado.xml", "EventosContabeis.xml", "DecretoAltOrcamentaria.xml"}));
}

}  // namespace
}  // namespace tceal

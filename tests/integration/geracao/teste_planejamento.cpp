// Instrumentos de planejamento do orçamento inicial sobre uma base real: os arquivos
// esperados (tests/golden/planejamento, escritos por escreve_esperados.py a partir das
// regras dos leiautes) contra os gerados, a conferência das metas do plano no log, o
// arquivo de metas fiscais ausente, parcial e ilegível, todas as entidades e as
// referências em que os arquivos saem.
#include <gtest/gtest.h>

#include <fstream>

#include "arquivos_esperados.h"
#include "config/caminho_base.h"
#include "dataset/pacote_dados.h"
#include "erros.h"
#include "generation/files/planejamento.h"
#include "generation/tabela_geradores.h"
#include "instalacao_geracao.h"

namespace tceal {
namespace {

using teste::BancoTeste;
using teste::InstalacaoGeracao;

// Leis: 1 do plano, 2 a LDO, alterações 3 (início em 01/01/2017), 4 (15/12/2016) e 5 (março).
void insereLeis(BancoTeste& b) {
    // Each CODLEI here is what PPA_ACOES.CODLEI and PPA_ACAOALT.CODLEI point to. MODULO separates
    // the plan law, the LDO and the alterations, and only the alterations get DTINIALT. In the
    // tests below, action 3 (law 3, starting 01/01/2017) stays out of Ppa.xml, while action 4 (law
    // 4, 15/12/2016) counts.
    b.insere("PPA_CADASTRO", {{"CODLEI", 1}, {"MODULO", "PPA"}, {"LEI", "1400/2013"}, {"DTLEI", "10/12/2013"}});
    b.insere("PPA_CADASTRO", {{"CODLEI", 2}, {"MODULO", "LDO"}, {"LEI", "1480/2016"}, {"DTLEI", "30/06/2016"}});
    b.insere("PPA_CADASTRO", {{"CODLEI", 3}, {"MODULO", "ALT"}, {"LEI", "1499/2016"}, {"DTINIALT", "01/01/2017"}});
    b.insere("PPA_CADASTRO", {{"CODLEI", 4}, {"MODULO", "ALT"}, {"LEI", "1490/2016"}, {"DTINIALT", "15/12/2016"}});
    b.insere("PPA_CADASTRO", {{"CODLEI", 5}, {"MODULO", "ALT"}, {"LEI", "1510/2017"}, {"DTINIALT", "10/03/2017"}});
}

// One PPA_ACOES row. meta and ano hold the physical target and the value for years 1 to 4 as text
// with a decimal comma; nullptr marks a column stored as NULL.
struct Acao {
    int codacao, empresa;
    const char *poder, *orgao, *unidade;
    int codprog;
    const char* projativ;
    int codlei;
    const char* tipo;
    const char *meta[4], *ano[4];
};

// 1 e 2: mesmo grupo; 3: inclusão pela lei de 01/01/2017 (fora); 4: inclusão pela lei de
// 15/12/2016 com meta física zero e valor no ano 2; 5: câmara.
void insereAcoes(BancoTeste& b) {
    // The câmara as entity 2, so that a query filtered by entity has a row to leave out and entity
    // "0" has one to add.
    b.insere("TABEMPRESA", {{"EMPRESA", 2}, {"NOME", "CÂMARA"}, {"CGC", "11111111000111"}, {"CODAUDESP", 8}});
    // CODPROG is the key the actions use; PROGRAMA is the code that shows in the files, and it
    // matches the PROGRAMA of the DESORC rows.
    b.insere("PPA_PROGRAMA", {{"CODPROG", 10}, {"PROGRAMA", "0002"}});
    b.insere("PPA_PROGRAMA", {{"CODPROG", 11}, {"PROGRAMA", "0005"}});
    // Action 4 has a zero target with value 1,00 in year 2, which gives the only impeditive
    // problem. Its year 3 has target 3 and value 0, which gives none. Action 2 fills only year 1.
    for (const Acao& a :
         {Acao{1, 1, "02", "03", "01", 10, "2001", 1, "NV", {"10", "20", "30", "40"}, {"1000", "2000", "3000", "4000"}},
          Acao{2, 1, "02", "03", "01", 10, "2001", 1, "NV", {"5", nullptr, nullptr, nullptr},
               {"500", nullptr, nullptr, nullptr}},
          Acao{3, 1, "02", "03", "01", 11, "1002", 3, "IN", {"1", "1", "1", "1"}, {"9", "9", "9", "9"}},
          Acao{4, 1, "05", "03", "02", 11, "1002", 4, "IN", {"0", "0", "3", "0"}, {"0", "1,00", "0", "0"}},
          Acao{5, 2, "01", "01", "01", 10, "2001", 1, "NV", {"1", "1", "1", "1"}, {"1", "1", "1", "1"}}}) {
        // The conditional gives both branches the same type, so a missing year becomes an explicit
        // null value instead of text.
        auto v = [](const char* t) { return t ? teste::ValorCampo(t) : teste::ValorCampo(nullptr); };
        b.insere("PPA_ACOES", {{"CODACAO", a.codacao}, {"EMPRESA", a.empresa}, {"PODER", a.poder},
                               {"ORGAO", a.orgao}, {"UNIDADE", a.unidade}, {"CODPROG", a.codprog},
                               {"PROJATIV", a.projativ}, {"CODLEI", a.codlei}, {"TIPO_LANC", a.tipo},
                               {"META1", v(a.meta[0])}, {"META2", v(a.meta[1])}, {"META3", v(a.meta[2])},
                               {"META4", v(a.meta[3])}, {"ANO1", v(a.ano[0])}, {"ANO2", v(a.ano[1])},
                               {"ANO3", v(a.ano[2])}, {"ANO4", v(a.ano[3])}});
    }
    // Action 1 is altered by laws 4 and 3, on either side of 01/01/2017; action 2 is altered by
    // law 5, in March.
    b.insere("PPA_ACAOALT", {{"CODACAO", 1}, {"CODLEI", 4}, {"META1", "2,50"}, {"ANO1", "250,25"}});
    b.insere("PPA_ACAOALT", {{"CODACAO", 1}, {"CODLEI", 3}, {"META2", "7"}, {"ANO2", "70"}});
    b.insere("PPA_ACAOALT", {{"CODACAO", 2}, {"CODLEI", 5}, {"META1", "100"}, {"ANO1", "100"}});
}

// Pair 001/100 maps to a Tribunal code. Pair 003/300 has a row with a NULL code. Pair 009/900,
// used by the fichas, has no row at all.
void insereVinculos(BancoTeste& b) {
    b.insere("VINCODIGO", {{"VINGRUPO", "001"}, {"VINCODIGO", "100"}, {"VINCULO_TCE", "010000000"}});
    b.insere("VINCODIGO", {{"VINGRUPO", "003"}, {"VINCODIGO", "300"}, {"VINCULO_TCE", nullptr}});
}

// Contas do Tribunal: a do IPTU é o seu N3, a do FPM o seu N10, a dedução não é nível nenhum.
void insereReceita(BancoTeste& b) {
    // Each CONPLA_TCE row fills only some of the level columns N1 to N10, so the queries must find
    // the account at the level where BALCO repeats.
    b.insere("CONPLA_TCE", {{"BALCO", "1112500100000000"}, {"TITCO", "IMPOSTO SOBRE A PROPRIEDADE PREDIAL"},
                            {"TIPO", "A"}, {"N1", "1000000000000000"}, {"N2", "1100000000000000"},
                            {"N3", "1112500100000000"}});
    b.insere("CONPLA_TCE", {{"BALCO", "1721010200000000"}, {"TITCO", "COTA PARTE DO FPM"}, {"TIPO", "A"},
                            {"N1", "1000000000000000"}, {"N9", "1721010000000000"}, {"N10", "1721010200000000"}});
    b.insere("CONPLA_TCE", {{"BALCO", "9111250010000000"}, {"TITCO", "DEDUÇÃO DO IPTU"}, {"TIPO", "A"},
                            {"N1", "9000000000000000"}});
    struct Ficha {
        int ficha, empresa;
        const char *conta, *totor, *vingrupo, *vincodigo;
    };
    // Fichas 1 and 2 share account and vínculo, 60,00 + 40,00 = 100,00. Fichas 3 to 6 are the FPM
    // with the NULL-mapped vínculo, the deduction, the unmapped 009/900, and the câmara.
    for (const Ficha& f : {Ficha{1, 1, "1112500100000000", "60,00", "001", "100"},
                           Ficha{2, 1, "1112500100000000", "40,00", "001", "100"},
                           Ficha{3, 1, "1721010200000000", "1234,56", "003", "300"},
                           Ficha{4, 1, "9111250010000000", "50,00", "001", "100"},
                           Ficha{5, 1, "1112500100000000", "999,00", "009", "900"},
                           Ficha{6, 2, "1112500100000000", "10,00", "001", "100"}}) {
        // Each ficha is split over two tables joined by FICHA and EMPRESA: RECDIS carries the
        // Tribunal account and RECORC carries the amount and the vínculo.
        b.insere("RECDIS", {{"FICHA", f.ficha}, {"EMPRESA", f.empresa}, {"EXTRA", "N"}, {"BALCO_TCE", f.conta}});
        b.insere("RECORC", {{"FICHA", f.ficha}, {"EMPRESA", f.empresa}, {"TOTOR", f.totor},
                            {"VINGRUPO", f.vingrupo}, {"VINCODIGO", f.vincodigo}});
    }
}

// Dotações: 1 e 2 somam 1000,00; 3 com vínculo nulo; 4 sem mapeamento; 5 da câmara.
void insereDespesa(BancoTeste& b) {
    struct Ficha {
        int ficha, empresa;
        const char *poder, *orgao, *unidade, *funcao, *subfuncao, *programa, *projativ;
        const char *categoria, *grupo, *modalidade, *elemento, *dotac, *vingrupo, *vincodigo;
    };
    // Fichas 1 and 2 match in every classification field, 600,00 + 400,00 = 1000,00. Fichas 3 and
    // 4 differ only in amount and vínculo.
    for (const Ficha& f :
         {Ficha{1, 1, "02", "03", "01", "04", "122", "0002", "2001", "3", "3", "90", "39", "600,00", "001", "100"},
          Ficha{2, 1, "02", "03", "01", "04", "122", "0002", "2001", "3", "3", "90", "39", "400,00", "001", "100"},
          Ficha{3, 1, "05", "03", "02", "10", "301", "0005", "1002", "3", "1", "90", "11", "1200,00", "003", "300"},
          Ficha{4, 1, "05", "03", "02", "10", "301", "0005", "1002", "3", "1", "90", "11", "77,00", "009", "900"},
          Ficha{5, 2, "01", "01", "01", "01", "031", "0001", "2001", "3", "3", "90", "39", "10,00", "001", "100"}})
        b.insere("DESORC", {{"FICHA", f.ficha}, {"EMPRESA", f.empresa}, {"EXTRA", "N"}, {"PODER", f.poder},
                            {"ORGAO", f.orgao}, {"UNIDADE", f.unidade}, {"FUNCAO", f.funcao},
                            {"SUBFUNCAO", f.subfuncao}, {"PROGRAMA", f.programa}, {"PROJATIV", f.projativ},
                            {"CATEGORIA", f.categoria}, {"GRUPO", f.grupo}, {"MODALIDADE", f.modalidade},
                            {"ELEMENTO", f.elemento}, {"DESDOBRO", "00"}, {"DOTAC", f.dotac},
                            {"VINGRUPO", f.vingrupo}, {"VINCODIGO", f.vincodigo}});
}

// SetUp deletes this file, so every test starts without it unless the test writes it itself.
std::filesystem::path arquivoMetas() { return CaminhoNativo(CaminhoBase("D")) / "LDOMETAS.XML"; }

// LDOMETAS.XML com as chaves 1 a 8 menos a 5, fora de ordem.
void gravaMetas() {
    // The fields are COD (text, 2), DESCRICAO (text, 60) and VCRRA (real). The values are text
    // with a decimal comma, including the negative one under key 6.
    Dataset ds("CdsXml");
    ds.adicionaTexto("COD", 2);
    ds.adicionaTexto("DESCRICAO", 60);
    ds.adicionaCampo("VCRRA", TipoCampo::Real);
    for (auto [cod, valor] : {std::pair{"8", "650000,1"}, {"1", "1500000,5"}, {"2", "1400000"}, {"3", "1450000,25"},
                              {"4", "1300000"}, {"6", "-20000"}, {"7", "800000"}}) {
        // Each record goes through append, the define calls and post before the next one.
        ds.append();
        ds.define("COD", cod);
        ds.define("DESCRICAO", std::string("META ") + cod);
        ds.define("VCRRA", valor);
        ds.post();
    }
    // The file is written in the same data-packet format that LePacoteDados reads.
    // ArquivoDeMetasIlegivelInterrompe writes a truncated packet instead.
    GravaPacoteDados(ds, arquivoMetas());
}

// inst is declared before g, and members are built in declaration order, so the connection and the
// ui exist when g is constructed.
class PlanejamentoTeste : public testing::Test {
protected:
    InstalacaoGeracao inst;
    Gerador g{inst.banco.conexao(), inst.ui};

    void SetUp() override {
        insereLeis(inst.banco);
        insereAcoes(inst.banco);
        insereVinculos(inst.banco);
        insereReceita(inst.banco);
        insereDespesa(inst.banco);
        std::filesystem::remove(arquivoMetas());
    }
    // The generated files land directly in inst.saida, which is why gerado reads them with an
    // empty subfolder.
    void orcamento(const std::string& entidade = "1") {
        g.Bim = "00";
        g.Ano = "2017";
        g.Entidade = entidade;
        g.Tipo_Arq = "Orçamento";
        g.Caminho = inst.saida.string() + "/";
    }
    std::string gerado(const char* nome) const { return inst.arquivo("", nome); }
    void comparaMetas(const char* caso) {
        // Case "todas" runs with entity "0" and every other case with entity "1". Each case has
        // its own expected file under planejamento/<case>.
        orcamento(caso == std::string("todas") ? "0" : "1");
        MetasFiscaisAnexoI(g);
        EXPECT_EQ(gerado("LdoMetasFiscaisAnexoI.xml"),
                  teste::esperado(std::string("planejamento/") + caso, "LdoMetasFiscaisAnexoI.xml"))
            << caso;
    }
};

// Sem ORDER BY nas consultas: os registros comparam como conjunto.
TEST_F(PlanejamentoTeste, ArquivosComoOsEsperados) {
    // All three files are generated first; the loop below then compares each one.
    orcamento();
    PPA(g);
    LOAReceita(g);
    LOADespesa(g);
    // The same name is used for the file and for the XML element of each record.
    for (const char* elemento : {"Ppa", "LoaReceita", "LoaDespesa"}) {
        const std::string nome = std::string(elemento) + ".xml";
        const std::string esperado = teste::esperado("planejamento/orcamento00", nome);
        ASSERT_FALSE(esperado.empty()) << nome;
        EXPECT_EQ(teste::registros(gerado(nome.c_str()), elemento), teste::registros(esperado, elemento)) << nome;
    }
}

// Meta física zero com valor no ano 2: um problema impeditivo, só dele; zero com zero, nada.
TEST_F(PlanejamentoTeste, MetaFisicaZeroComValorEImpeditiva) {
    orcamento();
    PPA(g);
    std::vector<std::string> achados;
    // The walk goes through every row of CdsLog and joins file, type, problem and fix, so any
    // extra problem also shows up in the comparison.
    for (g.CdsLog.primeiro(); !g.CdsLog.fim(); g.CdsLog.proximo())
        achados.push_back(g.CdsLog.texto("ARQUIVO") + " | " + g.CdsLog.texto("TIPOERRO") + " | " +
                          g.CdsLog.texto("PROBLEMA") + " | " + g.CdsLog.texto("CORRECAO"));
    EXPECT_EQ(achados, (std::vector<std::string>{
                           "Ppa.xml | Impeditivo | Programa: 0005 ProjetoAtiv: 1002 - Se o Campo \"Meta\" para o "
                           "Ano 2 for Igual a Zero ou Vázio, Não poderá haver Valor no Campo \"Valor\" para o ano "
                           "2!, Inválido!!! | Entre no Módulo PPA/LDO, em \"Programas PPA\" acesse \"Programas\"> "
                           "Preencha os Campo Necessários!"}));
    // For entity 1 the count is 2: the grouped actions 1 and 2, plus action 4. Action 3 is left
    // out.
    EXPECT_EQ(inst.ui.linhas.back().status, "Arquivo com Erros Impeditivos");
    EXPECT_EQ(inst.ui.linhas.back().registros, "2");
    LOAReceita(g);
    LOADespesa(g);
    // The LOA files add no problem, so the log still holds only the one from Ppa.xml.
    EXPECT_EQ(g.CdsLog.quantidade(), 1);
}

TEST_F(PlanejamentoTeste, MetasFiscaisSemArquivoSaemZeradas) { comparaMetas("sem_metas"); }

TEST_F(PlanejamentoTeste, MetasFiscaisDoArquivoSemAChave5) {
    // The file holds keys 1 to 8 without key 5; the other cases have no file, or use entity "0".
    gravaMetas();
    comparaMetas("com_metas");
}

// Todas as entidades: a consulta não acha a entidade 0 e o registro sai assim mesmo.
TEST_F(PlanejamentoTeste, MetasFiscaisComTodasAsEntidades) { comparaMetas("todas"); }

// Um LDOMETAS.XML que não é pacote de dados interrompe o gerador: nenhum arquivo sai.
TEST_F(PlanejamentoTeste, ArquivoDeMetasIlegivelInterrompe) {
    // Only the opening of a data packet, so reading it fails partway through.
    std::ofstream(arquivoMetas(), std::ios::binary) << "<DATAPACKET><METADATA>quebrado";
    orcamento();
    // The exception stops the generator before it writes anything, so no output file exists.
    EXPECT_THROW(MetasFiscaisAnexoI(g), Erro);
    EXPECT_FALSE(inst.existe("", "LdoMetasFiscaisAnexoI.xml"));
}

// Todas as entidades nos três arquivos da consulta: a câmara entra.
TEST_F(PlanejamentoTeste, TodasAsEntidadesNasConsultas) {
    // Entity "0" includes the câmara in each query: its action, its revenue ficha 6 and its
    // dotação 5.
    orcamento("0");
    PPA(g);
    LOAReceita(g);
    LOADespesa(g);
    // The counts are compared with the same expected number plus one used in the patrimônio tests.
    EXPECT_EQ(teste::registros(gerado("Ppa.xml"), "Ppa").size(), 3u + 1u);
    EXPECT_EQ(teste::registros(gerado("LoaReceita.xml"), "LoaReceita").size(), 4u + 1u);
    EXPECT_EQ(teste::registros(gerado("LoaDespesa.xml"), "LoaDespesa").size(), 3u + 1u);
}

// Na tabela da execução: os quatro só no orçamento inicial, nesta ordem, logo depois das leis.
TEST(PlanejamentoTabela, ReferenciasEOrdem) {
    std::vector<std::string> vistos;
    // Only the rows tied to the initial budget are kept, in the order the table lists them.
    for (const LinhaGerador& l : TabelaGeradores())
        if (l.referencias == Referencias::Orcamento) vistos.push_back(l.arquivo);
    // LeisOrcamentarias.xml comes first and the four planning files follow it directly.
    EXPECT_EQ(vistos, (std::vector<std::string>{"LeisOrcamentarias.xml", "Ppa.xml", "LoaReceita.xml",
                                                "LoaDespesa.xml", "LdoMetasFiscaisAnexoI.xml"}));
}

}  // namespace
}  // namespace tceal

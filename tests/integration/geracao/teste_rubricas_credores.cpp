// RubricasRecDesp.xml, RecursoVinculado.xml e Credor.xml de gerações da entidade 1,
// comparados com os arquivos escritos à mão em tests/golden/rubricas_credores
// (escreve_esperados.py), e os problemas que cada um registra no log de erros.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "arquivos_esperados.h"
#include "dataset/dataset.h"
#include "dataset/pacote_dados.h"
#include "generation/files/rubricas_credores.h"
#include "instalacao_geracao.h"

namespace tceal {
namespace {

using teste::BancoTeste;
using teste::InstalacaoGeracao;

// Seeds four revenue rubrics in RECTAB and four expense categories in TABCATEC_SUB. Across them
// are levels 1, 5 and 6, types "S" and "A", and one row of each table with VALIDO "N".
// CODRE_ORIGEM repeats the row's own code. RubricasDespesaAntesDaReceitaComOsNiveis expects six
// records out of these eight rows.
void rubricas(BancoTeste& b) {
    struct Receita {
        const char *codigo, *nome;
        int nivel;
        const char *tipo, *valido;
    };
    for (const Receita& r : {Receita{"1.0.0.0.00.00.00.00.00", "RECEITAS CORRENTES", 1, "S", "S"},
                             {"1.1.1.2.02.00.00.00.00", "IMPOSTOS SOBRE O PATRIMÔNIO E A RENDA", 5, "S", "S"},
                             {"1.1.1.2.02.01.00.00.00", "IPTU – PRÓPRIO", 6, "A", "S"},
                             {"1.1.1.2.04.00.00.00.00", "RUBRICA INVÁLIDA", 5, "S", "N"}})
        b.insere("RECTAB", {{"CODRE", r.codigo}, {"NOMRE", r.nome}, {"NIVEL", r.nivel}, {"TIPO", r.tipo},
                            {"VALIDO", r.valido}, {"CODRE_ORIGEM", r.codigo}});
    // TIPO_CAT is an esquema::ValorCampo rather than a C string, so the first row can insert a
    // real NULL. The second row inserts an empty string, and the generated file shows how each
    // case comes out.
    struct Despesa {
        const char* codigo;
        const char* nome;
        esquema::ValorCampo tipo;
        const char* valido;
    };
    // Most codes have nine groups ending in a single digit; "3.3.90.39.01.02.03.04.05" fills every
    // group, and the golden file has to match its rendering as well.
    for (const Despesa& d : {Despesa{"3.3.90.39.00.00.00.00.0", "OUTROS SERVIÇOS DE TERCEIROS * PESSOA JURÍDICA",
                                    nullptr, "S"},
                             {"3.3.90.39.01.02.00.00.0", "MANUTENÇÃO E CONSERVAÇÃO", "", "S"},
                             {"3.3.90.39.01.02.03.04.05", "DESDOBRO COMPLETO", "S", "S"},
                             {"3.3.90.30.00.00.00.00.0", "MATERIAL DE CONSUMO", "A", "N"}})
        b.insere("TABCATEC_SUB", {{"CATECSUB", d.codigo}, {"NOME", d.nome}, {"TIPO_CAT", d.tipo},
                                  {"VALIDO", d.valido}});
}

// Vínculos do Tribunal e os do produto que apontam para eles; o orçamento, a receita
// prevista e as contas que os usam.
void vinculos(BancoTeste& b) {
    // A second entity, the chamber, so that links and contas used only by EMPRESA 2 can be shown
    // as left out when entity 1 is generated.
    b.insere("TABEMPRESA", {{"EMPRESA", 2}, {"NOME", "CÂMARA MUNICIPAL"}, {"CGC", "11222333000181"},
                            {"CODAUDESP", 35}, {"TIPO", 8}});
    // finalidade and tipo are ValorCampo so a link can have them NULL. vingrupo/vincodigo is the
    // product's own link code, which VINCODIGO maps to the Tribunal code.
    struct Vinculo {
        const char *grupo, *subgrupo, *desdobro, *descricao;
        esquema::ValorCampo finalidade, tipo;
        const char *vingrupo, *vincodigo;
    };
    // 0200 has no finalidade and 0300 has a blank one; both are expected in the log as empty. Tipo
    // "1" on 0300 and no tipo on 0400 are both expected as the impeditive "não pode ser vazio".
    // 0500 and 0600 are complete.
    for (const Vinculo& v :
         {Vinculo{"0100", "00", "000", "RECURSOS ORDINÁRIOS", "Livre aplicação", "03 - Municipal", "01", "001"},
          {"0200", "01", "000", "SAÚDE – SUS", nullptr, "02 - Estadual", "02", "001"},
          {"0300", "00", "001", "CONVÊNIO ESTADUAL", "   ", "1", "03", "001"},
          {"0400", "00", "000", "OPERAÇÕES DE CRÉDITO", "Obras & pavimentação", nullptr, "04", "001"},
          {"0500", "00", "000", "SEM USO", "Nenhuma", "01 - Federal", "05", "001"},
          {"0600", "00", "000", "SÓ DA CÂMARA", "Legislativo", "03 - Municipal", "06", "001"}}) {
        // Each link goes into the Tribunal table for 2017 and into VINCODIGO. There VINCULO_TCE is
        // grupo+subgrupo+desdobro, e.g. "0200"+"01"+"000" = "020001000", the code the log messages
        // quote.
        b.insere("VIDEZ_VINCULO", {{"GRUPO", v.grupo}, {"SUBGRUPO", v.subgrupo}, {"DESDOBRO", v.desdobro},
                                   {"DESCRICAO", v.descricao}, {"FINALIDADE", v.finalidade}, {"TIPO", v.tipo},
                                   {"TCE", "S"}, {"ANO", 2017}});
        // std::string(v.grupo) is needed so that + concatenates instead of doing pointer
        // arithmetic on the const char*.
        b.insere("VINCODIGO", {{"VINGRUPO", v.vingrupo}, {"VINCODIGO", v.vincodigo},
                               {"VINCULO_TCE", std::string(v.grupo) + v.subgrupo + v.desdobro}});
    }
    // 0100 no orçamento e na receita da prefeitura (um registro só) e numa conta da câmara.
    b.insere("DESORC", {{"FICHA", 1}, {"EMPRESA", 1}, {"EXTRA", "N"}, {"VINGRUPO", "01"}, {"VINCODIGO", "001"}});
    // Entity 1 reaches 0100 and 0400 through these budget fichas, 0200 through revenue ficha 2 and
    // 0300 through conta "1". That is four links, the count
    // OrcamentoInicialTemRubricasEVinculosMasNaoCredores expects. 0500 is used by nothing, and
    // 0600 only by EMPRESA 2 (ficha 3).
    b.insere("DESORC", {{"FICHA", 2}, {"EMPRESA", 1}, {"EXTRA", "N"}, {"VINGRUPO", "04"}, {"VINCODIGO", "001"}});
    b.insere("DESORC", {{"FICHA", 3}, {"EMPRESA", 2}, {"EXTRA", "N"}, {"VINGRUPO", "06"}, {"VINCODIGO", "001"}});
    b.insere("RECORC", {{"FICHA", 1}, {"EMPRESA", 1}, {"CODRE", "1.1.1.2.02.01.00.00.00"}, {"VINGRUPO", "01"},
                        {"VINCODIGO", "001"}});
    b.insere("RECORC", {{"FICHA", 2}, {"EMPRESA", 1}, {"CODRE", "1.1.1.2.02.01.00.00.00"}, {"VINGRUPO", "02"},
                        {"VINCODIGO", "001"}});
    // Structured bindings over std::tuple: conta "1" of entity 1 uses group 03 and conta "2" of
    // entity 2 uses group 01. The second row shows a link that is also used by the chamber.
    for (auto [conta, empresa, vingrupo] : {std::tuple{"1", 1, "03"}, {"2", 2, "01"}})
        b.insere("DESCON", {{"CONTA", conta}, {"EMPRESA", empresa}, {"BANCO", "001"}, {"AGENCIA", "1234-5"},
                            {"CONTAC", "12345-6"}, {"VINGRUPO", vingrupo}, {"VINCODIGO", "001"}});
}

// One supplier row. codif is the code the log prints as "(Cod:n)". The document and contact fields
// are ValorCampo so a row can hold NULL, an empty string or only spaces.
struct Fornecedor {
    int codif;
    const char* tipo;
    esquema::ValorCampo documento;
    const char* nome;
    esquema::ValorCampo inest, inscim, ender, cidade, uf, cep, fone, fax;
};

// Fornecedores e os seus empenhos (ficha 100: prefeitura, orçamentária).
void credores(BancoTeste& b) {
    // Fichas 101 (entity 1, extraorçamentária) and 102 (entity 2) exist only so that empenhos 13
    // and 14 fall outside Credor.xml for suppliers 12 and 13.
    b.insere("DESDIS", {{"FICHA", 101}, {"EMPRESA", 1}, {"EXTRA", "S"}});
    b.insere("DESDIS", {{"FICHA", 102}, {"EMPRESA", 2}, {"EXTRA", "N"}});
    // Shared valid contact values, so that in each row only the deliberately broken fields produce
    // log entries.
    const char *ie = "123456", *im = "998877", *rua = "Rua A, 10", *cid = "MACEIÓ", *cep = "57000-000",
               *fone = "(82) 3333-4444", *fax = "(82)3333-4445";
    for (const Fornecedor& f : {
             // Supplier 1 is complete. Supplier 2 has a blank UF, no CEP and an empty fone, which
             // gives three problems. Suppliers 3 and 4 carry documents the tests expect as invalid
             // CNPJ/CPF, and 5 has tipo "03", logged as "CPF/CPNJ … Inválido". Supplier 6 lacks
             // every checked field, giving six problems. In the second bimester, 7 and 8 fold into
             // 6 and 2, leaving 1–6, 9 and 10: the eight records expected.
             Fornecedor{1, "01", "11.222.333/0001-81", "CONSTRUTORA ÁGUA & CIA", ie, im, rua, cid, "AL", cep, fone, fax},
             {2, "02", "529.982.247-25", "JOSÉ DA SILVA", ie, "RG 1234", rua, cid, "  ", nullptr, "", nullptr},
             {3, "01", "11.222.333/0001-82", "CNPJ ERRADO LTDA", ie, im, rua, cid, "AL", cep, fone, fax},
             {4, "02", "123.456.789-00", "CPF ERRADO", ie, im, rua, cid, "AL", cep, fone, fax},
             {5, "03", "12345678909", "TIPO DESCONHECIDO", ie, im, rua, cid, "AL", cep, fone, fax},
             {6, "01", nullptr, "SEM DOCUMENTO", nullptr, nullptr, nullptr, "", nullptr, nullptr, nullptr, nullptr},
             // mesmo documento formatado de outros: ficam de fora, sem log
             {7, "01", "   ", "SEM DOCUMENTO", nullptr, nullptr, nullptr, "", nullptr, nullptr, nullptr, nullptr},
             {8, "02", "52998224725", "JOSÉ DA SILVA", ie, "RG 1234", rua, cid, "  ", nullptr, "", nullptr},
             {9, "01", "529.982.247-25", "JOSÉ DA SILVA ME", ie, im, rua, cid, "AL", cep, fone, fax},
             {10, "02", "111.444.777-35-99", "MARIA SOUZA", ie, im, rua, cid, "AL", cep, fone, fax},
             // fora: empenho depois do período, ficha extraorçamentária, outra entidade
             {11, "01", "12345678000195", "EMPENHO EM MAIO", ie, im, rua, cid, "AL", cep, fone, fax},
             {12, "01", "12345678000195", "SO EXTRA", ie, im, rua, cid, "AL", cep, fone, fax},
             {13, "01", "12345678000195", "DA CAMARA", ie, im, rua, cid, "AL", cep, fone, fax}})
        b.insere("DESFOR", {{"CODIF", f.codif}, {"CODTIP", f.tipo}, {"INSMF", f.documento}, {"NOME", f.nome},
                            {"INEST", f.inest}, {"INSCIM", f.inscim}, {"ENDER", f.ender}, {"CEPCI", f.cidade},
                            {"UF", f.uf}, {"CEP", f.cep}, {"TELEF", f.fone}, {"FAX", f.fax}});
    // pkemp also fills NEMPG, and every empenho has VADEM 10. Only ficha and date decide which
    // supplier enters.
    struct Empenho {
        int pkemp, ficha, codif;
        const char* data;
    };
    // Supplier 2's only empenho is 30/04, which is why the first bimester takes supplier 8
    // instead. Supplier 11's empenho on 01/05 is past the second bimester, and supplier 1's March
    // empenhos keep it out of the first.
    for (const Empenho& e : {Empenho{1, 100, 1, "10/03/2017"}, {2, 100, 1, "11/03/2017"}, {3, 100, 2, "30/04/2017"},
                             {4, 100, 3, "01/01/2017"}, {5, 100, 4, "02/01/2017"}, {6, 100, 5, "03/01/2017"},
                             {7, 100, 6, "04/01/2017"}, {8, 100, 7, "05/01/2017"}, {9, 100, 8, "06/01/2017"},
                             {10, 100, 9, "07/01/2017"}, {11, 100, 10, "08/01/2017"}, {12, 100, 11, "01/05/2017"},
                             {13, 101, 12, "10/03/2017"}, {14, 102, 13, "10/03/2017"}})
        b.insere("DESPES", {{"PKEMP", e.pkemp}, {"NEMPG", e.pkemp}, {"FICHA", e.ficha}, {"CODIF", e.codif},
                            {"DATAE", e.data}, {"VADEM", 10}});
}

// operator< orders by the three strings with std::tie so that ordenados can compare lists
// regardless of the order the log used. The defaulted == compares the same three fields.
struct Problema {
    std::string tipo, problema, correcao;
    bool operator<(const Problema& o) const {
        return std::tie(tipo, problema, correcao) < std::tie(o.tipo, o.problema, o.correcao);
    }
    bool operator==(const Problema& o) const = default;
};

// Os problemas do log para o arquivo, na ordem em que foram registrados.
std::vector<Problema> problemas(const InstalacaoGeracao& inst, const std::string& arquivo) {
    // Reads the whole error-log package written by the generation and keeps, in registration
    // order, the rows whose ARQUIVO matches. The order check for supplier 6 depends on that order
    // being kept.
    Dataset log = LePacoteDados(inst.logErros());
    std::vector<Problema> lista;
    for (log.primeiro(); !log.fim(); log.proximo())
        if (log.texto("ARQUIVO") == arquivo)
            lista.push_back({log.texto("TIPOERRO"), log.texto("PROBLEMA"), log.texto("CORRECAO")});
    return lista;
}

// Takes the vector by value and sorts the copy, so EXPECT_EQ compares two multisets: duplicates
// still count, order does not.
std::vector<Problema> ordenados(std::vector<Problema> v) {
    std::sort(v.begin(), v.end());
    return v;
}

class RubricasCredoresTeste : public testing::Test {
protected:
    InstalacaoGeracao inst;

    // Seeding runs in a fixed order, rubricas, then vinculos, then credores, and two affirmative
    // answers are queued for the questions the UI is asked during generation.
    void SetUp() override {
        rubricas(inst.banco);
        vinculos(inst.banco);
        credores(inst.banco);
        inst.ui.respostas = {true, true};
    }
    // Throws instead of returning, so a status line that was never produced fails the test rather
    // than being read from nothing. With repeated names the first line wins.
    const LinhaStatus& linha(const std::string& arquivo) {
        for (const LinhaStatus& l : inst.ui.linhas)
            if (l.arquivo == arquivo) return l;
        throw std::runtime_error("sem linha para " + arquivo);
    }
    // Used where the expectation is that no status line exists at all, which linha cannot express.
    bool temLinha(const std::string& arquivo) {
        return std::any_of(inst.ui.linhas.begin(), inst.ui.linhas.end(),
                           [&](const LinhaStatus& l) { return l.arquivo == arquivo; });
    }
};

// Full byte comparison with the golden file, so record order, levels and the
// expense-before-revenue order are all checked.
TEST_F(RubricasCredoresTeste, RubricasDespesaAntesDaReceitaComOsNiveis) {
    inst.gera(inst.escolhas("02 - BIMESTRE"));
    EXPECT_EQ(inst.arquivo("BIM022017", "RubricasRecDesp.xml"),
              teste::esperado("rubricas_credores/bimestre02", "RubricasRecDesp.xml"));
    // O travessão de "IPTU – PRÓPRIO" é um caractere que o ISO-8859-1 do arquivo não
    // representa: indicativo da conferência da remessa, que marca a linha do arquivo.
    EXPECT_EQ(linha("RubricasRecDesp.xml").status, "Arquivo com Erros Indicativos");
    EXPECT_EQ(linha("RubricasRecDesp.xml").tipoArquivo, "Relacional");
    // Six records: the eight seeded rows minus the two whose VALIDO is "N".
    EXPECT_EQ(linha("RubricasRecDesp.xml").registros, "6");
}

TEST_F(RubricasCredoresTeste, OrcamentoInicialTemRubricasEVinculosMasNaoCredores) {
    // The budget choice writes into ORC_INICIAL and produces rubrics and links, but no Credor.xml
    // and no status line for it.
    inst.gera(inst.escolhas("00 - ORÇAMENTO"));
    EXPECT_EQ(inst.arquivo("ORC_INICIAL", "RubricasRecDesp.xml"),
              teste::esperado("rubricas_credores/orcamento00", "RubricasRecDesp.xml"));
    EXPECT_TRUE(inst.existe("ORC_INICIAL", "RecursoVinculado.xml"));
    EXPECT_FALSE(inst.existe("ORC_INICIAL", "Credor.xml"));
    EXPECT_FALSE(temLinha("Credor.xml"));
    EXPECT_EQ(linha("RecursoVinculado.xml").registros, "4");
}

TEST_F(RubricasCredoresTeste, VinculosUsadosPelaEntidade) {
    inst.gera(inst.escolhas("02 - BIMESTRE"));
    // Compared through teste::registros, which separates the records from the rest of the file, so
    // the order of links is not checked here.
    EXPECT_EQ(teste::registros(inst.arquivo("BIM022017", "RecursoVinculado.xml"), "RecursoVinculado"),
              teste::registros(teste::esperado("rubricas_credores/bimestre02", "RecursoVinculado.xml"),
                               "RecursoVinculado"));
    EXPECT_EQ(linha("RecursoVinculado.xml").tipoArquivo, "Relacional");
    const std::string c = "Clique no botão Cadatro de Vinculos e efetue o acerto.";
    // Both sides are sorted because only the set of problems is asserted, not the order in which
    // the links were checked.
    EXPECT_EQ(ordenados(problemas(inst, "RecursoVinculado.xml")),
              ordenados({{"Indicativo", "Finalidade do Vinculo do TCE/AL (020001000) vazio!!!", c},
                         {"Indicativo", "Finalidade do Vinculo do TCE/AL (030000001) vazio!!!", c},
                         {"Impeditivo", "Tipo do Vinculo do TCE/AL (030000001) não pode ser vazio!!!", c},
                         {"Impeditivo", "Tipo do Vinculo do TCE/AL (040000000) não pode ser vazio!!!", c},
                         // Da conferência da remessa: o travessão de "SAÚDE – SUS".
                         {"Indicativo",
                          "Registro da linha 13: Nome tem um caractere que a codificação ISO-8859-1 do arquivo não "
                          "representa.",
                          "Troque o caractere (aspas e travessões de editores de texto, por exemplo) no cadastro de "
                          "origem e gere a remessa de novo."}}));
}

// Quando dois fornecedores dão o mesmo documento, o banco decide qual vem primeiro: os
// dados dos dois são iguais, e o código no problema é trocado pelo do primeiro.
std::string codigoDoPrimeiro(std::string t) {
    // Rewrites each "(Cod:7)" to "(Cod:6)" and each "(Cod:8)" to "(Cod:2)", only the first
    // occurrence per pair. For example, "CEP do Fornecedor JOSÉ DA SILVA (Cod:8) …" becomes
    // "(Cod:2)". Problems from either duplicate then read the same.
    for (auto [de, para] : {std::pair{"(Cod:7)", "(Cod:6)"}, {"(Cod:8)", "(Cod:2)"}}) {
        auto p = t.find(de);
        if (p != std::string::npos) t.replace(p, std::string(de).size(), para);
    }
    return t;
}

TEST_F(RubricasCredoresTeste, CredoresComEmpenhoAteOFimDoPeriodo) {
    inst.gera(inst.escolhas("02 - BIMESTRE"));
    EXPECT_EQ(teste::registros(inst.arquivo("BIM022017", "Credor.xml"), "Credor"),
              teste::registros(teste::esperado("rubricas_credores/bimestre02", "Credor.xml"), "Credor"));
    EXPECT_EQ(linha("Credor.xml").status, "Arquivo com Erros Impeditivos");
    EXPECT_EQ(linha("Credor.xml").tipoArquivo, "02º Bimestre");
    EXPECT_EQ(linha("Credor.xml").registros, "8");

    const std::string c =
        "Entre no Módulo Contas, clique no menu Cadastros Auxiliares > 3 - \"Fornecedores\" e efetue o acerto.";
    std::vector<Problema> obtidos = problemas(inst, "Credor.xml");
    // Normalized before filtering by name and code, so problems reported under code 7 are
    // collected with those of supplier 6.
    for (Problema& p : obtidos) p.problema = codigoDoPrimeiro(p.problema);
    const std::string sem = "SEM DOCUMENTO (Cod:6) ", jose = "JOSÉ DA SILVA (Cod:2) ";
    // As conferências de um fornecedor saem na ordem: documento, endereço, cidade, UF, CEP, fone.
    std::vector<Problema> doSemDocumento;
    for (const Problema& p : obtidos)
        if (p.problema.find(sem) != std::string::npos) doSemDocumento.push_back(p);
    // Only supplier 6 is checked in exact order, because it is the one that fails every check.
    EXPECT_EQ(doSemDocumento, (std::vector<Problema>{
                                  {"Impeditivo", "CPF/CNPJ do Fornecedor " + sem + "não pode ser vazio!!!", c},
                                  {"Impeditivo", "ENDEREÇO do Fornecedor " + sem + "não pode ser vazio!!!", c},
                                  {"Impeditivo", "CIDADE do Fornecedor " + sem + "não pode ser vazio!!!", c},
                                  {"Impeditivo", "UF do Fornecedor " + sem + "não pode ser vazio!!!", c},
                                  {"Impeditivo", "CEP do Fornecedor " + sem + "não pode ser vazio!!!", c},
                                  {"Impeditivo", "FONE do Fornecedor " + sem + "não pode ser vazio!!!", c}}));
    // Guards the indexing of doSemDocumento[0] to [5] in the next expectation.
    ASSERT_EQ(doSemDocumento.size(), 6u);
    // The complete set: six for supplier 6, three for supplier 2 and one each for 3, 4, 5 and 9.
    // Suppliers 1 and 10 contribute nothing.
    EXPECT_EQ(ordenados(obtidos),
              ordenados({doSemDocumento[0], doSemDocumento[1], doSemDocumento[2], doSemDocumento[3],
                         doSemDocumento[4], doSemDocumento[5],
                         {"Impeditivo", "UF do Fornecedor " + jose + "não pode ser vazio!!!", c},
                         {"Impeditivo", "CEP do Fornecedor " + jose + "não pode ser vazio!!!", c},
                         {"Impeditivo", "FONE do Fornecedor " + jose + "não pode ser vazio!!!", c},
                         {"Impeditivo", "CNPJ do Fornecedor CNPJ ERRADO LTDA (Cod:3) Inválido!!!", c},
                         {"Impeditivo", "CPF do Fornecedor CPF ERRADO (Cod:4) Inválido!!!", c},
                         {"Impeditivo", "CPF/CPNJ do Fornecedor TIPO DESCONHECIDO (Cod:5) Inválido!!!", c},
                         {"Impeditivo", "CNPJ do Fornecedor JOSÉ DA SILVA ME (Cod:9) Inválido!!!", c}}));
}

TEST_F(RubricasCredoresTeste, CredoresDoPrimeiroBimestreSoAteFevereiro) {
    // The first bimester ends on 28/02, so only the January empenhos count.
    inst.gera(inst.escolhas("01 - BIMESTRE"));
    // Até 28.02.2017 só os empenhos de janeiro: fornecedores 3 a 10 (7 e 8 repetem 6 e 2, e
    // o 2 só empenha em abril, então o 8 entra no lugar dele).
    EXPECT_EQ(linha("Credor.xml").registros, "7");
    const std::string arquivo = inst.arquivo("BIM012017", "Credor.xml");
    // Supplier 1's document in digits; its empenhos are in March, so it must be absent.
    EXPECT_EQ(arquivo.find("<CodCredor>11222333000181</CodCredor>"), std::string::npos);
    // The digits shared by suppliers 2 and 8; present because supplier 8 has a January empenho.
    EXPECT_NE(arquivo.find("<CodCredor>52998224725</CodCredor>"), std::string::npos);
    EXPECT_NE(arquivo.find("<Bimestre>1</Bimestre>"), std::string::npos);
}

TEST_F(RubricasCredoresTeste, CancelarNoMeioDosCredoresNaoGravaOArquivo) {
    // Sets the global CancelaGeracao as soon as a record of Credor.xml is reported, cancelling the
    // generation partway through that file.
    inst.ui.aCadaRegistro = [](const std::string& arquivo) {
        if (arquivo == "Credor.xml") CancelaGeracao = true;
    };
    inst.gera(inst.escolhas("02 - BIMESTRE"));
    // A geração cancelada deixa a pasta como estava: nem os arquivos gravados antes do
    // cancelamento passam para ela.
    EXPECT_FALSE(inst.existe("BIM022017", "RubricasRecDesp.xml"));
    EXPECT_FALSE(inst.existe("BIM022017", "Credor.xml"));
    // The last status line is Credor.xml with an empty status, because the cancelled file never
    // got one.
    EXPECT_EQ(inst.ui.linhas.back().arquivo, "Credor.xml");
    EXPECT_EQ(inst.ui.linhas.back().status, "");

    // A geração seguinte começa com o conjunto de documentos vazio.
    inst.ui.aCadaRegistro = nullptr;
    // The callback is cleared and the answers are queued again so that the second run goes to the
    // end. A count of eight shows that nothing from the cancelled run was kept.
    inst.ui.respostas = {true, true};
    inst.gera(inst.escolhas("02 - BIMESTRE"));
    EXPECT_EQ(linha("Credor.xml").registros, "8");
}

// Calls RubricaRecDespesa directly on a Gerador, without the selection flow. Entidade "0" is the
// all-entities case, so the expected file is the bimester-02 golden file with the two identifiers
// swapped.
TEST_F(RubricasCredoresTeste, TodasAsEntidadesNaoAchamOCnpjDaEntidadeZero) {
    // Sem entidade 0 a subconsulta do CNPJ não acha linha: CodUndGestora "0", CodigoUA "0000".
    Gerador g(inst.banco.conexao(), inst.ui);
    g.Caminho = inst.saida.string() + "/";
    g.Bim = "02";
    g.Ano = "2017";
    g.Entidade = "0";
    g.Tipo_Arq = "Relacional";
    RubricaRecDespesa(g);
    std::string arquivo = teste::LeArquivo(inst.saida / "RubricasRecDesp.xml");
    std::string esperado = teste::esperado("rubricas_credores/bimestre02", "RubricasRecDesp.xml");
    // Replaces every occurrence: the search restarts at p, after the replacement. For example,
    // "<CodigoUA>7000<" becomes "<CodigoUA>0000<". The loop ends because the replacement never
    // contains the searched text.
    for (auto [de, para] : {std::pair{"<CodUndGestora>12345678000195<", "<CodUndGestora>0<"},
                            {"<CodigoUA>7000<", "<CodigoUA>0000<"}})
        for (auto p = esperado.find(de); p != std::string::npos; p = esperado.find(de, p))
            esperado.replace(p, std::string(de).size(), para);
    EXPECT_EQ(arquivo, esperado);
}

}  // namespace
}  // namespace tceal

// Conjunto de dados em memória: campos, edição e limites.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>


#include "dataset/dataset.h"
#include "erros.h"

namespace tceal {
namespace {

// Builds a fresh dataset named Orgao for each test, with a 2-character text, a text of default
// size and an integer; the name Orgao prefixes every error message checked below.
Dataset leiaute() {
    Dataset ds("Orgao");
    ds.adicionaTexto("CodOrgao", 2);
    ds.adicionaTexto("Nome");  // sem tamanho: 20
    ds.adicionaInteiro("Bimestre");
    return ds;
}

// Sizes count characters, not bytes: the long name is cut to its first 20 characters, ending in
// the two-byte ç, and "0123" to "01". Field lookup ignores case, as nome and NOME show.
TEST(Dataset, TextoCortadoNoTamanhoEmCaracteres) {
    Dataset ds = leiaute();
    ds.append();
    ds.define("nome", "Secretaria de Educação e Cultura");
    ds.define("CodOrgao", "0123");
    ds.post();
    EXPECT_EQ(ds.texto("NOME"), "Secretaria de Educaç");
    EXPECT_EQ(ds.texto("CodOrgao"), "01");
    ds.edit();
    ds.define("Nome", "中文字");  // fora do Windows-1252: "?" como ao atribuir no produto
    ds.post();
    EXPECT_EQ(ds.texto("Nome"), "???");
}

// A new record starts with the integer null. "007" is stored as the number 7 and reads back as
// "7". Text that is not a number throws ErroConversao, and a null reads as empty text.
TEST(Dataset, InteiroNuloEConversao) {
    Dataset ds = leiaute();
    ds.append();
    EXPECT_TRUE(ds.nulo("Bimestre"));
    ds.define("Bimestre", "007");
    EXPECT_EQ(ds.texto("Bimestre"), "7");
    EXPECT_THROW(ds.define("Bimestre", "sete"), ErroConversao);
    ds.defineNulo("Bimestre");
    EXPECT_TRUE(ds.nulo("Bimestre"));
    EXPECT_EQ(ds.texto("Bimestre"), "");
}

TEST(Dataset, AppendPostCancelENavegacao) {
    Dataset ds = leiaute();
    for (const char* cod : {"01", "02", "03"}) {
        ds.append();
        ds.define("CodOrgao", cod);
        ds.post();
    }
    // A record cancelled during append is dropped, so three remain.
    ds.append();
    ds.define("CodOrgao", "99");
    ds.cancel();
    ASSERT_EQ(ds.quantidade(), 3);
    std::string visto;
    for (ds.primeiro(); !ds.fim(); ds.proximo()) visto += ds.texto("CodOrgao");
    EXPECT_EQ(visto, "010203");

    // Positions are zero-based, so 1 is the second record, "02"; cancel in edit mode restores the
    // stored value and post keeps the new one.
    ds.vaiPara(1);
    ds.edit();
    ds.define("CodOrgao", "20");
    ds.cancel();
    EXPECT_EQ(ds.texto("CodOrgao"), "02");
    ds.edit();
    ds.define("CodOrgao", "20");
    ds.post();
    EXPECT_EQ(ds.texto("CodOrgao"), "20");
    ds.esvazia();
    EXPECT_EQ(ds.quantidade(), 0);
}

// Every error is an ErroDados whose text is the dataset name, a colon and the message; define and
// post need append or edit first, and reading a field needs a record.
TEST(Dataset, ErrosComAsFrasesDaCamada) {
    Dataset ds = leiaute();
    struct Caso { std::function<void()> acao; const char* mensagem; };
    std::vector<Caso> casos = {
        {[&] { ds.campo("Inexistente"); }, "Orgao: Field 'Inexistente' not found"},
        {[&] { ds.define("CodOrgao", "1"); }, "Orgao: Dataset not in edit or insert mode"},
        {[&] { ds.post(); }, "Orgao: Dataset not in edit or insert mode"},
        {[&] { ds.texto("CodOrgao"); }, "Orgao: Cannot perform this operation on an empty dataset"},
    };
    for (auto& c : casos) {
        try {
            c.acao();
            ADD_FAILURE() << "sem erro: " << c.mensagem;
        } catch (const ErroDados& e) {
            EXPECT_STREQ(e.what(), c.mensagem);
        }
    }
}

}  // namespace
}  // namespace tceal

namespace tceal {
namespace {

// Lista de códigos de receita como a que a geração carrega.
Dataset codigos() {
    // Rows for the filter and index tests: two 1112 codes that differ in TIPO and EMPRESA, and
    // "1113   " with trailing blanks. Only the last row gets an explicit post, yet the empty
    // filter below sees all six, so each append keeps the pending row.
    Dataset ds("cdsVer");
    ds.adicionaTexto("CODRE", 20);
    ds.adicionaTexto("TIPO", 1);
    ds.adicionaInteiro("EMPRESA");
    ds.adicionaTexto("NOME", 20);
    struct Linha { const char* codre; const char* tipo; int empresa; const char* nome; };
    for (auto l : {Linha{"1112", "S", 1, "Impostos"}, Linha{"11120201", "A", 1, "IPTU"},
                   Linha{"1113   ", "S", 2, "Taxas"}, Linha{"17", "S", 1, "Transferências"},
                   Linha{"1112", "A", 2, "Ação"}, Linha{"9511", "A", 1, "Dedução"}}) {
        ds.append();
        ds.define("CODRE", l.codre);
        ds.define("TIPO", l.tipo);
        ds.defineInteiro("EMPRESA", l.empresa);
        ds.define("NOME", l.nome);
    }
    ds.post();
    return ds;
}

// Joins the field's value from every visible record with "|", in view order; it moves the cursor,
// so the dataset cannot be const.
std::string coluna(Dataset& ds, const char* campo) {
    std::string r;
    for (ds.primeiro(); !ds.fim(); ds.proximo()) r += (r.empty() ? "" : "|") + ds.texto(campo);
    return r;
}

// The accepted forms are = with a quoted value, LIKE with one trailing %, and their AND. Keywords
// and field names ignore case, and outer blanks are dropped. The quoted '2' matches the integer
// EMPRESA, '1113' matches the blank-padded code, and an empty expression removes the filter.
TEST(DatasetFiltro, FormasUsadasPeloPrograma) {
    struct Caso { const char* expressao; const char* nomes; };
    for (auto c : {Caso{" CODRE like '1112%'  AND TIPO = 'A'", "IPTU|Ação"},
                   Caso{"EMPRESA = '2' ", "Taxas|Ação"},
                   Caso{"CODRE = '1113'", "Taxas"},           // CHAR completado com brancos
                   Caso{"codre LIKE '1%' and tipo = 'S'", "Impostos|Taxas|Transferências"},
                   Caso{"NOME = 'Ação'", "Ação"},
                   Caso{"CODRE like '8%'", ""},
                   Caso{"", "Impostos|IPTU|Taxas|Transferências|Ação|Dedução"}}) {
        Dataset ds = codigos();
        ds.defineFiltro(c.expressao);
        EXPECT_EQ(coluna(ds, "NOME"), c.nomes) << c.expressao;
        // The count follows from the expected names: separators plus one, or zero when empty, so
        // "IPTU|Ação" with one "|" means two records.
        EXPECT_EQ(ds.quantidade(), c.nomes[0] ? int(std::count(c.nomes, c.nomes + strlen(c.nomes), '|')) + 1 : 0);
    }
}

TEST(DatasetFiltro, ExpressaoForaDasFormasEhErro) {
    Dataset ds = codigos();
    for (const char* ruim : {"CODRE like '%12'", "CODRE like '1_2%'", "CODRE = 1112", "CODRE = '1' OR TIPO = 'A'",
                             "CODRE <> '1'", "INEXISTENTE = '1'", "CODRE = '1' AND", "CODRE = 'sem fim"})
        EXPECT_THROW(ds.defineFiltro(ruim), ErroDados) << ruim;
}

// Sorting is by text, so "11120201" falls between "1112" and "1113   " and "17" comes after them;
// the two 1112 rows keep their insertion order.
TEST(DatasetIndice, OrdenaEstavelESegueOsNovosRegistros) {
    Dataset ds = codigos();
    ds.defineIndice("CODRE");
    EXPECT_EQ(coluna(ds, "CODRE"), "1112|1112|11120201|1113   |17|9511");
    EXPECT_EQ(coluna(ds, "NOME"), "Impostos|Ação|IPTU|Taxas|Transferências|Dedução");  // iguais na ordem de inclusão

    ds.append();
    ds.define("CODRE", "1111");
    ds.define("NOME", "Novo");
    ds.post();
    EXPECT_EQ(ds.texto("NOME"), "Novo");  // o registro incluído fica corrente
    EXPECT_EQ(ds.atual(), 0);
    EXPECT_EQ(ds.registro(0)[3], Valor{std::string("Novo")});  // a gravação percorre nesta ordem

    ds.defineFiltro("TIPO = 'A'");
    EXPECT_EQ(coluna(ds, "NOME"), "Ação|IPTU|Dedução");
    ds.defineIndice("");
    EXPECT_EQ(coluna(ds, "NOME"), "IPTU|Ação|Dedução");
}

TEST(DatasetIndice, LocalizaPelaChave) {
    Dataset ds = codigos();
    for (bool comIndice : {false, true}) {
        ds.defineIndice(comIndice ? "CODRE" : "");
        ASSERT_TRUE(ds.localiza("CODRE", "1112")) << comIndice;
        EXPECT_EQ(ds.texto("NOME"), "Impostos");  // o primeiro dos dois 1112
        ASSERT_TRUE(ds.localiza("codre", "1113"));
        EXPECT_EQ(ds.texto("NOME"), "Taxas");
        ASSERT_TRUE(ds.localiza("NOME", "Dedução"));
        EXPECT_EQ(ds.texto("CODRE"), "9511");
        int antes = ds.atual();
        EXPECT_FALSE(ds.localiza("CODRE", "999"));
        EXPECT_EQ(ds.atual(), antes);  // sem achar, não sai do lugar
    }
}

// Deleting makes the next record in the filtered view current. An edit that takes a record out of
// the filter removes it from the view. Without the filter, 5 of the 6 remain.
TEST(DatasetIndice, ExcluiEEditaMantendoAVisao) {
    Dataset ds = codigos();
    ds.defineFiltro("TIPO = 'A'");
    ASSERT_TRUE(ds.localiza("NOME", "Ação"));
    ds.exclui();
    EXPECT_EQ(ds.texto("NOME"), "Dedução");  // o seguinte fica corrente
    EXPECT_EQ(coluna(ds, "NOME"), "IPTU|Dedução");
    ds.primeiro();
    ds.edit();
    ds.define("TIPO", "S");  // sai do filtro
    ds.post();
    EXPECT_EQ(coluna(ds, "NOME"), "Dedução");
    ds.defineFiltro("");
    EXPECT_EQ(ds.quantidade(), 5);
}

}  // namespace
}  // namespace tceal

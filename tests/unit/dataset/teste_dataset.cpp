// Conjunto de dados em memória: campos, edição e limites.
#include <gtest/gtest.h>

#include "dataset/dataset.h"
#include "erros.h"

namespace tceal {
namespace {

Dataset leiaute() {
    Dataset ds("Orgao");
    ds.adicionaTexto("CodOrgao", 2);
    ds.adicionaTexto("Nome");  // sem tamanho: 20
    ds.adicionaInteiro("Bimestre");
    return ds;
}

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
    ds.append();
    ds.define("CodOrgao", "99");
    ds.cancel();
    ASSERT_EQ(ds.quantidade(), 3);
    std::string visto;
    for (ds.primeiro(); !ds.fim(); ds.proximo()) visto += ds.texto("CodOrgao");
    EXPECT_EQ(visto, "010203");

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

// Registro de alterações gravado num banco real: INSERT, UPDATE e DELETE numa transação,
// recusas contadas e mantidas no registro.
#include <gtest/gtest.h>

#include "../dados/banco_temporario.h"
#include "data/consulta.h"
#include "dataset/aplica_alteracoes.h"

namespace tceal {
namespace {

using teste::BancoTemporario;

// Schema for each temporary database: one table keyed on (GRUPO, ANO) with three 2017 rows, so
// every test starts from the groups 001, 002 and 003.
const std::vector<std::string> esquema = {
    "CREATE TABLE VIDEZ_GRUPO (GRUPO VARCHAR(3) NOT NULL, ANO INTEGER NOT NULL, "
    "DESCRICAO VARCHAR(100), PRIMARY KEY (GRUPO, ANO))",
    "INSERT INTO VIDEZ_GRUPO VALUES ('001', 2017, 'Recursos Ordinários')",
    "INSERT INTO VIDEZ_GRUPO VALUES ('002', 2017, 'Educação')",
    "INSERT INTO VIDEZ_GRUPO VALUES ('003', 2017, 'Saúde')",
};

// Como a janela de manutenção: a tabela carregada num conjunto com registro de alterações.
Dataset grupos(ConexaoFirebird& conexao) {
    Dataset ds("CdsGrupo");
    ds.adicionaTexto("GRUPO", 3);
    ds.adicionaInteiro("ANO");
    ds.adicionaTexto("DESCRICAO", 100);
    // Rows come back ordered by GRUPO, so the dataset is appended in the order 001, 002, 003, and
    // the tests below rely on that order.
    Consulta q(conexao, "SELECT GRUPO, ANO, DESCRICAO FROM VIDEZ_GRUPO ORDER BY GRUPO");
    q.abre();
    while (q.proximo()) {
        ds.append();
        ds.define("GRUPO", q.texto("GRUPO"));
        ds.defineInteiro("ANO", q.inteiro("ANO"));
        ds.define("DESCRICAO", q.texto("DESCRICAO"));
    }
    // The loaded rows are posted before registraAlteracoes(true). That keeps them out of the
    // change log, so the first test counts exactly its own four changes.
    ds.post();
    // Sets the target table and its key columns (GRUPO, ANO), which the applied statements use to
    // find each row.
    ds.defineTabela("VIDEZ_GRUPO", {"GRUPO", "ANO"});
    ds.registraAlteracoes(true);
    return ds;
}

// Reads the table back as "GRUPO=DESCRICAO;" pairs in GRUPO order, giving one string to compare. A
// NULL description reads as empty, as in "005=;".
std::string tabela(ConexaoFirebird& conexao) {
    std::string r;
    Consulta q(conexao, "SELECT GRUPO, DESCRICAO FROM VIDEZ_GRUPO ORDER BY GRUPO");
    q.abre();
    while (q.proximo()) r += q.texto(0) + "=" + q.texto(1) + ";";
    return r;
}

class AplicaAlteracoesTeste : public testing::Test {
protected:
    // A fresh temporary database for each test. conexao is declared after banco so that it is
    // built from banco's parameters once banco exists.
    BancoTemporario banco{esquema};
    ConexaoFirebird conexao{banco.parametros()};
};

// Two updates, one insert and one delete are logged, for a count of 4. All of them are applied in
// a single transaction.
TEST_F(AplicaAlteracoesTeste, DuasAlteracoesUmaInclusaoEUmaExclusaoNumaTransacao) {
    Dataset ds = grupos(conexao);
    ds.localiza("GRUPO", "001");
    ds.edit();
    ds.define("DESCRICAO", "Recursos Livres");
    ds.post();
    ds.localiza("GRUPO", "002");
    ds.edit();
    ds.define("GRUPO", "020");  // muda a própria chave: o WHERE usa o valor antigo
    ds.define("DESCRICAO", "Educação Básica");
    ds.post();
    ds.append();
    ds.define("GRUPO", "004");
    ds.defineInteiro("ANO", 2017);
    ds.define("DESCRICAO", "Assistência Social");
    ds.post();
    ds.localiza("GRUPO", "003");
    ds.exclui();
    ASSERT_EQ(ds.quantidadeAlteracoes(), 4);

    Transacao t(conexao);
    ResultadoGravacao r = AplicaAlteracoes(ds, t);
    EXPECT_EQ(r.recusadas, 0);
    t.confirma();
    // The log is merged only after the commit, which leaves it empty (count 0). Merging before a
    // failed commit would lose the pending changes.
    ds.mesclaAlteracoes();

    // 002 is gone because the update's WHERE matched the old key and the row became 020, which
    // sorts after 004. 003 was deleted.
    EXPECT_EQ(tabela(conexao), "001=Recursos Livres;004=Assistência Social;020=Educação Básica;");
    EXPECT_EQ(ds.quantidadeAlteracoes(), 0);
}

// A valid edit of 003 plus an insert that repeats key (001, 2017). Only the insert is refused.
TEST_F(AplicaAlteracoesTeste, RecusaPorChaveDuplicadaNaoGravaNadaEFicaNoRegistro) {
    Dataset ds = grupos(conexao);
    ds.localiza("GRUPO", "003");
    ds.edit();
    ds.define("DESCRICAO", "Saúde Pública");
    ds.post();
    ds.append();
    ds.define("GRUPO", "001");  // já existe
    ds.defineInteiro("ANO", 2017);
    ds.post();

    {
        Transacao t(conexao);
        ResultadoGravacao r = AplicaAlteracoes(ds, t);
        ASSERT_EQ(r.recusadas, 1);
        ASSERT_EQ(r.recusas.size(), 1u);
        EXPECT_EQ(r.recusas[0].alteracao.tipo, TipoAlteracao::Inclusao);
        EXPECT_TRUE(r.recusas[0].erro.temCodigo(335544665)) << r.recusas[0].erro.what();
        // The rollback also discards the valid edit of 003, so the table is unchanged while the
        // log still holds both changes.
        t.desfaz();  // como a janela: uma recusa desfaz tudo
    }
    EXPECT_EQ(tabela(conexao), "001=Recursos Ordinários;002=Educação;003=Saúde;");
    EXPECT_EQ(ds.quantidadeAlteracoes(), 2);

    // Corrigida a chave, a mesma gravação passa.
    ds.vaiPara(3);  // o incluído, o último na ordem de inclusão
    // The inserted row never had DESCRICAO set, so it is null and reads back as "005=;".
    ASSERT_TRUE(ds.nulo("DESCRICAO"));
    ds.edit();
    ds.define("GRUPO", "005");
    ds.post();
    Transacao t(conexao);
    EXPECT_EQ(AplicaAlteracoes(ds, t).recusadas, 0);
    t.confirma();
    EXPECT_EQ(tabela(conexao), "001=Recursos Ordinários;002=Educação;003=Saúde Pública;005=;");
}

// desfazAlteracoes drops the edit, the delete and the insert. The index on GRUPO then fixes the
// iteration order for the comparison.
TEST_F(AplicaAlteracoesTeste, DesfazerVoltaAoQueVeioDoBanco) {
    Dataset ds = grupos(conexao);
    ds.localiza("GRUPO", "002");
    ds.edit();
    ds.define("DESCRICAO", "Outra");
    ds.post();
    ds.localiza("GRUPO", "001");
    ds.exclui();
    ds.append();
    ds.define("GRUPO", "009");
    ds.post();
    ds.desfazAlteracoes();
    ds.defineIndice("GRUPO");
    std::string visto;
    for (ds.primeiro(); !ds.fim(); ds.proximo()) visto += ds.texto("GRUPO") + "=" + ds.texto("DESCRICAO") + ";";
    EXPECT_EQ(visto, "001=Recursos Ordinários;002=Educação;003=Saúde;");
    EXPECT_EQ(ds.quantidadeAlteracoes(), 0);
}

}  // namespace
}  // namespace tceal

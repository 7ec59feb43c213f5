/*
 * Builds the demo installation in a folder: it prepares the installation for the year, recreates
 * two Firebird databases from their schema texts, and writes the LDO fiscal targets file next to
 * the accounting database. It then fills the accounting base through one connection and one
 * transaction and counts the rows of every user table. The event catalog is filled through a
 * separate connection and transaction. Forced writes are then switched back on for both databases,
 * and the elapsed time goes into the returned summary. Each step depends on the files made by the
 * steps before it, so the order in criaDemo must stay as it is.
 */
#include "cria_demo.h"

#include <chrono>

#include "data/conexao_firebird.h"
#include "data/consulta.h"
#include "data/transacao.h"
#include "dataset/pacote_dados.h"
#include "demo.h"
#include "esquema/esquema.h"
#include "esquema/instalacao.h"

namespace tceal::demo {

namespace {

// Only the database path is set; every other connection parameter keeps its default from
// ParametrosConexao.
ParametrosConexao parametros(const std::filesystem::path& caminho) {
    ParametrosConexao p;
    p.banco = caminho.string();
    return p;
}

// Todas as famílias numa transação só; o plano de contas por último.
void criaBaseContabil(ConexaoFirebird& conexao, int escala) {
    // All the families share this one transaction and nothing is committed until confirma at the
    // end, so the whole base is written as a unit.
    Transacao t(conexao);
    // The families share state through the context, such as the TCE ledger, the accounts it used,
    // the receipt account set and the asset acquisitions, so later families see what earlier ones
    // produced.
    Contexto c(t, escala);
    criaEntidades(c);
    criaClassificacao(c);
    criaVinculos(c);
    criaSaldosDeAbertura(c);
    criaOrcamentoDespesa(c);
    criaPlanejamento(c);
    criaAlteracoesOrcamentarias(c);
    criaTesouraria(c);
    criaCodigosReceita(c);
    criaFichasReceita(c);
    criaArrecadacao(c);
    criaFornecedores(c);
    criaExecucaoDespesa(c);
    criaTransferencias(c);
    criaPatrimonio(c);
    criaPublicacoes(c);
    // This must follow every family that posts to the ledger, because it builds the chart from the
    // accounts the ledger collected.
    criaPlanoDeContas(c);
    criaPendencias(c);
    t.confirma();
}

// Metas fiscais do anexo I da LDO (LDOMETAS.XML na pasta de dados do exercício): chave
// COD de 1 a 8 e o valor corrente VCRRA.
void gravaMetasFiscais(const std::filesystem::path& pastaDados) {
    // The dataset layout of COD, DESCRICAO and VCRRA must be defined before any row is appended.
    Dataset metas("CdsXml");
    metas.adicionaTexto("COD", 2);
    metas.adicionaTexto("DESCRICAO", 60);
    metas.adicionaCampo("VCRRA", TipoCampo::Real);
    const char* const linhas[][3] = {{"1", "RECEITA TOTAL", "48500000"},
                                     {"2", "RECEITAS PRIMÁRIAS", "47200000"},
                                     {"3", "DESPESA TOTAL", "48500000"},
                                     {"4", "DESPESAS PRIMÁRIAS", "46900000"},
                                     {"5", "RESULTADO PRIMÁRIO", "300000"},
                                     {"6", "RESULTADO NOMINAL", "-150000"},
                                     {"7", "DÍVIDA PÚBLICA CONSOLIDADA", "5200000"},
                                     {"8", "DÍVIDA CONSOLIDADA LÍQUIDA", "3100000,5"}};
    // Each row follows append, then the defines, then post; a define without a preceding append
    // would have no row to fill.
    for (const auto& l : linhas) {
        metas.append();
        metas.define("COD", l[0]);
        metas.define("DESCRICAO", l[1]);
        // VCRRA is a real field but is given as text, and the last row uses a decimal comma.
        metas.define("VCRRA", l[2]);
        metas.post();
    }
    // The file goes into the folder that holds the year's accounting database, which is the parent
    // of its path.
    GravaPacoteDados(metas, pastaDados / "LDOMETAS.XML");
}

std::map<std::string, std::int64_t> contaLinhas(ConexaoFirebird& conexao) {
    std::map<std::string, std::int64_t> linhas;
    std::vector<std::string> tabelas;
    {
        // This lists user tables only: a zero or null system flag excludes system relations, and a
        // null view BLR excludes views.
        Consulta q(conexao, "SELECT TRIM(RDB$RELATION_NAME) AS NOME FROM RDB$RELATIONS "
                            "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL");
        // The listing query ends with this block, before any count query is opened on the same
        // connection.
        q.abre();
        while (q.proximo()) tabelas.push_back(q.texto("NOME"));
    }
    for (const std::string& tabela : tabelas) {
        // Table names come back trimmed from the catalog and are placed unquoted into the count
        // query.
        Consulta q(conexao, "SELECT COUNT(*) AS N FROM " + tabela);
        q.abre();
        // COUNT(*) always returns exactly one row, so one proximo is enough.
        q.proximo();
        linhas[tabela] = q.inteiro("N");
    }
    return linhas;
}

}  // namespace

ResumoDemo criaDemo(const std::filesystem::path& pasta, int escala) {
    auto inicio = std::chrono::steady_clock::now();
    // The installation is prepared first, because both database paths below are derived from the
    // folder and the year.
    esquema::preparaInstalacao(pasta, Ano);
    std::filesystem::path kova = esquema::caminhoBaseContabil(pasta, Ano);
    std::filesystem::path eventos = esquema::caminhoCatalogoEventos(pasta);
    // Both databases are created from schema text here; the header states that existing databases
    // are recreated.
    esquema::criaComEsquema(kova.string(), esquema::textoKova());
    esquema::criaComEsquema(eventos.string(), esquema::textoEventos());
    // The targets file is written before the ledger is loaded and does not depend on it.
    gravaMetasFiscais(kova.parent_path());
    ResumoDemo resumo;
    {
        // The connection lives only in this block, so it is closed before the event database is
        // opened and before forced writes are changed.
        ConexaoFirebird conexao(parametros(kova));
        criaBaseContabil(conexao, escala);
        resumo.linhas = contaLinhas(conexao);
    }
    {
        ConexaoFirebird conexao(parametros(eventos));
        Transacao t(conexao);
        criaCatalogoEventos(t);
        t.confirma();
    }
    // A carga dispensa a escrita forçada; a instalação entregue volta a tê-la.
    esquema::escritaForcada(kova.string(), true);
    esquema::escritaForcada(eventos.string(), true);
    // The timing covers every step, from preparing the folder to switching forced writes back on.
    resumo.segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    return resumo;
}

}  // namespace tceal::demo

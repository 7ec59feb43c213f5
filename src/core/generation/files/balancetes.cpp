/*
 * Produces the two budget trial balances. For expenses, the rows of one query in g.CdsGeral are
 * copied column by column into the BalanceteDespesa layout; the updated appropriation and its
 * remaining balance are computed here from the credit and reduction columns. For revenue,
 * ConsultaBalanceteReceita builds SQL that gathers forecast, amendments and collections per
 * revenue code, carries them to the ten levels and attaches each code's earmarked resource, and
 * preencheReceita maps those columns to the layout. Each generation function creates the file,
 * fills the layout through g.percorre and calls Fecha_arq only when percorre succeeded.
 */
#include "generation/files/balancetes.h"

#include "generation/files/cabecalho.h"
#include "generation/files/niveis_receita.h"
#include "generation/formata_campo.h"
#include "generation/gerador.h"
#include "generation/leiaute.h"
#include "text/regional.h"

namespace tceal {

namespace {

// ---- despesa ----

Dataset leiauteDespesa() {
    return CriaLeiaute(
        "BalanceteDespesa",
        {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Inteiro("Bimestre"), Texto("Exercicio", 4),
         Texto("CodOrgao", 2), Texto("CodUndOrcamentaria", 4), Texto("CodFuncao", 2), Texto("CodSubFuncao", 3),
         Texto("CodPrograma", 4), Texto("CodProjAtividade", 4), Texto("CodContaDespesa", 17),
         Texto("CodContaContabil", 17), Texto("CodRecVinculado", 9), Texto("DotacaoInicial", 15),
         Texto("AtualizacaoMonetaria", 15), Texto("CreditoSupSuperavit", 17), Texto("CreditoSupExcessoArrecadacao", 15),
         Texto("CreditoSupOpCredito", 17), Texto("CreditoSupReducao", 17), Texto("CredEspSuperavit", 15),
         Texto("CredEspExcessoArrecadacao", 15), Texto("CredEspOpCredito", 15), Texto("CredEspReducao", 15),
         Texto("CreditoExtraordinario", 17), Texto("ReducaoDotacoes", 15), Texto("DotacaoAtualizada", 17),
         Texto("SupRecVinculado", 15), Texto("RedRecVinculado", 15), Texto("ValorEmpenhado", 15),
         Texto("ValorLiquidado", 15), Texto("ValorPago", 15), Texto("ValorLimitadoLRF", 15), Texto("ValorRecLRF", 15),
         Texto("ValorPrevLRF", 15), Texto("SaldoDotacao", 17), Texto("CronDesenvMensal1", 15),
         Texto("CronDesenvMensal2", 15)});
}

// Campos de valor tirados direto de uma coluna: campo do leiaute e coluna da consulta.
struct ValorDaColuna {
    const char* campo;
    const char* coluna;
};
// Twenty-two fields are copied as text straight from the query. The two computed fields,
// DotacaoAtualizada and SaldoDotacao, are not in this table. ValorLimitadoLRF, ValorRecLRF and
// ValorPrevLRF use the same name for field and column.
const ValorDaColuna kValoresDespesa[] = {
    {"DotacaoInicial", "dotacaoInicial"},
    {"AtualizacaoMonetaria", "atualizacaoMonetaria"},
    {"CreditoSupSuperavit", "cSuplSupeFinanceiro"},
    {"CreditoSupExcessoArrecadacao", "cSuplExcArrecadacao"},
    {"CreditoSupOpCredito", "cSuplOpeCredito"},
    {"CreditoSupReducao", "cSuplRedDotacao"},
    {"CredEspSuperavit", "cEspSupeFinanceiro"},
    {"CredEspExcessoArrecadacao", "cEspExcArrecadacao"},
    {"CredEspOpCredito", "cEspOpeCredito"},
    {"CredEspReducao", "cEspRedDotacao"},
    {"CreditoExtraordinario", "cExtraordinario"},
    {"ReducaoDotacoes", "redDotOrcamentaria"},
    {"SupRecVinculado", "suplRecVinculado"},
    {"RedRecVinculado", "redRecVinculado"},
    {"ValorEmpenhado", "valorEmpenhado"},
    {"ValorLiquidado", "valorLiquidado"},
    {"ValorPago", "valorPago"},
    {"ValorLimitadoLRF", "ValorLimitadoLRF"},
    {"ValorRecLRF", "ValorRecLRF"},
    {"ValorPrevLRF", "ValorPrevLRF"},
    {"CronDesenvMensal1", "cronoDesenMensal1"},
    {"CronDesenvMensal2", "cronoDesenMensal2"},
};

// Créditos que aumentam a dotação: suplementares, especiais e extraordinários.
const char* const kCreditos[] = {"cSuplSupeFinanceiro", "cSuplExcArrecadacao", "cSuplOpeCredito",
                                 "cSuplRedDotacao",     "cEspSupeFinanceiro",  "cEspExcArrecadacao",
                                 "cEspOpeCredito",      "cEspRedDotacao",      "cExtraordinario"};

// Reads a column as a number in the regional format. Only the sums use it; the copied fields stay
// as text.
double real(const Dataset& q, const char* coluna) { return regional::leReal(q.texto(coluna)); }

void preencheDespesa(Gerador& g, Dataset& r) {
    const Dataset& q = g.CdsGeral;
    // The common header fields are filled by PreencheCabecalho from the row's codundgestora and
    // empresa.
    PreencheCabecalho(g, r, q.texto("codundgestora"), q.texto("empresa"));
    r.define("CodOrgao", FormataCampo("S", q.texto("CodOrgao"), 2));
    r.define("CodUndOrcamentaria", FormataCampo("S", q.texto("CodUndOrcamentaria"), 4));
    r.define("CodFuncao", FormataCampo("S", q.texto("CodFuncao"), 2));
    r.define("CodSubFuncao", FormataCampo("S", q.texto("CodSubFuncao"), 3));
    r.define("CodPrograma", FormataCampo("S", q.texto("CodPrograma"), 4));
    r.define("CodProjAtividade", FormataCampo("S", q.texto("CodProjAtividade"), 4));
    r.define("CodContaDespesa", FormataCampo("S", q.texto("CodRubrica"), 16));
    // Every expense row carries the same fixed accounting account.
    r.define("CodContaContabil", FormataCampo("S", "62292020100000000", 17));
    r.define("CodRecVinculado", FormataCampo("S", q.texto("CodRecVinculado"), 9));
    for (const ValorDaColuna& v : kValoresDespesa) r.define(v.campo, FormataCampo("V", q.texto(v.coluna), 2));
    const double atualizada = DotacaoAtualizada(q);
    r.define("DotacaoAtualizada", FormataCampo("V", regional::textoReal(atualizada), 2));
    // Example: an initial appropriation of 1000, credits totalling 200 and reductions of 50 give
    // 1150. With 400 committed, SaldoDotacao is 750.
    const double saldo = atualizada - real(q, "valorEmpenhado");
    r.define("SaldoDotacao", FormataCampo("V", regional::textoReal(saldo), 2));
}

// ---- receita ----

}  // namespace

std::string ConsultaBalanceteReceita(const Gerador& g) {
    const std::string& e = g.Entidade;
    const std::string fim = "'" + g.dtfim + "'";
    // fim is quoted for the SQL date comparisons. m1 and m2 are the two characters from index 3 of
    // dtini and dtfim, and are compared below with EXTRACT(MONTH ...). Only entries in those two
    // months count toward BIMESTRE.
    const std::string m1 = g.dtini.substr(3, 2), m2 = g.dtfim.substr(3, 2);
    // Each branch of the UNION ALL fills only its own measure and puts typed NULLs in the others,
    // so all branches share one column list.
    const std::string nulo = "CAST(NULL AS NUMERIC(15,2))";
    const std::string pelaFicha = " INNER JOIN RECDIS ON RECDIS.FICHA = ";
    MovimentoReceita m;
    // There are three branches. The first takes the forecast per code from RECORC. The second
    // takes amendments from RECALP posted up to the end date. The third takes collections from
    // RECEIT, counted in BIMESTRE when in the period's months and in ACUMULADO when up to the end
    // date. Amendments and collections reach their code through RECDIS by FICHA and are filtered
    // on RECDIS.EMPRESA. Every branch carries ORIGEM from RECTAB.
    m.linhas = "SELECT RECORC.CODRE, RECTAB.CODRE_ORIGEM AS ORIGEM, RECORC.TOTOR AS PREVISAO, " + nulo +
               " AS ALTERACAO, " + nulo + " AS BIMESTRE, " + nulo + " AS ACUMULADO FROM RECORC INNER JOIN RECTAB "
               "ON RECTAB.CODRE = RECORC.CODRE WHERE " + codigoSomavel("RECORC.CODRE") + " AND (RECORC.EMPRESA = " +
               e + ") UNION ALL SELECT RECDIS.CODRE, RECTAB.CODRE_ORIGEM, " + nulo + ", RECALP.VALOR, " + nulo +
               ", " + nulo + " FROM RECALP" + pelaFicha + "RECALP.FICHA INNER JOIN RECTAB ON RECTAB.CODRE = "
               "RECDIS.CODRE WHERE " + codigoSomavel("RECDIS.CODRE") + " AND (RECDIS.EMPRESA = " + e +
               ") AND (RECALP.DTLAN <= " + fim + ") UNION ALL SELECT RECDIS.CODRE, RECTAB.CODRE_ORIGEM, " + nulo +
               ", " + nulo + ", CASE WHEN EXTRACT(MONTH FROM RECEIT.DTLAN) IN (" + m1 + "," + m2 +
               ") THEN RECEIT.VAREC END, CASE WHEN RECEIT.DTLAN <= " + fim + " THEN RECEIT.VAREC END FROM RECEIT" +
               pelaFicha + "RECEIT.FICHA INNER JOIN RECTAB ON RECTAB.CODRE = RECDIS.CODRE WHERE " +
               codigoSomavel("RECDIS.CODRE") + " AND (RECDIS.EMPRESA = " + e + ")";
    // These are the four measure columns handed to valoresPorNivel together with the row query, in
    // the same order as the UNION ALL columns.
    m.somas = {"PREVISAO", "ALTERACAO", "BIMESTRE", "ACUMULADO"};
    // A ordem é a do DISTINCT das consultas de um nível: todas as colunas, em ordem. O vínculo
    // é a consulta de um registro só de cada código, como nelas, entre as fichas da entidade
    // escolhida: o de uma ficha de outra entidade não está no RecursoVinculado.xml desta.
    return valoresPorNivel(m) + " SELECT DISTINCT G.NIVEL AS NIVEL_CONSULTA, " +
           colunasCodigoReceita(g, nivelDaTabela()) +
           ", COALESCE((SELECT FIRST 1 V.VINCULO_TCE FROM RECDIS R LEFT JOIN VINCODIGO V ON V.VINGRUPO = "
           "R.VINGRUPO AND V.VINCODIGO = R.VINCODIGO INNER JOIN RECTAB T ON T.CODRE = R.CODRE WHERE "
           "T.CODRE_ORIGEM = " + codigoContaReceita(nivelDaTabela()) +
           " AND (R.EMPRESA = " + e + ") AND (R.CODRE NOT LIKE '9999%') AND (R.CODRE NOT LIKE '95%')), "
           "'001000000') AS VINCULO, " +
           colunaDoCodigoEfetivo("NOMRE") + ", " + colunaDoCodigoEfetivo("NIVEL") + ", " +
           colunaDoCodigoEfetivo("TIPO") + ", CAST(G.PREVISAO AS NUMERIC(14,2)) AS ORC_INCIAL, "
           "CAST(G.PREVISAO + G.ALTERACAO AS NUMERIC(14,2)) AS ORC_ATUAL, CAST(G.BIMESTRE AS NUMERIC(14,2)) AS "
           "BIMESTRE, CAST(G.ACUMULADO AS NUMERIC(14,2)) AS BIM_ACUMULADO" + kValoresComCodigo +
           " ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17";
}

namespace {

void preencheReceita(Gerador& g, Dataset& r) {
    const Dataset& q = g.CdsGeral;
    // The header fields come from the upper-case CODUNDGESTORA and EMPRESA columns of this query.
    PreencheCabecalho(g, r, q.texto("CODUNDGESTORA"), q.texto("EMPRESA"));
    r.define("CodOrgao", FormataCampo("S", q.texto("CODORGAO"), 2));
    r.define("CodUndOrcamentaria", FormataCampo("S", q.texto("CODUNDORCAMENTARIA"), 4));
    r.define("CodContaReceita", FormataCampo("I", q.texto("CODCONTARECEITA"), 16));
    r.define("CodContaContabil", FormataCampo("I", q.texto("BALCO_TCE"), 17));
    // ORC_INCIAL is the forecast alone and ORC_ATUAL already includes the amendments.
    // BIM_ACUMULADO, the revenue up to the end date, fills ReceitaRealizada, while the revenue of
    // the period's months fills MetaArrecadacaoBimestral.
    r.define("PrevInicialReceita", FormataCampo("V", q.texto("ORC_INCIAL"), 2));
    r.define("PrevAtualizadaReceita", FormataCampo("V", q.texto("ORC_ATUAL"), 2));
    r.define("ReceitaRealizada", FormataCampo("V", q.texto("BIM_ACUMULADO"), 2));
    r.define("MetaArrecadacaoBimestral", FormataCampo("V", q.texto("BIMESTRE"), 2));
    r.define("TipoNivelConta", FormataCampo("S", q.texto("TIPO"), 1));
    r.define("NumNivelConta", FormataCampo("I", q.texto("NIVEL"), 2));
    // Only rows of type 'A' take the earmarked resource from VINCULO; every other row gets nine
    // zeros.
    r.define("CodRecVinculado", q.texto("TIPO") == "A" ? FormataCampo("S", q.texto("VINCULO"), 9) : "000000000");
    r.define("Descricao", FormataCampo("S", q.texto("NOMRE"), 255));
    r.define("CaracPeculiar", FormataCampo("S", q.texto("CARACTERISTICA"), 3));
}

}  // namespace

double DotacaoAtualizada(const Dataset& q) {
    double creditos = 0;
    // The nine kCreditos columns are added to the initial appropriation and redDotOrcamentaria is
    // subtracted. AtualizacaoMonetaria and the earmarked supplements and reductions take no part
    // in this sum.
    for (const char* c : kCreditos) creditos += real(q, c);
    return real(q, "dotacaoInicial") + creditos - real(q, "redDotOrcamentaria");
}

ConsultasEnviadas ConsultasBalanceteDespesa(const Gerador& g) {
    // Wrapped with DaEntidadeNaConsulta exactly as BalanceteDespesa does, so the listed text
    // matches the one executed.
    return {DaEntidadeNaConsulta(g, ConsultaBalanceteDespesa(g))};
}

// The default generation uses the standard query; the overload accepts any query with the same
// columns.
void BalanceteDespesa(Gerador& g) { BalanceteDespesa(g, ConsultaBalanceteDespesa(g)); }

void BalanceteDespesa(Gerador& g, const std::string& consulta) {
    if (!g.CRIAR_ARQ(g.Tipo_Arq, "BalanceteDespesa.xml")) return;
    Dataset ds = leiauteDespesa();
    // The rows of this query are the ones preencheDespesa reads from g.CdsGeral.
    g.SQL(DaEntidadeNaConsulta(g, consulta));
    // A false from percorre returns before Fecha_arq.
    if (!g.percorre(ds, [&](Dataset& r) { preencheDespesa(g, r); })) return;
    g.Fecha_arq(g.Tipo_Arq, "BalanceteDespesa.xml", ds.quantidade(), ds);
}

Dataset LeiauteBalanceteReceita() {
    return CriaLeiaute(
        "BalanceteReceita",
        {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Inteiro("Bimestre"), Texto("Exercicio", 4),
         Texto("CodOrgao", 2), Texto("CodUndOrcamentaria", 4), Texto("CodContaReceita", 17),
         Texto("CodContaContabil", 17), Texto("PrevInicialReceita", 17), Texto("PrevAtualizadaReceita", 17),
         Texto("ReceitaRealizada", 17), Texto("MetaArrecadacaoBimestral", 15), Texto("TipoNivelConta", 1),
         Inteiro("NumNivelConta"), Texto("CodRecVinculado", 9), Texto("Descricao", 255), Texto("CaracPeculiar", 3)});
}

ConsultasEnviadas ConsultasBalanceteReceita(const Gerador& g) {
    return {DaEntidadeNaConsulta(g, ConsultaBalanceteReceita(g))};
}

void BalanceteReceita(Gerador& g) {
    BalanceteReceita(g, [](const Gerador& g) { return std::vector{ConsultaBalanceteReceita(g)}; });
}

void BalanceteReceita(Gerador& g, const std::function<std::vector<std::string>(const Gerador&)>& consultas) {
    if (!g.CRIAR_ARQ(g.Tipo_Arq, "BalanceteReceita.xml")) return;
    Dataset ds = LeiauteBalanceteReceita();
    // The output dataset is indexed on CodContaReceita.
    ds.defineIndice("CodContaReceita");
    // Set before consultas(g) is invoked, so any query built from g already sees órgão 99 and unit
    // 9999.
    g.OrgaoReceita = "99";
    g.UnidadeReceita = "9999";
    // The rows of every query are appended to the same ds. The default passes a single query;
    // other callers may pass several.
    for (const std::string& consulta : consultas(g)) {
        g.SQL(DaEntidadeNaConsulta(g, consulta));
        // Any failing pass stops the generation without Fecha_arq, even if earlier queries went
        // through.
        if (!g.percorre(ds, [&](Dataset& r) { preencheReceita(g, r); })) return;
    }
    g.Fecha_arq(g.Tipo_Arq, "BalanceteReceita.xml", ds.quantidade(), ds);
}

// Gives outside code the expense layout that is otherwise kept in the anonymous namespace.
Dataset LeiauteBalanceteDespesa() { return leiauteDespesa(); }

}  // namespace tceal

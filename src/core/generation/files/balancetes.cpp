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

// Linhas de y (a ficha somada) com a mesma classificação e o mesmo vínculo do TCE do grupo.
const char* const kMesmaClassificacao =
    " and y.empresa = a.empresa and y.poder = a.poder and y.orgao = a.orgao and y.unidade = a.unidade"
    " and y.funcao = a.funcao and y.subfuncao = a.subfuncao and y.programa = a.programa"
    " and y.projativ = a.projativ and y.categoria = a.categoria and y.grupo = a.grupo"
    " and y.modalidade = a.modalidade and y.elemento = a.elemento and y.desdobro = a.desdobro"
    " and coalesce(v.vinculo_tce, '001000000') =  coalesce(c.vinculo_tce, '001000000')";

// Soma das movimentações das fichas do grupo até o fim do período, com as condições dadas.
std::string somaMovimento(const std::string& fim, const std::string& condicoes) {
    return "(select coalesce(sum(z.valor), 0) from desald z inner join desdis y on y.ficha = z.ficha "
           "inner join vincodigo v on v.vingrupo = y.vingrupo and v.vincodigo = y.vincodigo where (z.dtlan <= '" +
           fim + "')" + condicoes + kMesmaClassificacao + ")";
}

// Empenhos, liquidações e pagamentos do exercício até o fim do período, pelo vínculo do empenho.
std::string somaExecucao(const std::string& fim, const char* soma, const char* de, const char* data) {
    const std::string d = data;
    return std::string("(select coalesce(sum(") + soma + "), 0) from " + de +
           "inner join desdis y on y.ficha = z.ficha inner join vincodigo v on v.vingrupo = z.vingrupo and "
           "v.vincodigo = z.vincodigo where (" + d + " <= '" + fim + "') and (extract(year from " + d +
           ") = (select cadcli.mexer from cadcli)) and (z.tpem not in ('RD')) and not exists (select x.pkemp "
           "from despes x where x.pkemp = z.pkempa and x.tpem = 'RD')" + kMesmaClassificacao + ")";
}

const char* const kNaoEx = " and ((y.credito is null) or (y.credito <> 'EX'))";

}  // namespace

std::string ConsultaBalanceteDespesa(const Gerador& g) {
    const std::string& f = g.dtfim;
    auto mov = [&](const std::string& c, const char* nome) { return somaMovimento(f, c) + " as " + nome + ", "; };
    const std::string reducoes = " and (z.ie = 1) and (z.valor < 0)";
    const std::string vinculado = " and (coalesce(v.vinculo_tce, '001000000') not like '0010%')";
    const std::string duodecimo = "cast(sum(a.dotac) as numeric(14,2)) / 12";
    return "select a.empresa, b.cgc as codundgestora, (select cadcli.mexer from cadcli) as exercicio, "
           "a.poder as codorgao, a.orgao||a.unidade as codundorcamentaria, a.funcao as codfuncao, "
           "a.subfuncao as codsubfuncao, a.programa as codprograma, a.projativ as codprojatividade, "
           "a.categoria||a.grupo||a.modalidade||a.elemento||a.desdobro||'000000000' as codrubrica, "
           "coalesce(c.vinculo_tce, '001000000') as codrecvinculado, sum(a.dotac) as dotacaoInicial, "
           "cast(0 as numeric(14,2)) as atualizacaoMonetaria, " +
           mov(" and (y.dotac <> 0) and (z.ie in (3, 5)) and (z.valor <> 0)", "cSuplSupeFinanceiro") +
           mov(" and (y.dotac <> 0) and (z.ie = 2) and (z.valor <> 0)", "cSuplExcArrecadacao") +
           mov(" and (y.dotac <> 0) and (z.ie = 4) and (z.valor <> 0)", "cSuplOpeCredito") +
           mov(" and (y.dotac <> 0) and (z.ie = 1) and (z.valor > 0)" + std::string(kNaoEx), "cSuplRedDotacao") +
           mov(" and (y.dotac = 0) and (z.ie in (3, 5)) and (z.valor <> 0)" + std::string(kNaoEx), "cEspSupeFinanceiro") +
           mov(" and (y.dotac = 0) and (z.ie = 2) and (z.valor <> 0)" + std::string(kNaoEx), "cEspExcArrecadacao") +
           mov(" and (y.dotac = 0) and (z.ie = 4) and (z.valor <> 0)" + std::string(kNaoEx), "cEspOpeCredito") +
           mov(" and (y.dotac = 0) and (z.ie = 1) and (z.valor > 0)" + std::string(kNaoEx), "cEspRedDotacao") +
           mov(" and (y.dotac = 0) and (y.credito = 'EX') and (z.valor <> 0)", "cExtraordinario") +
           somaMovimento(f, reducoes) + " * -1 as redDotOrcamentaria, " +
           "sum(a.dotac) + " + mov(reducoes, "AtualizacaoDotacao") +
           mov(" and (z.valor > 0)" + vinculado, "suplRecVinculado") +
           somaMovimento(f, " and (z.valor < 0)" + vinculado) + " * -1 as redRecVinculado, " +
           somaExecucao(f, "z.vadem", "despes z ", "z.datae") + " as valorEmpenhado, " +
           somaExecucao(f, "h.vadem", "viewliq h inner join despes z on z.pkemp = h.pkemp ", "h.datae") +
           " as valorLiquidado, " +
           somaExecucao(f, "h.valor", "rateio_pagamento h inner join despes z on z.pkemp = h.pkemp ", "h.dtlan") +
           " as valorPago, cast(0 as numeric(14,2)) as ValorLimitadoLRF, cast(0 as numeric(14,2)) as ValorRecLRF, "
           "cast(0 as numeric(14,2)) as ValorPrevLRF, " + duodecimo + " as cronoDesenMensal1, case when '" + g.Mes2 +
           "' = '12' then cast(sum(a.dotac) / 12 as numeric(14,2)) + (cast(sum(a.dotac) as numeric(14,2)) - 12 * "
           "cast(sum(a.dotac) / 12 as numeric(14,2))) else " + duodecimo + " end as cronoDesenMensal2 "
           "from desdis a inner join tabempresa b on b.empresa = a.empresa "
           "inner join vincodigo c on c.vingrupo = a.vingrupo and c.vincodigo = a.vincodigo "
           "where (a.extra = 'N') and ((a.dotac > 0) or ((a.dotac = 0) and exists (select z.ficha from desald z "
           "where z.ficha = a.ficha and z.dtlan <= '" + f + "'))) "
           "group by a.empresa, b.cgc, a.poder, a.orgao, a.unidade, a.funcao, a.subfuncao, a.programa, a.projativ, "
           "a.categoria, a.grupo, a.modalidade, a.elemento, a.desdobro, coalesce(c.vinculo_tce, '001000000')";
}

namespace {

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

double real(const Dataset& q, const char* coluna) { return regional::leReal(q.texto(coluna)); }

void preencheDespesa(Gerador& g, Dataset& r) {
    const Dataset& q = g.CdsGeral;
    PreencheCabecalho(g, r, q.texto("codundgestora"), q.texto("empresa"));
    r.define("CodOrgao", FormataCampo("S", q.texto("CodOrgao"), 2));
    r.define("CodUndOrcamentaria", FormataCampo("S", q.texto("CodUndOrcamentaria"), 4));
    r.define("CodFuncao", FormataCampo("S", q.texto("CodFuncao"), 2));
    r.define("CodSubFuncao", FormataCampo("S", q.texto("CodSubFuncao"), 3));
    r.define("CodPrograma", FormataCampo("S", q.texto("CodPrograma"), 4));
    r.define("CodProjAtividade", FormataCampo("S", q.texto("CodProjAtividade"), 4));
    r.define("CodContaDespesa", FormataCampo("S", q.texto("CodRubrica"), 16));
    r.define("CodContaContabil", FormataCampo("S", "62292020100000000", 17));
    r.define("CodRecVinculado", FormataCampo("S", q.texto("CodRecVinculado"), 9));
    for (const ValorDaColuna& v : kValoresDespesa) r.define(v.campo, FormataCampo("V", q.texto(v.coluna), 2));
    const double atualizada = DotacaoAtualizada(q);
    r.define("DotacaoAtualizada", FormataCampo("V", regional::textoReal(atualizada), 2));
    const double saldo = atualizada - real(q, "valorEmpenhado");
    r.define("SaldoDotacao", FormataCampo("V", regional::textoReal(saldo), 2));
}

// ---- receita ----

}  // namespace

std::string ConsultaBalanceteReceita(const Gerador& g, int nivel) {
    const std::string& e = g.Entidade;
    const std::string m1 = g.dtini.substr(3, 2), m2 = g.dtfim.substr(3, 2);
    const std::string ateFim = " AND (RECEIT.DTLAN <= '" + g.dtfim + "')";
    const std::string noBimestre = " AND (EXTRACT(MONTH FROM RECEIT.DTLAN) IN (" + m1 + "," + m2 + "))";
    const std::string previsao = somaPorPrefixo(kSomaPrevisao, nivel, e, "");
    const std::string alteracoes = somaPorPrefixo(kSomaAlteracoes, nivel, e, " AND (RECALP.DTLAN <= '" + g.dtfim + "')");
    return "SELECT DISTINCT " + colunasCodigoReceita(g, nivel) +
           ", COALESCE((SELECT FIRST 1 V.VINCULO_TCE FROM RECDIS R LEFT JOIN VINCODIGO V ON V.VINGRUPO = "
           "R.VINGRUPO AND V.VINCODIGO = R.VINCODIGO INNER JOIN RECTAB T ON T.CODRE = R.CODRE WHERE "
           "T.CODRE_ORIGEM = " + codigoContaReceita(nivel) +
           " AND (R.CODRE NOT LIKE '9999%') AND (R.CODRE NOT LIKE '95%')), '001000000') AS VINCULO, " +
           colunaDoCodigoEfetivo("NOMRE") + ", " + colunaDoCodigoEfetivo("NIVEL") + ", " +
           colunaDoCodigoEfetivo("TIPO") + ", CAST(" + previsao + " AS NUMERIC(14,2)) AS ORC_INCIAL, CAST((" +
           previsao + ") + (" + alteracoes + ") AS NUMERIC(14,2)) AS ORC_ATUAL, CAST(" +
           somaPorPrefixo(kSomaReceitas, nivel, e, noBimestre) + " AS NUMERIC(14,2)) AS BIMESTRE, CAST(" +
           somaPorPrefixo(kSomaReceitas, nivel, e, ateFim) + " AS NUMERIC(14,2)) AS BIM_ACUMULADO" +
           origemCodigosReceita(nivel);
}

namespace {

void preencheReceita(Gerador& g, Dataset& r) {
    const Dataset& q = g.CdsGeral;
    PreencheCabecalho(g, r, q.texto("CODUNDGESTORA"), q.texto("EMPRESA"));
    r.define("CodOrgao", FormataCampo("S", q.texto("CODORGAO"), 2));
    r.define("CodUndOrcamentaria", FormataCampo("S", q.texto("CODUNDORCAMENTARIA"), 4));
    r.define("CodContaReceita", FormataCampo("I", q.texto("CODCONTARECEITA"), 16));
    r.define("CodContaContabil", FormataCampo("I", q.texto("BALCO_TCE"), 17));
    r.define("PrevInicialReceita", FormataCampo("V", q.texto("ORC_INCIAL"), 2));
    r.define("PrevAtualizadaReceita", FormataCampo("V", q.texto("ORC_ATUAL"), 2));
    r.define("ReceitaRealizada", FormataCampo("V", q.texto("BIM_ACUMULADO"), 2));
    r.define("MetaArrecadacaoBimestral", FormataCampo("V", q.texto("BIMESTRE"), 2));
    r.define("TipoNivelConta", FormataCampo("S", q.texto("TIPO"), 1));
    r.define("NumNivelConta", FormataCampo("I", q.texto("NIVEL"), 2));
    r.define("CodRecVinculado", q.texto("TIPO") == "A" ? FormataCampo("S", q.texto("VINCULO"), 9) : "000000000");
    r.define("Descricao", FormataCampo("S", q.texto("NOMRE"), 255));
    r.define("CaracPeculiar", FormataCampo("S", q.texto("CARACTERISTICA"), 3));
}

}  // namespace

double DotacaoAtualizada(const Dataset& q) {
    double creditos = 0;
    for (const char* c : kCreditos) creditos += real(q, c);
    return real(q, "dotacaoInicial") + creditos - real(q, "redDotOrcamentaria");
}

void BalanceteDespesa(Gerador& g) {
    if (!g.CRIAR_ARQ(g.Tipo_Arq, "BalanceteDespesa.xml")) return;
    Dataset ds = leiauteDespesa();
    g.SQL(ConsultaBalanceteDespesa(g), true);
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

void BalanceteReceita(Gerador& g) {
    if (!g.CRIAR_ARQ(g.Tipo_Arq, "BalanceteReceita.xml")) return;
    Dataset ds = LeiauteBalanceteReceita();
    ds.defineIndice("CodContaReceita");
    g.OrgaoReceita = "99";
    g.UnidadeReceita = "9999";
    for (int nivel = 1; nivel <= 10; ++nivel) {
        g.SQL(ConsultaBalanceteReceita(g, nivel), true);
        if (!g.percorre(ds, [&](Dataset& r) { preencheReceita(g, r); })) return;
    }
    g.Fecha_arq(g.Tipo_Arq, "BalanceteReceita.xml", ds.quantidade(), ds);
}

Dataset LeiauteBalanceteDespesa() { return leiauteDespesa(); }

}  // namespace tceal

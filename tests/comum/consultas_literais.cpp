/*
 * Builds literal SQL text for the spending balance, the verification balance by level, the
 * accounting events, revenue by level and month, the revenue balance, the organ list and asset
 * movements. Each function joins fixed text with the period dates, entity, months and bimester
 * read from a Gerador, so those fields must be filled in before the call. Shared fragments
 * (kMesmaClassificacao, somaMovimento, somaExecucao, soma, subconsulta, somaPorPrefixo) become
 * correlated subqueries that refer back to the outer row through the alias a or A. ContasLiterais
 * hands the verification query to Gerador::SQL and reads its six balance columns back.
 */
#include "consultas_literais.h"

#include <vector>

#include "dataset/dataset.h"
#include "generation/files/niveis_receita.h"
#include "generation/gerador.h"
#include "text/regional.h"
#include "text/rotinas_texto.h"

namespace tceal::teste {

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
    // Correlated subquery: sums the desald values of every ficha y with the same classification
    // and TCE link as the outer row a, up to fim inclusive; coalesce turns an empty group into 0.
    // fim goes in quoted, exactly as given.
    return "(select coalesce(sum(z.valor), 0) from desald z inner join desdis y on y.ficha = z.ficha "
           "inner join vincodigo v on v.vingrupo = y.vingrupo and v.vincodigo = y.vincodigo where (z.dtlan <= '" +
           fim + "')" + condicoes + kMesmaClassificacao + ")";
}

// Empenhos, liquidações e pagamentos do exercício até o fim do período, pelo vínculo do empenho.
std::string somaExecucao(const std::string& fim, const char* soma, const char* de, const char* data) {
    // d is the date column, used both for the cut-off and for the year check.
    const std::string d = data;
    // Keeps only rows whose date year equals cadcli.mexer, drops tpem 'RD' and rows whose pkempa
    // points to an 'RD' empenho; the link comes from z's vingrupo/vincodigo. de is glued directly
    // to "inner join", so it must end with a space.
    return std::string("(select coalesce(sum(") + soma + "), 0) from " + de +
           "inner join desdis y on y.ficha = z.ficha inner join vincodigo v on v.vingrupo = z.vingrupo and "
           "v.vincodigo = z.vincodigo where (" + d + " <= '" + fim + "') and (extract(year from " + d +
           ") = (select cadcli.mexer from cadcli)) and (z.tpem not in ('RD')) and not exists (select x.pkemp "
           "from despes x where x.pkemp = z.pkempa and x.tpem = 'RD')" + kMesmaClassificacao + ")";
}

// Extra filter: the ficha's credito is null or anything other than 'EX'.
const char* const kNaoEx = " and ((y.credito is null) or (y.credito <> 'EX'))";

}  // namespace

std::string ConsultaLiteralBalanceteDespesa(const Gerador& g) {
    // The period end g.dtfim is the cut-off in every subquery.
    const std::string& f = g.dtfim;
    // Each call gives "(subquery) as nome, ", so the pieces chain inside the select list.
    auto mov = [&](const std::string& c, const char* nome) { return somaMovimento(f, c) + " as " + nome + ", "; };
    // reducoes picks ie = 1 movements with negative values; negated they give redDotOrcamentaria,
    // and added as they are to the dotation they give AtualizacaoDotacao.
    const std::string reducoes = " and (z.ie = 1) and (z.valor < 0)";
    // Keeps TCE links that do not start with '0010'; a null link counts as '001000000' and so is
    // left out.
    const std::string vinculado = " and (coalesce(v.vinculo_tce, '001000000') not like '0010%')";
    // One twelfth of the summed dotation, used as cronoDesenMensal1.
    const std::string duodecimo = "cast(sum(a.dotac) as numeric(14,2)) / 12";
    // Lists fichas with extra = 'N' and either a positive dotation or a zero dotation with some
    // movement up to f, grouped by full classification and link. When Mes2 is '12',
    // cronoDesenMensal2 adds the rounding remainder: a dotation of 100.00 gives 8.33 + (100.00 -
    // 99.96) = 8.37.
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

// ---- razão ----

// As contas do nível: o próprio código na coluna do nível, diferente do nível anterior.
std::string filtroNivel(int nivel) {
    // The level as text, for building column names N1 to N10.
    const std::string n = std::to_string(nivel);
    // Level 1 only needs BALCO equal to N1; deeper levels also need Nn to differ from the level
    // above, so nivel 3 gives " WHERE A.BALCO = A.N3 AND A.N3 <> A.N2 ".
    if (nivel == 1) return " WHERE A.BALCO = A.N1 ";
    return " WHERE A.BALCO = A.N" + n + " AND A.N" + n + " <> A.N" + std::to_string(nivel - 1) + " ";
}

// Soma de débitos ou créditos do razão das contas sob a conta do nível, com as condições
// dadas (cada uma já entre parênteses).
std::string soma(const char* coluna, const std::vector<std::string>& condicoes) {
    std::string sql = std::string("(SELECT COALESCE(SUM(Z.") + coluna +
                      "),0) FROM CONDIA_TCE Z INNER JOIN CONPLA_TCE Y ON Y.BALCO = Z.BALCO WHERE ";
    // Joins the conditions with " AND ", the first one without a prefix: {a, b} gives "WHERE a AND
    // b)".
    for (std::size_t i = 0; i < condicoes.size(); ++i) sql += (i ? " AND " : "") + condicoes[i];
    return sql + ")";
}

}  // namespace

std::string ConsultaLiteralBalanceteVerificacao(const Gerador& g, int nivel) {
    const std::string n = std::to_string(nivel);
    // Ties the summed accounts to the outer account's level column, so an account sums every razão
    // row beneath it.
    const std::string doNivel = "(Y.N" + n + " = A.N" + n + ")";
    const std::string entidade = "(Z.UG =  '" + g.Entidade + "')";
    const std::string antes = "(Z.DATAE < '" + g.dtini + "' )";
    const std::string periodo = "(Z.DATAE >=  '" + g.dtini + "'  and Z.DATAE <=  '" + g.dtfim + "' )";
    const std::string ateFim = "(Z.DATAE <=  '" + g.dtfim + "' )";
    // Opening balance: when Mes1 is '01', only rows with IE <= 1, with no date filter; in other
    // months, rows with IE <= 30 dated before dtini. The choice is made by SQL CASE at run time.
    auto anterior = [&](const char* coluna, const char* nome) {
        return "CASE  WHEN '" + g.Mes1 + "' = '01' THEN " + soma(coluna, {doNivel, "(Z.IE <= 1)", entidade}) +
               " ELSE " + soma(coluna, {doNivel, "(Z.IE <= 30)", antes, entidade}) + " END AS " + nome + ", ";
    };
    // Movement excludes opening entries (IE > 1) and anything above 30; called with the month
    // interval or with everything up to dtfim.
    auto movimento = [&](const char* coluna, const std::string& datas) {
        return soma(coluna, {datas, "(Z.IE > 1)", "(Z.IE <= 30)", doNivel, entidade});
    };
    return "SELECT A.BALCO AS CODCONTABALANCETE, A.TITCO AS DESCRICAO, A.TIPO AS TIPONIVELCONTA, A.D_C, "
           "'1' AS TIPOBALANCETE, " +
           anterior("DEBIT", "SaldoAntContaDevedora") + anterior("CREDI", "SaldoAntContaCredora") +
           movimento("DEBIT", periodo) + " AS MovContaDevedoraMes, " + movimento("CREDI", periodo) +
           " AS MovContaCredoraMes, " + movimento("DEBIT", ateFim) + " AS MovContaDevedoraAteMes, " +
           movimento("CREDI", ateFim) + " AS MovContaCredoraAteMes FROM CONPLA_TCE A" + filtroNivel(nivel);
}

// ---- eventos ----

std::string ConsultaLiteralRelEventosContabeis() {
    // Distinct unit, event and account rows with no date filter; the side is 'D' when DEBIT is
    // nonzero, else 'C', and a null EVENTO becomes 0.
    return "SELECT DISTINCT UG AS EMPRESA, (SELECT CGC FROM TABEMPRESA WHERE EMPRESA = UG) AS CODUNDGESTORA, "
           "(SELECT CADCLI.MEXER FROM CADCLI) AS EXERCICIO, UG, COALESCE(EVENTO,0) AS EVENTO, BALCO, "
           "CASE      WHEN DEBIT<>0 THEN 'D'      ELSE 'C'    END AS D_C FROM CONDIA_TCE";
}

std::string ConsultaLiteralEventosContabeis(const Gerador& g) {
    // Same D/C rule; VALOR takes DEBIT when nonzero, else CREDI; rows are limited to dtini..dtfim
    // inclusive.
    return "SELECT DISTINCT UG AS EMPRESA, (SELECT CGC FROM TABEMPRESA WHERE EMPRESA = UG) AS CODUNDGESTORA, "
           "(SELECT CADCLI.MEXER FROM CADCLI) AS EXERCICIO, UG, SEQUENCIA AS NUMEVENTO, COALESCE(EVENTO, 0) AS "
           "EVENTO, DISCRI, DATAE, CASE      WHEN DEBIT<>0 THEN 'D'      ELSE 'C'    END AS D_C, BALCO, CASE WHEN "
           "DEBIT <> 0 THEN DEBIT ELSE CREDI END AS VALOR FROM CONDIA_TCE WHERE (DATAE >= '" +
           g.dtini + "'  AND DATAE <= '" + g.dtfim + "' )";
}

namespace {

// ---- receita ----

// Tabela somada por prefixo de código: o que somar, de onde, a coluna do código (que não
// pode começar por "9999" nem "95") e a da entidade.
struct OrigemSoma {
    const char* soma;
    const char* de;
    const char* codigo;
    const char* empresa;
};
// Realized revenue: RECEIT values reach RECTAB through the ficha's RECDIS code and entity.
const OrigemSoma kSomaReceitas = {
    "RECEIT.VAREC",
    "RECEIT INNER JOIN RECDIS ON RECDIS.FICHA = RECEIT.FICHA INNER JOIN RECTAB ON RECTAB.CODRE = RECDIS.CODRE",
    "RECDIS.CODRE", "RECDIS.EMPRESA"};
// Budgeted revenue: RECORC carries the code and the entity itself.
const OrigemSoma kSomaPrevisao = {"RECORC.TOTOR", "RECORC INNER JOIN RECTAB ON RECTAB.CODRE = RECORC.CODRE",
                                  "RECORC.CODRE", "RECORC.EMPRESA"};
// Budget changes: RECALP reaches its code through the ficha, as RECEIT does.
const OrigemSoma kSomaAlteracoes = {
    "RECALP.VALOR",
    "RECALP INNER JOIN RECDIS ON RECDIS.FICHA = RECALP.FICHA INNER JOIN RECTAB ON RECTAB.CODRE = RECDIS.CODRE",
    "RECDIS.CODRE", "RECDIS.EMPRESA"};

std::string subconsulta(const OrigemSoma& o, const std::string& casamento, const std::string& entidade,
                        const std::string& condicao) {
    const std::string codigo = o.codigo;
    // casamento chooses how the code is matched; codes starting with 9999 or 95 are always left
    // out. The entity goes in unquoted, so it must already be valid SQL.
    return std::string("(SELECT COALESCE(SUM(") + o.soma + "), 0) FROM " + o.de + " WHERE " + casamento +
           " AND (" + codigo + " NOT LIKE '9999%') AND (" + codigo + " NOT LIKE '95%') AND (" + o.empresa +
           " = " + entidade + ")" + condicao + ")";
}

// Soma das linhas sob o prefixo do nível: com origem sintética (Z) pelo início do próprio
// código, senão pelo início do código de origem. "condicao" vem já com o seu " AND (...)".
std::string somaPorPrefixo(const OrigemSoma& o, int nivel, const std::string& entidade, const std::string& condicao) {
    // n is the prefix length that nivelReceita gives for the level.
    const int n = nivelReceita(nivel).prefixo;
    // proprio compares the row's own code with A.CODRE, and origem compares RECTAB.CODRE_ORIGEM
    // with kCodigoEfetivo, both through inicio with length n.
    const std::string proprio = inicio(o.codigo, n) + " = " + inicio("A.CODRE", n);
    const std::string origem = inicio("RECTAB.CODRE_ORIGEM", n) + " = " + inicio(kCodigoEfetivo, n);
    // Z.TIPO 'S' picks the own-code match; any other value, null included, falls to the ELSE
    // branch and the origin match.
    return "CASE WHEN Z.TIPO = 'S' THEN " + subconsulta(o, proprio, entidade, condicao) + " ELSE " +
           subconsulta(o, origem, entidade, condicao) + " END";
}

std::string origemCodigosReceita(int nivel) {
    // Appended straight after the select list, so this text carries the rest of the statement,
    // ending with the level filter.
    return kCodigosComOrigem + filtrosCodigosReceita() + " AND (A.NIVEL = " + std::to_string(nivel) + ")";
}

}  // namespace

std::string ConsultaLiteralReceita(const Gerador& g, int nivel, int mes) {
    // The month is padded to two digits, so 3 becomes "03".
    const std::string condicao =
        " AND (EXTRACT(MONTH FROM RECEIT.DTLAN) = " + ZerosEsquerda(std::to_string(mes), 2) + ")";
    return "SELECT DISTINCT " + colunasCodigoReceita(g, nivelSql(nivel)) + ", " + colunaDoCodigoEfetivo("TIPO") +
           ", CAST(" + somaPorPrefixo(kSomaReceitas, nivel, g.Entidade, condicao) + " AS NUMERIC(14,2)) AS VALOR" +
           origemCodigosReceita(nivel);
}

std::vector<ConsultaMesNivel> ConsultasLiteraisReceita(const Gerador& g) {
    std::vector<ConsultaMesNivel> c;
    // Months run from 1 to twice the bimester, each with levels 1 to 10: Bim "2" gives months 1 to
    // 4 and 40 queries.
    for (int mes = 1; mes <= 2 * regional::leInteiro(g.Bim); ++mes)
        for (int nivel = 1; nivel <= 10; ++nivel) c.push_back({ConsultaLiteralReceita(g, nivel, mes), mes, nivel});
    return c;
}

std::string ConsultaLiteralBalanceteReceita(const Gerador& g, int nivel, bool vinculoDeQualquerEntidade) {
    const std::string& e = g.Entidade;
    // Characters 3-4 of a dd/mm/yyyy date are the month, so "01/03/2017" gives "03"; substr throws
    // std::out_of_range when a date is shorter than 3 characters.
    const std::string m1 = g.dtini.substr(3, 2), m2 = g.dtfim.substr(3, 2);
    const std::string ateFim = " AND (RECEIT.DTLAN <= '" + g.dtfim + "')";
    // Only the months m1 and m2 are matched, with no date cut-off.
    const std::string noBimestre = " AND (EXTRACT(MONTH FROM RECEIT.DTLAN) IN (" + m1 + "," + m2 + "))";
    const std::string previsao = somaPorPrefixo(kSomaPrevisao, nivel, e, "");
    // Budget changes are summed up to dtfim; ORC_ATUAL is previsao plus alteracoes.
    const std::string alteracoes = somaPorPrefixo(kSomaAlteracoes, nivel, e, " AND (RECALP.DTLAN <= '" + g.dtfim + "')");
    // VINCULO is the link of the first ficha whose code has this row's code as origin, limited to
    // the entity unless vinculoDeQualquerEntidade is set, and '001000000' when none is found.
    return "SELECT DISTINCT " + colunasCodigoReceita(g, nivelSql(nivel)) +
           ", COALESCE((SELECT FIRST 1 V.VINCULO_TCE FROM RECDIS R LEFT JOIN VINCODIGO V ON V.VINGRUPO = "
           "R.VINGRUPO AND V.VINCODIGO = R.VINCODIGO INNER JOIN RECTAB T ON T.CODRE = R.CODRE WHERE "
           "T.CODRE_ORIGEM = " + codigoContaReceita(nivelSql(nivel)) +
           (vinculoDeQualquerEntidade ? "" : " AND (R.EMPRESA = " + e + ")") +
           " AND (R.CODRE NOT LIKE '9999%') AND (R.CODRE NOT LIKE '95%')), '001000000') AS VINCULO, " +
           colunaDoCodigoEfetivo("NOMRE") + ", " + colunaDoCodigoEfetivo("NIVEL") + ", " +
           colunaDoCodigoEfetivo("TIPO") + ", CAST(" + previsao + " AS NUMERIC(14,2)) AS ORC_INCIAL, CAST((" +
           previsao + ") + (" + alteracoes + ") AS NUMERIC(14,2)) AS ORC_ATUAL, CAST(" +
           somaPorPrefixo(kSomaReceitas, nivel, e, noBimestre) + " AS NUMERIC(14,2)) AS BIMESTRE, CAST(" +
           somaPorPrefixo(kSomaReceitas, nivel, e, ateFim) + " AS NUMERIC(14,2)) AS BIM_ACUMULADO" +
           origemCodigosReceita(nivel);
}

std::vector<std::string> ConsultasLiteraisBalanceteReceita(const Gerador& g) {
    std::vector<std::string> c;
    // Ten queries, levels 1 to 10, with the link limited to the entity.
    for (int nivel = 1; nivel <= 10; ++nivel) c.push_back(ConsultaLiteralBalanceteReceita(g, nivel));
    return c;
}

std::vector<std::string> ConsultasOriginaisBalanceteReceita(const Gerador& g) {
    std::vector<std::string> c;
    // Same ten levels, but the link may come from a ficha of any entity.
    for (int nivel = 1; nivel <= 10; ++nivel) c.push_back(ConsultaLiteralBalanceteReceita(g, nivel, true));
    return c;
}

std::string ConsultaOriginalOrgaoBimestre() {
    // The UNION adds one row per cadcli row with fixed organ '99' and CLNT1 as its name; UNION
    // also drops duplicate rows.
    return "SELECT DISTINCT A.EMPRESA, B.CGC AS CODUNDGESTORA, (SELECT CADCLI.MEXER FROM CADCLI) AS EXERCICIO, "
           "A.PODER AS ORGAO, C.NOME FROM DESDIS A INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA "
           "INNER JOIN TABPODER C ON C.PODER = A.PODER WHERE A.EXTRA = 'N' "
           "UNION SELECT B.EMPRESA, B.CGC, B.MEXER, '99', B.CLNT1 FROM CADCLI B";
}

namespace {

// Selects movements of type A, B or R dated inside the period. The empenho R is the one linked
// with the lowest CODIGO_PTE, through a left join, so assets without one keep null empenho
// columns. When comUnidade is false, colunas must not use alias U.
std::string bensDoPeriodo(const Gerador& g, const std::string& colunas, bool comUnidade) {
    return "SELECT " + colunas +
           " FROM PT_MOVBEM M INNER JOIN PT_CADPAT P ON P.CODIGO_PAT = M.CODIGO_PAT_MOV "
           "INNER JOIN PT_CADPATS S ON S.CODIGO_SET = M.CODIGO_SET_MOV "
           "INNER JOIN PT_CADPATD D ON D.CODIGO_DES = S.CODIGO_DES_SET "
           "INNER JOIN TABEMPRESA T ON T.EMPRESA = D.EMPRESA_DES " +
           (comUnidade ? "LEFT JOIN TABUNIDADE U ON D.PODER_DES = U.PODER AND D.ORGAO_DES = U.ORGAO AND "
                         "D.UNIDADE_DES = U.UNIDADE "
                       : "") +
           "LEFT JOIN DESPES R ON R.PKEMP = (SELECT FIRST 1 E.PKEMP_PTE FROM PT_CADPAT_EMPEN E WHERE "
           "E.CODIGO_PAT_PTE = P.CODIGO_PAT ORDER BY E.CODIGO_PTE) WHERE M.TIPO_MOV IN ('A', 'B', 'R') AND "
           "(M.DATA_MOV >= '" + g.dtini + "' AND M.DATA_MOV <= '" + g.dtfim + "') ";
}

}  // namespace

std::string ConsultaOriginalAtivoPermanente(const Gerador& g) {
    // TIPOMOV: A gives '01', R with depreciation 'S' gives '02', R otherwise (null counts as 'N')
    // gives '06', and B gives '11'; ESTADOBEM is always 2.
    return bensDoPeriodo(
        g,
        "D.EMPRESA_DES AS EMPRESA, T.CGC AS CODUNDGESTORA, D.CODIGO_DES, D.PODER_DES AS CODORGAO, "
        "(D.ORGAO_DES||D.UNIDADE_DES) AS CODUNDORCAMENTARIA, (P.CODIGO_GRU_PAT||P.CHAPA_PAT) AS NUMERO, P.DISCR_PAT, "
        "R.NEMPG AS NUMEMPENHO, EXTRACT(MONTH FROM R.DATAE) AS MESEMPENHO, EXTRACT(YEAR FROM R.DATAE) AS ANOEMPENHO, "
        "M.DATA_MOV, M.CODIGO_SET_MOV, S.NOSET_SET, M.CODIGO_CPL_MOV, CAST(2 AS INTEIRO) AS ESTADOBEM, M.VALOR_MOV, "
        "M.PERCENTUAL_MOV, CASE          WHEN M.TIPO_MOV = 'A' THEN '01'          WHEN ((M.TIPO_MOV = 'R') AND "
        "(M.DEPRECIACAO_MOV = 'S')) THEN '02'          WHEN ((M.TIPO_MOV = 'R') AND (COALESCE(M.DEPRECIACAO_MOV, "
        "'N') <> 'S')) THEN '06'          WHEN M.TIPO_MOV = 'B' THEN '11'        END AS TIPOMOV",
        true);
}

std::string ConsultaOriginalBemVinculado(const Gerador& g) {
    // The same movements without the unit join, keeping only the asset number and its empenho.
    return bensDoPeriodo(g,
                         "T.CGC AS CODUNDGESTORA, D.EMPRESA_DES AS EMPRESA, D.PODER_DES AS CODORGAO, "
                         "(D.ORGAO_DES||D.UNIDADE_DES) AS CODUNDORCAMENTARIA, (P.CODIGO_GRU_PAT||P.CHAPA_PAT) AS "
                         "NUMERO, R.NEMPG AS NUMEMPENHO, EXTRACT(MONTH FROM R.DATAE) AS MESEMPENHO, "
                         "EXTRACT(YEAR FROM R.DATAE) AS ANOEMPENHO",
                         false);
}

void ContasLiterais::carrega(Gerador& g, int nivel) {
    g.SQL(ConsultaLiteralBalanceteVerificacao(g, nivel), false);
}

SaldosConta ContasLiterais::saldos(const Dataset& q) const {
    // The names must match the aliases in ConsultaLiteralBalanceteVerificacao: opening debit and
    // credit, month debit and credit, then debit and credit up to the month.
    return {q.texto("SaldoAntContaDevedora"),  q.texto("SaldoAntContaCredora"),
            q.texto("MovContaDevedoraMes"),    q.texto("MovContaCredoraMes"),
            q.texto("MovContaDevedoraAteMes"), q.texto("MovContaCredoraAteMes")};
}

}  // namespace tceal::teste

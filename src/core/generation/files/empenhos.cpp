/*
 * Writes two period files from the DESPES commitments: one record per movement with its
 * classification, creditor and contract data, and one with just the number, expense account, value
 * and sign. Both queries share the head, the parent-aware number, year and month, the absolute
 * value with a separate sign, the organ and unit fallback, the joins and the filters, and both
 * order by year and then number. Each file hands its query and a filler to despesa::GeraArquivo,
 * which calls the filler once per row of CdsGeral. Empenhos reads the whole year up to the end
 * date and filters the entity in memory; LancamentosEmpenho reads only the period and filters in
 * the query.
 */
#include "generation/files/empenhos.h"

#include <string>

#include "generation/files/cabecalho.h"
#include "generation/files/empenho_comum.h"
#include "generation/formata_campo.h"
#include "generation/gerador.h"
#include "generation/leiaute.h"

namespace tceal {

namespace {

// Reforço ou anulação: número, ano e mês do empenho pai (D); o movimento próprio, senão.
const char* const kNumeroEmpenho =
    "CASE WHEN A.REFORCO = 'S' THEN COALESCE(D.NEMPG, A.NEMPG) "
    "WHEN A.VADEM < 0 THEN COALESCE(D.NEMPG, A.NEMPG) "
    "ELSE A.NEMPG END AS NUMEROEMPENHO, "
    "CASE WHEN A.REFORCO = 'S' THEN COALESCE(EXTRACT(YEAR FROM D.DATAE), EXTRACT(YEAR FROM A.DATAE)) "
    "WHEN A.VADEM < 0 THEN COALESCE(EXTRACT(YEAR FROM D.DATAE), EXTRACT(YEAR FROM A.DATAE)) "
    "ELSE EXTRACT(YEAR FROM A.DATAE) END AS ANOEMPENHO, "
    "CASE WHEN A.REFORCO = 'S' THEN COALESCE(EXTRACT(MONTH FROM D.DATAE), EXTRACT(MONTH FROM A.DATAE)) "
    "WHEN A.VADEM < 0 THEN COALESCE(EXTRACT(MONTH FROM D.DATAE), EXTRACT(MONTH FROM A.DATAE)) "
    "ELSE EXTRACT(MONTH FROM A.DATAE) END AS MESEMPENHO, ";

// VALOR is always the magnitude and SINAL carries the direction: VADEM -150.00 gives 150.00 and
// '-', and 80.00 gives 80.00 and '+'. Zero would get '+', but kFiltros drops VADEM = 0 rows.
const char* const kValorSinal =
    "CASE WHEN A.VADEM < 0 THEN A.VADEM * -1 ELSE A.VADEM END AS VALOR, "
    "CASE WHEN A.VADEM < 0 THEN '-' ELSE '+' END AS SINAL, ";

// Órgão e unidade de CODLO_ANT quando houver; senão os da ficha.
const char* const kOrgaoUnidade =
    "COALESCE(SUBSTRING(A.CODLO_ANT FROM 1 FOR 2), B.PODER) AS CODORGAO, "
    "COALESCE(SUBSTRING(A.CODLO_ANT FROM 3 FOR 4), B.ORGAO||B.UNIDADE) AS CODUNDORCAMENTARIA, ";

const char* const kRubrica = "(REPLACE(A.CATEC,'.','')||'000000000') AS CODRUBRICA ";

// D is the parent movement, reached through PKEMPA. The LEFT join keeps movements that have no
// parent; D's columns are then null, and the COALESCEs in kNumeroEmpenho fall back to the
// movement's own values.
const char* const kJuncoes =
    "FROM DESPES A "
    "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
    "INNER JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA "
    "LEFT JOIN DESPES D ON D.PKEMP = A.PKEMPA ";

// Só fichas do orçamento; fora os empenhos "RD", os de valor zero e os movimentos de um "RD".
const char* const kFiltros =
    "WHERE B.EXTRA = 'N' "
    "AND A.TPEM NOT IN ('RD') "
    "AND A.VADEM <> 0 "
    "AND NOT EXISTS (SELECT Z.PKEMP FROM DESPES Z WHERE Z.PKEMP = A.PKEMPA AND Z.TPEM = 'RD') ";

// EMPRESA and CODUNDGESTORA feed PreencheCabecalho on every record; EXERCICIO comes from CADCLI
// through a subquery.
const char* const kCabeca =
    "SELECT B.EMPRESA, C.CGC AS CODUNDGESTORA, (SELECT CADCLI.MEXER FROM CADCLI) AS EXERCICIO, ";

// The WHENs are tested in order and the first match wins, so a LICIT that holds both 'DISPENSA'
// and 'CONCORR' gives '01'. A null or blank LICIT gives '01', and text that matches no pattern
// gives '99'.
const char* const kModalidade =
    "CASE WHEN (A.LICIT IS NULL) OR (SUBSTRING(A.LICIT FROM 1 FOR 1) = '') THEN '01' "
    "WHEN A.LICIT LIKE '%DISPENSA%' THEN '01' "
    "WHEN A.LICIT LIKE '%INEX%' THEN '02' "
    "WHEN A.LICIT LIKE '%CONVITE%' THEN '03' "
    "WHEN A.LICIT LIKE '%TOMADA%' THEN '04' "
    "WHEN A.LICIT LIKE '%CONCORR%' THEN '05' "
    "WHEN A.LICIT LIKE '%PREGÃO PRESENCIAL%' THEN '07' "
    "WHEN A.LICIT LIKE '%PREGÃO ELETRÔNICO%' THEN '08' "
    "ELSE '99' END AS MODALLICITA, ";

// Tipo: TPEM_RESTO nas fichas 3211, o TPEM do movimento positivo, o do pai na anulação.
const char* const kTipo =
    "CASE WHEN B.BALCO LIKE '3211%' AND A.TPEM_RESTO = 'GL' THEN 1 "
    "WHEN A.VADEM > 0 AND A.TPEM = 'GL' THEN 1 "
    "WHEN A.VADEM < 0 AND D.TPEM = 'GL' THEN 1 "
    "WHEN B.BALCO LIKE '3211%' AND A.TPEM_RESTO = 'ES' THEN 2 "
    "WHEN A.VADEM > 0 AND A.TPEM = 'ES' THEN 2 "
    "WHEN A.VADEM < 0 AND D.TPEM = 'ES' THEN 2 "
    "WHEN B.BALCO LIKE '3211%' AND A.TPEM_RESTO = 'OR' THEN 3 "
    "WHEN A.VADEM > 0 AND A.TPEM = 'OR' THEN 3 "
    "WHEN A.VADEM < 0 AND D.TPEM = 'OR' THEN 3 "
    "WHEN A.VADEM > 0 AND A.TPEM = 'AD' THEN 3 "
    "WHEN A.VADEM < 0 AND A.TPEM = 'DA' THEN 3 "
    "END AS TIPO, ";

// Reads every commitment of the configured year dated up to dtfim, so the file is cumulative
// rather than limited to the period. Function, subfunction, program and activity come from slices
// of CFPRO_ANT (positions 1-2, 4-6, 8-11 and 13-16) when that column is set, and from the ficha
// otherwise. DESFOR is an inner join, so a movement whose CODIF has no creditor row is dropped;
// the other lookups leave their columns null. TIPO stays null when no kTipo branch matches.
std::string consultaEmpenhos(const Gerador& g) {
    return std::string(kCabeca) + kNumeroEmpenho +
           "CAST(A.DATAE AS DATE) AS DATA, " + kValorSinal + kOrgaoUnidade +
           "COALESCE(SUBSTRING(A.CFPRO_ANT FROM 1 FOR 2), B.FUNCAO) AS CODFUNCAO, "
           "COALESCE(SUBSTRING(A.CFPRO_ANT FROM 4 FOR 3), B.SUBFUNCAO) AS CODSUBFUNCAO, "
           "COALESCE(SUBSTRING(A.CFPRO_ANT FROM 8 FOR 4), B.PROGRAMA) AS CODPROGRAMA, "
           "COALESCE(SUBSTRING(A.CFPRO_ANT FROM 13 FOR 4), B.PROJATIV) AS CODPROJATIVIDADE, "
           "(REPLACE(A.CATEC,'.','')||'000000000') AS CODRUBRICA, "
           "COALESCE(E.VINCULO_TCE, '001000000') AS CODRECVINCULADO, "
           "F.INSMF AS CODCREDOR, F.CODTIP, "
           "SUBSTRING(A.PRODU FROM 1 FOR 255) AS HISTORICO, " + kModalidade +
           "CASE WHEN G.REGISTROPRECO = 'S' THEN '1' ELSE '2' END AS REGISTROPRECO, "
           "'000' AS CARACPECULIAR, A.NEMPG AS NUMPROCESSO, A.DATAE AS DATAPROCESSO, "
           "SUBSTRING(A.CONTRATO FROM 1 FOR 4)||H.ANO AS NUMCONTRATO, H.DTASSI AS DATACONTRATO, "
           "I.NUMCONV AS NUMCONVENIO, I.DATA AS DATACONVENIO, J.NUMERO AS NUMOBRA, " + kTipo +
           "'62213010000000000' AS CONTACONTABIL " + kJuncoes +
           "LEFT JOIN VINCODIGO E ON E.VINGRUPO = A.VINGRUPO AND E.VINCODIGO = A.VINCODIGO "
           "INNER JOIN DESFOR F ON F.CODIF = A.CODIF "
           "LEFT JOIN CADLIC G ON G.NUMLIC = A.NUMLIC "
           "LEFT JOIN CONTRATOS H ON H.CODIGO = A.CONTRATO "
           "LEFT JOIN CADCONV I ON I.CONVENIO = A.CONVENIO "
           "LEFT JOIN CADOBRA J ON J.SEQUENCIAL = A.CODOBRA " + kFiltros +
           "AND ((A.DATAE <=  '" + g.dtfim +
           "' AND EXTRACT(YEAR FROM A.DATAE) = (SELECT CADCLI.MEXER FROM CADCLI))) " + "" + "ORDER BY " +
           "EXTRACT(YEAR FROM A.DATAE), A.NEMPG";
}

// Reads only movements dated from dtini to dtfim inclusive, with no creditor, classification or
// contract columns, in the same order as consultaEmpenhos.
std::string consultaLancamentos(const Gerador& g) {
    return std::string(kCabeca) + kNumeroEmpenho + kValorSinal + kOrgaoUnidade + kRubrica + kJuncoes + kFiltros +
           "AND (A.DATAE >= '" + g.dtini + "' AND A.DATAE <= '" + g.dtfim + "') " + "" +
           "ORDER BY EXTRACT(YEAR FROM A.DATAE), A.NEMPG";
}

// Text of the named column on the CdsGeral row that the generation loop is currently on.
std::string coluna(const Gerador& g, const char* nome) { return g.CdsGeral.texto(nome); }

// Campo que só recebe valor quando a coluna tem texto; senão fica nulo (elemento vazio).
void defineSeHouver(Dataset& r, const char* campo, const std::string& valor, int tamanho) {
    // An empty column leaves the field undefined, so its element is written empty; otherwise the
    // text is formatted as an integer of the given width.
    if (!valor.empty()) r.define(campo, FormataCampo("I", valor, tamanho));
}

}  // namespace

Dataset LeiauteEmpenhos() {
    return CriaLeiaute(
        "Empenhos",
        {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Texto("Bimestre", 1), Texto("Exercicio", 4),
         Texto("NumEmpenho", 13), Texto("DataEmpenho", 10), Texto("Valor", 20), Texto("Sinal", 1),
         Texto("Tipo", 1), Texto("CodOrgao", 2), Texto("CodUndOrcamentaria", 4), Texto("CodFuncao", 2),
         Texto("CodSubFuncao", 3), Texto("CodPrograma", 4), Texto("CodProjAtividade", 4),
         Texto("CodContaDespesa", 17), Texto("CodContaContabil", 17), Texto("CodRecVinculado", 9),
         Texto("ContraPartida", 9), Texto("CodCredor", 14), Texto("ModalLicita", 2), Texto("RegistroDePreco", 1),
         Texto("ReferenciaLegal", 50), Texto("NumProcesso", 15), Texto("DataProcesso", 10),
         Texto("NumContrato", 15), Texto("DataContrato", 10), Texto("NumConvenio", 15), Texto("DataConvenio", 10),
         Texto("NumObra", 15), Texto("CaracPeculiar", 3), Texto("Historico", 2000)});
}

// A ordem (ano e número) deixa empates, que o motor desfaz pela ordem em que lê as linhas:
// com a entidade na consulta ele as leria por outro caminho e os empates mudariam de lugar.
// Por isso esta fica com o filtro na memória.
ConsultasEnviadas ConsultasEmpenhos(const Gerador& g) { return {DaEntidade(g, consultaEmpenhos(g))}; }

void Empenhos(Gerador& g) {
    Dataset ds = LeiauteEmpenhos();
    despesa::GeraArquivo(g, "Empenho.xml", std::move(ds), ConsultasEmpenhos(g).front(), [&](Dataset& r) {
        const Dataset& q = g.CdsGeral;
        PreencheCabecalho(g, r, coluna(g, "CODUNDGESTORA"), coluna(g, "EMPRESA"));
        // Year text, then the month masked to two digits and the number to seven: month 3 and
        // number 45 give '03' and '0000045' after the year. For reinforcements and annulments
        // these are the parent's values.
        r.define("NumEmpenho", despesa::NumeroEmpenho(q, "ANOEMPENHO", "MESEMPENHO", "NUMEROEMPENHO"));
        r.define("DataEmpenho", FormataCampo("D", coluna(g, "DATA"), 10));
        r.define("Valor", FormataCampo("V", coluna(g, "VALOR"), 2));
        r.define("Sinal", FormataCampo("S", coluna(g, "SINAL"), 1));
        r.define("Tipo", FormataCampo("I", coluna(g, "TIPO"), 1));
        r.define("CodOrgao", FormataCampo("S", coluna(g, "CODORGAO"), 2));
        r.define("CodUndOrcamentaria", FormataCampo("S", coluna(g, "CODUNDORCAMENTARIA"), 4));
        r.define("CodFuncao", FormataCampo("S", coluna(g, "CODFUNCAO"), 2));
        r.define("CodSubFuncao", FormataCampo("S", coluna(g, "CODSUBFUNCAO"), 3));
        r.define("CodPrograma", FormataCampo("S", coluna(g, "CODPROGRAMA"), 4));
        r.define("CodProjAtividade", FormataCampo("S", coluna(g, "CODPROJATIVIDADE"), 4));
        r.define("CodContaDespesa", FormataCampo("S", coluna(g, "CODRUBRICA"), 16));
        // A fixed account, the same constant the query returns as CONTACONTABIL; this filler never
        // reads that column.
        r.define("CodContaContabil", FormataCampo("S", "62213010000000000", 17));
        r.define("CodRecVinculado", FormataCampo("S", coluna(g, "CODRECVINCULADO"), 9));
        // ContraPartida is formatted from an empty string on every record.
        r.define("ContraPartida", FormataCampo("S", "", 9));
        r.define("CodCredor", despesa::CodigoCredor(q));
        r.define("ModalLicita", FormataCampo("S", coluna(g, "MODALLICITA"), 2));
        r.define("RegistroDePreco", FormataCampo("S", coluna(g, "REGISTROPRECO"), 1));
        r.define("ReferenciaLegal", FormataCampo("S", "sem referencia", 50));
        // NUMPROCESSO is zero-masked to 15 digits before formatting: NEMPG 45 gives
        // '000000000000045', and a null gives fifteen zeros.
        r.define("NumProcesso", FormataCampo("S", despesa::Mascara(q, "NUMPROCESSO", 15), 15));
        r.define("DataProcesso", FormataCampo("D", coluna(g, "DATAPROCESSO"), 10));
        // The contract, agreement and works numbers are set only when present, while their dates
        // are formatted whatever they hold. The contract number is the first four characters of
        // CONTRATO followed by the contract's year.
        defineSeHouver(r, "NumContrato", coluna(g, "NUMCONTRATO"), 15);
        r.define("DataContrato", FormataCampo("D", coluna(g, "DATACONTRATO"), 10));
        defineSeHouver(r, "NumConvenio", coluna(g, "NUMCONVENIO"), 15);
        r.define("DataConvenio", FormataCampo("D", coluna(g, "DATACONVENIO"), 10));
        defineSeHouver(r, "NumObra", coluna(g, "NUMOBRA"), 15);
        r.define("CaracPeculiar", FormataCampo("S", coluna(g, "CARACPECULIAR"), 3));
        // The query has already cut HISTORICO to 255 characters, and it is formatted at 255 too,
        // well under the 2000 that the layout allows.
        r.define("Historico", FormataCampo("S", coluna(g, "HISTORICO"), 255));
    });
}

Dataset LeiauteLancamentosEmpenho() {
    return CriaLeiaute("LacamentosEmpenho",
                       {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Texto("Bimestre", 1), Texto("Exercicio", 4),
                        Texto("NumEmpenho", 13), Texto("CodContaDespesa", 17), Texto("Valor", 17), Texto("Sinal", 1)});
}

// Unlike ConsultasEmpenhos, this query carries the entity filter in its own text.
ConsultasEnviadas ConsultasLancamentosEmpenho(const Gerador& g) {
    return {DaEntidadeNaConsulta(g, consultaLancamentos(g))};
}

void LancamentosEmpenho(Gerador& g) {
    Dataset ds = LeiauteLancamentosEmpenho();
    const ConsultaEnviada consulta = ConsultasLancamentosEmpenho(g).front();
    despesa::GeraArquivo(g, "LancamentosEmpenho.xml", std::move(ds), consulta, [&](Dataset& r) {
        PreencheCabecalho(g, r, coluna(g, "CODUNDGESTORA"), coluna(g, "EMPRESA"));
        r.define("NumEmpenho", despesa::NumeroEmpenho(g.CdsGeral, "ANOEMPENHO", "MESEMPENHO", "NUMEROEMPENHO"));
        r.define("CodContaDespesa", FormataCampo("S", coluna(g, "CODRUBRICA"), 16));
        r.define("Valor", FormataCampo("V", coluna(g, "VALOR"), 2));
        r.define("Sinal", FormataCampo("S", coluna(g, "SINAL"), 1));
    });
}

}  // namespace tceal

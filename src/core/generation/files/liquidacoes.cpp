/*
 * Builds Liquidacao.xml and ComprovanteLiquidacao.xml for the liquidations of the CADCLI year
 * dated up to g.dtfim, excluding DESDIS rows marked EXTRA. Each file has a query builder, a
 * layout, a Consultas function that passes the query through DaEntidadeNaConsulta, and a generator
 * that hands all three to despesa::GeraArquivo. GeraArquivo receives a fill lambda that reads the
 * current g.CdsGeral row. Liquidacao takes every non-zero liquidation and carries the sign
 * separately. ComprovanteLiquidacao takes only positive ones and chooses the document columns from
 * the text in A.DOC.
 */
#include "generation/files/liquidacoes.h"

#include <string>

#include "generation/files/cabecalho.h"
#include "generation/files/empenho_comum.h"
#include "generation/formata_campo.h"
#include "generation/gerador.h"
#include "generation/leiaute.h"
#include "text/regional.h"

namespace tceal {

namespace {

// For reinforcements or negative commitments, year and month come from the parent commitment F
// reached through PKEMPA, falling back to B's own date when there is no parent. VALOR is the
// absolute amount, so -150.00 yields VALOR 150.00 with SINAL '-'. HISTORICO is cut at 255
// characters.
std::string consultaLiquidacao(const Gerador& g) {
    // Liquidação de reforço ou anulação: ano e mês do empenho pai (F), número do próprio.
    return "SELECT C.EMPRESA, D.CGC AS CODUNDGESTORA, B.NEMPG AS NUMEROEMPENHO, "
           "CASE WHEN (B.REFORCO = 'S') OR (B.VADEM < 0) "
           "THEN COALESCE(EXTRACT(YEAR FROM F.DATAE), EXTRACT(YEAR FROM B.DATAE)) "
           "ELSE EXTRACT(YEAR FROM B.DATAE) END AS ANOEMPENHO, "
           "CASE WHEN (B.REFORCO = 'S') OR (B.VADEM < 0) "
           "THEN COALESCE(EXTRACT(MONTH FROM F.DATAE), EXTRACT(MONTH FROM B.DATAE)) "
           "ELSE EXTRACT(MONTH FROM B.DATAE) END AS MESEMPENHO, "
           "A.NUMSUB AS NUMLIQUIDACAO, A.DATAE AS DATA, "
           "CASE WHEN A.VADEM < 0 THEN A.VADEM * -1 ELSE A.VADEM END AS VALOR, "
           "CASE WHEN A.VADEM < 0 THEN '-' ELSE '+' END AS SINAL, "
           "SUBSTRING(A.PRODU FROM 1 FOR 255) AS HISTORICO, '000' AS CODOPERACAO, B.NEMPG AS NUMPROCESSO, "
           "E.INSMF AS CODCREDOR, E.CODTIP, B.DATAE AS REFERENCIA "
           "FROM VIEWLIQ A "
           "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
           "INNER JOIN DESDIS C ON C.FICHA = B.FICHA "
           "INNER JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA "
           "INNER JOIN DESFOR E ON E.CODIF = B.CODIF "
           "LEFT JOIN DESPES F ON F.PKEMP = B.PKEMPA "
           "WHERE C.EXTRA = 'N' AND A.VADEM <> 0 AND A.DATAE <= '" +
           g.dtfim + "' " + "AND EXTRACT(YEAR FROM A.DATAE) = (SELECT CADCLI.MEXER FROM CADCLI)";
}

// Coluna que depende da espécie do documento (texto de A.DOC, o primeiro que casar: nota,
// recibo, diária, folha, bilhete): a expressão da nota, a do bilhete e a dos demais.
std::string porDocumento(const std::string& nota, const std::string& bilhete, const std::string& outro,
                         const char* nome) {
    // WHEN order decides: a DOC containing both NOTA and BILHETE takes the nota expression.
    // RECIBO, DIÁRIA, FOLHA and anything unmatched all take outro.
    return "CASE WHEN A.DOC LIKE '%NOTA%' THEN " + nota + " WHEN A.DOC LIKE '%RECIBO%' THEN " + outro +
           " WHEN A.DOC LIKE '%DIÁRIA%' THEN " + outro + " WHEN A.DOC LIKE '%FOLHA%' THEN " + outro +
           " WHEN A.DOC LIKE '%BILHETE%' THEN " + bilhete + " ELSE " + outro + " END AS " + nome;
}

// The default document number joins commitment and liquidation: NEMPG 12 and NUMSUB 3 give '12.3'.
// TIPODOCUMENTO tests the same texts in the same order as porDocumento, so the code agrees with
// the expressions chosen. The authorization and series columns are null unless DOC contains NOTA.
std::string consultaComprovante(const Gerador& g) {
    const std::string numero = "B.NEMPG||'.'||A.NUMSUB";
    return "SELECT C.empresa, D.CGC AS CODUNDGESTORA, B.NEMPG AS NUMEMPENHO, "
           "EXTRACT(MONTH FROM B.DATAE) AS MESEMPENHO, EXTRACT(YEAR FROM B.DATAE) AS ANOEMPENHO, "
           "A.NUMSUB AS NUMLIQUIDACAO, "
           "CASE WHEN A.DOC LIKE '%NOTA%' THEN '1' WHEN A.DOC LIKE '%RECIBO%' THEN '2' "
           "WHEN A.DOC LIKE '%DIÁRIA%' THEN '3' WHEN A.DOC LIKE '%FOLHA%' THEN '4' "
           "WHEN A.DOC LIKE '%BILHETE%' THEN '5' ELSE '9' END AS TIPODOCUMENTO, " +
           porDocumento("F.NOTA", "COALESCE(E.NUMBILH, " + numero + ")", numero, "NUMDOCUMENTO") + ", " +
           porDocumento("CAST(F.DTLAN AS DATE)", "COALESCE(CAST(E.databilh AS DATE), A.DATAE)", "A.DATAE",
                        "DATADOCUMENTO") +
           ", SUBSTRING(A.PRODU FROM 1 FOR 255) AS DESCRICAO, "
           "CASE WHEN A.DOC LIKE '%NOTA%' THEN F.autorizanf END AS AUTORIZACAONOTAFISCAL, "
           "CASE WHEN A.DOC LIKE '%NOTA%' THEN F.SERIE END AS MODELONOTAFISCAL, " +
           porDocumento("F.VALOR", "COALESCE(E.valorbilh, A.VADEM)", "A.VADEM", "VALOR") +
           " FROM VIEWLIQ A "
           "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
           "INNER JOIN DESDIS C ON C.FICHA = B.FICHA "
           "INNER JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA "
           "LEFT JOIN DESPESAD E ON E.PKEMP = A.PKEMP AND E.NUMSUB = A.NUMSUB "
           "LEFT JOIN NOTA F ON F.PKEMP = A.PKEMP AND F.NUMSUB = A.NUMSUB "
           "WHERE (C.EXTRA = 'N') AND (A.VADEM > 0) AND (A.DATAE <= '" +
           g.dtfim + "') " + "AND (EXTRACT(YEAR FROM A.DATAE) = (SELECT CADCLI.MEXER FROM CADCLI)) ";
}

// Reads the named column of the current g.CdsGeral row as text.
std::string coluna(const Gerador& g, const char* nome) { return g.CdsGeral.texto(nome); }

// "MM/YYYY" da data da coluna; vazio quando nula.
std::string mesAno(const std::string& data) {
    // A null date yields an empty string, so Referencia goes out blank.
    if (data.empty()) return {};
    regional::Data d = regional::leData(data);
    char t[16];
    // Month as two digits, a slash, then the four-digit year: month 3 gives "03/" followed by the
    // year.
    std::snprintf(t, sizeof t, "%02d/%04d", d.mes, d.ano);
    return t;
}

// As duas conferências da nota fiscal (indicativas); o registro sai de qualquer jeito.
void confereNota(Gerador& g) {
    // The suffix names the commitment and liquidation in both messages; the two checks are
    // independent, so one row can log twice.
    const std::string ref =
        " (Empenho: " + coluna(g, "numempenho") + " - Liq: " + coluna(g, "numliquidacao") + ")";
    if (coluna(g, "AutorizacaoNotafiscal").empty())
        g.LOG("I", "Autorização da Nota Fiscal não pode ser vazio" + ref,
              "Altere a liquidação e informe a Autorização na tela de Nota Fiscal!!!");
    if (coluna(g, "ModeloNotafiscal").empty())
        g.LOG("I", "Número de Série da Nota Fiscal não pode ser vazio" + ref,
              "Altere a liquidação e informe o Número de Série na tela de Nota Fiscal!!!");
}

}  // namespace

// Bimestre and Exercicio are integers here; Referencia's 7 fits "MM/YYYY".
Dataset LeiauteLiquidacao() {
    return CriaLeiaute("Liquidacao",
                       {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Inteiro("Bimestre"), Inteiro("Exercicio"),
                        Texto("NumEmpenho", 13), Texto("NumLiquidacao", 13), Texto("DataLiquidacao", 10),
                        Texto("Valor", 20), Texto("Sinal", 1), Texto("CodOperacao", 3), Texto("NumProcesso", 15),
                        Texto("CodCredor", 14), Texto("Referencia", 7), Texto("Historico", 2000)});
}

ConsultasEnviadas ConsultasLiquidacao(const Gerador& g) { return {DaEntidadeNaConsulta(g, consultaLiquidacao(g))}; }

void Liquidacao(Gerador& g) {
    Dataset ds = LeiauteLiquidacao();
    // The layout is moved into GeraArquivo, so ds is not used afterwards.
    despesa::GeraArquivo(g, "Liquidacao.xml", std::move(ds), ConsultasLiquidacao(g).front(), [&](Dataset& r) {
        const Dataset& q = g.CdsGeral;
        PreencheCabecalho(g, r, coluna(g, "codundgestora"), coluna(g, "EMPRESA"));
        // For reinforcements and annulments the year and month parts come from the parent
        // commitment, as the query selects them.
        r.define("NumEmpenho", despesa::NumeroEmpenho(q, "ANOEMPENHO", "MESEMPENHO", "NUMEROEMPENHO"));
        r.define("NumLiquidacao", FormataCampo("S", despesa::Mascara(q, "NumLiquidacao", 13), 13));
        r.define("DataLiquidacao", FormataCampo("D", coluna(g, "data"), 0));
        r.define("Valor", FormataCampo("V", coluna(g, "valor"), 2));
        r.define("Sinal", FormataCampo("S", coluna(g, "SINAL"), 1));
        r.define("CodOperacao", FormataCampo("S", coluna(g, "codoperacao"), 3));
        r.define("NumProcesso", FormataCampo("S", despesa::Mascara(q, "numProcesso", 15), 15));
        r.define("CodCredor", despesa::CodigoCredor(q));
        r.define("Referencia", FormataCampo("S", mesAno(coluna(g, "REFERENCIA")), 7));
        // 255 matches the query's SUBSTRING, not the layout width of 2000.
        r.define("Historico", FormataCampo("S", coluna(g, "HISTORICO"), 255));
    });
}

// Exercicio is text here, unlike Liquidacao; the fill below does not set NumXmlNfe.
Dataset LeiauteComprovanteLiquidacao() {
    return CriaLeiaute(
        "ComprovanteLiquidacao",
        {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Inteiro("Bimestre"), Texto("Exercicio", 4),
         Texto("NumEmpenho", 13), Texto("NumLiquidacao", 13), Texto("TipoDocumento", 1), Texto("NumDocumento", 15),
         Texto("DataDocumento", 10), Texto("Descricao", 255), Texto("AutorizacaoNotaFiscal", 15),
         Texto("ModeloNotaFiscal", 15), Texto("Valor", 17), Texto("NumXmlNfe", 32)});
}

ConsultasEnviadas ConsultasComprovanteLiquidacao(const Gerador& g) {
    return {DaEntidadeNaConsulta(g, consultaComprovante(g))};
}

void ComprovanteLiquidacao(Gerador& g) {
    Dataset ds = LeiauteComprovanteLiquidacao();
    // The query is copied to a local so it outlives the temporary list returned by
    // ConsultasComprovanteLiquidacao.
    const ConsultaEnviada consulta = ConsultasComprovanteLiquidacao(g).front();
    despesa::GeraArquivo(g, "ComprovanteLiquidacao.xml", std::move(ds), consulta, [&](Dataset& r) {
        const Dataset& q = g.CdsGeral;
        PreencheCabecalho(g, r, coluna(g, "codundgestora"), coluna(g, "EMPRESA"));
        r.define("NumEmpenho", despesa::NumeroEmpenho(q, "ANOEMPENHO", "MESEMPENHO", "NUMEMPENHO"));
        r.define("NumLiquidacao", FormataCampo("S", despesa::Mascara(q, "NumLiquidacao", 13), 13));
        r.define("TipoDocumento", FormataCampo("I", coluna(g, "TipoDocumento"), 1));
        r.define("NumDocumento", FormataCampo("S", coluna(g, "NumDocumento"), 15));
        r.define("DataDocumento", FormataCampo("D", coluna(g, "DataDocumento"), 10));
        r.define("Descricao", FormataCampo("S", coluna(g, "Descricao"), 255));
        // Only invoices (type "1") set the two fiscal fields and run confereNota; other types
        // leave them as the layout starts them.
        if (coluna(g, "TipoDocumento") == "1") {
            r.define("AutorizacaoNotaFiscal", FormataCampo("S", coluna(g, "AutorizacaoNotafiscal"), 15));
            r.define("ModeloNotaFiscal", FormataCampo("S", coluna(g, "ModeloNotafiscal"), 15));
            confereNota(g);
        }
        r.define("Valor", FormataCampo("V", coluna(g, "Valor"), 2));
    });
}

}  // namespace tceal

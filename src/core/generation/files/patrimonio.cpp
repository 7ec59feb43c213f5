/*
 * Builds AtivoPermanente.xml, with one record per asset movement (acquisition, revaluation or
 * depreciation, disposal) between g.dtini and g.dtfim, and BemVinculado.xml, which ties the same
 * assets to the empenho that bought them. Both queries share their joins and filter through
 * juncoesECondicao; the first adds the movement details and the second keeps only identification
 * and empenho. geraBens creates the file, runs the query, walks the rows with a fill lambda, and
 * closes the file with the record count. It stops early, without closing, when creation or the
 * walk fails. cabecalhoBem and empenhoDoBem fill the fields that both layouts share.
 */
#include "generation/files/patrimonio.h"

#include <functional>
#include <string>

#include "generation/files/cabecalho.h"
#include "generation/files/empenho_comum.h"
#include "generation/formata_campo.h"
#include "generation/gerador.h"
#include "generation/leiaute.h"

namespace tceal {

namespace {

// Reads a column from the row g.CdsGeral is on when called; only meaningful inside the fill
// lambdas.
std::string coluna(const Gerador& g, const char* nome) { return g.CdsGeral.texto(nome); }

// Movimentos do período dos tipos A (aquisição), R (reavaliação/depreciação) e B (baixa); o
// empenho do bem é o primeiro dos seus vínculos na ordem do código do vínculo.
std::string juncoesECondicao(const Gerador& g, bool comUnidade) {
    // Both date limits are inclusive. The empenho join is a LEFT join, so an asset without any
    // PT_CADPAT_EMPEN link keeps its row with null empenho columns. SELECT FIRST 1 with ORDER BY
    // CODIGO_PTE picks the link with the lowest code when there are several. The TABUNIDADE join
    // is added only when comUnidade is true.
    return std::string("FROM PT_MOVBEM M "
                       "INNER JOIN PT_CADPAT P ON P.CODIGO_PAT = M.CODIGO_PAT_MOV "
                       "INNER JOIN PT_CADPATS S ON S.CODIGO_SET = M.CODIGO_SET_MOV "
                       "INNER JOIN PT_CADPATD D ON D.CODIGO_DES = S.CODIGO_DES_SET "
                       "INNER JOIN TABEMPRESA T ON T.EMPRESA = D.EMPRESA_DES ") +
           (comUnidade ? "LEFT JOIN TABUNIDADE U ON D.PODER_DES = U.PODER AND D.ORGAO_DES = U.ORGAO AND "
                         "D.UNIDADE_DES = U.UNIDADE "
                       : "") +
           "LEFT JOIN DESPES R ON R.PKEMP = (SELECT FIRST 1 E.PKEMP_PTE FROM PT_CADPAT_EMPEN E WHERE "
           "E.CODIGO_PAT_PTE = P.CODIGO_PAT ORDER BY E.CODIGO_PTE) "
           "WHERE M.TIPO_MOV IN ('A', 'B', 'R') AND (M.DATA_MOV >= '" +
           g.dtini + "' AND M.DATA_MOV <= '" + g.dtfim + "') ";
}

// TIPOMOV maps A to '01' and B to '11'. R maps to '02' when DEPRECIACAO_MOV is 'S' and to '06'
// otherwise, including when it is null through the COALESCE. NUMERO joins the group code and the
// plate, so group "01" with plate "0005" gives "010005". ESTADOBEM is always 2.
std::string consultaAtivo(const Gerador& g) {
    return "SELECT D.EMPRESA_DES AS EMPRESA, T.CGC AS CODUNDGESTORA, D.CODIGO_DES, D.PODER_DES AS CODORGAO, "
           "(D.ORGAO_DES||D.UNIDADE_DES) AS CODUNDORCAMENTARIA, (P.CODIGO_GRU_PAT||P.CHAPA_PAT) AS NUMERO, "
           "P.DISCR_PAT, R.NEMPG AS NUMEMPENHO, EXTRACT(MONTH FROM R.DATAE) AS MESEMPENHO, "
           "EXTRACT(YEAR FROM R.DATAE) AS ANOEMPENHO, M.DATA_MOV, M.CODIGO_SET_MOV, S.NOSET_SET, "
           "M.CODIGO_CPL_MOV, CAST(2 AS INTEIRO) AS ESTADOBEM, M.VALOR_MOV, M.PERCENTUAL_MOV, "
           "CASE          WHEN M.TIPO_MOV = 'A' THEN '01'          WHEN ((M.TIPO_MOV = 'R') AND "
           "(M.DEPRECIACAO_MOV = 'S')) THEN '02'          WHEN ((M.TIPO_MOV = 'R') AND "
           "(COALESCE(M.DEPRECIACAO_MOV, 'N') <> 'S')) THEN '06'          WHEN M.TIPO_MOV = 'B' THEN '11'        "
           "END AS TIPOMOV " +
           juncoesECondicao(g, true);
}

// It uses the same movement filter, so there is one row per movement in the period: an asset moved
// twice appears twice.
std::string consultaVinculo(const Gerador& g) {
    return "SELECT T.CGC AS CODUNDGESTORA, D.EMPRESA_DES AS EMPRESA, D.PODER_DES AS CODORGAO, "
           "(D.ORGAO_DES||D.UNIDADE_DES) AS CODUNDORCAMENTARIA, (P.CODIGO_GRU_PAT||P.CHAPA_PAT) AS NUMERO, "
           "R.NEMPG AS NUMEMPENHO, EXTRACT(MONTH FROM R.DATAE) AS MESEMPENHO, "
           "EXTRACT(YEAR FROM R.DATAE) AS ANOEMPENHO " +
           juncoesECondicao(g, false);
}

// Empenho que comprou o bem: ano + mês + número quando é do exercício; senão (ou sem
// empenho) "0".
std::string empenhoDoBem(const Gerador& g) {
    // The comparison is on text. An empenho from another year, or no empenho at all (empty year),
    // yields "0" fitted to 13 characters instead of the composed number.
    if (coluna(g, "ANOEMPENHO") != g.Ano) return FormataCampo("S", "0", 13);
    return despesa::NumeroEmpenho(g.CdsGeral, "ANOEMPENHO", "MESEMPENHO", "NUMEMPENHO");
}

// Unidade gestora, entidade, período, órgão e unidade orçamentária do departamento.
void cabecalhoBem(Gerador& g, Dataset& r) {
    // Órgão is PODER_DES, and the budget unit is ORGAO_DES followed by UNIDADE_DES, as built in
    // both queries.
    PreencheCabecalho(g, r, coluna(g, "CODUNDGESTORA"), coluna(g, "EMPRESA"));
    r.define("CodOrgao", FormataCampo("S", coluna(g, "CODORGAO"), 2));
    r.define("CodUndOrcamentaria", FormataCampo("S", coluna(g, "CODUNDORCAMENTARIA"), 4));
}

// Os movimentos saem pela entidade do departamento do bem, com o filtro de entidade: os de
// outra entidade trariam unidades e empenhos que esta remessa não declara.
void geraBens(Gerador& g, const char* arquivo, Dataset leiaute, const ConsultaEnviada& sql,
              const std::function<void(Dataset&)>& preenche) {
    // The layout is taken by value and filled in place; the same object then supplies the record
    // count and the data to Fecha_arq.
    if (!g.CRIAR_ARQ(g.Tipo_Arq, arquivo)) return;
    g.SQL(sql);
    if (!g.percorre(leiaute, preenche)) return;
    g.Fecha_arq(g.Tipo_Arq, arquivo, leiaute.quantidade(), leiaute);
}

}  // namespace

Dataset LeiauteAtivoPermanente() {
    return CriaLeiaute(
        "AtivoPemanente",
        {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Texto("Bimestre", 1), Texto("Exercicio", 4),
         Texto("CodOrgao", 2), Texto("CodUndOrcamentaria", 4), Inteiro("NumBem"), Texto("Descricao", 255),
         Texto("DataInscricao", 10), Texto("NumEmpenho", 13), Texto("NumDocumentoFiscal", 30),
         Texto("DataDocumentoFiscal", 10), Texto("TipoDocumentoFiscal", 1), Texto("ValorBem", 15),
         Texto("Quantidade", 10), Texto("Setor", 255), Texto("NumTombamento", 15), Texto("CodContaContabil", 17),
         Texto("EstadoBem", 2), Texto("AlteracaoBemAtivoPermanente", 2), Texto("DataAlteracao", 10),
         Texto("ValorAlteracao", 15), Texto("Percentual", 17)});
}

ConsultasEnviadas ConsultasAtivoPermanente(const Gerador& g) { return {DaEntidade(g, consultaAtivo(g))}; }

void AtivoPermanente(Gerador& g) {
    Dataset ds = LeiauteAtivoPermanente();
    // NUMERO feeds both NumBem (20 characters) and NumTombamento (15). DATA_MOV serves as both
    // inscription and alteration date, and VALOR_MOV as both asset value and alteration value. The
    // fiscal document fields are fixed ("00" and empty), and Quantidade is always 1.
    geraBens(g, "AtivoPermanente.xml", std::move(ds), ConsultasAtivoPermanente(g).front(), [&](Dataset& r) {
        const std::string numero = coluna(g, "NUMERO");
        cabecalhoBem(g, r);
        r.define("NumBem", FormataCampo("I", numero, 20));
        r.define("Descricao", FormataCampo("S", coluna(g, "DISCR_PAT"), 255));
        r.define("DataInscricao", FormataCampo("D", coluna(g, "DATA_MOV"), 10));
        r.define("NumEmpenho", empenhoDoBem(g));
        r.define("NumDocumentoFiscal", "00");
        r.define("DataDocumentoFiscal", "");
        r.define("TipoDocumentoFiscal", "");
        r.define("ValorBem", FormataCampo("V", coluna(g, "VALOR_MOV"), 2));
        r.define("Quantidade", FormataCampo("I", "1", 10));
        r.define("Setor", FormataCampo("S", coluna(g, "NOSET_SET"), 255));
        r.define("NumTombamento", FormataCampo("I", numero, 15));
        r.define("CodContaContabil", FormataCampo("S", coluna(g, "CODIGO_CPL_MOV"), 17));
        r.define("EstadoBem", FormataCampo("S", coluna(g, "ESTADOBEM"), 2));
        r.define("AlteracaoBemAtivoPermanente", FormataCampo("S", coluna(g, "TIPOMOV"), 2));
        r.define("DataAlteracao", FormataCampo("D", coluna(g, "DATA_MOV"), 10));
        r.define("ValorAlteracao", FormataCampo("V", coluna(g, "VALOR_MOV"), 2));
        r.define("Percentual", FormataCampo("I", coluna(g, "PERCENTUAL_MOV"), 17));
    });
}

Dataset LeiauteBemVinculado() {
    return CriaLeiaute("BemVinculado", {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Texto("Bimestre", 1),
                                        Texto("Exercicio", 4), Texto("CodOrgao", 2), Texto("CodUndOrcamentaria", 4),
                                        Texto("NumBem", 15), Texto("NumTombamento", 50), Texto("NumEmpenho", 13)});
}

ConsultasEnviadas ConsultasBemVinculado(const Gerador& g) { return {DaEntidade(g, consultaVinculo(g))}; }

void BemVinculado(Gerador& g) {
    Dataset ds = LeiauteBemVinculado();
    geraBens(g, "BemVinculado.xml", std::move(ds), ConsultasBemVinculado(g).front(), [&](Dataset& r) {
        cabecalhoBem(g, r);
        // NUMERO is written twice, as the asset number at 15 characters and as the tombamento at
        // 50.
        r.define("NumBem", FormataCampo("I", coluna(g, "NUMERO"), 15));
        r.define("NumTombamento", FormataCampo("I", coluna(g, "NUMERO"), 50));
        r.define("NumEmpenho", empenhoDoBem(g));
    });
}

}  // namespace tceal

#include "generation/files/niveis_receita.h"

#include "generation/gerador.h"

namespace tceal {

namespace {

const NivelReceita kNiveis[] = {
    {1, "000.00.00.00.00.00.00.00"}, {2, "00.00.00.00.00.00.00.00"}, {3, "0.00.00.00.00.00.00.00"},
    {4, "00.00.00.00.00.00.00"},     {8, "00.00.00.00.00.00"},       {11, "00.00.00.00.00"},
    {14, "00.00.00.00"},             {17, "00.00.00"},               {20, "00.00"},
    {23, "00"},
};

std::string efetivo() { return kCodigoEfetivo; }

std::string subconsulta(const OrigemSoma& o, const std::string& casamento, const std::string& entidade,
                        const std::string& condicao) {
    const std::string codigo = o.codigo;
    return std::string("(SELECT COALESCE(SUM(") + o.soma + "), 0) FROM " + o.de + " WHERE " + casamento +
           " AND (" + codigo + " NOT LIKE '9999%') AND (" + codigo + " NOT LIKE '95%') AND (" + o.empresa +
           " = " + entidade + ")" + condicao + ")";
}

}  // namespace

const OrigemSoma kSomaReceitas = {
    "RECEIT.VAREC",
    "RECEIT INNER JOIN RECDIS ON RECDIS.FICHA = RECEIT.FICHA INNER JOIN RECTAB ON RECTAB.CODRE = RECDIS.CODRE",
    "RECDIS.CODRE", "RECDIS.EMPRESA"};
const OrigemSoma kSomaPrevisao = {"RECORC.TOTOR", "RECORC INNER JOIN RECTAB ON RECTAB.CODRE = RECORC.CODRE",
                                  "RECORC.CODRE", "RECORC.EMPRESA"};
const OrigemSoma kSomaAlteracoes = {
    "RECALP.VALOR",
    "RECALP INNER JOIN RECDIS ON RECDIS.FICHA = RECALP.FICHA INNER JOIN RECTAB ON RECTAB.CODRE = RECDIS.CODRE",
    "RECDIS.CODRE", "RECDIS.EMPRESA"};

const NivelReceita& nivelReceita(int nivel) { return kNiveis[nivel - 1]; }

std::string inicio(const std::string& expressao, int n) {
    return "SUBSTRING(" + expressao + " FROM 1 FOR " + std::to_string(n) + ")";
}

std::string codigoContaReceita(int nivel) {
    const NivelReceita& n = nivelReceita(nivel);
    return inicio(efetivo(), n.prefixo) + "||'" + n.mascara + "'";
}

std::string colunasCodigoReceita(const Gerador& g, int nivel) {
    const std::string& e = g.Entidade;
    return "(SELECT EMPRESA FROM TABEMPRESA WHERE EMPRESA = " + e + ") AS EMPRESA, " +
           "(SELECT CGC FROM TABEMPRESA WHERE EMPRESA = " + e + ") AS CODUNDGESTORA, " +
           "(SELECT CADCLI.MEXER FROM CADCLI) AS EXERCICIO, '" + g.OrgaoReceita + "' AS CODORGAO, '" +
           g.UnidadeReceita + "' AS CODUNDORCAMENTARIA, CASE WHEN " + efetivo() +
           " LIKE '9%' THEN '62131000000000000' ELSE '62120000000000000' END AS BALCO_TCE, " +
           codigoContaReceita(nivel) + " AS CODCONTARECEITA, CASE WHEN " + efetivo() +
           " LIKE '917%' THEN '105' ELSE '000' END AS CARACTERISTICA";
}

std::string colunaDoCodigoEfetivo(const char* coluna) {
    const std::string c = coluna;
    return "(SELECT RECTAB." + c + " FROM RECTAB WHERE RECTAB.VALIDO = 'S' AND RECTAB.CODRE = " + efetivo() +
           ") AS " + c;
}

std::string origemCodigosReceita(int nivel) {
    return " FROM RECTAB A LEFT JOIN RECTAB Z ON Z.CODRE = A.CODRE_ORIGEM AND Z.TIPO = 'S' "
           "WHERE (A.VALIDO = 'S') AND ((A.IMPORTADO = 'S') OR EXISTS (SELECT Z.CODRE FROM RECTAB Z "
           "WHERE Z.IMPORTADO = 'N' AND Z.VALIDO = 'S' AND A.CODRE = Z.CODRE AND EXISTS (SELECT Y.CODRE "
           "FROM RECTAB Y WHERE Y.IMPORTADO = 'S' AND Y.TIPO = 'S' AND Y.CODRE = Z.CODRE_ORIGEM AND "
           "Z.VALIDO = 'S'))) AND (COALESCE(A.ENVIADO_TCE,'N') <> 'S') AND (A.NIVEL = " +
           std::to_string(nivel) + ")";
}

std::string somaPorPrefixo(const OrigemSoma& o, int nivel, const std::string& entidade, const std::string& condicao) {
    const int n = nivelReceita(nivel).prefixo;
    const std::string proprio = inicio(o.codigo, n) + " = " + inicio("A.CODRE", n);
    const std::string origem = inicio("RECTAB.CODRE_ORIGEM", n) + " = " + inicio(efetivo(), n);
    return "CASE WHEN Z.TIPO = 'S' THEN " + subconsulta(o, proprio, entidade, condicao) + " ELSE " +
           subconsulta(o, origem, entidade, condicao) + " END";
}

}  // namespace tceal

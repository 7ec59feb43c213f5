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

// Linhas de 1 a n de uma coluna ("SELECT 1 AS MES FROM RDB$DATABASE UNION ALL SELECT 2 ...").
std::string numeros(const char* coluna, int n) {
    std::string r = std::string("SELECT 1 AS ") + coluna + " FROM RDB$DATABASE";
    for (int i = 2; i <= n; ++i) r += " UNION ALL SELECT " + std::to_string(i) + " FROM RDB$DATABASE";
    return r;
}

// NIVEL, PREFIXO e MASCARA dos dez níveis.
std::string tabelaNiveis() {
    std::string r;
    for (int nivel = 1; nivel <= 10; ++nivel) {
        const NivelReceita& n = nivelReceita(nivel);
        r += std::string(nivel > 1 ? " UNION ALL " : "") + "SELECT " + std::to_string(nivel) + " AS NIVEL, " +
             std::to_string(n.prefixo) + " AS PREFIXO, CAST('" + n.mascara + "' AS VARCHAR(24)) AS MASCARA FROM RDB$DATABASE";
    }
    return r;
}

// Os códigos que vão ao Tribunal, em cada nível: PROPRIO diz se somam pelo próprio código (a
// origem é sintética) ou pelo código de origem; INICIO é o prefixo do código efetivo.
std::string codigosPorNivel() {
    return "SELECT A.CODRE, N.NIVEL, CASE WHEN Z.CODRE IS NOT NULL THEN 1 ELSE 0 END AS PROPRIO, " +
           inicio(efetivo(), "N.PREFIXO") + " AS INICIO" + kCodigosComOrigem +
           "INNER JOIN NIVEIS N ON N.NIVEL = A.NIVEL " + filtrosCodigosReceita();
}

// ", SUM(<prefixo>X) AS X" de cada soma.
std::string somas(const std::vector<std::string>& colunas, const char* prefixo) {
    std::string r;
    for (const std::string& c : colunas) r += ", SUM(" + std::string(prefixo) + c + ") AS " + c;
    return r;
}

// ", <expressao> AS X" de cada soma.
std::string colunas(const std::vector<std::string>& nomes, const std::string& expressao) {
    std::string r;
    for (const std::string& c : nomes) r += ", " + (expressao.empty() ? "S." + c : expressao) + " AS " + c;
    return r;
}

// O movimento por código e origem (e mês), e levado aos prefixos de cada nível, pelo próprio
// código (PROPRIO 1) e pelo código de origem (PROPRIO 0).
std::string somasPorPrefixo(const MovimentoReceita& m) {
    const std::string mes = m.meses > 0 ? ", L.MES" : "";
    const std::string grupo = m.meses > 0 ? "1, 2, 3" : "1, 2";
    return "MOVIMENTO AS (SELECT L.CODRE, L.ORIGEM" + mes + somas(m.somas, "L.") + " FROM (" + m.linhas +
           ") L GROUP BY " + grupo + "), SOMAS AS (SELECT N.NIVEL, P.PROPRIO, " +
           inicio("CASE WHEN P.PROPRIO = 1 THEN M.CODRE ELSE M.ORIGEM END", "N.PREFIXO") + " AS INICIO" +
           (m.meses > 0 ? ", M.MES" : "") + somas(m.somas, "M.") +
           " FROM MOVIMENTO M CROSS JOIN NIVEIS N CROSS JOIN (SELECT 0 AS PROPRIO FROM RDB$DATABASE UNION ALL "
           "SELECT 1 FROM RDB$DATABASE) P GROUP BY " + (m.meses > 0 ? "1, 2, 3, 4" : "1, 2, 3") + ")";
}

// Cada código com zero (em cada mês) e com as somas do seu prefixo, somados por código e
// nível (e mês): um código sem movimento fica com zero.
std::string valores(const MovimentoReceita& m) {
    const bool porMes = m.meses > 0;
    return "VALORES AS (SELECT X.CODRE, X.NIVEL" + std::string(porMes ? ", X.MES" : "") + somas(m.somas, "X.") +
           " FROM (SELECT C.CODRE, C.NIVEL" + (porMes ? ", M.MES" : "") +
           colunas(m.somas, "CAST(0 AS NUMERIC(18,2))") + " FROM CODIGOS C" + (porMes ? " CROSS JOIN MESES M" : "") +
           " UNION ALL SELECT C.CODRE, C.NIVEL" + (porMes ? ", S.MES" : "") + colunas(m.somas, "") +
           " FROM CODIGOS C INNER JOIN SOMAS S ON S.NIVEL = C.NIVEL AND S.PROPRIO = C.PROPRIO AND S.INICIO = "
           "C.INICIO" + (porMes ? " WHERE S.MES <= " + std::to_string(m.meses) : "") + ") X GROUP BY X.CODRE, X.NIVEL" +
           (porMes ? ", X.MES" : "") + ")";
}

}  // namespace

const NivelReceita& nivelReceita(int nivel) { return kNiveis[nivel - 1]; }

NivelSql nivelSql(int nivel) {
    const NivelReceita& n = nivelReceita(nivel);
    return {std::to_string(n.prefixo), std::string("'") + n.mascara + "'"};
}

NivelSql nivelDaTabela() { return {"N.PREFIXO", "N.MASCARA"}; }

std::string inicio(const std::string& expressao, const std::string& n) {
    return "SUBSTRING(" + expressao + " FROM 1 FOR " + n + ")";
}

std::string inicio(const std::string& expressao, int n) { return inicio(expressao, std::to_string(n)); }

std::string codigoContaReceita(const NivelSql& n) { return inicio(efetivo(), n.prefixo) + "||" + n.mascara; }

std::string colunasCodigoReceita(const Gerador& g, const NivelSql& n) {
    const std::string& e = g.Entidade;
    return "(SELECT EMPRESA FROM TABEMPRESA WHERE EMPRESA = " + e + ") AS EMPRESA, " +
           "(SELECT CGC FROM TABEMPRESA WHERE EMPRESA = " + e + ") AS CODUNDGESTORA, " +
           "(SELECT CADCLI.MEXER FROM CADCLI) AS EXERCICIO, '" + g.OrgaoReceita + "' AS CODORGAO, '" +
           g.UnidadeReceita + "' AS CODUNDORCAMENTARIA, CASE WHEN " + efetivo() +
           " LIKE '9%' THEN '62131000000000000' ELSE '62120000000000000' END AS BALCO_TCE, " +
           codigoContaReceita(n) + " AS CODCONTARECEITA, CASE WHEN " + efetivo() +
           " LIKE '917%' THEN '105' ELSE '000' END AS CARACTERISTICA";
}

std::string colunaDoCodigoEfetivo(const char* coluna) {
    const std::string c = coluna;
    return "(SELECT RECTAB." + c + " FROM RECTAB WHERE RECTAB.VALIDO = 'S' AND RECTAB.CODRE = " + efetivo() +
           ") AS " + c;
}

std::string filtrosCodigosReceita() {
    return "WHERE (A.VALIDO = 'S') AND ((A.IMPORTADO = 'S') OR EXISTS (SELECT Z.CODRE FROM RECTAB Z "
           "WHERE Z.IMPORTADO = 'N' AND Z.VALIDO = 'S' AND A.CODRE = Z.CODRE AND EXISTS (SELECT Y.CODRE "
           "FROM RECTAB Y WHERE Y.IMPORTADO = 'S' AND Y.TIPO = 'S' AND Y.CODRE = Z.CODRE_ORIGEM AND "
           "Z.VALIDO = 'S'))) AND (COALESCE(A.ENVIADO_TCE,'N') <> 'S')";
}

std::string valoresPorNivel(const MovimentoReceita& m) {
    return "WITH NIVEIS AS (" + tabelaNiveis() + "), CODIGOS AS (" + codigosPorNivel() + "), " + somasPorPrefixo(m) +
           (m.meses > 0 ? ", MESES AS (" + numeros("MES", m.meses) + ")" : "") + ", " + valores(m);
}

std::string codigoSomavel(const char* coluna) {
    const std::string c = coluna;
    return "(" + c + " NOT LIKE '9999%') AND (" + c + " NOT LIKE '95%')";
}

}  // namespace tceal

/*
 * Reproduces in the program the order and de-duplication of a SELECT DISTINCT over the ledger
 * lines. compara mimics the engine's ordering of each value type, and Colunas resolves the record
 * positions of the grouping and remaining columns. LinhasDistintas walks runs of rows with equal
 * UG, NUMEVENTO and EVENTO, sorts each run by the rest and keeps one row per equal combination.
 * PercorreLancamentosDistintos streams the query and hands each completed run to a callback. Both
 * rely on the input already being ordered by the grouping columns, as the query's ORDER BY gives.
 */
#include "generation/files/lancamentos_distintos.h"

#include <algorithm>
#include <string_view>
#include <variant>

#include "data/consulta.h"
#include "dataset/carrega_consulta.h"
#include "dataset/dataset.h"
#include "text/cp1252.h"

namespace tceal {

namespace {

// Comparação de dois valores como o motor os ordena: nulo antes de tudo; texto pelos bytes
// em Windows-1252, o mais curto completado com brancos; números e datas pelo valor.
int comparaTexto(const std::string& a, const std::string& b) {
    // Converting to Windows-1252 first makes byte order match the engine's. With blank padding,
    // "AB" and "AB " compare equal, and "A" sorts after "A" followed by a tab, since a blank
    // (0x20) is greater than 0x09.
    const std::string x = cp1252::deUtf8(a), y = cp1252::deUtf8(b);
    const std::size_t n = std::max(x.size(), y.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char cx = i < x.size() ? static_cast<unsigned char>(x[i]) : ' ';
        const unsigned char cy = i < y.size() ? static_cast<unsigned char>(y[i]) : ' ';
        if (cx != cy) return cx < cy ? -1 : 1;
    }
    return 0;
}

template <typename T>
int comparaOrdem(const T& a, const T& b) {
    // Needs only operator<; equal when neither is less.
    return a < b ? -1 : (b < a ? 1 : 0);
}

int compara(const Valor& a, const Valor& b) {
    const bool na = std::holds_alternative<std::monostate>(a), nb = std::holds_alternative<std::monostate>(b);
    // Two nulls are equal and a null sorts before any value.
    if (na || nb) return na == nb ? 0 : (na ? -1 : 1);
    // b must hold the same alternative as a; std::get throws std::bad_variant_access otherwise.
    if (auto x = std::get_if<std::string>(&a)) return comparaTexto(*x, std::get<std::string>(b));
    if (auto x = std::get_if<std::int64_t>(&a)) return comparaOrdem(*x, std::get<std::int64_t>(b));
    if (auto x = std::get_if<double>(&a)) return comparaOrdem(*x, std::get<double>(b));
    if (auto x = std::get_if<regional::Data>(&a)) {
        const regional::Data& y = std::get<regional::Data>(b);
        if (int c = comparaOrdem(x->ano, y.ano)) return c;
        if (int c = comparaOrdem(x->mes, y.mes)) return c;
        return comparaOrdem(x->dia, y.dia);
    }
    // Any other alternative compares as equal.
    return 0;
}

// Colunas de cada registro: as que o motor já ordenou (o grupo) e as que o programa ordena.
struct Colunas {
    // Positions into each record vector, looked up once by name.
    std::vector<int> grupo, resto;
    explicit Colunas(const Dataset& ds) {
        for (const char* c : {"UG", "NUMEVENTO", "EVENTO"}) grupo.push_back(ds.campo(c));
        for (const char* c : {"DISCRI", "DATAE", "D_C", "BALCO", "VALOR"}) resto.push_back(ds.campo(c));
    }
};

// Lexicographic over the listed columns: the first non-zero comparison decides.
int comparaColunas(const std::vector<Valor>& a, const std::vector<Valor>& b, const std::vector<int>& colunas) {
    for (int c : colunas)
        if (int r = compara(a[std::size_t(c)], b[std::size_t(c)])) return r;
    return 0;
}

}  // namespace

// Entity 0 drops the UG filter. The inner select sorts only short columns plus RDB$DB_KEY, and
// DISCRI is fetched afterwards by joining on that key.
std::string ConsultaLancamentosDoPeriodo(const std::string& dtini, const std::string& dtfim, int entidade) {
    const std::string daEntidade = entidade == 0 ? "" : "UG = " + std::to_string(entidade) + " AND ";
    return "SELECT L.EMPRESA, (SELECT CGC FROM TABEMPRESA WHERE EMPRESA = L.UG) AS CODUNDGESTORA, "
           "(SELECT CADCLI.MEXER FROM CADCLI) AS EXERCICIO, L.UG, L.NUMEVENTO, L.EVENTO, C.DISCRI, L.DATAE, L.D_C, "
           "L.BALCO, L.VALOR FROM (SELECT RDB$DB_KEY AS CHAVE, UG AS EMPRESA, UG, SEQUENCIA AS NUMEVENTO, "
           "COALESCE(EVENTO, 0) AS EVENTO, DATAE, CASE WHEN DEBIT <> 0 THEN 'D' ELSE 'C' END AS D_C, BALCO, "
           "CASE WHEN DEBIT <> 0 THEN DEBIT ELSE CREDI END AS VALOR FROM CONDIA_TCE WHERE " +
           daEntidade + "(DATAE >= '" + dtini + "' AND DATAE <= '" + dtfim +
           "') ORDER BY UG, SEQUENCIA, COALESCE(EVENTO, 0)) L INNER JOIN CONDIA_TCE C ON C.RDB$DB_KEY = L.CHAVE";
}

std::vector<int> LinhasDistintas(const Dataset& linhas) {
    const Colunas colunas(linhas);
    std::vector<int> distintas;
    std::vector<int> grupo;
    const int n = linhas.quantidade();
    for (int inicio = 0; inicio < n;) {
        // A run starts at inicio and grows while the following rows equal its first row on the
        // grouping columns; sorted input makes such rows adjacent.
        grupo.assign(1, inicio);
        int fim = inicio + 1;
        while (fim < n && comparaColunas(linhas.registro(fim), linhas.registro(inicio), colunas.grupo) == 0)
            grupo.push_back(fim++);
        // Stable sort keeps the original order among rows equal on every remaining column.
        // Example: positions 4, 5, 6 with DISCRI "B", "A", "B" and the rest equal sort to 5, 4, 6,
        // and the loop keeps 5 and 4.
        std::stable_sort(grupo.begin(), grupo.end(), [&](int a, int b) {
            return comparaColunas(linhas.registro(a), linhas.registro(b), colunas.resto) < 0;
        });
        for (std::size_t i = 0; i < grupo.size(); ++i)
            if (i == 0 || comparaColunas(linhas.registro(grupo[i]), linhas.registro(grupo[i - 1]), colunas.resto) != 0)
                distintas.push_back(grupo[i]);
        inicio = fim;
    }
    return distintas;
}

// Only the current run is held in linhas.
bool PercorreLancamentosDistintos(ConexaoFirebird& conexao, const std::string& sql, Dataset& linhas,
                                  const std::function<bool(const std::vector<int>&)>& grupo) {
    Consulta q(conexao, sql);
    q.abre();
    EstruturaDaConsulta(linhas, q);
    const Colunas colunas(linhas);
    while (q.proximo()) {
        AcrescentaLinha(linhas, q);
        const int ultima = linhas.quantidade() - 1;
        // The first row, or one in the same run as row 0, just accumulates.
        if (ultima == 0 || comparaColunas(linhas.registro(ultima), linhas.registro(0), colunas.grupo) == 0) continue;
        // A linha nova abre o grupo seguinte: o anterior vai sem ela.
        std::vector<Valor> nova = linhas.registro(ultima);
        // The new row is copied out before being deleted so it can seed the next run after
        // esvazia.
        linhas.vaiPara(ultima);
        linhas.exclui();
        if (!grupo(LinhasDistintas(linhas))) return false;
        linhas.esvazia();
        linhas.acrescentaCarregado(std::move(nova));
    }
    q.fecha();
    // After the loop the last run is still pending; an empty result returns true without calling
    // grupo.
    return linhas.quantidade() == 0 || grupo(LinhasDistintas(linhas));
}

}  // namespace tceal

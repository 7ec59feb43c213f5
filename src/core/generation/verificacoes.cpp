/*
 * Runs the checks made before generating a period against the Firebird database. One check looks
 * for paid orders with no apportionment row. The others test whether the receipt and expense
 * totals of the accounting module match those of the CONDIA_TCE journal. Each total check splices
 * the dates and entity into its SQL, reads one TOTAL from each query (the module's first), and
 * compares the two at cents. A mismatch yields a Divergencia with a ready-made message, which
 * ConfereReceita and ConfereDespesa show in a warning box before returning false.
 */
#include "generation/verificacoes.h"

#include "data/consulta.h"
#include "interacao.h"
#include "text/ponto_fixo.h"
#include "text/rotinas_texto.h"

namespace tceal {

namespace {

// Only the first row is read, so each total query must return a single TOTAL column.
double total(ConexaoFirebird& conexao, const std::string& sql) {
    Consulta q(conexao, sql);
    q.abre();
    return q.proximo() ? q.real("TOTAL") : 0.0;  // soma de nenhuma linha (nulo) vale 0
}

// linha1 states the problem and linha2 the correction. titulo is the dash-framed heading, and
// tracosFim is the length of the closing dash row, set to the heading's length in characters.
struct Textos {
    const char* linha1;
    const char* linha2;
    std::string titulo;
    int tracosFim;
};

// Os totais são comparados em centavos; a mensagem mostra os dois no formato "#,##0.00".
std::optional<Divergencia> compara(double modulo, double diario, const Textos& t) {
    // Each total is rounded to two places, converted to ten-thousandths, and divided back before a
    // second rounding. For example, 1234.567 and 1234.5649 become 1234.57 and 1234.56, which
    // differ, so a Divergencia is returned. Equal cents return nullopt.
    std::int64_t a = DecimilesimosDe(Arredonda(2, modulo));
    std::int64_t b = DecimilesimosDe(Arredonda(2, diario));
    if (Arredonda(2, a / 10000.0) == Arredonda(2, b / 10000.0)) return std::nullopt;
    Divergencia d{t.linha1, t.linha2, TextoPontoFixo(a, 2, ',', '.'), TextoPontoFixo(b, 2, ',', '.'), {}};
    // Lines are separated by "\r", as Interacao expects, with a blank line between the correction
    // and the heading.
    d.mensagem = std::string(t.linha1) + "\r" + t.linha2 + "\r\r" + t.titulo + "\r" + "MÓDULO CONTAS" +
                 std::string(11, ' ') + "= " + d.modulo + "\r" + "MÓDULO DIÁRIO-SICAP = " + d.diario + "\r" +
                 std::string(std::size_t(t.tracosFim), '-');
    return d;
}

// Os dois totais lidos, o do módulo primeiro, e comparados.
std::optional<Divergencia> confere(ConexaoFirebird& conexao, const TotaisConferidos& consultas, const Textos& t) {
    const double modulo = total(conexao, consultas.modulo);
    const double diario = total(conexao, consultas.diario);
    return compara(modulo, diario, t);
}

// Returns true when there is no divergence; otherwise it shows a warning titled "Atenção" and
// returns false.
bool mostra(Interacao& interacao, const std::optional<Divergencia>& d) {
    if (!d) return true;
    interacao.mensagem("Atenção", d->mensagem, Icone::Aviso);
    return false;
}

}  // namespace

// The LEFT JOIN with ID IS NULL keeps only paid orders (COMP='S') that have no RATEIO_PAGAMENTO
// row. Mes2 and Ano are inserted verbatim between quotes.
std::string ConsultaOrdensSemRateio(const std::string& Mes2, const std::string& Ano) {
    return "SELECT ORDPAG.ORDPG FROM ORDPAG LEFT JOIN RATEIO_PAGAMENTO RP ON RP.ORDPG=ORDPAG.ORDPG "
           "WHERE ID IS NULL AND ORDPAG.COMP='S' AND EXTRACT(MONTH FROM ORDPAG.DTPAG) <= '" + Mes2 + "' " +
           "AND EXTRACT(YEAR FROM ORDPAG.DTPAG)='" + Ano + "'";
}

TotaisConferidos ConsultasTotaisReceita(const std::string& dtini, const std::string& dtfim,
                                        const std::string& Entidade) {
    // The module side sums VAREC of non-extra receipts for the entity. The journal side takes
    // credits minus debits of accounts starting with 6212 or 6213, excluding IE 32, 33 and 34.
    // Both sides are cast to NUMERIC(14,2).
    return {"SELECT CAST(SUM(VAREC) AS NUMERIC(14,2)) TOTAL FROM RECEIT INNER JOIN RECDIS ON RECDIS.FICHA=RECEIT.FICHA "
            "WHERE RECEIT.DTLAN>='" + dtini + "' AND RECEIT.DTLAN<='" + dtfim +
                "' AND EXTRA='N' AND RECDIS.EMPRESA = '" + Entidade + "'",
            "SELECT CAST(SUM(CREDI)-SUM(DEBIT) AS NUMERIC(14,2)) TOTAL FROM CONDIA_TCE WHERE DATAE>='" + dtini +
                "' AND DATAE<='" + dtfim + "' AND ((BALCO LIKE '6212%') OR (BALCO LIKE '6213%'))AND IE NOT IN "
                "('32','33','34') AND UG = '" + Entidade + "'"};
}

TotaisConferidos ConsultasTotaisDespesa(const std::string& dtini, const std::string& dtfim,
                                        const std::string& Entidade) {
    // The module side sums positive VADEM of OR, GL, ES and AD commitments. The journal side takes
    // debits minus credits of accounts starting with 52292, and neither side is cast.
    return {"SELECT SUM(DESPES.VADEM)TOTAL FROM DESPES INNER JOIN DESDIS ON DESDIS.FICHA=DESPES.FICHA "
            "WHERE DESPES.DATAE>='" + dtini + "' AND DESPES.DATAE<='" + dtfim + "' AND EXTRA='N' " +
                " AND TPEM IN ('OR','GL','ES','AD')  AND VADEM>0 AND DESDIS.EMPRESA = '" + Entidade + "'",
            "SELECT SUM(DEBIT)-SUM(CREDI) TOTAL FROM CONDIA_TCE WHERE DATAE>='" + dtini + "' AND DATAE<='" + dtfim +
                "' AND BALCO LIKE '52292%' AND IE NOT IN ('32','33','34') AND UG = '" + Entidade + "'"};
}

// One row is enough: the answer is true when the first fetch succeeds.
bool HaOrdensSemRateio(ConexaoFirebird& conexao, const std::string& Mes2, const std::string& Ano) {
    Consulta q(conexao, ConsultaOrdensSemRateio(Mes2, Ano));
    q.abre();
    return q.proximo();
}

std::optional<Divergencia> DivergenciaReceita(ConexaoFirebird& conexao, const std::string& dtini,
                                              const std::string& dtfim, const std::string& Entidade) {
    // The heading is 16 dashes, 30 characters of title and 15 dashes, which makes 61. The closing
    // row uses the same 61 dashes.
    return confere(conexao, ConsultasTotaisReceita(dtini, dtfim, Entidade),
                   {"Receitas orçamentárias lançadas no periodo não estão atualizadas no diário Razão.",
                    "Efetue novamente no diário razão os lançamentos de rotina do periodo! ",
                    std::string(16, '-') + "TOTAL ORÇAMENTÁRIO DE RECEITAS" + std::string(15, '-'), 61});
}

std::optional<Divergencia> DivergenciaDespesa(ConexaoFirebird& conexao, const std::string& dtini,
                                              const std::string& dtfim, const std::string& Entidade) {
    // The heading is 13 dashes, 41 characters of title and 11 dashes, which makes 65, matching
    // tracosFim.
    return confere(conexao, ConsultasTotaisDespesa(dtini, dtfim, Entidade),
                   {"Despesas orçamentárias (OR,GL,ES,AD) lançadas no periodo não estão atualizadas no diário Razão. ",
                    "Efetue novamente no diário razão os lançamentos de rotina do periodo!",
                    std::string(13, '-') + "TOTAL ORÇAMENTÁRIO DE DESPESAS EMPENHADAS" + std::string(11, '-'), 65});
}

bool ConfereReceita(ConexaoFirebird& conexao, Interacao& interacao, const std::string& dtini,
                    const std::string& dtfim, const std::string& Entidade) {
    return mostra(interacao, DivergenciaReceita(conexao, dtini, dtfim, Entidade));
}

bool ConfereDespesa(ConexaoFirebird& conexao, Interacao& interacao, const std::string& dtini,
                    const std::string& dtfim, const std::string& Entidade) {
    return mostra(interacao, DivergenciaDespesa(conexao, dtini, dtfim, Entidade));
}

}  // namespace tceal

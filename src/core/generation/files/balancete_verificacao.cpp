/*
 * Writes the TCE trial balance for levels 1 to 10. For each level a ContasBalancete puts that
 * level's accounts into g.CdsGeral, and the entity row is reloaded into a separate dataset. Every
 * account row then becomes one record of a single output dataset. Ledger sums arrive as
 * regional-format text and are turned into signed amounts on the account's natural side, debit or
 * credit, before formatting. ConsultasBalanceteVerificacao lists the queries in the order the
 * generation runs them: the ledger sums once, then accounts and entity for each level.
 */
#include "generation/files/balancete_verificacao.h"

#include <cmath>

#include "dataset/carrega_consulta.h"
#include "generation/files/saldos_razao.h"
#include "generation/formata_campo.h"
#include "generation/gerador.h"
#include "generation/leiaute.h"
#include "text/regional.h"
#include "text/rotinas_texto.h"

namespace tceal {

namespace {

// As contas do nível: o próprio código na coluna do nível, diferente do nível anterior.
std::string filtroNivel(int nivel) {
    const std::string n = std::to_string(nivel);
    // Level 1 has no earlier column to compare with, so the account's own code being in N1 is
    // enough.
    if (nivel == 1) return " WHERE A.BALCO = A.N1 ";
    // From level 2 on, an account is kept only when its column differs from the previous level's.
    // For level 3 the filter reads WHERE A.BALCO = A.N3 AND A.N3 <> A.N2, so a code that merely
    // repeats its level-2 value is not listed again.
    return " WHERE A.BALCO = A.N" + n + " AND A.N" + n + " <> A.N" + std::to_string(nivel - 1) + " ";
}

}  // namespace

std::string ConsultaContasNivel(int nivel) {
    // TIPOBALANCETE is the constant '1' on every row, and CONTANIVEL carries the level's own
    // column, Nn for level n.
    return "SELECT A.BALCO AS CODCONTABALANCETE, A.TITCO AS DESCRICAO, A.TIPO AS TIPONIVELCONTA, A.D_C, "
           "'1' AS TIPOBALANCETE, A.N" + std::to_string(nivel) + " AS CONTANIVEL FROM CONPLA_TCE A" +
           filtroNivel(nivel);
}

namespace {

// Natureza da conta: a sintética pela paridade do primeiro dígito (ímpar devedora), as
// demais pela coluna D_C.
bool devedora(const Dataset& q) {
    const std::string codigo = q.texto("CODCONTABALANCETE");
    // Synthetic accounts take their nature from the first digit: a code starting with 3 gives 3 %
    // 2 = 1, debit, and one starting with 2 gives 0, credit.
    if (q.texto("TIPONIVELCONTA") == "S") return regional::leInteiro(codigo.substr(0, 1)) % 2 != 0;
    return q.texto("D_C") == "D";
}

std::string valor(double v) { return FormataCampo("V", regional::textoReal(v), 2); }

void preenche(Gerador& g, const Dataset& aux, const SaldosConta& s, Dataset& r) {
    const Dataset& q = g.CdsGeral;
    const double pD = regional::leReal(s.anteriorDebito), pC = regional::leReal(s.anteriorCredito);
    const double tD = regional::leReal(s.debitoAteFim), tC = regional::leReal(s.creditoAteFim);
    const bool d = devedora(q);
    // Both balances are signed toward the natural side. With debit 500 and credit 200 up to the
    // end, a debit account has liquido 300 and a credit account has -300.
    const double anterior = d ? pD - pC : pC - pD;
    const double liquido = d ? tD - tC : tC - tD;
    // The cumulative movement goes into one column only, as an absolute value. A debit account
    // with liquido 300 gets MovDebitoAteMes 300, and with -300 it gets MovCreditoAteMes 300. For a
    // credit account a positive liquido lands on the credit side.
    const bool ladoDebito = (liquido >= 0) == d;  // o movimento líquido cai no lado da natureza

    // When the entity query returned no row, CGC and EMPRESA fall back to empty text instead of
    // being read from the dataset.
    r.define("CodUndGestora", FormataCampo("I", aux.fim() ? "" : aux.texto("CGC"), 14));
    r.define("CodigoUA", FormataCampo("S", g.CodigoUA(aux.fim() ? "" : aux.texto("EMPRESA")), 4));
    r.define("Bimestre", FormataCampo("I", g.Bim, 1));
    r.define("Exercicio", FormataCampo("S", g.Ano, 4));
    r.define("CodOrgao", FormataCampo("S", "99", 2));
    r.define("CodUndOrcamentaria", FormataCampo("S", "9999", 4));
    // The account code is left-padded with zeros to the layout's 17 characters.
    r.define("CodContaBalancete", FormataCampo("S", ZerosEsquerda(q.texto("CODCONTABALANCETE"), 17), 17));
    r.define("Descricao", FormataCampo("S", q.texto("DESCRICAO"), 255));
    r.define("SaldoAnterior", valor(anterior));
    // The in-period movements are passed through as the database text, with no numeric conversion.
    r.define("MovDebitoNoMes", FormataCampo("V", s.debitoNoPeriodo, 2));
    r.define("MovDebitoAteMes", valor(ladoDebito ? std::abs(liquido) : 0));
    r.define("MovCreditoNoMes", FormataCampo("V", s.creditoNoPeriodo, 2));
    r.define("MovCreditoAteMes", valor(ladoDebito ? 0 : std::abs(liquido)));
    // SaldoAtual keeps its sign, unlike the two cumulative movement columns.
    r.define("SaldoAtual", valor(liquido));
    r.define("TipoNivelConta", FormataCampo("S", q.texto("TIPONIVELCONTA"), 1));
    r.define("TipoBalancete", FormataCampo("S", q.texto("TIPOBALANCETE"), 1));
}

}  // namespace

Dataset LeiauteBalanceteVerificacao() {
    return CriaLeiaute("BalanceteVerificacao",
                       {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Inteiro("Bimestre"), Texto("Exercicio", 4),
                        Texto("CodOrgao", 2), Texto("CodUndOrcamentaria", 4), Texto("CodContaBalancete", 17),
                        Texto("Descricao", 255), Texto("SaldoAnterior", 17), Texto("MovDebitoNoMes", 17),
                        Texto("MovDebitoAteMes", 17), Texto("MovCreditoNoMes", 17), Texto("MovCreditoAteMes", 17),
                        Texto("SaldoAtual", 17), Texto("TipoNivelConta", 1), Texto("TipoBalancete", 1)});
}

namespace {

std::string consultaEntidade(const Gerador& g) {
    return "SELECT TABEMPRESA.CGC, TABEMPRESA.EMPRESA FROM TABEMPRESA WHERE TABEMPRESA.EMPRESA = " + g.Entidade;
}

}  // namespace

// As somas do razão uma vez; depois, a cada nível, as contas do nível e a entidade.
ConsultasEnviadas ConsultasBalanceteVerificacao(const Gerador& g) {
    // This mirrors BalanceteVerificacao: the ledger sums once, then the account query and the
    // entity query for each level, each tagged with its level.
    ConsultasEnviadas consultas{NaBase(ConsultaSaldosRazao(g))};
    for (int nivel = 1; nivel <= 10; ++nivel) {
        const std::string quando = "nível " + std::to_string(nivel);
        consultas.push_back(NaBase(ConsultaContasNivel(nivel), quando));
        consultas.push_back(NaBase(consultaEntidade(g), quando));
    }
    return consultas;
}

void BalanceteVerificacao(Gerador& g) {
    SaldosRazao contas;
    // SaldosRazao supplies the accounts and ledger sums for the default generation.
    BalanceteVerificacao(g, contas);
}

void BalanceteVerificacao(Gerador& g, ContasBalancete& contas) {
    // If the file cannot be created, nothing is generated.
    if (!g.CRIAR_ARQ(g.Tipo_Arq, "BalanceteVerificacao.xml")) return;
    Dataset ds = LeiauteBalanceteVerificacao();
    Dataset CdsAux("CdsAux");
    for (int nivel = 1; nivel <= 10; ++nivel) {
        // Each level replaces g.CdsGeral with that level's accounts and reloads the entity, whose
        // first row preenche reads for every account. All levels are appended to the same ds, so
        // level 1 accounts come first and level 10 last.
        contas.carrega(g, nivel);
        CarregaConsulta(CdsAux, g.conexao(), consultaEntidade(g));
        CdsAux.primeiro();
        // A false from percorre returns without reaching Fecha_arq.
        if (!g.percorre(ds, [&](Dataset& r) { preenche(g, CdsAux, contas.saldos(g.CdsGeral), r); })) return;
    }
    // ds.quantidade() is the total record count across all ten levels.
    g.Fecha_arq(g.Tipo_Arq, "BalanceteVerificacao.xml", ds.quantidade(), ds);
}

}  // namespace tceal

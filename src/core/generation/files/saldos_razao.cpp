// Somas do razão do balancete de verificação numa leitura só do CONDIA_TCE: primeiro por
// conta, tipo de lançamento (abertura, movimento, fora) e data (antes do período, no
// período, depois ou sem data); depois, pelo plano, por conta de cada nível. As somas são
// do banco (NUMERIC exato), como nas somas correlacionadas por conta.
#include "generation/files/saldos_razao.h"

#include "dataset/carrega_consulta.h"
#include "dataset/dataset.h"
#include "generation/gerador.h"
#include "text/regional.h"

namespace tceal {

namespace {

// Conta do nível de cada conta do plano Y, pelo número do nível N.NIVEL.
std::string contaDoNivel() {
    std::string r = "CASE N.NIVEL";
    for (int i = 1; i <= 9; ++i) r += " WHEN " + std::to_string(i) + " THEN Y.N" + std::to_string(i);
    return r + " ELSE Y.N10 END";
}

// Os números dos níveis, de 1 a 10.
std::string niveis() {
    std::string r = "SELECT 1 AS NIVEL FROM RDB$DATABASE";
    for (int i = 2; i <= 10; ++i) r += " UNION ALL SELECT " + std::to_string(i) + " FROM RDB$DATABASE";
    return r;
}

// Soma das parcelas P da coluna com a condição, 0 quando não há.
std::string soma(const char* coluna, const char* condicao) {
    return std::string("COALESCE(SUM(CASE WHEN ") + condicao + " THEN P." + coluna + " END), 0)";
}

// Saldo anterior: a abertura quando o período começa em janeiro, senão o anterior ao período.
std::string anterior(const Gerador& g, const char* coluna, const char* nome) {
    return "CASE WHEN '" + g.Mes1 + "' = '01' THEN " + soma(coluna, "P.TIPO = 0") + " ELSE " +
           soma(coluna, "P.TIPO <= 1 AND P.QUANDO = 0") + " END AS " + nome + ", ";
}

std::string semBrancosADireita(std::string t) {
    t.erase(t.find_last_not_of(' ') + 1);
    return t;
}

}  // namespace

std::string ConsultaSaldosRazao(const Gerador& g) {
    // TIPO: 0 abertura (IE até 1), 1 movimento (IE de 2 a 30), 2 fora ou nulo.
    // QUANDO: 0 antes do período, 1 no período, 2 depois dele ou sem data.
    return "SELECT N.NIVEL, " + contaDoNivel() + " AS CONTA, " + anterior(g, "DEBITO", "SaldoAntContaDevedora") +
           anterior(g, "CREDITO", "SaldoAntContaCredora") + soma("DEBITO", "P.TIPO = 1 AND P.QUANDO = 1") +
           " AS MovContaDevedoraMes, " + soma("CREDITO", "P.TIPO = 1 AND P.QUANDO = 1") +
           " AS MovContaCredoraMes, " + soma("DEBITO", "P.TIPO = 1 AND P.QUANDO <= 1") +
           " AS MovContaDevedoraAteMes, " + soma("CREDITO", "P.TIPO = 1 AND P.QUANDO <= 1") +
           " AS MovContaCredoraAteMes FROM (SELECT Z.BALCO, CASE WHEN Z.IE <= 1 THEN 0 WHEN Z.IE <= 30 THEN 1 "
           "ELSE 2 END AS TIPO, CASE WHEN Z.DATAE < '" + g.dtini + "' THEN 0 WHEN Z.DATAE <= '" + g.dtfim +
           "' THEN 1 ELSE 2 END AS QUANDO, SUM(Z.DEBIT) AS DEBITO, SUM(Z.CREDI) AS CREDITO FROM CONDIA_TCE Z "
           "WHERE Z.UG = '" + g.Entidade + "' GROUP BY 1, 2, 3) P INNER JOIN CONPLA_TCE Y ON Y.BALCO = P.BALCO "
           "CROSS JOIN (" + niveis() + ") N GROUP BY 1, 2";
}

void SaldosRazao::carrega(Gerador& g, int nivel) {
    if (!lidas_) leSomas(g);
    nivel_ = nivel;
    g.SQL(ConsultaContasNivel(nivel), false);
}

void SaldosRazao::leSomas(Gerador& g) {
    Dataset d("Saldos");
    CarregaConsulta(d, g.conexao(), ConsultaSaldosRazao(g));
    for (d.primeiro(); !d.fim(); d.proximo()) {
        if (d.nulo("CONTA")) continue;  // conta sem ancestral no nível: não casa com nenhuma
        somas_[{int(regional::leInteiro(d.texto("NIVEL"))), semBrancosADireita(d.texto("CONTA"))}] =
            SaldosConta{d.texto("SaldoAntContaDevedora"),  d.texto("SaldoAntContaCredora"),
                        d.texto("MovContaDevedoraMes"),    d.texto("MovContaCredoraMes"),
                        d.texto("MovContaDevedoraAteMes"), d.texto("MovContaCredoraAteMes")};
    }
    lidas_ = true;
}

SaldosConta SaldosRazao::saldos(const Dataset& linha) const {
    auto s = somas_.find({nivel_, semBrancosADireita(linha.texto("CONTANIVEL"))});
    if (s != somas_.end()) return s->second;
    const std::string zero = Dataset::textoDe(Valor(0.0));  // a soma vazia, como o banco a dá
    return {zero, zero, zero, zero, zero, zero};
}

}  // namespace tceal

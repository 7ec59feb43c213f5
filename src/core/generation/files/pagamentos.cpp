/*
 * Builds three payment files from the exercise year up to g.dtfim: Pagamento.xml from the payment
 * apportionments, DepositoPagamento.xml from the retentions (DESCSUB) of paid suborders, and
 * PagamentoFinanceiro.xml with the bank account and cheque of each payment. Each file has a layout
 * function, a query function and a generator. The generator takes the first query, hands it with
 * the layout to despesa::GeraArquivo, and fills each record in a lambda that reads the current row
 * of g.CdsGeral through coluna. Every query sums the value per grouping key and returns the sign
 * and the absolute value as separate columns. The helpers numeros and valorSinal fill the fields
 * that all three files share.
 */
#include "generation/files/pagamentos.h"

#include <string>

#include "generation/files/cabecalho.h"
#include "generation/files/empenho_comum.h"
#include "generation/formata_campo.h"
#include "generation/gerador.h"
#include "generation/leiaute.h"
#include "text/regional.h"
#include "text/rotinas_texto.h"

namespace tceal {

namespace {

// The sign is decided on the sum, not on each launch, so opposite entries in one group cancel
// first. A zero sum gives '+'. A sum of -150.00 gives SINAL '-' and VALOR 150.00.
const char* const kSinalValor =
    "case when sum(A.VALOR) >= 0 then '+' else '-' end as SINAL, "
    "case when sum(A.VALOR) < 0 then sum(A.VALOR) * -1 else sum(A.VALOR) end as VALOR ";

// O rateio sem subordem ou ordem própria busca liquidação e ordem na cadeia do empenho pai
// (G): liquidações (H), suas subordens (I) e as ordens delas (J, K). A cadeia só entra
// quando falta a própria; com ela sempre, cada pagamento se repetiria uma vez por
// liquidação do pai dentro do grupo e o valor sairia multiplicado.
std::string consultaPagamento(const Gerador& g) {
    // Only launches dated up to g.dtfim in the CADCLI.MEXER year whose DESDIS ficha has EXTRA =
    // 'N' are kept. Because a.dtlan is in the GROUP BY, payments of one order on different dates
    // give separate rows. HISTORICO takes at most the first 255 characters of the order's PRODU,
    // looked up by the resolved order sequence and the company.
    return "select a.empresa, e.cgc as codundgestora, (select cadcli.mexer from cadcli) as exerc, "
           "a.nempg as numempenho, extract(month from d.datae) as mesempenho, "
           "extract(year from d.datae) as anoempenho, COALESCE(b.numliq, H.NUMSUB) as numliquidacao, "
           "coalesce(c.ordpgseq, k.ordpgseq) as numpagamento, a.dtlan as data, "
           "case when sum(a.valor) < 0 then '-' else '+' end as sinal, '000' as codoperacao, "
           "a.nempg as numprocesso, "
           "(select substring(ordpag.produ from 1 for 255) from ordpag "
           "where ordpag.ordpgseq = coalesce(c.ordpgseq, k.ordpgseq) and ordpag.empresa = a.empresa) as historico, "
           "case when sum(a.valor) < 0 then sum(a.valor) * -1 else sum(a.valor) end as valor "
           "from rateio_pagamento a "
           "LEFT join dessub b on b.pkemp = a.pkemp and b.numsub = a.numsub "
           "LEFT join ordpag c on c.ordpg = a.ordpg "
           "inner join despes d on d.pkemp = a.pkemp "
           "inner join tabempresa e on e.empresa = a.empresa "
           "INNER JOIN DESDIS F ON F.FICHA = D.FICHA "
           "LEFT JOIN DESPES G ON G.PKEMP = D.PKEMPA "
           "LEFT JOIN VIEWLIQ H ON H.pkemp = G.PKEMP AND (b.numliq IS NULL OR c.ordpgseq IS NULL) "
           "LEFT JOIN DESSUB I ON I.PKEMP = H.PKEMP AND I.NUMLIQ = H.NUMSUB "
           "LEFT JOIN SUBORD J ON J.pkemp = I.PKEMP AND J.NUMSUB = I.NUMSUB "
           "LEFT JOIN ORDPAG K ON K.ORDPG = J.ORDPG "
           "where     (a.dtlan <= '" +
           g.dtfim + "')   " + "and (extract(year from a.dtlan) = (select cadcli.mexer from cadcli)) " +
           "and (f.extra = 'N') " +
           "group by a.empresa, a.nempg, COALESCE(b.numliq, H.NUMSUB), coalesce(c.ordpgseq, k.ordpgseq), a.dtlan, "
           "e.cgc, " +
           "extract(month from d.datae), extract(year from d.datae) ";
}

// Retentions come from DESCSUB joined through the suborder (SUBORD) to an order (ORDPAG) with COMP
// = 'S', and are dated by the order's DTPAG rather than by a launch date. Every join is INNER, so
// a retention whose ficha is not in RECDIS, or that lacks any other link, is left out.
// CODCONTABALANCETE is CATEC with the dots removed, followed by nine zeros, so "1.2.3" becomes
// "123000000000". TIPO is always '2'.
std::string consultaDeposito(const Gerador& g) {
    return std::string("select C.EMPRESA, G.CGC as CODUNDGESTORA, (select CADCLI.MEXER from CADCLI) as EXERC, "
                       "E.NEMPG as NUMEMPENHO, extract(month from E.DATAE) as MESEMPENHO, "
                       "extract(year from E.DATAE) as ANOEMPENHO, C.ORDPGSEQ as NUMPAGAMENTO, "
                       "H.NUMLIQ as NUMLIQUIDACAO, (REPLACE(E.CATEC,'.','')||'000000000') as CODCONTABALANCETE, "
                       "case when sum(A.VALOR) >= 0 then '+' else '-' end as SINAL, '2' as TIPO, "
                       "case when sum(A.VALOR) < 0 then sum(A.VALOR) * -1 else sum(A.VALOR) end as VALOR "
                       "from DESCSUB A "
                       "inner join SUBORD B on B.PKEMP = A.PKEMP and B.NUMSUB = A.NUMSUB "
                       "inner join ORDPAG C on C.ORDPG = B.ORDPG "
                       "inner join RECDIS D on D.FICHA = A.FICHA "
                       "inner join DESPES E on E.PKEMP = A.PKEMP "
                       "inner join DESDIS F on F.FICHA = E.FICHA "
                       "inner join TABEMPRESA G on G.EMPRESA = F.EMPRESA "
                       "inner join DESSUB H on H.PKEMP = B.PKEMP and H.NUMSUB = B.NUMSUB "
                       "where (C.COMP = 'S') and (F.EXTRA = 'N') and (C.DTPAG <= '") +
           g.dtfim + "') " + "and (extract(year from C.DTPAG) = (select CADCLI.MEXER from CADCLI)) " + "group by " +
           "   C.EMPRESA, " + "   G.CGC, " + "   E.NEMPG, " + "   extract(month from E.DATAE), " +
           "   extract(year from E.DATAE), " + "   C.ORDPGSEQ, " + "   E.CATEC, " + "   H.NUMLIQ";
}

// Cheque: "CAIXA" na conta caixa (3111), dez zeros sem número, senão o número.
const char* const kCheque =
    "case when D.BALCO like '3111' then 'CAIXA' when (A.CHEQN is null) or (A.CHEQN = '') then '0000000000' "
    "else A.CHEQN end";
// Only TIPODOCFINAN '2' gives '2'; every other value, including null, gives '1'.
const char* const kTipoPagamento = "case when A.TIPODOCFINAN = '2' then '2' else '1' end";

// Como no Pagamento, a liquidação do empenho pai (H) só entra quando a subordem não tem a sua.
std::string consultaFinanceiro(const Gerador& g) {
    // DESSUB F is an INNER join, so a payment must have its own suborder to appear. The account
    // number prefers CONTA_XML over CONTA. Launches whose cheque starts with DESCON are excluded.
    // kCheque, kTipoPagamento and both COALESCE expressions are repeated verbatim in the GROUP BY,
    // so each distinct cheque or payment type of an order makes its own row. Changing one of these
    // expressions means changing it in both places.
    return std::string("select B.CGC as CODUNDGESTORA, A.EMPRESA, (select CADCLI.MEXER from CADCLI) as EXERC, "
                       "A.NEMPG as NUMEMPENHO, extract(month from C.DATAE) as MESEMPENHO, "
                       "extract(year from C.DATAE) as ANOEMPENHO, coalesce(F.NUMLIQ, H.NUMSUB) as NUMLIQUIDACAO, "
                       "A.ORDPGSEQ as NUMPAGAMENTO, D.BALCO_TCE as CODCONTABALANCETE, D.BANCO as CODBANCO, "
                       "D.AGENCIA as CODAGENCIABANCO, coalesce(D.CONTA_XML, D.CONTA) as NUMCONTACORRENTE, ") +
           kCheque + " as NUMCHEQUE, " + kTipoPagamento + " as TIPOPAGAMENTO, " + kSinalValor +
           "from RATEIO_PAGAMENTO A "
           "inner join TABEMPRESA B on B.EMPRESA = A.EMPRESA "
           "inner join DESPES C on C.PKEMP = A.PKEMP "
           "inner join DESCON D on D.CONTA = A.CONTA "
           "inner join DESDIS E on E.FICHA = C.FICHA "
           "inner join DESSUB F on F.PKEMP = A.PKEMP and F.NUMSUB = A.NUMSUB "
           "left join DESPES G on G.PKEMP = C.PKEMPA "
           "left join VIEWLIQ H on H.PKEMP = G.PKEMP and F.NUMLIQ is null "
           "where     (A.DTLAN <= '" +
           g.dtfim + "') " + "and (extract(year from A.DTLAN) = (select CADCLI.MEXER from CADCLI)) " +
           "and (E.EXTRA = 'N') " + "and (A.CHEQN not like 'DESCON%') " + "group by " +
           "A.EMPRESA, B.CGC, A.NEMPG, extract(month from C.DATAE), extract(year from C.DATAE), A.ORDPGSEQ, "
           "D.BALCO_TCE, D.BANCO, D.AGENCIA, coalesce(D.CONTA_XML, D.CONTA), " +
           kCheque + ", coalesce(F.NUMLIQ, H.NUMSUB), " + kTipoPagamento;
}

// Reads the named column from whatever row g.CdsGeral is on when called, so it only makes sense
// inside the fill lambdas.
std::string coluna(const Gerador& g, const char* nome) { return g.CdsGeral.texto(nome); }

// Empenho, liquidação e pagamento, comuns aos três arquivos.
void numeros(const Gerador& g, Dataset& r) {
    // The liquidation and payment numbers go through despesa::Mascara at 13 and are then fitted to
    // the 13-character layout fields.
    const Dataset& q = g.CdsGeral;
    r.define("NumEmpenho", despesa::NumeroEmpenho(q, "ANOEMPENHO", "MESEMPENHO", "NUMEMPENHO"));
    r.define("NumLiquidacao", FormataCampo("S", despesa::Mascara(q, "NUMLIQUIDACAO", 13), 13));
    r.define("NumPagamento", FormataCampo("S", despesa::Mascara(q, "NUMPAGAMENTO", 13), 13));
}

// Valor always receives the absolute value computed by the query; the direction travels only in
// Sinal.
void valorSinal(const Gerador& g, Dataset& r) {
    r.define("Valor", FormataCampo("V", coluna(g, "VALOR"), 2));
    r.define("Sinal", FormataCampo("S", coluna(g, "SINAL"), 1));
}

}  // namespace

// Field sizes here are the widths declared to the layout; the generator fits each value
// separately, for example Historico to 255 and CodOperacao to 3.
Dataset LeiautePagamento() {
    return CriaLeiaute("Pagamento",
                       {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Inteiro("Bimestre"), Texto("Exercicio", 4),
                        Texto("NumEmpenho", 13), Texto("NumLiquidacao", 13), Texto("NumPagamento", 13),
                        Texto("DataPagamento", 10), Texto("Valor", 17), Texto("Sinal", 1), Texto("Historico", 2000),
                        Texto("CodOperacao", 30), Texto("NumProcesso", 30)});
}

// A single query wrapped by DaEntidadeNaConsulta; the generator uses only its first element.
ConsultasEnviadas ConsultasPagamento(const Gerador& g) { return {DaEntidadeNaConsulta(g, consultaPagamento(g))}; }

// Unlike the other two files, the header is filled field by field. Bimestre is stored as an
// integer parsed from g.Bim, and Exercicio comes from the query's exerc column (CADCLI.MEXER), not
// from g.Ano.
void Pagamento(Gerador& g) {
    Dataset ds = LeiautePagamento();
    despesa::GeraArquivo(g, "Pagamento.xml", std::move(ds), ConsultasPagamento(g).front(), [&](Dataset& r) {
        r.define("CodUndGestora", FormataCampo("I", coluna(g, "CODUNDGESTORA"), 14));
        r.define("CodigoUA", FormataCampo("S", g.CodigoUA(coluna(g, "EMPRESA")), 4));
        r.defineInteiro("Bimestre", regional::leInteiro(g.Bim));
        r.define("Exercicio", FormataCampo("S", coluna(g, "exerc"), 4));
        numeros(g, r);
        r.define("DataPagamento", FormataCampo("D", coluna(g, "Data"), 10));
        valorSinal(g, r);
        r.define("Historico", FormataCampo("S", coluna(g, "Historico"), 255));
        r.define("CodOperacao", FormataCampo("S", coluna(g, "CodOperacao"), 3));
        // NumProcesso repeats the empenho number (a.nempg), masked and fitted to 15 characters.
        r.define("NumProcesso", FormataCampo("S", despesa::Mascara(g.CdsGeral, "Numprocesso", 15), 15));
    });
}

Dataset LeiauteDepositoPagamento() {
    return CriaLeiaute(
        "DepositoPagamento",
        {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Inteiro("Bimestre"), Texto("Exercicio", 4),
         Texto("NumEmpenho", 13), Texto("NumLiquidacao", 13), Texto("NumPagamento", 13), Texto("Valor", 17),
         Texto("Sinal", 1), Texto("Tipo", 1), Texto("CodContaBalancete", 17), Texto("CodContaContabil", 17)});
}

ConsultasEnviadas ConsultasDepositoPagamento(const Gerador& g) {
    return {DaEntidadeNaConsulta(g, consultaDeposito(g))};
}

void DepositoPagamento(Gerador& g) {
    Dataset ds = LeiauteDepositoPagamento();
    const ConsultaEnviada consulta = ConsultasDepositoPagamento(g).front();
    despesa::GeraArquivo(g, "DepositoPagamento.xml", std::move(ds), consulta, [&](Dataset& r) {
        // PreencheCabecalho receives the unit and entity of the current row; the other fields
        // follow the same shared helpers as Pagamento.
        PreencheCabecalho(g, r, coluna(g, "CODUNDGESTORA"), coluna(g, "EMPRESA"));
        numeros(g, r);
        valorSinal(g, r);
        r.define("Tipo", FormataCampo("S", coluna(g, "TIPO"), 1));
        // The account code is padded with zeros on the left to 16 characters, inside a field
        // declared as 17 wide.
        r.define("CodContaBalancete", FormataCampo("S", ZerosEsquerda(coluna(g, "CODCONTABALANCETE"), 16), 16));
        // CodContaContabil is the same fixed code for every record; it is not read from the query.
        r.define("CodContaContabil", FormataCampo("S", ZerosEsquerda("62292020400000000", 17), 17));
    });
}

Dataset LeiautePagamentoFinanceiro() {
    return CriaLeiaute(
        "PagamentoFinanceiro",
        {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Inteiro("Bimestre"), Texto("Exercicio", 4),
         Texto("NumEmpenho", 13), Texto("NumLiquidacao", 13), Texto("NumPagamento", 13), Texto("Valor", 17),
         Texto("Sinal", 1), Texto("TipoPagamento", 1), Texto("NumDocumento", 10), Texto("CodContaBalancete", 17),
         Texto("CodBanco", 5), Texto("CodAgenciaBanco", 5), Texto("NumContaBancaria", 20), Texto("TipoConta", 1)});
}

ConsultasEnviadas ConsultasPagamentoFinanceiro(const Gerador& g) {
    return {DaEntidadeNaConsulta(g, consultaFinanceiro(g))};
}

void PagamentoFinanceiro(Gerador& g) {
    Dataset ds = LeiautePagamentoFinanceiro();
    const ConsultaEnviada consulta = ConsultasPagamentoFinanceiro(g).front();
    despesa::GeraArquivo(g, "PagamentoFinanceiro.xml", std::move(ds), consulta, [&](Dataset& r) {
        PreencheCabecalho(g, r, coluna(g, "CODUNDGESTORA"), coluna(g, "EMPRESA"));
        numeros(g, r);
        valorSinal(g, r);
        r.define("TipoPagamento", FormataCampo("S", coluna(g, "TIPOPAGAMENTO"), 1));
        r.define("NumDocumento", FormataCampo("S", coluna(g, "NUMCHEQUE"), 10));
        // Here the balance account comes from DESCON.BALCO_TCE and is padded to 17 characters.
        r.define("CodContaBalancete", FormataCampo("S", ZerosEsquerda(coluna(g, "CODCONTABALANCETE"), 17), 17));
        r.define("CodBanco", FormataCampo("S", coluna(g, "CODBANCO"), 5));
        r.define("CodAgenciaBanco", FormataCampo("S", coluna(g, "CODAGENCIABANCO"), 5));
        r.define("NumContaBancaria", FormataCampo("S", coluna(g, "NUMCONTACORRENTE"), 20));
        // TipoConta is always "1"; no column of the query drives it.
        r.define("TipoConta", FormataCampo("S", "1", 1));
    });
}

}  // namespace tceal

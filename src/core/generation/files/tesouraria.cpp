/*
 * Builds three treasury files: ContaDisponibilidade.xml with the entity's bank and cash accounts,
 * Transferencias.xml with transfers between accounts in the period, and
 * RecDespExtraOrcamentarias.xml with extra-budget payments and receipts in the period. Each pairs
 * a Leiaute function with SQL wrapped by DaEntidadeNaConsulta in its Consultas function. Each
 * generator hands both to despesa::GeraArquivo with a lambda that formats the current g.CdsGeral
 * row. Account codes, banks and agencies pass through the shared helpers below, and a blank TCE
 * type or classification is logged as an error while the record is still written with that field
 * empty.
 */
#include "generation/files/tesouraria.h"

#include <cstdio>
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

// Column of the current g.CdsGeral row; only meaningful inside the GeraArquivo walk.
std::string coluna(const Gerador& g, const char* nome) { return g.CdsGeral.texto(nome); }

// Código de conta do Tribunal: zeros à esquerda até 17 caracteres.
std::string contaBalancete(const std::string& conta) { return FormataCampo("S", ZerosEsquerda(conta, 17), 17); }

// Inteiro com pelo menos cinco dígitos; texto que não é número levanta ErroConversao.
std::string cincoDigitos(const std::string& numero) {
    char t[16];
    // Example: "42" gives "00042", and the '00000' the queries put on cash accounts gives "00000".
    std::snprintf(t, sizeof t, "%05d", regional::leInteiro(numero));
    return FormataCampo("S", t, 5);
}

// Banco: o código lido como inteiro ("1" dá "00001").
std::string codigoBanco(const std::string& banco) { return cincoDigitos(banco); }
// Agência: só os dígitos ("1234-5" dá "12345"; sem dígito, erro de conversão).
std::string codigoAgencia(const std::string& agencia) { return cincoDigitos(SoNumeros(agencia)); }

// Tipo e classificação do Tribunal vazios (nulos ou em branco) ficam vazios e vão ao log.
bool vazio(const std::string& valor) { return Apara(valor).empty(); }

// Hint for a missing account type or classification; kCorrecaoExtra is the one used for
// extra-budget fichas.
const char* const kCorrecaoConta = "Clique no botão \"Tipo Conta Banc.\" no Módulo Gerador e informe!!!";
const char* const kCorrecaoExtra = "Clique no botão \"Tipo Extra\" no Módulo Gerador e informe!!!";

// No period filter: every DESCON account of the entity is listed. Órgão and unidade are fixed at
// '99' and '9999', and a missing vínculo becomes '001000000'. Accounts whose vínculo group and
// code have no VINCODIGO row drop out through the inner join. A BALCO starting with 3111 gets
// '00000' as its bank and agency.
const char* const kConsultaContas =
    "SELECT A.EMPRESA, B.CGC AS CODUNDGESTORA, (SELECT CADCLI.MEXER FROM CADCLI) AS EXERCICIO, '99' AS CODOrgao, "
    "'9999' AS CODUNDORCAMENTARIA, A.BALCO_TCE AS CODCONTABALANCETE, COALESCE(C.vinculo_tce, '001000000') AS "
    "CODRECVINCULADO, CASE WHEN A.BALCO LIKE '3111%' THEN '00000' ELSE A.BANCO END AS CODBANCO, CASE WHEN A.BALCO "
    "LIKE '3111%' THEN '00000' ELSE A.AGENCIA END AS CODAGENCIABANCO, COALESCE(A.CONTA_XML, A.CONTA) AS "
    "NUMCONTACORRENTE, A.TIPO_AL AS TIPO, A.class_al AS CLASSIFICACAO FROM DESCON A INNER JOIN TABEMPRESA B ON "
    "B.EMPRESA = A.EMPRESA INNER JOIN VINCODIGO C ON C.VINGRUPO = A.VINGRUPO AND C.VINCODIGO = A.VINCODIGO ";

std::string consultaTransferencias(const Gerador& g) {
    // Rows are transfers with DTLAN from dtini to dtfim inclusive, the debited side being the
    // origin account B and the credited side the destination C. Grouping on the first 14 columns
    // sums VALOR, so transfers between the same accounts on the same date become one row. TITULAR
    // is the TABEMPRESA name of the origin account's entity, and DESCRICAO is fixed.
    return "select   D.CGC as CODUNDGESTORA,   B.EMPRESA,  (select CADCLI.MEXER from CADCLI) as EXERCICIO,   "
           "A.DTLAN as DATA,   B.BALCO_TCE as CODCONTADEBITADA,   case     when B.BALCO like '3111%' then '00000'  "
           "   else B.BANCO   end as CODBANCODEBITADA,   case     when B.BALCO like '3111%' then '00000'     else "
           "B.AGENCIA   end as CODAGENCIADEBITADA,   coalesce(B.CONTA_XML, B.CONTA) as NUMCONTADEBITADA,   "
           "C.BALCO_TCE as CODCONTACREDITADA,   case     when C.BALCO like '3111%' then '00000'     else C.BANCO   "
           "end as CODBANCOCREDITADA,   case     when C.BALCO like '3111%' then '00000'     else C.AGENCIA   end as "
           "CODAGENCIACREDITADA,   coalesce(C.CONTA_XML, C.CONTA) as NUMCONTACREDITADA,    cast('TRANSFERENCIA "
           "ENTRE CONTAS' as varchar(255)) as DESCRICAO,   d.NOME as titular,   sum(A.VALOR) as VALOR from "
           "TRANSFERENCIA A inner join DESCON B on B.CONTA = A.CONTAORIGEM inner join DESCON C on C.CONTA = "
           "A.CONTADESTINO inner join TABEMPRESA D on D.EMPRESA = B.EMPRESA where (A.DTLAN >= '" +
           g.dtini + "' and A.DTLAN <= '" + g.dtfim + "') " + "group by 1,2,3,4,5,6,7,8,9,10,11,12,13,14";
}

// Banco e agência da conta G (a caixa, 3111, sem banco nem agência).
const char* const kBancoAgencia =
    "CASE WHEN G.BALCO LIKE '3111%' THEN '00000' ELSE G.BANCO END AS CODBANCO, "
    "CASE WHEN G.BALCO LIKE '3111%' THEN '00000' ELSE G.AGENCIA END AS CODAGENCIABANCO, ";
// Same CASE expressions as kBancoAgencia without aliases, for GROUP BY; it has to be kept in step
// with kBancoAgencia, since GROUP BY must list the selected expressions.
const char* const kGrupoBancoAgencia =
    "CASE WHEN G.BALCO LIKE '3111%' THEN '00000' ELSE G.BANCO END, "
    "CASE WHEN G.BALCO LIKE '3111%' THEN '00000' ELSE G.AGENCIA END, ";

// Pagamentos (D) por ordem de pagamento e recebimentos (R) por lançamento, nas fichas extras.
std::string consultaExtras(const Gerador& g) {
    // Both branches keep only fichas marked C.EXTRA = 'S' with DTLAN between dtini and dtfim
    // inclusive; CLASSIFICACAO is '0' prefixed to E.tipo_tce and is null when that column is null.
    const std::string periodo = "WHERE     (A.DTLAN >= '" + g.dtini + "' and A.DTLAN <= '" + g.dtfim + "') ";
    // IDENTIFICADORDC takes the account nature F.D_C and flips it when the sum is negative: a
    // payment total of -50 on a 'D' account gives 'C' with VALOR 50. A zero sum matches no branch,
    // so IDENTIFICADORDC is null and TIPOMOVIMENTACAO is '03'. Payments are grouped per ORDPGSEQ.
    const std::string pagamentos =
        std::string("SELECT A.EMPRESA, D.CGC AS CODUNDGESTORA, (SELECT CADCLI.MEXER FROM CADCLI) AS EXERCICIO, "
                    "A.ORDPGSEQ AS NUMERODAEXTRAORCAMENTARIA, E.BALCO_TCE AS CODCONTABALANCETE, CASE WHEN "
                    "SUM(A.VALOR) > 0 AND F.D_C = 'D' THEN 'D'  WHEN SUM(A.VALOR) < 0 AND F.D_C = 'D' THEN 'C' "
                    "WHEN SUM(A.VALOR) > 0 AND F.D_C = 'C' THEN 'C' WHEN SUM(A.VALOR) < 0 AND F.D_C = 'C' THEN "
                    "'D' END AS IDENTIFICADORDC, CASE WHEN SUM(A.VALOR) < 0 THEN SUM(A.VALOR) * -1 else "
                    "SUM(A.VALOR) END VALOR, 'D' AS IDENTIFICADORDR, CASE WHEN SUM(A.VALOR) > 0 THEN '01'  ELSE "
                    "'03' END AS TIPOMOVIMENTACAO, '0'||E.tipo_tce AS CLASSIFICACAO, ") +
        kBancoAgencia +
        "COALESCE(G.CONTA_XML, G.CONTA) AS NUMCONTACORRENTE, A.CHEQN AS NUMCHEQUE, CASE WHEN A.TIPODOCFINAN = '2' "
        "THEN '2' ELSE '1' END AS TIPOPAGAMENTO FROM RATEIO_PAGAMENTO A INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
        "INNER JOIN DESDIS C ON C.FICHA = B.FICHA INNER JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA INNER JOIN "
        "EXTRA E ON E.EXTRA = C.FICHA_EXTRA INNER JOIN CONPLA_TCE F ON F.BALCO = E.BALCO_TCE INNER JOIN DESCON G "
        "ON G.CONTA = A.CONTA " +
        periodo + "AND (C.EXTRA = 'S') " + "GROUP BY A.EMPRESA, D.CGC, A.ORDPGSEQ, E.BALCO_TCE, E.TIPO_TCE, F.D_C, " +
        kGrupoBancoAgencia + "A.CHEQN, " +
        "COALESCE(G.CONTA_XML, G.CONTA), CASE WHEN A.TIPODOCFINAN = '2' THEN '2' ELSE '1' END ";
    // Receipts mirror the payment branch, keyed by NLANC, which also fills NUMCHEQUE, with '02'
    // for a positive total. Under UNION ALL the column names come from the first SELECT, so
    // TIPOMOVIMENTO here is read as TIPOMOVIMENTACAO.
    const std::string recebimentos =
        std::string("SELECT C.EMPRESA, D.CGC AS CODUNDGESTORA, (SELECT CADCLI.MEXER FROM CADCLI) AS EXERCICIO, "
                    "A.NLANC AS NUMERODAEXTRAORCAMENTARIA, E.BALCO_TCE AS CODCONTABALANCETE, CASE WHEN "
                    "SUM(A.VAREC) > 0 AND F.D_C = 'D' THEN 'D' WHEN SUM(A.VAREC) < 0 AND F.D_C = 'D' THEN 'C' "
                    "WHEN SUM(A.VAREC) > 0 AND F.D_C = 'C' THEN 'C' WHEN SUM(A.VAREC) < 0 AND F.D_C = 'C' THEN "
                    "'D' END AS IDENTIFICADORDC, CASE WHEN SUM(A.VAREC) < 0 THEN SUM(A.VAREC) * -1 else "
                    "SUM(A.VAREC) END VALOR, 'R' AS IDENTIFICADORDR, CASE WHEN SUM(A.VAREC) > 0 THEN '02' ELSE "
                    "'03' END AS TIPOMOVIMENTO,'0'||E.tipo_tce AS CLASSIFICACAO, ") +
        kBancoAgencia +
        "COALESCE(G.CONTA_XML, G.CONTA) AS NUMCONTACORRENTE, A.NLANC AS NUMCHEQUE, CASE WHEN A.TIPODOCFINAN = '2' "
        "THEN '2'  ELSE '1' END AS TIPOPAGAMENTO FROM RECEIT A INNER JOIN RECDIS C ON C.FICHA = A.FICHA INNER JOIN "
        "TABEMPRESA D ON D.EMPRESA = C.EMPRESA INNER JOIN EXTRA E ON E.EXTRA = C.FICHA_EXTRA INNER JOIN CONPLA_TCE "
        "F ON F.BALCO = E.BALCO_TCE INNER JOIN DESCON G ON G.CONTA = A.CONTA " +
        periodo + "AND (C.EXTRA = 'S') " + "GROUP BY C.EMPRESA, D.CGC, A.NLANC, E.BALCO_TCE, E.TIPO_TCE, F.D_C, " +
        kGrupoBancoAgencia + "A.CHEQUE, " +
        "COALESCE(G.CONTA_XML, G.CONTA), CASE WHEN A.TIPODOCFINAN = '2' THEN '2' ELSE '1' END ";
    // ORDER BY 8, 4 sorts by IDENTIFICADORDR and then by number, so 'D' payments come before 'R'
    // receipts.
    return pagamentos + " " + "UNION ALL " + " " + recebimentos + "ORDER BY 8,4 ";
}

// Banco, agência e número da conta corrente da linha, comuns a contas e extras.
void contaBancaria(const Gerador& g, Dataset& r) {
    // Shared by ContaDisponibilidade and RecDespExtraOrcamentarias; Transferencias formats its
    // debited and credited accounts separately with the same helpers.
    r.define("CodBanco", codigoBanco(coluna(g, "CODBANCO")));
    r.define("CodAgenciaBanco", codigoAgencia(coluna(g, "CODAGENCIABANCO")));
    r.define("NumContaCorrente", FormataCampo("S", coluna(g, "NUMCONTACORRENTE"), 20));
}

}  // namespace

Dataset LeiauteContaDisponibilidade() {
    return CriaLeiaute("ContaDisponibilidade",
                       {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Inteiro("Bimestre"), Texto("Exercicio", 4),
                        Texto("CodOrgao", 2), Texto("CodUndOrcamentaria", 4), Texto("CodContaBalancete", 17),
                        Texto("CodRecVinculado", 9), Texto("Tipo", 1), Texto("CodBanco", 5),
                        Texto("CodAgenciaBanco", 5), Texto("NumContaCorrente", 20), Texto("Classificacao", 1)});
}

ConsultasEnviadas ConsultasContaDisponibilidade(const Gerador& g) { return {DaEntidadeNaConsulta(g, kConsultaContas)}; }

// Per row: header, fixed órgão and unidade, padded balance-sheet account, vínculo, then Tipo, bank
// data and Classificacao, in the layout's order.
void ContaDisponibilidade(Gerador& g) {
    Dataset ds = LeiauteContaDisponibilidade();
    const ConsultaEnviada consulta = ConsultasContaDisponibilidade(g).front();
    despesa::GeraArquivo(g, "ContaDisponibilidade.xml", std::move(ds), consulta, [&](Dataset& r) {
        // The account number is used only to identify the account in log messages.
        const std::string conta = coluna(g, "NUMCONTACORRENTE");
        PreencheCabecalho(g, r, coluna(g, "CODUNDGESTORA"), coluna(g, "EMPRESA"));
        r.define("CodOrgao", FormataCampo("S", coluna(g, "CODOrgao"), 2));
        r.define("CodUndOrcamentaria", FormataCampo("S", coluna(g, "CODUNDORCAMENTARIA"), 4));
        r.define("CodContaBalancete", contaBalancete(coluna(g, "CODCONTABALANCETE")));
        r.define("CodRecVinculado", FormataCampo("S", coluna(g, "CODRECVINCULADO"), 9));
        // A blank type sets the field to empty and logs an error, but the record is still written;
        // otherwise it is formatted as a one-digit integer.
        if (vazio(coluna(g, "TIPO"))) {
            r.define("Tipo", "");
            g.LOG("E", "Tipo (TCE) da Conta Bancária não Informado (Conta: " + conta + ")", kCorrecaoConta);
        } else {
            r.define("Tipo", FormataCampo("I", coluna(g, "TIPO"), 1));
        }
        contaBancaria(g, r);
        // Classificacao follows the same rule as Tipo, so one account can log both errors.
        if (vazio(coluna(g, "CLASSIFICACAO"))) {
            r.define("Classificacao", "");
            g.LOG("E", "Classificação (TCE) da Conta Bancária não Informado (Conta: " + conta + ")",
                  kCorrecaoConta);
        } else {
            r.define("Classificacao", FormataCampo("I", coluna(g, "CLASSIFICACAO"), 1));
        }
    });
}

Dataset LeiauteTransferencias() {
    return CriaLeiaute(
        "Transferencias",
        {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Inteiro("Bimestre"), Texto("Exercicio", 4),
         Texto("Data", 10), Texto("CodContaBalanceteDebitada", 17), Texto("CodBancoContaDebitada", 5),
         Texto("CodAgenciaBancoContaDebitada", 5), Texto("NumContaBancariaDebitada", 20),
         Texto("CodContaBalanceteCreditada", 17), Texto("TitularContaBancariaCreditada", 255),
         Texto("CodBancoContaCreditada", 5), Texto("CodAgenciaBancoContaCreditada", 5),
         Texto("NumContaBancariaCreditada", 20), Texto("Valor", 15), Texto("Descricao", 255)});
}

ConsultasEnviadas ConsultasTransferencias(const Gerador& g) {
    return {DaEntidadeNaConsulta(g, consultaTransferencias(g))};
}

void Transferencias(Gerador& g) {
    Dataset ds = LeiauteTransferencias();
    despesa::GeraArquivo(g, "Transferencias.xml", std::move(ds), ConsultasTransferencias(g).front(), [&](Dataset& r) {
        PreencheCabecalho(g, r, coluna(g, "CODUNDGESTORA"), coluna(g, "EMPRESA"));
        r.define("Data", FormataCampo("D", coluna(g, "DATA"), 10));
        r.define("CodContaBalanceteDebitada", contaBalancete(coluna(g, "CODCONTADEBITADA")));
        // A debited cash account (BALCO 3111...) arrives as '00000' and stays "00000" after
        // codigoBanco and codigoAgencia.
        r.define("CodBancoContaDebitada", codigoBanco(coluna(g, "CODBANCODEBITADA")));
        r.define("CodAgenciaBancoContaDebitada", codigoAgencia(coluna(g, "CODAGENCIADEBITADA")));
        r.define("NumContaBancariaDebitada", FormataCampo("S", coluna(g, "NUMCONTADEBITADA"), 20));
        r.define("CodContaBalanceteCreditada", contaBalancete(coluna(g, "CODCONTACREDITADA")));
        // The credited account's holder is the TITULAR column, the entity name taken from the
        // query.
        r.define("TitularContaBancariaCreditada", FormataCampo("S", coluna(g, "titular"), 255));
        r.define("CodBancoContaCreditada", codigoBanco(coluna(g, "CODBANCOCREDITADA")));
        r.define("CodAgenciaBancoContaCreditada", codigoAgencia(coluna(g, "CODAGENCIACREDITADA")));
        r.define("NumContaBancariaCreditada", FormataCampo("S", coluna(g, "NUMCONTACREDITADA"), 20));
        r.define("Valor", FormataCampo("V", coluna(g, "VALOR"), 2));
        r.define("Descricao", FormataCampo("S", coluna(g, "DESCRICAO"), 255));
    });
}

// The layout field NumerodaExtraOrcamentario is filled from the query column
// NUMERODAEXTRAORCAMENTARIA as an integer of width 13.
Dataset LeiauteRecDespExtraOrcamentarias() {
    return CriaLeiaute(
        "RecDespExtraOrcamentarias",
        {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Inteiro("Bimestre"), Texto("Exercicio", 4),
         Texto("NumerodaExtraOrcamentario", 13), Texto("CodContaBalancete", 17), Texto("IdentificadorDC", 1),
         Texto("Valor", 15), Texto("IdentificadorDR", 1), Texto("TipoMovimentacao", 2), Texto("Classificacao", 2),
         Texto("CodBanco", 5), Texto("CodAgenciaBanco", 5), Texto("NumContaCorrente", 20), Texto("TipoPagamento", 1),
         Texto("NumDocumento", 10)});
}

ConsultasEnviadas ConsultasRecDespExtraOrcamentarias(const Gerador& g) {
    return {DaEntidadeNaConsulta(g, consultaExtras(g))};
}

void RecDespExtraOrcamentarias(Gerador& g) {
    Dataset ds = LeiauteRecDespExtraOrcamentarias();
    const ConsultaEnviada consulta = ConsultasRecDespExtraOrcamentarias(g).front();
    despesa::GeraArquivo(g, "RecDespExtraOrcamentarias.xml", std::move(ds), consulta, [&](Dataset& r) {
        // The number is ORDPGSEQ for payments and NLANC for receipts; the log names it as an
        // Empenho when IDENTIFICADORDR is 'D' and as a Receita otherwise.
        const std::string numero = coluna(g, "NUMERODAEXTRAORCAMENTARIA");
        const std::string dr = coluna(g, "IDENTIFICADORDR");
        PreencheCabecalho(g, r, coluna(g, "CODUNDGESTORA"), coluna(g, "EMPRESA"));
        r.define("NumerodaExtraOrcamentario", FormataCampo("I", numero, 13));
        r.define("CodContaBalancete", contaBalancete(coluna(g, "CODCONTABALANCETE")));
        r.define("IdentificadorDC", FormataCampo("S", coluna(g, "IDENTIFICADORDC"), 1));
        r.define("Valor", FormataCampo("V", coluna(g, "VALOR"), 15));
        r.define("IdentificadorDR", FormataCampo("S", dr, 1));
        r.define("TipoMovimentacao", FormataCampo("S", coluna(g, "TIPOMOVIMENTACAO"), 2));
        if (vazio(coluna(g, "CLASSIFICACAO"))) {
            r.define("Classificacao", "");
            // A blank classification, which includes one made null by a null E.tipo_tce, is logged
            // with its origin and number; the record keeps an empty field.
            const char* origem = dr == "D" ? "Empenho: " : "Receita: ";
            g.LOG("E", std::string("Classificação (TCE) da Ficha Extra não Informado (") + origem + numero + ")",
                  kCorrecaoExtra);
        } else {
            r.define("Classificacao", FormataCampo("S", coluna(g, "CLASSIFICACAO"), 2));
        }
        contaBancaria(g, r);
        // TIPOPAGAMENTO is '2' only when TIPODOCFINAN is '2', and '1' otherwise, in both branches.
        r.define("TipoPagamento", FormataCampo("S", coluna(g, "TIPOPAGAMENTO"), 1));
        std::string documento = FormataCampo("S", coluna(g, "NUMCHEQUE"), 10);
        // A cheque number that formats to empty is replaced by "0" at width 10.
        r.define("NumDocumento", documento.empty() ? FormataCampo("S", "0", 10) : documento);
    });
}

}  // namespace tceal

/*
 * Inserts, inside the caller's transaction, the edge-case rows for the balancetes: expense fichas
 * with their VINCODIGO links, DESALD movements, DESPES commitments with their VIEWLIQ and
 * RATEIO_PAGAMENTO rows, the CONPLA_TCE account chain and the CONDIA_TCE ledger entries.
 * InsereBordasBalancetes runs the five helpers in that order, and the Transacao is the only state
 * they share. The movement, commitment, liquidation and payment rows refer to the FICHA numbers
 * 9001 to 9016 and to the PKEMP keys inserted before them. Most ledger rows are posted to the
 * level-10 account that inserePlano creates.
 */
#include "bordas_balancetes.h"

#include <string>
#include <vector>

#include "data/transacao.h"
#include "esquema/insercao.h"

namespace tceal::teste {

namespace {

using esquema::ValorCampo;

// ---- despesa ----

struct Ficha {
    // Number written to FICHA, and the entity written to EMPRESA; 9 is the entity the row comments
    // call unregistered.
    int ficha, empresa;
    // Written to EXTRA as "S" or "N".
    const char* extra;
    const char* elemento;
    ValorCampo desdobro;  // classificação 06/06/01 04.122.0009.2009 3.3.90.<elemento>.<desdobro>
    // Either may be null. The dotação is a decimal-comma text that can be zero or negative, and
    // the crédito is null or a short code.
    ValorCampo dotacao, credito;
    const char* vingrupo;
};

// Registers only the link groups 200, 201 and 202, each with VINCODIGO "000". Fichas on 203
// therefore point to a group with no VINCODIGO row.
void insereFichas(Transacao& t) {
    esquema::insere(t, "VINCODIGO", {{"VINGRUPO", "200"}, {"VINCODIGO", "000"}, {"VINCULO_TCE", "200001000"}});
    esquema::insere(t, "VINCODIGO", {{"VINGRUPO", "201"}, {"VINCODIGO", "000"}});  // sem código: 001000000
    // Gives 202 explicitly the code that 201 is expected to fall back to, so both groups should
    // end up with the same Tribunal code by different routes.
    esquema::insere(t, "VINCODIGO", {{"VINGRUPO", "202"}, {"VINCODIGO", "000"}, {"VINCULO_TCE", "001000000"}});
    const std::vector<Ficha> fichas = {
        {9001, 1, "N", "39", "00", "5000,00", nullptr, "200"},
        {9002, 1, "N", "39", "00", "0", "ES", "200"},
        {9003, 1, "N", "39", "00", "0", "EX", "200"},
        {9004, 1, "S", "39", "00", "700,00", nullptr, "200"},   // extra: fora dos grupos, dentro das somas
        {9005, 1, "N", "39", "00", nullptr, nullptr, "200"},    // sem dotação: fora dos grupos
        {9006, 1, "N", "39", "00", "100,00", nullptr, "201"},   // vínculo sem código do Tribunal
        {9007, 1, "N", "39", "00", "0", nullptr, "202"},        // movimento no último dia do 2º bimestre
        {9008, 1, "N", "39", "00", "300,00", nullptr, "203"},   // vínculo sem cadastro: fora
        {9009, 1, "N", "30", "00", "1234,56", nullptr, "001"},  // grupo sem movimento
        {9010, 1, "N", "36", nullptr, "800,00", nullptr, "001"},  // desdobramento nulo
        {9011, 1, "N", "36", nullptr, "0", nullptr, "001"},
        {9012, 9, "N", "39", "00", "100,00", nullptr, "200"},   // entidade sem cadastro: fora
        {9013, 2, "N", "39", "00", "450,00", nullptr, "200"},
        {9014, 1, "N", "35", "00", "0", nullptr, "001"},        // movimento no primeiro dia do 3º bimestre
        {9015, 1, "N", "37", "00", "1000,01", nullptr, "001"},  // doze avos com resto
        {9016, 1, "N", "39", "00", "-50,00", nullptr, "200"},   // dotação negativa: fora dos grupos
    };
    // Every ficha shares the same classification apart from ELEMENTO and DESDOBRO, and VINCODIGO
    // is always "000". The differences come only from the fields of each Ficha.
    for (const Ficha& f : fichas)
        esquema::insere(t, "DESDIS", {{"FICHA", f.ficha}, {"EMPRESA", f.empresa}, {"EXTRA", f.extra}, {"PODER", "06"},
                                      {"ORGAO", "06"}, {"UNIDADE", "01"}, {"FUNCAO", "04"}, {"SUBFUNCAO", "122"},
                                      {"PROGRAMA", "0009"}, {"PROJATIV", "2009"}, {"CATEGORIA", "3"}, {"GRUPO", "3"},
                                      {"MODALIDADE", "90"}, {"ELEMENTO", f.elemento}, {"DESDOBRO", f.desdobro},
                                      {"DOTAC", f.dotacao}, {"CREDITO", f.credito}, {"VINGRUPO", f.vingrupo},
                                      {"VINCODIGO", "000"}});
}

// One DESALD row. The date and the type (written to IE) may be null.
struct Movimento {
    int ficha;
    ValorCampo data;
    const char* valor;
    ValorCampo tipo;
};

// The dates sit on the bimester edges (28/02, 01/03, 30/04, 01/05), in the previous year
// (31/12/2016) or are null. The types are 1 to 5, 8 and null, and the values include zero and
// negatives.
void insereMovimentos(Transacao& t) {
    const std::vector<Movimento> movimentos = {
        {9001, "28/02/2017", "100,00", 2}, {9001, "01/03/2017", "50,00", 3},   {9001, "15/03/2017", "-30,00", 1},
        {9001, "30/04/2017", "20,00", 1},  {9001, "31/12/2017", "10,00", 4},   {9001, "01/01/2017", "5,00", 5},
        {9001, "10/06/2017", "0", 2},      {9001, nullptr, "7,00", 2},         {9001, "31/12/2016", "9,00", 2},
        {9002, "10/04/2017", "200,00", 2}, {9002, "11/04/2017", "-40,00", 1},  {9002, "12/04/2017", "60,00", 1},
        {9002, "13/04/2017", "30,00", 4},  {9002, "14/04/2017", "15,00", 3},   {9002, "15/04/2017", "12,00", 8},
        {9003, "20/03/2017", "400,00", 3}, {9003, "21/03/2017", "-100,00", 1}, {9003, "22/03/2017", "50,00", 1},
        {9004, "05/05/2017", "70,00", 2},  {9004, "06/05/2017", "-20,00", 1},  {9005, "07/05/2017", "90,00", 2},
        {9005, "08/05/2017", "-25,00", 1}, {9005, "09/05/2017", "33,00", 1},   {9006, "01/07/2017", "-10,00", 1},
        {9006, "02/07/2017", "44,00", nullptr}, {9007, "30/04/2017", "80,00", 2}, {9010, "10/03/2017", "100,00", 2},
        {9011, "11/03/2017", "50,00", 2},  {9014, "01/05/2017", "60,00", 2},   {9016, "12/03/2017", "25,00", 2},
        {9013, "13/03/2017", "45,00", 2},  {9015, "14/03/2017", "-0,01", 1},
    };
    // NLANC is numbered in list order, so the 32 movements get 9000001 to 9000032 and each key is
    // unique.
    int nlanc = 9000001;
    for (const Movimento& m : movimentos)
        esquema::insere(t, "DESALD", {{"NLANC", nlanc++}, {"FICHA", m.ficha}, {"DTLAN", m.data}, {"VALOR", m.valor},
                                      {"IE", m.tipo}});
}

// PKEMPA holds the parent commitment: null for roots, a PKEMP for annulments and children, or
// 9999999, which no row has.
struct Empenho {
    int pkemp;
    ValorCampo pai;
    int ficha;
    const char *data, *valor;
    ValorCampo tipo;
    const char* vingrupo;
};

// Inserts the DESPES rows first, then the VIEWLIQ liquidations and RATEIO_PAGAMENTO payments,
// which refer to them by PKEMP.
void insereExecucao(Transacao& t) {
    const std::vector<Empenho> empenhos = {
        {9000001, nullptr, 9001, "05/01/2017", "1000,00", "OR", "200"},
        {9000002, 9000001, 9001, "28/02/2017", "-200,00", "AN", "200"},  // anulação no fim do 1º bimestre
        {9000003, nullptr, 9001, "01/03/2017", "300,00", "RD", "200"},
        {9000004, 9000003, 9001, "02/03/2017", "50,00", "OR", "200"},    // filho de 'RD'
        {9000005, nullptr, 9001, "31/12/2016", "111,00", "OR", "200"},   // exercício anterior
        {9000006, nullptr, 9002, "30/04/2017", "222,00", "GL", "201"},   // vínculo do empenho, sem código
        {9000007, nullptr, 9003, "10/06/2017", "333,00", "ES", "203"},   // vínculo sem cadastro
        {9000008, nullptr, 9004, "11/06/2017", "444,00", "OR", "200"},   // ficha extra
        {9000009, nullptr, 9010, "12/03/2017", "55,00", "OR", "001"},    // desdobramento nulo
        {9000010, nullptr, 9001, "13/03/2017", "66,00", nullptr, "200"}, // sem tipo
        {9000011, nullptr, 9013, "14/03/2017", "77,00", "OR", "200"},
        {9000012, nullptr, 9001, "01/11/2017", "88,00", "OR", "200"},
        {9000013, 9999999, 9001, "15/03/2017", "99,00", "OR", "200"},    // pai inexistente
    };
    // NEMPG repeats PKEMP, so every commitment number is distinct.
    for (const Empenho& e : empenhos)
        esquema::insere(t, "DESPES", {{"PKEMP", e.pkemp}, {"PKEMPA", e.pai}, {"FICHA", e.ficha}, {"NEMPG", e.pkemp},
                                      {"DATAE", e.data}, {"VADEM", e.valor}, {"TPEM", e.tipo},
                                      {"VINGRUPO", e.vingrupo}, {"VINCODIGO", "000"}});
    // Parcela holds both kinds of partial row: liquidations and payments.
    struct Parcela { int pkemp; const char *data, *valor; };
    // NUMSUB runs across all liquidations, not within each commitment: the seven rows get 1 to 7.
    int numsub = 1;
    for (const Parcela& l : {Parcela{9000001, "28/02/2017", "400,00"}, Parcela{9000001, "01/03/2017", "100,00"},
                             Parcela{9000003, "05/03/2017", "300,00"}, Parcela{9000004, "06/03/2017", "50,00"},
                             Parcela{9000005, "10/01/2017", "111,00"}, Parcela{9000006, "31/12/2016", "5,00"},
                             Parcela{9000008, "12/06/2017", "444,00"}})
        esquema::insere(t, "VIEWLIQ", {{"PKEMP", l.pkemp}, {"NUMSUB", numsub++}, {"DATAE", l.data}, {"VADEM", l.valor}});
    // Payment IDs run from 9000001 to 9000005, and every payment is for entity 1.
    int id = 9000001;
    for (const Parcela& p : {Parcela{9000001, "28/02/2017", "150,00"}, Parcela{9000001, "01/03/2017", "250,00"},
                             Parcela{9000006, "30/04/2017", "222,00"}, Parcela{9000003, "05/03/2017", "300,00"},
                             Parcela{9000005, "31/12/2017", "111,00"}})
        esquema::insere(t, "RATEIO_PAGAMENTO", {{"ID", id++}, {"EMPRESA", 1}, {"PKEMP", p.pkemp}, {"DTLAN", p.data},
                                                {"VALOR", p.valor}});
}

// ---- razão ----

// Conta do plano com os ancestrais do nível 1 ao dela; os níveis abaixo repetem o código.
void insereConta(Transacao& t, const std::vector<std::string>& niveis, ValorCampo tipo, ValorCampo natureza) {
    // Pads the chain to ten levels by repeating its last code. For example, {"70000000000000000",
    // "71000000000000000"} gives N1 = 7000… and N2 to N10 = 7100…. BALCO is that last code, and
    // TITCO is "CONTA " followed by it.
    std::vector<std::string> n = niveis;
    n.resize(10, niveis.back());
    esquema::insere(t, "CONPLA_TCE", {{"BALCO", niveis.back()}, {"TITCO", "CONTA " + niveis.back()}, {"TIPO", tipo},
                                      {"D_C", natureza}, {"N1", n[0]}, {"N2", n[1]}, {"N3", n[2]}, {"N4", n[3]},
                                      {"N5", n[4]}, {"N6", n[5]}, {"N7", n[6]}, {"N8", n[7]}, {"N9", n[8]},
                                      {"N10", n[9]}});
}

// "8", "81", "811"... completados com zeros até 17: a cadeia do nível 1 ao 10.
std::vector<std::string> cadeia(int nivel) {
    std::vector<std::string> r;
    // Each code is 1 + (k−1) + (17−k) = 17 characters long. For k = 1 this gives "8" followed by
    // sixteen zeros, for k = 3 it gives "811" followed by fourteen zeros, and for k = 10 it gives
    // "81111111110000000".
    for (int k = 1; k <= nivel; ++k) r.push_back(("8" + std::string(std::size_t(k - 1), '1')).append(std::size_t(17 - k), '0'));
    return r;
}

// Each insereConta call writes one row, for the last code of its chain. The nine calls on
// cadeia(1..9) therefore create the synthetic ancestors of the level-10 leaf, in scrambled order.
void inserePlano(Transacao& t) {
    // Fora da ordem dos códigos: a ordem do arquivo é a do banco.
    insereConta(t, cadeia(10), "A", "C");
    // The sibling shares levels 1 to 9 with the leaf. Its level-10 code differs from
    // "81111111110000000" only in the tenth digit.
    std::vector<std::string> irma = cadeia(9);
    irma.push_back("81111111120000000");  // nível 10 sem lançamentos
    insereConta(t, irma, "A", "D");
    for (int nivel : {5, 1, 9, 2, 7, 3, 8, 4, 6}) insereConta(t, cadeia(nivel), "S", "D");  // "8": credora
    insereConta(t, {"70000000000000000"}, "S", "C");  // "7": devedora
    insereConta(t, {"70000000000000000", "71000000000000000"}, "A", "D");
    insereConta(t, {"70000000000000000", "7200"}, nullptr, nullptr);  // código curto, sem tipo nem natureza
}

// Every field but the account may be null. The type is written to IE.
struct Lancamento {
    ValorCampo ug;
    ValorCampo data;
    const char* conta;
    ValorCampo debito, credito, tipo;
};

// Most rows go to the level-10 leaf. Their dates fall in 2016, 2017 or 2018 or are null, their
// entities are 0, 1, 2, 3 or 9, and their IE values vary. The debit and credit texts include
// negatives, zeros and nulls.
void insereRazao(Transacao& t) {
    // The code that cadeia(10) ends with, inserted by inserePlano as an analytic account.
    const char* folha = "81111111110000000";
    const std::vector<Lancamento> razao = {
        {1, "01/01/2017", folha, "1000,00", "0", 0},   {1, "01/01/2017", folha, "0", "300,00", 1},
        {1, "31/12/2016", folha, "50,00", "0", 1},     {1, "28/02/2017", folha, "120,00", "0", 2},
        {1, "01/03/2017", folha, "0", "80,00", 30},    {1, "31/10/2017", folha, "10,00", "0", 5},
        {1, "01/11/2017", folha, "0", "45,00", 2},     {1, "31/12/2017", folha, "99,00", "0", 2},
        {1, "15/03/2017", folha, "500,00", "0", 31},   {1, "16/03/2017", folha, "60,00", "0", nullptr},
        {1, nullptr, folha, "70,00", "0", 2},          {1, nullptr, folha, "25,00", "0", 1},
        {1, "05/01/2018", folha, "13,00", "0", 1},     {1, "02/01/2018", folha, "11,00", "0", 2},
        {1, "10/04/2017", folha, "-40,00", "0", 2},    {1, "11/04/2017", folha, nullptr, "20,00", 2},
        {0, "15/03/2017", folha, "5,00", "0", 2},      {0, "01/01/2017", folha, "0", "7,00", 1},
        {2, "20/03/2017", folha, "3,00", "0", 2},      {1, "10/05/2017", "71000000000000000", "0", "200,00", 2},
        {3, "10/05/2017", "71000000000000000", "10,00", "0", 2}, {1, "12/05/2017", "7200", "4,00", "0", 2},
        {1, "10/05/2017", "89999999999999999", "1,00", "0", 2},  // conta fora do plano
        {9, "10/05/2017", folha, "2,00", "0", 2},               // entidade sem cadastro
        {1, "11/05/2017", folha, "0", "0", 2},                  // sem valor: crédito
        {1, "12/05/2017", folha, nullptr, nullptr, 2},
    };
    // SEQUENCIA and EVENTO are left out of these rows.
    for (const Lancamento& l : razao)
        esquema::insere(t, "CONDIA_TCE", {{"UG", l.ug}, {"DATAE", l.data}, {"BALCO", l.conta}, {"DEBIT", l.debito},
                                          {"CREDI", l.credito}, {"IE", l.tipo}});
    // Sem entidade e sem evento, com e sem débito.
    esquema::insere(t, "CONDIA_TCE", {{"DATAE", "13/05/2017"}, {"BALCO", folha}, {"DEBIT", "6,00"}, {"IE", 2}});
    // This row has a credit but no DEBIT column, and uses event 999999.
    esquema::insere(t, "CONDIA_TCE", {{"UG", 1}, {"EVENTO", 999999}, {"DATAE", "14/05/2017"}, {"BALCO", folha},
                                      {"CREDI", "8,00"}, {"IE", 2}});
}

}  // namespace

// The fichas must exist before the movements and commitments that name them, and the plan before
// the ledger rows on its accounts.
void InsereBordasBalancetes(Transacao& t) {
    insereFichas(t);
    insereMovimentos(t);
    insereExecucao(t);
    inserePlano(t);
    insereRazao(t);
}

}  // namespace tceal::teste

// Arquivos de empenho, liquidação e pagamento sobre uma base real: os arquivos esperados
// (tests/golden/despesa, escritos por escreve_esperados.py a partir das regras do leiaute)
// contra os gerados, a conferência das notas fiscais, o rateio de um reforço cujo empenho
// pai tem várias liquidações e as referências em que os arquivos saem.
#include <gtest/gtest.h>

#include <algorithm>

#include "generation/files/empenhos.h"
#include "generation/files/liquidacoes.h"
#include "generation/files/pagamentos.h"
#include "generation/periodo.h"
#include "instalacao_geracao.h"
#include "arquivos_teste.h"

namespace tceal {
namespace {

using teste::BancoTeste;
using teste::InstalacaoGeracao;
using teste::ValorCampo;

// Fichas: 200 do orçamento, 201 de restos (conta 3211), 300 extraorçamentária, 400 da
// câmara; credores 1 (CNPJ) e 2 (CPF); 77 não existe.
void insereCadastros(BancoTeste& b) {
    // Company 2 is registered so that ficha 400 has an owner other than entity "1", the entity
    // that periodo() selects; every movement on that ficha must then stay out of the files.
    b.insere("TABEMPRESA", {{"EMPRESA", 2}, {"NOME", "CÂMARA"}, {"CGC", "11111111000111"}, {"CODAUDESP", 8}});
    // Each tuple gives ficha, owning company, EXTRA flag and BALCO. The four fichas share the same
    // power, organ, function and program, so only these columns tell them apart. Ficha 300 is the
    // only one flagged "S", and 201 is the only one with BALCO "321100".
    for (auto [ficha, empresa, extra, balco] : {std::tuple{200, 1, "N", "3311"}, std::tuple{201, 1, "N", "321100"},
                                               std::tuple{300, 1, "S", "3311"}, std::tuple{400, 2, "N", "3311"}})
        b.insere("DESDIS", {{"FICHA", ficha}, {"EMPRESA", empresa}, {"EXTRA", extra}, {"PODER", "02"},
                            {"ORGAO", "03"}, {"UNIDADE", "01"}, {"FUNCAO", "04"}, {"SUBFUNCAO", "122"},
                            {"PROGRAMA", "0002"}, {"PROJATIV", "2001"}, {"BALCO", balco}});
    // Creditor 1 has CODTIP "01" and creditor 2 has "02", each with its document number
    // punctuated. No creditor 77 is inserted, so empenho 17 points to a creditor that does not
    // exist.
    b.insere("DESFOR", {{"CODIF", 1}, {"CODTIP", "01"}, {"INSMF", "98.765.432/0001-10"}, {"NOME", "EMPRESA LTDA"}});
    b.insere("DESFOR", {{"CODIF", 2}, {"CODTIP", "02"}, {"INSMF", "123.456.789-09"}, {"NOME", "JOSÉ"}});
    // Only empenho 1 carries VINGRUPO "001" and VINCODIGO "100", so it is the only row that can
    // join this mapping.
    b.insere("VINCODIGO", {{"VINGRUPO", "001"}, {"VINCODIGO", "100"}, {"VINCULO_TCE", "010000000"}});
    // Licitação 1 is a price registry ("S") and 2 is not. Empenho 1 uses 1 and empenho 6 uses 2,
    // so the generated files show both values.
    b.insere("CADLIC", {{"NUMLIC", 1}, {"REGISTROPRECO", "S"}});
    b.insere("CADLIC", {{"NUMLIC", 2}, {"REGISTROPRECO", "N"}});
    // The contract, convênio and obra below are referenced only by empenho 1, through CONTRATO
    // "0012017", CONVENIO 5 and CODOBRA 3.
    b.insere("CONTRATOS", {{"CODIGO", "0012017"}, {"ANO", 2017}, {"DTASSI", "05/01/2017"}});
    b.insere("CADCONV", {{"CONVENIO", 5}, {"NUMCONV", "123/2017"}, {"DATA", "10/02/2017"}});
    b.insere("CADOBRA", {{"SEQUENCIAL", 3}, {"NUMERO", "OB-45"}});
    // Fichas 900 and 901 exist only as revenue fichas. DESCSUB retentions that point to them count
    // as credited to revenue, while the one that points to ficha 200 does not.
    b.insere("RECDIS", {{"FICHA", 900}, {"EMPRESA", 1}});
    b.insere("RECDIS", {{"FICHA", 901}, {"EMPRESA", 1}});
    // Account 1001 has a bank, an agency and an account number. CX01 has none of these, and
    // rateios 3 and 4 use it as the cash account.
    b.insere("DESCON", {{"CONTA", "1001"}, {"EMPRESA", 1}, {"BANCO", "001"}, {"AGENCIA", "1234-5"}, {"BALCO", "111"},
                        {"BALCO_TCE", "111111901000"}, {"CONTA_XML", "12345-6"}});
    b.insere("DESCON", {{"CONTA", "CX01"}, {"EMPRESA", 1}, {"BALCO", "3111"}, {"BALCO_TCE", "11111101000000000"}});
}

// One secondary empenho. pkempa is a ValorCampo so that nullptr can be written as NULL for a
// movement with no parent. licit is a raw pointer for the same reason: insereEmpenhos turns
// nullptr into NULL and "" into an empty string.
struct Mov {
    int pkemp;
    ValorCampo pkempa;
    int ficha, nempg;
    const char *datae, *vadem, *tpem, *reforco;
    int codif;
    const char* licit;
};

void insereEmpenhos(BancoTeste& b) {
    // Empenho 6 gets this text as PRODU. It holds a CRLF line break and 290 'X' characters, so the
    // output's handling of line breaks and long descriptions is exercised.
    const std::string longo = "LINHA 1\r\nLINHA 2 " + std::string(290, 'X');
    // Empenho 45 (PKEMP 1) links every cadastro above. It has a reforço (2), an anulação (3), two
    // liquidations and the paid order 10, so most files cross-reference it.
    b.insere("DESPES", {{"PKEMP", 1}, {"FICHA", 200}, {"NEMPG", 45}, {"DATAE", "10/03/2017"}, {"VADEM", "100,00"},
                        {"TPEM", "OR"}, {"REFORCO", "N"}, {"CATEC", "3.3.90.39.00"}, {"VINGRUPO", "001"},
                        {"VINCODIGO", "100"}, {"CODIF", 1}, {"PRODU", "SERVIÇOS DE MANUTENÇÃO & REPAROS"},
                        {"LICIT", "PREGÃO ELETRÔNICO 12/2017"}, {"NUMLIC", 1}, {"CONTRATO", "0012017"},
                        {"CONVENIO", 5}, {"CODOBRA", 3}});
    // Empenho 60 is dated January, has a CPF creditor and a lower-case LICIT. It also fills
    // CODLO_ANT and CFPRO_ANT, which no other empenho sets.
    b.insere("DESPES", {{"PKEMP", 6}, {"FICHA", 200}, {"NEMPG", 60}, {"DATAE", "15/01/2017"}, {"VADEM", "1234,56"},
                        {"TPEM", "GL"}, {"REFORCO", "N"}, {"CATEC", "3.1.90.11.00"}, {"CODIF", 2}, {"PRODU", longo},
                        {"LICIT", "concorrencia 1/2017"}, {"NUMLIC", 2}, {"CODLO_ANT", "050302"},
                        {"CFPRO_ANT", "10.301.0005.1002"}});
    // Empenho 70 sits on the restos ficha 201 and is the only one with TPEM_RESTO "ES".
    b.insere("DESPES", {{"PKEMP", 7}, {"FICHA", 201}, {"NEMPG", 70}, {"DATAE", "02/01/2017"}, {"VADEM", "10,00"},
                        {"TPEM", "OR"}, {"TPEM_RESTO", "ES"}, {"REFORCO", "N"}, {"CATEC", "3.3.90.30.00"},
                        {"CODIF", 1}, {"PRODU", "RESTOS"}, {"LICIT", "DISPENSA 1/2017"}});
    // 2 reforço de 1 (tipo pelo próprio TPEM), 3 anulação de 1 (tipo pelo pai); fora: 4 do tipo
    // "RD", 5 reforço de um "RD", 9 valor zero, 10 ficha extraorçamentária, 11 da câmara,
    // 12 de 2016, 13 depois do período, 17 sem credor; 14 reforço de pai inexistente; 15
    // anulação "DA" de 16; 8 número de 8 dígitos e tipo sem regra.
    for (const Mov& m : {Mov{2, 1, 200, 46, "20/04/2017", "50,00", "ES", "S", 2, nullptr},
                         Mov{3, 1, 200, 47, "05/05/2017", "-20,00", "GL", "N", 1, "CONVITE 3/2017"},
                         Mov{4, nullptr, 200, 50, "01/02/2017", "300,00", "RD", "N", 1, nullptr},
                         Mov{5, 4, 200, 51, "10/02/2017", "30,00", "OR", "S", 1, nullptr},
                         Mov{8, nullptr, 200, 12345678, "20/06/2017", "0,50", "XX", "N", 1, "TOMADA DE PRECOS"},
                         Mov{9, nullptr, 200, 52, "11/02/2017", "0,00", "OR", "N", 1, nullptr},
                         Mov{10, nullptr, 300, 53, "12/02/2017", "9,00", "OR", "N", 1, nullptr},
                         Mov{11, nullptr, 400, 54, "13/02/2017", "8,00", "OR", "N", 1, nullptr},
                         Mov{12, nullptr, 200, 55, "30/12/2016", "7,00", "OR", "N", 1, nullptr},
                         Mov{13, nullptr, 200, 56, "10/07/2017", "6,00", "OR", "N", 1, nullptr},
                         Mov{14, 999, 200, 90, "12/06/2017", "5,00", "OR", "S", 1, "INEXIGIBILIDADE"},
                         Mov{15, 16, 200, 101, "04/01/2017", "-40,00", "DA", "N", 1, ""},
                         Mov{16, nullptr, 200, 100, "03/01/2017", "40,00", "AD", "N", 1, "PREGÃO PRESENCIAL"},
                         Mov{17, nullptr, 200, 110, "06/02/2017", "12,00", "OR", "N", 77, nullptr}})
        b.insere("DESPES", {{"PKEMP", m.pkemp}, {"PKEMPA", m.pkempa}, {"FICHA", m.ficha}, {"NEMPG", m.nempg},
                            {"DATAE", m.datae}, {"VADEM", m.vadem}, {"TPEM", m.tpem}, {"REFORCO", m.reforco},
                            {"CATEC", "3.3.90.39.00"}, {"CODIF", m.codif},
                            {"PRODU", "MOVIMENTO " + std::to_string(m.nempg)},
                            {"LICIT", m.licit ? ValorCampo(m.licit) : nullptr}});
}

// A liquidation row of VIEWLIQ. pkemp names the empenho and numsub the liquidation within it, so a
// second row with the same pair is an estorno of that liquidation.
struct Liq {
    int pkemp, numsub;
    const char *datae, *vadem, *doc;
};

void insereLiquidacoes(BancoTeste& b) {
    // Empenho 1's liquidation 2 nets 300,00 - 50,00 = 250,00. Its two rows and its PRODU are the
    // only ones that differ from the generic "LIQUIDACAO" text.
    for (const Liq& l : {Liq{1, 1, "15/03/2017", "40,00", "RECIBO"},
                         Liq{1, 2, "20/05/2017", "300,00", "NOTA FISCAL"},
                         Liq{1, 2, "25/05/2017", "-50,00", "NOTA FISCAL"},  // estorno
                         Liq{2, 1, "25/04/2017", "50,00", "RECIBO"},
                         Liq{6, 1, "20/01/2017", "1234,56", "BILHETE AEREO"},
                         Liq{7, 1, "03/01/2017", "10,00", "BILHETE"},
                         Liq{14, 1, "15/06/2017", "5,00", "RECIBO E NOTA"},
                         Liq{16, 1, "05/01/2017", "40,00", "DIÁRIA"},
                         Liq{8, 1, "21/06/2017", "0,50", "GUIA"},
                         Liq{17, 1, "07/02/2017", "12,00", "FOLHA DE PAGAMENTO"},
                         // fora: depois do período, ficha extraorçamentária, valor zero
                         Liq{7, 2, "01/07/2017", "1,00", "RECIBO"},
                         Liq{10, 1, "12/02/2017", "9,00", "RECIBO"},
                         Liq{6, 2, "21/01/2017", "0,00", "RECIBO"}})
        b.insere("VIEWLIQ", {{"PKEMP", l.pkemp}, {"NUMSUB", l.numsub}, {"DATAE", l.datae}, {"VADEM", l.vadem},
                             {"PRODU", l.pkemp == 1 && l.numsub == 2 ? "LIQUIDAÇÃO DA NOTA" : "LIQUIDACAO"},
                             {"DOC", l.doc}});
    // Note 123 fills AUTORIZANF and SERIE, so it raises no problem. The two notes of liquidation
    // 1/2 add up to 200,00 + 100,00 = 300,00, the value of that liquidation's first row.
    b.insere("NOTA", {{"PKEMP", 1}, {"NUMSUB", 2}, {"NOTA", "123"}, {"DTLAN", "18/05/2017"}, {"AUTORIZANF", "A1"},
                      {"SERIE", "1"}, {"VALOR", "200,00"}});
    // Note 124 leaves AUTORIZANF and SERIE empty. The test of indicative problems expects exactly
    // these two fields to be reported for empenho 45, liquidation 2.
    b.insere("NOTA", {{"PKEMP", 1}, {"NUMSUB", 2}, {"NOTA", "124"}, {"DTLAN", "19/05/2017"}, {"VALOR", "100,00"}});
    // The ticket is attached to empenho 6, liquidation 1, whose DOC is "BILHETE AEREO".
    b.insere("DESPESAD", {{"PKEMP", 6}, {"NUMSUB", 1}, {"NUMBILH", "BIL-77"}, {"DATABILH", "18/01/2017"},
                          {"VALORBILH", "1000,00"}});
}

// An order of payment: its number and sequence, the liquidation it pays (pkemp, numsub), the COMP
// flag and the payment date. A null dtpag marks an order that has not been paid.
struct Ordem {
    int ordpg, seq, pkemp, numsub;
    const char *produ, *comp, *dtpag;
};

// One RATEIO_PAGAMENTO row. ordpg and seq are ValorCampo so a rateio can have no order (11 to 14),
// and cheqn and tipodoc can be NULL (rows 5, 6 and 9).
struct Rateio {
    int id, empresa, nempg, pkemp, numsub;
    ValorCampo ordpg, seq;
    const char *dtlan, *valor, *conta;
    ValorCampo cheqn, tipodoc;
};

void inserePagamentos(BancoTeste& b) {
    // Order 14 is the only one with COMP "N" and no DTPAG. It pays empenho 14, which is why the
    // retention on that empenho stays out.
    for (const Ordem& o : {Ordem{10, 123, 1, 2, "PAGAMENTO DA NF 123", "S", "30/05/2017"},
                           Ordem{11, 124, 6, 1, "PAGAMENTO DE PASSAGENS", "S", "25/01/2017"},
                           Ordem{12, 125, 7, 1, "PAGAMENTO ZERADO", "S", "05/01/2017"},
                           Ordem{13, 126, 16, 1, "PAGAMENTO DE DIÁRIA", "S", "10/01/2017"},
                           Ordem{14, 127, 14, 1, "AGUARDANDO", "N", nullptr},
                           Ordem{15, 128, 2, 1, "PAGAMENTO DO REFORÇO", "S", "28/04/2017"}}) {
        // Every order belongs to company 1, so entity "1" sees all six.
        b.insere("ORDPAG", {{"ORDPG", o.ordpg}, {"ORDPGSEQ", o.seq}, {"EMPRESA", 1}, {"PRODU", o.produ},
                            {"COMP", o.comp}, {"DTPAG", o.dtpag ? ValorCampo(o.dtpag) : nullptr}});
        // SUBORD and DESSUB tie each order back to its liquidation. NUMLIQ is given the same value
        // as NUMSUB.
        b.insere("SUBORD", {{"PKEMP", o.pkemp}, {"NUMSUB", o.numsub}, {"ORDPG", o.ordpg}});
        b.insere("DESSUB", {{"PKEMP", o.pkemp}, {"NUMSUB", o.numsub}, {"NUMLIQ", o.numsub}});
    }
    // 1-2 somam 70, 3-4 -30 (conta caixa), 5-6 zero (cheque vazio); 8 "DESCONTO ISS" e 9 sem
    // cheque saem do financeiro; 10 reforço pago cujo pai tem liquidações 1, 2 e estorno; 11
    // anulação sem subordem nem ordem; fora: 12 da câmara, 13 extraorçamentária, 14 de 2016,
    // 15 depois do período.
    for (const Rateio& r : {Rateio{1, 1, 45, 1, 2, 10, 123, "30/05/2017", "100,00", "1001", "000123", "1"},
                            Rateio{2, 1, 45, 1, 2, 10, 123, "30/05/2017", "-30,00", "1001", "000123", "1"},
                            Rateio{3, 1, 60, 6, 1, 11, 124, "25/01/2017", "20,00", "CX01", "555", "2"},
                            Rateio{4, 1, 60, 6, 1, 11, 124, "25/01/2017", "-50,00", "CX01", "556", "2"},
                            Rateio{5, 1, 70, 7, 1, 12, 125, "05/01/2017", "10,00", "1001", "", nullptr},
                            Rateio{6, 1, 70, 7, 1, 12, 125, "05/01/2017", "-10,00", "1001", "", nullptr},
                            Rateio{7, 1, 100, 16, 1, 13, 126, "10/01/2017", "40,00", "1001", "777", "1"},
                            Rateio{8, 1, 100, 16, 1, 13, 126, "10/01/2017", "2,00", "1001", "DESCONTO ISS", "1"},
                            Rateio{9, 1, 100, 16, 1, 13, 126, "10/01/2017", "1,00", "1001", nullptr, "1"},
                            Rateio{10, 1, 46, 2, 1, 15, 128, "28/04/2017", "50,00", "1001", "000128", "1"},
                            Rateio{11, 1, 101, 15, 9, nullptr, nullptr, "12/01/2017", "6,00", "1001", "000999", "1"},
                            Rateio{12, 2, 54, 11, 1, nullptr, nullptr, "13/02/2017", "8,00", "1001", "1", "1"},
                            Rateio{13, 1, 53, 10, 1, nullptr, nullptr, "13/02/2017", "9,00", "1001", "1", "1"},
                            Rateio{14, 1, 55, 12, 1, nullptr, nullptr, "30/12/2016", "7,00", "1001", "1", "1"},
                            Rateio{15, 1, 45, 1, 2, 10, 123, "01/07/2017", "5,00", "1001", "000123", "1"}})
        b.insere("RATEIO_PAGAMENTO", {{"ID", r.id}, {"EMPRESA", r.empresa}, {"NEMPG", r.nempg}, {"PKEMP", r.pkemp},
                                      {"NUMSUB", r.numsub}, {"ORDPG", r.ordpg}, {"ORDPGSEQ", r.seq},
                                      {"DTLAN", r.dtlan}, {"VALOR", r.valor}, {"CONTA", r.conta},
                                      {"CHEQN", r.cheqn}, {"TIPODOCFINAN", r.tipodoc}});
    // Retenções: duas creditadas à receita, uma à despesa (fora), uma de ordem não paga (fora).
    b.insere("DESCSUB", {{"PKEMP", 1}, {"NUMSUB", 2}, {"FICHA", 900}, {"VALOR", "5,00"}});
    // The second revenue retention, 3,00 to ficha 901, sits next to 5,00 to ficha 900 on the same
    // liquidation 1/2.
    b.insere("DESCSUB", {{"PKEMP", 1}, {"NUMSUB", 2}, {"FICHA", 901}, {"VALOR", "3,00"}});
    // Ficha 200 is an expense ficha in DESDIS, not a revenue ficha, so this 7,00 is the retention
    // credited to expense that must stay out.
    b.insere("DESCSUB", {{"PKEMP", 1}, {"NUMSUB", 2}, {"FICHA", 200}, {"VALOR", "7,00"}});
    // A negative retention on empenho 6, liquidation 1, whose order 11 is paid.
    b.insere("DESCSUB", {{"PKEMP", 6}, {"NUMSUB", 1}, {"FICHA", 900}, {"VALOR", "-4,00"}});
    // Empenho 14's only order, 14, has no payment date, so this retention belongs to an unpaid
    // order.
    b.insere("DESCSUB", {{"PKEMP", 14}, {"NUMSUB", 1}, {"FICHA", 900}, {"VALOR", "1,00"}});
}

// Envelope e registros de um arquivo: "<Sicap>", cada registro inteiro e "</Sicap>".
std::vector<std::string> registros(const std::string& xml, const std::string& elemento) {
    // Collects each record from its opening line to the end of the first closing line after it, in
    // file order. The text before the first record and after the last is left out.
    std::vector<std::string> r;
    // The closing "\r\n" on both tags keeps "<Pagamento>" from matching inside
    // "<PagamentoFinanceiro>", because the name must be followed directly by ">" and the line
    // break.
    const std::string abre = "<" + elemento + ">\r\n", fecha = "</" + elemento + ">\r\n";
    for (std::size_t p = xml.find(abre); p != std::string::npos; p = xml.find(abre, p)) {
        std::size_t fim = xml.find(fecha, p) + fecha.size();
        r.push_back(xml.substr(p, fim - p));
        // Searching again from the end of the record keeps records from overlapping.
        p = fim;
    }
    return r;
}

using Geracao = void (*)(Gerador&);

// A despesa file under test: its name, the generator that writes it, and how its records are
// compared.
struct Arquivo {
    const char* nome;
    Geracao gera;
    bool ordenado;  // a consulta tem ORDER BY; sem ele os registros comparam como conjunto
};

// The seven files in the order they are generated. Only Empenho and LancamentosEmpenho have to
// match their expected file byte for byte.
const Arquivo kArquivos[] = {{"Empenho.xml", Empenhos, true},
                             {"LancamentosEmpenho.xml", LancamentosEmpenho, true},
                             {"Liquidacao.xml", Liquidacao, false},
                             {"ComprovanteLiquidacao.xml", ComprovanteLiquidacao, false},
                             {"Pagamento.xml", Pagamento, false},
                             {"DepositoPagamento.xml", DepositoPagamento, false},
                             {"PagamentoFinanceiro.xml", PagamentoFinanceiro, false}};

class DespesaTeste : public testing::Test {
protected:
    // Gives the test bank, the recorded interaction and the output folder.
    InstalacaoGeracao inst;
    // g is built from inst's connection and interface, so inst must be declared before it. Members
    // are initialised in declaration order.
    Gerador g{inst.banco.conexao(), inst.ui};

    // The order matters: cadastros first, then empenhos, liquidations and payments, each group
    // referring to rows inserted before it.
    void SetUp() override {
        insereCadastros(inst.banco);
        insereEmpenhos(inst.banco);
        insereLiquidacoes(inst.banco);
        inserePagamentos(inst.banco);
    }
    // O que a execução prepara antes dos geradores de um período.
    void periodo(const std::string& bim, const Periodo& p) {
        g.Bim = bim;
        g.Ano = "2017";
        g.Entidade = "1";
        g.Mes1 = p.Mes1, g.Mes2 = p.Mes2, g.dtini = p.dtini, g.dtfim = p.dtfim;
        // For bim "03" this gives "03º Bimestre", the same form the full execution writes (see the
        // "02º Bimestre" check below).
        g.Tipo_Arq = bim + "º Bimestre";
        // The trailing "/" is needed because the generators append the file name straight to
        // Caminho.
        g.Caminho = inst.saida.string() + "/";
    }
    std::string gerado(const char* nome) const { return teste::LeArquivo(inst.saida / nome); }
};

struct Caso {
    const char* pasta;
    const char* bim;
    Periodo periodo;
};

TEST_F(DespesaTeste, ArquivosComoOsEsperados) {
    // TCEAL_TESTES_DIR is the tests folder defined for the build. The expected files for each case
    // live in golden/despesa/<pasta>.
    const std::filesystem::path esperados = std::filesystem::path(TCEAL_TESTES_DIR) / "golden" / "despesa";
    // The bimestre case and a prestação de contas that runs from 15/03 to 20/05 read the same data
    // through different periods.
    for (const Caso& c : {Caso{"bimestre03", "03", PeriodoDoBimestre("03", 2017)},
                          Caso{"prestacao07", "07", PeriodoDasDatas({2017, 3, 15}, {2017, 5, 20})}}) {
        // Both cases write into the same output folder, so each generator overwrites the file left
        // by the previous case before it is read back.
        periodo(c.bim, c.periodo);
        for (const Arquivo& a : kArquivos) {
            a.gera(g);
            const std::string feito = gerado(a.nome), esperado = teste::LeArquivo(esperados / c.pasta / a.nome);
            // An empty expected file means it is missing, which would make every later comparison
            // meaningless.
            ASSERT_FALSE(esperado.empty()) << c.pasta << "/" << a.nome;
            if (a.ordenado) {
                EXPECT_EQ(feito, esperado) << c.pasta << "/" << a.nome;
                continue;
            }
            // Drops the ".xml" suffix to get the element name, for example "Liquidacao.xml" gives
            // "Liquidacao".
            const std::string elemento = std::string(a.nome).substr(0, std::string(a.nome).size() - 4);
            auto f = registros(feito, elemento), e = registros(esperado, elemento);
            // Comparing total sizes also catches extra or missing text outside the records, which
            // the sorted record lists would not see.
            EXPECT_EQ(feito.size(), esperado.size()) << c.pasta << "/" << a.nome;
            // Without ORDER BY the database may return rows in any order, so both record lists are
            // sorted and compared as multisets.
            std::sort(f.begin(), f.end());
            std::sort(e.begin(), e.end());
            EXPECT_EQ(f, e) << c.pasta << "/" << a.nome;
            // The envelope before the first record must match. If no record exists, find returns
            // npos and substr takes the whole expected text.
            EXPECT_TRUE(feito.starts_with(esperado.substr(0, esperado.find("<" + elemento + ">"))));
        }
    }
}

TEST_F(DespesaTeste, NotaSemAutorizacaoOuSerieDaDoisProblemasIndicativosESaiMesmoAssim) {
    // Bimestre 03 covers the 20/05 liquidation of empenho 45 and the 15/06 liquidation of empenho
    // 90, whose DOC "RECIBO E NOTA" has no row in NOTA.
    periodo("03", PeriodoDoBimestre("03", 2017));
    ComprovanteLiquidacao(g);
    struct Problema { const char *problema, *correcao; };
    const char* autorizacao = "Altere a liquidação e informe a Autorização na tela de Nota Fiscal!!!";
    const char* serie = "Altere a liquidação e informe o Número de Série na tela de Nota Fiscal!!!";
    // A nota 124 da liquidação 2 do empenho 45 e a "nota" sem linha em NOTA do empenho 90.
    const Problema esperados[] = {
        {"Autorização da Nota Fiscal não pode ser vazio (Empenho: 45 - Liq: 2)", autorizacao},
        {"Número de Série da Nota Fiscal não pode ser vazio (Empenho: 45 - Liq: 2)", serie},
        {"Autorização da Nota Fiscal não pode ser vazio (Empenho: 90 - Liq: 1)", autorizacao},
        {"Número de Série da Nota Fiscal não pode ser vazio (Empenho: 90 - Liq: 1)", serie}};
    std::vector<std::string> achados, queriamos;
    // Every log row must come from this generator and be indicative. The text of each row is
    // gathered for a comparison that ignores order.
    for (g.CdsLog.primeiro(); !g.CdsLog.fim(); g.CdsLog.proximo()) {
        EXPECT_EQ(g.CdsLog.texto("ARQUIVO"), "ComprovanteLiquidacao.xml");
        EXPECT_EQ(g.CdsLog.texto("TIPOERRO"), "Indicativo");
        achados.push_back(g.CdsLog.texto("PROBLEMA") + " | " + g.CdsLog.texto("CORRECAO"));
    }
    for (const Problema& p : esperados) queriamos.push_back(std::string(p.problema) + " | " + p.correcao);
    // The log order is not part of the rule, so both lists are sorted before they are compared.
    std::sort(achados.begin(), achados.end());
    std::sort(queriamos.begin(), queriamos.end());
    EXPECT_EQ(achados, queriamos);
    // Indicative errors do not stop the file: its last status line still reports ten records, with
    // the indicative-error status.
    EXPECT_EQ(inst.ui.linhas.back().status, "Arquivo com Erros Indicativos");
    EXPECT_EQ(inst.ui.linhas.back().registros, "10");
    EXPECT_EQ(g.ErroTipoGeral, "I");
}

TEST_F(DespesaTeste, CancelarNoMeioNaoGravaOArquivo) {
    periodo("03", PeriodoDoBimestre("03", 2017));
    // The callback runs for each record written. It raises the global cancel flag at the first
    // record of Pagamento.xml.
    inst.ui.aCadaRegistro = [](const std::string& arquivo) {
        if (arquivo == "Pagamento.xml") CancelaGeracao = true;
    };
    // Liquidacao runs before the flag is raised, so its file is written in full.
    Liquidacao(g);
    Pagamento(g);
    // The flag is still set, so PagamentoFinanceiro writes nothing and adds no status line. The
    // last line therefore stays Pagamento's, with an empty status.
    PagamentoFinanceiro(g);
    EXPECT_TRUE(std::filesystem::exists(inst.saida / "Liquidacao.xml"));
    EXPECT_FALSE(std::filesystem::exists(inst.saida / "Pagamento.xml"));
    EXPECT_FALSE(std::filesystem::exists(inst.saida / "PagamentoFinanceiro.xml"));
    EXPECT_EQ(inst.ui.linhas.back().arquivo, "Pagamento.xml");
    EXPECT_EQ(inst.ui.linhas.back().status, "");
}

// A execução inteira: os sete arquivos só nos períodos, na ordem da tabela, depois da
// receita e antes das contas de disponibilidade.
TEST_F(DespesaTeste, SoNosPeriodosEnaOrdemDaExecucao) {
    const std::vector<std::string> nossos = {"Empenho.xml", "LancamentosEmpenho.xml", "Liquidacao.xml",
                                             "ComprovanteLiquidacao.xml", "Pagamento.xml", "DepositoPagamento.xml",
                                             "PagamentoFinanceiro.xml"};
    // Orçamento is not a period reference, so none of the seven files may appear in its folder or
    // in its status lines.
    inst.gera(inst.escolhas("00 - ORÇAMENTO"));
    for (const std::string& a : nossos) EXPECT_FALSE(inst.existe("ORC_INICIAL", a)) << a;
    for (const LinhaStatus& l : inst.ui.linhas)
        EXPECT_EQ(std::find(nossos.begin(), nossos.end(), l.arquivo), nossos.end()) << l.arquivo;

    // The interaction is reset so that the next run's status lines and answers start empty.
    inst.ui = {};
    inst.ui.respostas = {true, true};  // as conferências do diário falham: prosseguir
    inst.gera(inst.escolhas("02 - BIMESTRE"));
    // Keeps only the status lines for the seven despesa files, in the order they were written, so
    // they can be compared against the table order.
    auto linhas = inst.linhasDe(nossos);
    EXPECT_EQ(InstalacaoGeracao::nomes(linhas), nossos);
    for (const LinhaStatus& l : linhas) EXPECT_EQ(l.tipoArquivo, "02º Bimestre");
    // BIM022017 is the folder for bimestre 02 of 2017. Every one of the seven files must exist
    // there.
    for (const std::string& a : nossos) EXPECT_TRUE(inst.existe("BIM022017", a)) << a;
    // Bimestre 02: lançamentos de março e abril (o empenho 45 e o seu reforço).
    EXPECT_EQ(registros(inst.arquivo("BIM022017", "LancamentosEmpenho.xml"), "LancamentosEmpenho").size(), 2u);
}

}  // namespace
}  // namespace tceal

// BalanceteDespesa.xml, BalanceteReceita.xml e BalanceteVerificacao.xml de gerações reais,
// comparados com os arquivos escritos à mão em tests/golden/balancetes e tests/golden/receita.
#include <gtest/gtest.h>

#include <map>

#include "arquivos_esperados.h"
#include "instalacao_geracao.h"
#include "receitas_teste.h"

namespace tceal {
namespace {

using teste::BancoTeste;
using teste::ValorCampo;
using teste::InstalacaoGeracao;

// ---- despesa ----

// Fichas da mesma classificação (01/02/03, 04.122.0002.2001, 3.3.90.<elemento>.00).
void insereFicha(BancoTeste& b, int ficha, const char* elemento, const char* dotacao, const char* vingrupo,
                 const char* vincodigo, const char* credito = nullptr) {
    // Every ficha is entity 1 with the same classification; only the element, dotação and vínculo
    // vary. A null credito becomes a NULL CREDITO column.
    b.insere("DESDIS", {{"FICHA", ficha}, {"EMPRESA", 1}, {"EXTRA", "N"}, {"PODER", "01"}, {"ORGAO", "02"},
                        {"UNIDADE", "03"}, {"FUNCAO", "04"}, {"SUBFUNCAO", "122"}, {"PROGRAMA", "0002"},
                        {"PROJATIV", "2001"}, {"CATEGORIA", "3"}, {"GRUPO", "3"}, {"MODALIDADE", "90"},
                        {"ELEMENTO", elemento}, {"DESDOBRO", "00"}, {"DOTAC", dotacao}, {"CREDITO", credito ? ValorCampo(credito) : ValorCampo(nullptr)},
                        {"VINGRUPO", vingrupo}, {"VINCODIGO", vincodigo}});
}

void insereDespesa(BancoTeste& b) {
    b.insere("VINCODIGO", {{"VINGRUPO", "001"}, {"VINCODIGO", "000"}});  // sem código: 001000000
    // Same group 001 as above but code 001, which has a VINCULO_TCE; ficha 2 uses it.
    b.insere("VINCODIGO", {{"VINGRUPO", "001"}, {"VINCODIGO", "001"}, {"VINCULO_TCE", "001000000"}});
    b.insere("VINCODIGO", {{"VINGRUPO", "118"}, {"VINCODIGO", "000"}, {"VINCULO_TCE", "118000000"}});
    insereFicha(b, 1, "39", "1000,00", "001", "000");
    insereFicha(b, 2, "39", "100,10", "001", "001");
    insereFicha(b, 3, "39", "1000,00", "118", "000");
    // Fichas 4, 5 and 6 have zero dotação and a non-null CREDITO ("ES" or "EX").
    insereFicha(b, 4, "30", "0", "001", "000", "ES");
    insereFicha(b, 5, "14", "0", "001", "000", "EX");
    insereFicha(b, 6, "33", "0", "001", "000", "ES");
    insereFicha(b, 8, "52", "300,00", "999", "000");  // vínculo sem cadastro: fora
    // One DESALD row per movement: date, signed value and IE, over fichas 1–6. Ficha 8 has no
    // movement.
    struct Movimento { int nlanc, ficha; const char *data, *valor; int ie; };
    for (const Movimento& m : {Movimento{1, 1, "10/03/2017", "100,00", 2}, Movimento{2, 2, "15/03/2017", "50,00", 3},
                               Movimento{3, 2, "16/03/2017", "20,00", 5}, Movimento{4, 1, "20/03/2017", "30,00", 4},
                               Movimento{5, 1, "21/03/2017", "40,00", 1}, Movimento{6, 2, "22/03/2017", "-60,00", 1},
                               Movimento{7, 3, "10/04/2017", "-300,00", 1}, Movimento{8, 3, "11/04/2017", "80,00", 2},
                               Movimento{9, 4, "12/04/2017", "1000,00", 2}, Movimento{10, 5, "13/04/2017", "400,00", 3},
                               Movimento{11, 1, "10/05/2017", "999,00", 2}, Movimento{12, 6, "10/05/2017", "10,00", 2},
                               Movimento{13, 4, "14/04/2017", "25,00", 1}, Movimento{14, 4, "15/04/2017", "35,00", 4}})
        b.insere("DESALD", {{"NLANC", m.nlanc}, {"FICHA", m.ficha}, {"DTLAN", m.data}, {"VALOR", m.valor},
                            {"IE", m.ie}});
    // Empenhos: o 2 anula 200,00 do 1; o 3 é 'RD' e o 4 é filho dele; o 5 usa o vínculo 118
    // na ficha 1; o 6 é de maio; o 7 do exercício anterior.
    struct Empenho { int pkemp; ValorCampo pai; int ficha; const char *data, *valor, *tipo, *vingrupo; };
    // pai is the PKEMPA parent key, NULL for root commitments. NEMPG repeats PKEMP.
    for (const Empenho& e : {Empenho{1, nullptr, 1, "05/03/2017", "1000,00", "OR", "001"},
                             Empenho{2, 1, 1, "20/03/2017", "-200,00", "AN", "001"},
                             Empenho{3, nullptr, 2, "10/04/2017", "300,00", "RD", "001"},
                             Empenho{4, 3, 2, "11/04/2017", "50,00", "OR", "001"},
                             Empenho{5, nullptr, 1, "10/04/2017", "70,00", "GL", "118"},
                             Empenho{6, nullptr, 1, "10/05/2017", "999,00", "OR", "001"},
                             Empenho{7, nullptr, 1, "10/12/2016", "111,00", "OR", "001"}})
        b.insere("DESPES", {{"PKEMP", e.pkemp}, {"PKEMPA", e.pai}, {"FICHA", e.ficha}, {"NEMPG", e.pkemp},
                            {"DATAE", e.data}, {"VADEM", e.valor}, {"TPEM", e.tipo}, {"VINGRUPO", e.vingrupo},
                            {"VINCODIGO", "000"}});
    // Liquidations by commitment: commitment 1 has 400,00 in March and 100,00 in May, and
    // commitment 5 has 70,00 in April.
    b.insere("VIEWLIQ", {{"PKEMP", 1}, {"NUMSUB", 1}, {"DATAE", "15/03/2017"}, {"VADEM", "400,00"}});
    b.insere("VIEWLIQ", {{"PKEMP", 1}, {"NUMSUB", 2}, {"DATAE", "10/05/2017"}, {"VADEM", "100,00"}});
    b.insere("VIEWLIQ", {{"PKEMP", 5}, {"NUMSUB", 1}, {"DATAE", "20/04/2017"}, {"VADEM", "70,00"}});
    // Payments: commitment 1 has 250,00 in March and 150,00 in May, and commitment 5 has 30,00 in
    // April.
    b.insere("RATEIO_PAGAMENTO", {{"ID", 1}, {"PKEMP", 1}, {"DTLAN", "20/03/2017"}, {"VALOR", "250,00"}});
    b.insere("RATEIO_PAGAMENTO", {{"ID", 2}, {"PKEMP", 5}, {"DTLAN", "25/04/2017"}, {"VALOR", "30,00"}});
    b.insere("RATEIO_PAGAMENTO", {{"ID", 3}, {"PKEMP", 1}, {"DTLAN", "05/05/2017"}, {"VALOR", "150,00"}});
}

// ---- razão ----

// Conta do plano com os ancestrais: níveis dados do 1 ao dela, os demais repetem o código.
void insereConta(BancoTeste& b, const std::vector<std::string>& niveis, const char* titulo, const char* tipo,
                 const char* natureza) {
    // Pads the ancestor list to ten levels with the account's own code. For example, {kAtivo,
    // "11000000000000000"} stores N1 = kAtivo and N2 to N10 = "11000000000000000". niveis must not
    // be empty, because back() is read.
    std::vector<std::string> n = niveis;
    n.resize(10, niveis.back());
    b.insere("CONPLA_TCE", {{"BALCO", niveis.back()}, {"TITCO", titulo}, {"TIPO", tipo}, {"D_C", natureza},
                            {"N1", n[0]}, {"N2", n[1]}, {"N3", n[2]}, {"N4", n[3]}, {"N5", n[4]},
                            {"N6", n[5]}, {"N7", n[6]}, {"N8", n[7]}, {"N9", n[8]}, {"N10", n[9]}});
}

const char* const kAtivo = "10000000000000000";
// Shorter than the other codes; nivelDaConta looks it up as "00000000000002000", so the balancete
// carries it left-padded with zeros to 17 digits.
const char* const kPassivo = "2000";
const char* const kVpd = "30000000000000000";

void insereRazao(BancoTeste& b) {
    insereConta(b, {kAtivo}, "ATIVO", "S", "D");
    insereConta(b, {kPassivo}, "PASSIVO", "S", "D");  // sintética: a paridade do "2" manda (credora)
    insereConta(b, {kVpd}, "VARIAÇÕES PATRIMONIAIS DIMINUTIVAS", "S", "C");  // "3": devedora
    insereConta(b, {kAtivo, "11000000000000000"}, "ATIVO CIRCULANTE", "S", "D");
    insereConta(b, {kPassivo, "21000000000000000"}, "PASSIVO CIRCULANTE", "A", "C");
    insereConta(b, {kVpd, "31000000000000000"}, "PESSOAL E ENCARGOS", "A", "C");
    insereConta(b, {kAtivo, "11000000000000000", "11100000000000000"}, "CAIXA E EQUIVALENTES DE CAIXA", "A", "D");
    insereConta(b, {kAtivo, "11000000000000000", "11200000000000000"}, "CREDITOS A CURTO PRAZO", "A", "D");
    // ug 2 (one row in March) is a second unit. The last row debits the passive account on 15/03
    // with IE 0.
    struct Linha { int ug; const char *data, *conta, *debito, *credito; int ie; };
    for (const Linha& l : {Linha{1, "01/01/2017", "11100000000000000", "1000,00", "0", 1},
                           Linha{1, "01/01/2017", "21000000000000000", "0", "1000,00", 0},
                           Linha{1, "15/02/2017", "11100000000000000", "200,00", "0", 2},
                           Linha{1, "15/02/2017", "21000000000000000", "0", "200,00", 2},
                           Linha{1, "10/03/2017", "11100000000000000", "300,00", "0", 30},
                           Linha{1, "10/03/2017", "31000000000000000", "0", "300,00", 30},
                           Linha{1, "20/03/2017", "11200000000000000", "50,00", "0", 5},
                           Linha{1, "21/03/2017", "11200000000000000", "0", "120,00", 5},
                           Linha{1, "22/03/2017", "11100000000000000", "70,00", "0", 31},
                           Linha{1, "25/04/2017", "11100000000000000", "0", "40,00", 2},
                           Linha{1, "10/05/2017", "11100000000000000", "500,00", "0", 2},
                           Linha{2, "10/03/2017", "11100000000000000", "999,00", "0", 2},
                           Linha{1, "15/03/2017", "21000000000000000", "5,00", "0", 0}})
        b.insere("CONDIA_TCE", {{"UG", l.ug}, {"DATAE", l.data}, {"BALCO", l.conta}, {"DEBIT", l.debito},
                                {"CREDI", l.credito}, {"IE", l.ie}});
}

class BalancetesTeste : public testing::Test {
protected:
    InstalacaoGeracao inst;

    // Resets the UI so each generation starts with no lines and with the two answers it needs.
    void gera(const char* referencia) {
        inst.ui = {};
        inst.ui.respostas = {true, true};  // receita e despesa fora do diário: prossegue
        inst.gera(inst.escolhas(referencia));
    }
    // "02" gives "BIM022017".
    std::string pasta(const char* bimestre) { return std::string("BIM") + bimestre + "2017"; }
};

// ---- casos ----

TEST_F(BalancetesTeste, DespesaPorClassificacaoEVinculo) {
    insereDespesa(inst.banco);
    // O banco não fixa a ordem dos grupos: registros comparados como conjunto.
    for (const char* bim : {"02", "06"}) {
        // Comparing through std::string tests the text, not the pointer.
        gera(bim == std::string("02") ? "02 - BIMESTRE" : "06 - BIMESTRE");
        EXPECT_EQ(teste::registros(inst.arquivo(pasta(bim), "BalanceteDespesa.xml"), "BalanceteDespesa"),
                  teste::registros(teste::esperado(std::string("balancetes/despesa") + bim, "BalanceteDespesa.xml"),
                                   "BalanceteDespesa"))
            << "bimestre " << bim;
    }
}

TEST_F(BalancetesTeste, ReceitaPorNivelNaOrdemDoCodigo) {
    teste::insereReceitas(inst.banco);
    gera("02 - BIMESTRE");
    EXPECT_EQ(inst.arquivo(pasta("02"), "BalanceteReceita.xml"),
              teste::esperado("receita/bimestre02", "BalanceteReceita.xml"));
}

// Nível de cada conta do razão de teste, para conferir que o arquivo vai nível a nível.
int nivelDaConta(const std::string& registro) {
    // Levels of the eight accounts inserted by insereRazao, keyed by the 17-digit code as it
    // appears in the file.
    static const std::map<std::string, int> niveis = {
        {"10000000000000000", 1}, {"00000000000002000", 1}, {"30000000000000000", 1}, {"11000000000000000", 2},
        {"21000000000000000", 2}, {"31000000000000000", 2}, {"11100000000000000", 3}, {"11200000000000000", 3}};
    // 19 is the length of "<CodContaBalancete>", so i points at the first digit of the code. at()
    // throws std::out_of_range for a code outside the map, which fails the test.
    std::size_t i = registro.find("<CodContaBalancete>") + 19;
    return niveis.at(registro.substr(i, 17));
}

TEST_F(BalancetesTeste, VerificacaoComecandoEmJaneiroEEmMarco) {
    insereRazao(inst.banco);
    for (const char* bim : {"01", "02"}) {
        gera(bim == std::string("01") ? "01 - BIMESTRE" : "02 - BIMESTRE");
        const std::string obtido = inst.arquivo(pasta(bim), "BalanceteVerificacao.xml");
        // Dentro de um nível a ordem é a do banco: conjunto, e os níveis em ordem crescente.
        EXPECT_EQ(teste::registros(obtido, "BalanceteVerificacao"),
                  teste::registros(teste::esperado(std::string("balancetes/verificacao") + bim,
                                                   "BalanceteVerificacao.xml"),
                                   "BalanceteVerificacao"))
            << "bimestre " << bim;
        // Checks that levels never decrease from one record to the next. Each record is read from
        // a 400-character window that must hold its CodContaBalancete tag.
        int anterior = 0;
        for (std::size_t pos = obtido.find("<BalanceteVerificacao>"); pos != std::string::npos;
             pos = obtido.find("<BalanceteVerificacao>", pos + 1)) {
            int nivel = nivelDaConta(obtido.substr(pos, 400));
            EXPECT_GE(nivel, anterior);
            anterior = nivel;
        }
    }
}

}  // namespace
}  // namespace tceal

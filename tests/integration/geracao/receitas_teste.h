/*
 * Fills a test database with the revenue data behind the Receita, ReceitaArrecadada and
 * BalanceteReceita checks. It writes revenue codes (RECTAB), the fichas of each code with their
 * vínculo mappings (RECDIS, VINCODIGO), a second entity with bank accounts (TABEMPRESA, DESCON),
 * revenue postings (RECEIT), and the initial forecast with its changes (RECORC, RECALP). Every
 * code goes through codigoReceita, so rows store the full padded code rather than the short prefix
 * written here. insereReceitas runs the five steps in that order against one BancoTeste.
 */
#pragma once
// Base de receitas dos testes de Receita.xml, ReceitaArrecadada.xml e BalanceteReceita.xml
// (os valores esperados estão em tests/golden/receita/esperados.py).
//
// Códigos: oficiais sintéticos de vários níveis (1, 11, 111, 1112, 1112.02, 112 sem analítico
// abaixo, 13, 9, 917, 9171, 95), oficiais analíticos (1325.01, um de nível 10, 9171.01,
// 9517.21 e 9999), dois desdobramentos locais do sintético 1112.02 (reportados com o próprio
// código) e um do analítico 1325.01 (reportado sob 1325.01); um código inválido e um já
// enviado ficam de fora.
#include <string>

#include "banco_teste.h"

namespace tceal::teste {

// Pads a code prefix to the full 25-character mask by appending the part of the mask past the
// prefix length. For example, "1112.02" (7 chars) becomes "1112.02.00.00.00.00.00.00", and "1"
// becomes "1000.00.00.00.00.00.00.00". The prefix is not checked against the mask, so its dots
// must already sit where the mask has them. A prefix longer than 25 characters makes substr throw
// std::out_of_range.
inline std::string codigoReceita(const std::string& prefixo) {
    const std::string modelo = "0000.00.00.00.00.00.00.00";
    return prefixo + modelo.substr(prefixo.size());
}

// A non-null origem marks a local split: IMPORTADO is "N" and CODRE_ORIGEM is the padded origem.
// Without origem, IMPORTADO is "S" and CODRE_ORIGEM repeats the row's own padded code. By default
// a code is valid and not yet sent.
inline void insereCodigoReceita(BancoTeste& b, const std::string& codigo, const char* nome, int nivel, const char* tipo,
                                const char* origem = nullptr, const char* valido = "S", const char* enviado = "N") {
    const std::string c = codigoReceita(codigo);
    b.insere("RECTAB", {{"CODRE", c}, {"NOMRE", nome}, {"NIVEL", nivel}, {"TIPO", tipo}, {"VALIDO", valido},
                        {"IMPORTADO", origem ? "N" : "S"}, {"CODRE_ORIGEM", origem ? codigoReceita(origem) : c},
                        {"ENVIADO_TCE", enviado}});
}

inline void insereCodigosReceita(BancoTeste& b) {
    insereCodigoReceita(b, "1", "RECEITAS CORRENTES", 1, "S");
    insereCodigoReceita(b, "11", "RECEITA TRIBUTARIA", 2, "S");
    insereCodigoReceita(b, "111", "IMPOSTOS", 3, "S");
    insereCodigoReceita(b, "1112", "IMPOSTOS SOBRE O PATRIMONIO E A RENDA", 4, "S");
    insereCodigoReceita(b, "1112.02", "IPTU", 5, "S");
    // Analytical (tipo "A") rows whose origem is the synthetic 1112.02, not an analytical code.
    insereCodigoReceita(b, "1112.02.01", "IPTU - PREDIAL", 6, "A", "1112.02");
    insereCodigoReceita(b, "1112.02.02", "IPTU - TERRITORIAL", 6, "A", "1112.02");
    // The only code inserted with ENVIADO_TCE "S".
    insereCodigoReceita(b, "1112.02.08", "IPTU - JA ENVIADO", 6, "A", nullptr, "S", "S");
    // The only code inserted with VALIDO "N".
    insereCodigoReceita(b, "1112.02.09", "IPTU - CODIGO ANTIGO", 6, "A", nullptr, "N");
    // The only name here with an ampersand and accented characters; all the others are plain
    // unaccented ASCII.
    insereCodigoReceita(b, "112", "TAXAS & CONTRIBUIÇÕES", 3, "S");
    insereCodigoReceita(b, "13", "RECEITA PATRIMONIAL", 2, "S");
    insereCodigoReceita(b, "1325.01", "REMUNERACAO DE DEPOSITOS BANCARIOS", 5, "A");
    insereCodigoReceita(b, "1325.01.01", "REMUNERACAO - CONTA LOCAL", 6, "A", "1325.01");
    // Padded to "1325.01.00.00.00.00.01.00"; it has no origem, so it is stored as its own official
    // code.
    insereCodigoReceita(b, "1325.01.00.00.00.00.01", "REMUNERACAO - NIVEL DEZ", 10, "A");
    insereCodigoReceita(b, "9", "DEDUCOES DA RECEITA", 1, "S");
    insereCodigoReceita(b, "917", "DEDUCOES DE TRANSFERENCIAS", 3, "S");
    insereCodigoReceita(b, "9171", "DEDUCOES DE TRANSFERENCIAS DA UNIAO", 4, "S");
    insereCodigoReceita(b, "9171.01", "DEDUCAO DE COTA-PARTE", 5, "A");
    insereCodigoReceita(b, "95", "DEDUCOES PARA O FUNDEB", 2, "S");
    insereCodigoReceita(b, "9517.21", "DEDUCAO DO FPM PARA O FUNDEB", 5, "A");
    insereCodigoReceita(b, "9999", "RECEITA A CLASSIFICAR", 4, "A");
}

// Fichas de receita: ficha, código, entidade, vínculo.
inline void insereFichasReceita(BancoTeste& b) {
    // Every ficha is written with EXTRA "N" and VINCODIGO "000", so only VINGRUPO tells their
    // vínculos apart. Ficha 8 repeats ficha 1's code under entity 2.
    struct Ficha { int ficha; const char* codigo; int empresa; const char* vingrupo; };
    for (const Ficha& f : {Ficha{1, "1112.02.01", 1, "001"}, Ficha{2, "1112.02.02", 1, "001"},
                           Ficha{3, "1325.01", 1, "101"}, Ficha{4, "1325.01.01", 1, "101"},
                           Ficha{5, "9171.01", 1, "002"}, Ficha{6, "9517.21", 1, "118"},
                           Ficha{7, "9999", 1, "001"}, Ficha{8, "1112.02.01", 2, "001"}})
        b.insere("RECDIS", {{"FICHA", f.ficha}, {"CODRE", codigoReceita(f.codigo)}, {"EMPRESA", f.empresa},
                            {"EXTRA", "N"}, {"VINGRUPO", f.vingrupo}, {"VINCODIGO", "000"}});
    // Vínculos: 001 e 002 sem código no Tribunal, 118 e 101 com; 555 (da conta 4) não existe.
    b.insere("VINCODIGO", {{"VINGRUPO", "001"}, {"VINCODIGO", "000"}});
    b.insere("VINCODIGO", {{"VINGRUPO", "002"}, {"VINCODIGO", "000"}});
    // Fichas 3 and 4 (group 101) and ficha 6 (group 118) are the only fichas whose vínculo has a
    // VINCULO_TCE.
    b.insere("VINCODIGO", {{"VINGRUPO", "118"}, {"VINCODIGO", "000"}, {"VINCULO_TCE", "118000000"}});
    b.insere("VINCODIGO", {{"VINGRUPO", "101"}, {"VINCODIGO", "000"}, {"VINCULO_TCE", "101000000"}});
}

inline void insereContasReceita(BancoTeste& b) {
    // Entity 2 owns account 3, and through it the postings of ficha 8.
    b.insere("TABEMPRESA", {{"EMPRESA", 2}, {"NOME", "CAMARA MUNICIPAL"}, {"CGC", "98765432000198"},
                            {"CODAUDESP", 8}});
    // Contas da entidade 1 com tipo e classificação do Tribunal: as contas de disponibilidade
    // não vão ao log.
    b.insere("DESCON", {{"CONTA", "1"}, {"EMPRESA", 1}, {"BANCO", "001"}, {"AGENCIA", "1234"}, {"CONTAC", "12345-6"},
                        {"BALCO_TCE", "11111190100000000"}, {"VINGRUPO", "001"}, {"VINCODIGO", "000"},
                        {"TIPO_AL", "2"}, {"CLASS_AL", "1"}});
    // A caixa (3111): sem banco nem agência, que nas contas de disponibilidade saem "00000".
    b.insere("DESCON", {{"CONTA", "2"}, {"EMPRESA", 1}, {"BALCO", "311101"}, {"BALCO_TCE", "11111010100000000"},
                        {"VINGRUPO", "118"}, {"VINCODIGO", "000"}, {"TIPO_AL", "1"}, {"CLASS_AL", "1"}});
    // Entity 2's account, written without TIPO_AL and CLASS_AL.
    b.insere("DESCON", {{"CONTA", "3"}, {"EMPRESA", 2}, {"BANCO", "104"}, {"AGENCIA", "9"}, {"CONTAC", "7"},
                        {"BALCO_TCE", "11111190100000000"}, {"VINGRUPO", "001"}, {"VINCODIGO", "000"}});
    // Group 555 has no VINCODIGO row; lançamento 7 (ficha 5) posts through this account.
    b.insere("DESCON", {{"CONTA", "4"}, {"EMPRESA", 1}, {"BANCO", "237"}, {"AGENCIA", "1"}, {"CONTAC", "2"},
                        {"BALCO_TCE", "11111190100000000"}, {"VINGRUPO", "555"}, {"VINCODIGO", "000"}});
}

// Lançamentos: número, ficha, valor, data, conta e ficha deduzida (0 = nenhuma).
inline void insereLancamentosReceita(BancoTeste& b) {
    // Values and dates are text in comma-decimal and dd/mm/yyyy form. Lançamentos 5 and 15 share
    // ficha, value, date and account, so only NLANC tells them apart. Lançamento 17 is zero and 4
    // is a negative posting. Lançamento 10 is the only one with a deducted ficha. Only 12 and 13
    // fall in May, and 14 and 16 belong to entity 2.
    struct Lanc { int nlanc, ficha; const char *valor, *data, *conta; int deduz; };
    for (const Lanc& l : {Lanc{1, 1, "100,00", "10/01/2017", "1", 0}, Lanc{2, 1, "50,50", "20/01/2017", "1", 0},
                          Lanc{3, 2, "200,00", "15/02/2017", "1", 0}, Lanc{4, 1, "-30,00", "05/03/2017", "1", 0},
                          Lanc{5, 3, "1000,00", "10/03/2017", "1", 0}, Lanc{15, 3, "1000,00", "10/03/2017", "1", 0},
                          Lanc{17, 1, "0,00", "06/03/2017", "1", 0}, Lanc{6, 4, "25,25", "12/04/2017", "2", 0},
                          Lanc{7, 5, "70,00", "12/04/2017", "4", 0}, Lanc{8, 6, "-15,00", "13/04/2017", "2", 0},
                          Lanc{9, 6, "-16,00", "14/04/2017", "2", 0}, Lanc{10, 6, "-17,00", "15/04/2017", "2", 5},
                          Lanc{11, 7, "999,00", "10/02/2017", "1", 0}, Lanc{12, 1, "300,00", "10/05/2017", "1", 0},
                          Lanc{13, 6, "-18,00", "10/05/2017", "2", 0}, Lanc{14, 8, "500,00", "10/01/2017", "3", 0},
                          Lanc{16, 8, "500,00", "20/03/2017", "3", 0}}) {
        // A deduz of 0 is written as NULL, not as the number 0.
        b.insere("RECEIT", {{"NLANC", l.nlanc}, {"FICHA", l.ficha}, {"VAREC", l.valor}, {"DTLAN", l.data},
                            {"CONTA", l.conta}, {"FICHADEDUZ", l.deduz ? ValorCampo(l.deduz) : nullptr}});
    }
}

// Previsão inicial por código e entidade e as suas alterações por ficha.
inline void inserePrevisaoReceita(BancoTeste& b) {
    // Rows are keyed by ficha, code and entity. The row with FICHA 7 carries 1112.02.01 of entity
    // 2, while in RECDIS ficha 7 is 9999 of entity 1 and that code/entity pair is ficha 8. Ficha
    // 6, a deduction, has a negative forecast.
    struct Previsao { int ficha; const char* codigo; int empresa; const char* total; };
    for (const Previsao& p : {Previsao{1, "1112.02.01", 1, "1000,00"}, Previsao{2, "1112.02.02", 1, "2000,00"},
                              Previsao{3, "1325.01", 1, "500,00"}, Previsao{4, "1325.01.01", 1, "100,00"},
                              Previsao{5, "9171.01", 1, "300,00"}, Previsao{6, "9517.21", 1, "-400,00"},
                              Previsao{7, "1112.02.01", 2, "700,00"}})
        b.insere("RECORC", {{"FICHA", p.ficha}, {"CODRE", codigoReceita(p.codigo)}, {"EMPRESA", p.empresa},
                            {"TOTOR", p.total}});
    // Ficha 1 gets two changes, one in April and one in May. Ficha 3 gets a negative change in
    // March, and ficha 8 one in April.
    b.insere("RECALP", {{"FICHA", 1}, {"DTLAN", "10/04/2017"}, {"VALOR", "150,00"}});
    b.insere("RECALP", {{"FICHA", 1}, {"DTLAN", "10/05/2017"}, {"VALOR", "999,00"}});
    b.insere("RECALP", {{"FICHA", 3}, {"DTLAN", "01/03/2017"}, {"VALOR", "-50,00"}});
    b.insere("RECALP", {{"FICHA", 8}, {"DTLAN", "10/04/2017"}, {"VALOR", "77,00"}});
}

// Runs the steps in the order codes, fichas, accounts, postings, forecast.
inline void insereReceitas(BancoTeste& b) {
    insereCodigosReceita(b);
    insereFichasReceita(b);
    insereContasReceita(b);
    insereLancamentosReceita(b);
    inserePrevisaoReceita(b);
}

}  // namespace tceal::teste

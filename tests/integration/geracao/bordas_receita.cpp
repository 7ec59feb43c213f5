#include "bordas_receita.h"

#include <string>
#include <vector>

#include "data/transacao.h"
#include "esquema/insercao.h"

namespace tceal::teste {

namespace {

using esquema::ValorCampo;

// Código completo de 25 caracteres a partir do prefixo ("1112.02" -> "1112.02.00.00.00.00.00.00").
std::string codigo(const std::string& prefixo) {
    const std::string modelo = "0000.00.00.00.00.00.00.00";
    return prefixo + modelo.substr(prefixo.size());
}

struct Codigo {
    const char* codigo;
    ValorCampo nivel;
    const char* tipo;
    const char* importado;
    ValorCampo origem;  // o próprio código quando "="
    const char* valido = "S";
    const char* enviado = "N";
    const char* nome = "BORDA";
};

void insereCodigos(Transacao& t) {
    const std::vector<Codigo> codigos = {
        {"12", 2, "S", "S", "="},                    // sintéticos sem analítico abaixo
        {"121", 3, "S", "S", "="},
        {"917", 3, "S", "S", "="},                   // "917" e "918": a mesma chave no nível 1 e 2
        {"9171", 4, "S", "S", "="},
        {"9171.01", 5, "A", "S", "="},
        {"918", 3, "S", "S", "="},
        {"9181.01", 5, "A", "S", "="},
        {"9999", 4, "A", "S", "="},
        {"8", 1, "A", "S", "="},                     // analítico de nível 1
        {"1112.02.66", 6, "A", "N", "1113.05"},      // local sob outro ramo: somas diferentes
        // Analítico de nível 5: a chave do sintético 1112.02, com outro tipo e um nome depois do dele.
        {"1112.02.77", 5, "A", "S", "=", "S", "N", "ZZ ANALITICO DE NIVEL 5"},
        {"1112.02.01.01.01.01.02", 10, "A", "N", "1112.02.01.01.01.01"},
        {"1112.02.55", 6, "A", "S", "1112.02.09"},   // origem fora de uso: sem tipo
        {"1999", 4, "A", "S", nullptr},              // sem origem
        {"1998", nullptr, "A", "S", "="},            // nível nulo e fora da faixa: fora
        {"1997", 11, "A", "S", "="},
        {"1113.05.09", 6, "A", "N", "1113.05", "S", "S"},  // já enviado
        {"1113.05.08", 6, "A", "N", "1113.05", "N"},       // fora de uso
        {"1325.02", 5, "A", "S", "1325.01"},         // origem analítica: reportado sob ela
        {"1724.01.01", 6, "A", "N", "1724.01"},      // local de um analítico: fora, mas somado
        {"9517.21.01.03", 7, "A", "S", "="},         // dedução
    };
    esquema::Insercao ins(t, "RECTAB",
                          {"CODRE", "NOMRE", "NIVEL", "TIPO", "VALIDO", "IMPORTADO", "CODRE_ORIGEM", "ENVIADO_TCE"});
    for (const Codigo& c : codigos) {
        const std::string proprio = codigo(c.codigo);
        ValorCampo origem = c.origem;
        if (!origem.nulo()) origem = origem.comoTexto() == "=" ? proprio : codigo(origem.comoTexto());
        ins.insere({proprio, std::string(c.nome) + " " + c.codigo, c.nivel, c.tipo, c.valido, c.importado, origem,
                    c.enviado});
    }
}

struct Ficha {
    int ficha;
    const char* codigo;
    ValorCampo empresa;
    const char* vingrupo;
};

// Na ordem de inclusão, que é a ordem em que o banco as lê: a primeira ficha de 9171.01 é de
// um vínculo sem código do Tribunal.
const std::vector<Ficha>& fichas() {
    static const std::vector<Ficha> lista = {
        {9111, "9171.01", 2, "211"},     {9101, "9171.01", 1, "210"},  {9102, "9181.01", 1, "211"},
        {9103, "9999", 1, "210"},        {9104, "1112.02.66", 1, "210"}, {9105, "1112.02.01.01.01.01.02", 1, "213"},
        {9106, "1113.05.09", 1, "210"},  {9107, "1113.05.08", 1, "210"}, {9108, "9517.21.01.03", 1, "210"},
        {9109, "1724.01.01", 1, "210"},  {9110, "8", 1, "211"},        {9112, "1325.02", 9, "210"},
        {9113, "1325.01", nullptr, "210"}, {9114, "9181.01", 3, "210"}, {9115, "1112.02.77", 1, "210"},
    };
    return lista;
}

void insereFichas(Transacao& t) {
    esquema::insere(t, "VINCODIGO", {{"VINGRUPO", "210"}, {"VINCODIGO", "000"}, {"VINCULO_TCE", "210001000"}});
    esquema::insere(t, "VINCODIGO", {{"VINGRUPO", "211"}, {"VINCODIGO", "000"}});  // sem código: 001000000
    esquema::Insercao ins(t, "RECDIS", {"FICHA", "CODRE", "EMPRESA", "EXTRA", "VINGRUPO", "VINCODIGO"});
    for (const Ficha& f : fichas()) ins.insere({f.ficha, codigo(f.codigo), f.empresa, "N", f.vingrupo, "000"});
}

// Lançamentos de cada ficha em todas as datas de borda, com valores que variam de ficha a
// ficha; a dedução ora com a ficha deduzida, ora sem.
void insereLancamentos(Transacao& t) {
    const ValorCampo datas[] = {"01/01/2017", "31/01/2017", "01/02/2017", "28/02/2017", "01/03/2017", "30/04/2017",
                                "01/05/2017", "30/06/2017", "01/07/2017", "31/08/2017", "01/09/2017", "31/10/2017",
                                "01/11/2017", "31/12/2017", "31/12/2016", "01/01/2018", nullptr};
    const ValorCampo valores[] = {"100,00", "-40,00", "0", nullptr, "0,01", "1234,56", "-0,01"};
    esquema::Insercao ins(t, "RECEIT", {"NLANC", "FICHA", "VAREC", "DTLAN", "FICHADEDUZ"});
    int nlanc = 9000001, k = 0;
    for (const Ficha& f : fichas())
        for (const ValorCampo& data : datas) {
            const bool deduzida = f.ficha == 9108 && k % 2 == 0;
            ins.insere({nlanc++, f.ficha, valores[k++ % std::size(valores)], data, deduzida ? ValorCampo(105) : nullptr});
        }
}

void inserePrevisao(Transacao& t) {
    struct Previsao { int ficha; const char* codigo; ValorCampo empresa; const char* valor; };
    esquema::Insercao orc(t, "RECORC", {"FICHA", "CODRE", "EMPRESA", "TOTOR"});
    for (const Previsao& p : {Previsao{9101, "9171.01", 1, "1000,00"}, Previsao{9102, "9181.01", 1, "-50,00"},
                              Previsao{9103, "9999", 1, "777,00"}, Previsao{9104, "1112.02.66", 1, "300,00"},
                              Previsao{9108, "9517.21.01.03", 1, "88,00"}, Previsao{9111, "9171.01", 2, "222,00"},
                              Previsao{9112, "1325.02", 9, "99,00"}, Previsao{9113, "1325.01", nullptr, "11,00"},
                              Previsao{9110, "8", 1, "0"}, Previsao{9150, "121", 1, "500,00"}})
        orc.insere({p.ficha, codigo(p.codigo), p.empresa, p.valor});
    struct Alteracao { int ficha; ValorCampo data; const char* valor; };
    esquema::Insercao alp(t, "RECALP", {"FICHA", "DTLAN", "VALOR"});
    for (const Alteracao& a : {Alteracao{9101, "15/03/2017", "100,00"}, Alteracao{9101, "31/12/2017", "-30,00"},
                               Alteracao{9104, "30/04/2017", "50,00"}, Alteracao{9104, "01/05/2017", "60,00"},
                               Alteracao{9111, "10/01/2017", "20,00"}, Alteracao{9108, "10/02/2017", "5,00"},
                               Alteracao{9104, nullptr, "7,00"}, Alteracao{9102, "31/12/2016", "11,00"},
                               Alteracao{9102, "01/01/2018", "13,00"}})
        alp.insere({a.ficha, a.data, a.valor});
}

}  // namespace

void InsereBordasReceita(Transacao& t) {
    insereCodigos(t);
    insereFichas(t);
    insereLancamentos(t);
    inserePrevisao(t);
}

}  // namespace tceal::teste

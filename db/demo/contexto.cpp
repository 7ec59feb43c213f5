// Valores, datas, documentos e o razão do TCE da demonstração.
#include <cstdio>

#include "data/transacao.h"
#include "demo.h"

namespace tceal::demo {

// mes must run from 1 to 12, since it indexes the table at mes - 1; February always has 28 days
// here.
int diasDoMes(int mes) {
    static const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};  // 2017
    return dias[mes - 1];
}

std::string data(int dia, int mes) {
    // A day past the month's end is clamped, so data(31, 4) gives "30/04/2017".
    if (dia > diasDoMes(mes)) dia = diasDoMes(mes);
    char texto[16];
    // The 16-byte buffer holds the ten characters of dd/mm/yyyy plus the terminator; the year
    // always comes from Ano.
    std::snprintf(texto, sizeof texto, "%02d/%02d/%04d", dia, mes, Ano);
    return texto;
}

std::string valor(std::int64_t centavos) { return esquema::textoCentavos(centavos); }

std::int64_t varia(std::int64_t centavos, int semente) {
    // The seed is scrambled by multiplication and a shift, and modulo 41 leaves 0 to 40, so the
    // factor lies between 80 and 120. With seed 0 the factor is 80, so 1000 centavos becomes 800.
    int fator = 80 + int((unsigned(semente) * 2654435761u >> 8) % 41);  // 80 a 120
    // The code multiplies before it divides, so integer division only truncates the result: 999 at
    // a factor of 81 gives 809.
    return centavos * fator / 100;
}

namespace {

// Dígito verificador do módulo 11 com os pesos dados, como nos validadores de CPF e CNPJ.
char digitoModulo11(const std::string& digitos, const std::vector<int>& pesos) {
    // pesos needs at least as many entries as digitos has digits. A remainder of 0 or 1 gives the
    // digit '0', and a remainder of 6 gives '5'.
    int soma = 0;
    for (std::size_t i = 0; i < digitos.size(); ++i) soma += (digitos[i] - '0') * pesos[i];
    int resto = soma % 11;
    return char('0' + (resto < 2 ? 0 : 11 - resto));
}

}  // namespace

std::string cnpj(const std::string& doze) {
    std::string d = doze;
    // The first check digit comes from the 12 base digits; the second comes from 13 digits, which
    // include the first check digit.
    d += digitoModulo11(d, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    d += digitoModulo11(d, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    // This assumes exactly 12 input digits, so that d has 14 digits to slice.
    return d.substr(0, 2) + "." + d.substr(2, 3) + "." + d.substr(5, 3) + "/" + d.substr(8, 4) +
           "-" + d.substr(12, 2);
}

std::string cpf(const std::string& nove) {
    std::string d = nove;
    // The first check digit is weighted over the 9 base digits, and the second over those 9 plus
    // the first.
    d += digitoModulo11(d, {10, 9, 8, 7, 6, 5, 4, 3, 2});
    d += digitoModulo11(d, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2});
    return d.substr(0, 3) + "." + d.substr(3, 3) + "." + d.substr(6, 3) + "-" + d.substr(9, 2);
}

const std::vector<Evento>& eventos() {
    static const std::vector<Evento> lista = {
        {100, "PREVISAO INICIAL DA RECEITA"},       {110, "FIXACAO INICIAL DA DESPESA"},
        {120, "ABERTURA DE CREDITO ADICIONAL"},     {200, "EMISSAO DE EMPENHO"},
        {210, "ANULACAO DE EMPENHO"},               {300, "LIQUIDACAO DA DESPESA"},
        {310, "ESTORNO DE LIQUIDACAO"},             {400, "PAGAMENTO DA DESPESA"},
        {410, "RETENCAO NO PAGAMENTO"},             {500, "ARRECADACAO DA RECEITA"},
        {510, "DEDUCAO DA RECEITA PARA O FUNDEB"},  {600, "RECEBIMENTO EXTRAORCAMENTARIO"},
        {610, "PAGAMENTO EXTRAORCAMENTARIO"},       {700, "TRANSFERENCIA ENTRE CONTAS"},
        {800, "INCORPORACAO DE BEM"},               {810, "DEPRECIACAO DE BEM"},
        {820, "BAIXA DE BEM"},
    };
    return lista;
}

Razao::Razao(Transacao& t)
    : insercao_(t, "CONDIA_TCE",
                {"UG", "SEQUENCIA", "EVENTO", "DISCRI", "DATAE", "DEBIT", "CREDI", "BALCO", "IE"}) {}

void Razao::lanca(int ug, const std::string& dataLanc, int evento, int ie,
                  const std::string& debito, const std::string& credito, std::int64_t centavos,
                  const std::string& historico) {
    // Each ug has its own counter, starting at 1 on its first lanca; both rows of the entry share
    // the number.
    int numero = ++sequencia_[ug];
    // An evento of 0 is stored as NULL in EVENTO.
    ValorCampo codEvento = evento ? ValorCampo(evento) : ValorCampo(nullptr);
    // The debit row carries the amount in DEBIT and the credit row carries it in CREDI, so every
    // entry balances.
    insercao_.insere({ug, numero, codEvento, historico, dataLanc, valor(centavos), "0,00", debito, ie});
    insercao_.insere({ug, numero, codEvento, historico, dataLanc, "0,00", valor(centavos), credito, ie});
    // These accounts are collected so the chart of accounts can be built from what the ledger
    // actually used.
    contas_.insert(debito);
    contas_.insert(credito);
}

// razao and receitas are initialized after t and escala, following their order of declaration in
// Contexto.
Contexto::Contexto(Transacao& transacao, int escalaPedida)
    : t(transacao), escala(escalaPedida), razao(transacao),
      receitas(transacao, "RECEIT", {"NLANC", "FICHA", "VAREC", "DTLAN", "CONTA", "CHEQUE",
                                     "TIPODOCFINAN", "FICHADEDUZ"}) {}

void criaCatalogoEventos(Transacao& t) {
    Insercao evento(t, "EVENTO", {"ANO", "UF", "EVENTO", "NOME", "SEQ_EVENTO"});
    // O gerador consulta o catálogo com a UF "SP"; o estado da instalação é "AL". Os dois
    // recebem os mesmos eventos.
    for (const char* uf : {"AL", "SP"}) {
        // seq restarts for each UF, so both lists receive the same SEQ_EVENTO numbers in the same
        // order.
        int seq = 0;
        for (const Evento& e : eventos())
            evento.insere({Ano, uf, std::to_string(e.codigo), e.nome, std::to_string(++seq)});
    }
    // Um evento de outro exercício, que a consulta do ano deixa de fora.
    evento.insere({Ano - 1, "AL", "100", "PREVISAO INICIAL DA RECEITA", "1"});
}

}  // namespace tceal::demo

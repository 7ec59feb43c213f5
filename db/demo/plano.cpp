// Plano de contas do TCE (CONPLA_TCE): as contas que o razão, as fichas de receita, as
// contas bancárias, os itens extraorçamentários e o patrimônio usam, com todos os
// ancestrais. N1..N10 guardam o ancestral de cada nível.
#include <map>

#include "data/transacao.h"
#include "demo.h"

namespace tceal::demo {

namespace {

// Dígitos que definem cada um dos dez níveis: contas do plano (1.1.1.1.1.01.01.01.01.01) e
// naturezas de receita (1.1.1.2.02.01.01.01.01.01).
const int niveisPlano[10] = {1, 2, 3, 4, 5, 7, 9, 11, 13, 15};
const int niveisReceita[10] = {1, 2, 3, 4, 6, 8, 10, 12, 14, 16};

// Keeps the first digitos characters and pads with zeros to 17: "11111190100000000" at 5 digits
// gives "11111000000000000".
std::string ancestral(const std::string& conta, int digitos) {
    return conta.substr(0, std::size_t(digitos)) + std::string(17 - std::size_t(digitos), '0');
}

const std::map<std::string, const char*>& titulos() {
    static const std::map<std::string, const char*> lista = {
        {"10000000000000000", "ATIVO"}, {"11000000000000000", "ATIVO CIRCULANTE"},
        {"11100000000000000", "CAIXA E EQUIVALENTES DE CAIXA"},
        {"11111010100000000", "CAIXA"}, {"11111190100000000", "BANCOS CONTA MOVIMENTO"},
        {"11111500100000000", "APLICACOES FINANCEIRAS DE LIQUIDEZ IMEDIATA"},
        {"12000000000000000", "ATIVO NAO CIRCULANTE"}, {"12311010100000000", "MAQUINAS E EQUIPAMENTOS"},
        {"12321000000000000", "OBRAS EM ANDAMENTO"},
        {"20000000000000000", "PASSIVO E PATRIMONIO LIQUIDO"},
        {"21311010000000000", "FORNECEDORES E CONTAS A PAGAR"},
        {"21881010100000000", "INSS RETIDO"}, {"23710000000000000", "SUPERAVITS OU DEFICITS ACUMULADOS"},
        {"31110000000000000", "REMUNERACAO A PESSOAL"}, {"33110000000000000", "CONSUMO DE MATERIAL"},
        {"33230000000000000", "SERVICOS DE TERCEIROS"}, {"41120000000000000", "IMPOSTOS"},
        {"44510000000000000", "REMUNERACAO DE DEPOSITOS BANCARIOS"},
        {"45210000000000000", "TRANSFERENCIAS INTERGOVERNAMENTAIS"},
        {"52110000000000000", "PREVISAO INICIAL DA RECEITA"}, {"52211000000000000", "DOTACAO INICIAL"},
        {"52212010000000000", "CREDITO ADICIONAL SUPLEMENTAR"},
        {"52292010100000000", "EMISSAO DE EMPENHOS"}, {"62110000000000000", "RECEITA A REALIZAR"},
        {"62120000000000000", "RECEITA REALIZADA"}, {"62131000000000000", "DEDUCOES DA RECEITA REALIZADA"},
        {"62211000000000000", "CREDITO DISPONIVEL"},
        {"62213010000000000", "CREDITO EMPENHADO A LIQUIDAR"},
        {"62213030000000000", "CREDITO EMPENHADO LIQUIDADO A PAGAR"},
        {"62213040000000000", "CREDITO EMPENHADO PAGO"}, {"62292010100000000", "EMPENHOS EMITIDOS"},
    };
    return lista;
}

// Accounts missing from titulos, such as generated ancestors, get "CONTA " followed by the code.
std::string titulo(const std::string& conta) {
    auto achou = titulos().find(conta);
    return achou != titulos().end() ? achou->second : "CONTA " + conta;
}

// Revenue accounts are credit unless they start with 9. Other accounts take D for an odd first
// digit (1, 3, 5, 7) and C for an even one.
const char* natureza(const std::string& conta, bool receita) {
    if (receita) return conta[0] == '9' ? "D" : "C";
    return (conta[0] - '0') % 2 ? "D" : "C";
}

// Returns F for the 111, 213 and 218 prefixes, P for 12, and null for everything else.
ValorCampo superavit(const std::string& conta) {
    if (conta.starts_with("111") || conta.starts_with("213") || conta.starts_with("218"))
        return "F";
    if (conta.starts_with("12")) return "P";
    return nullptr;
}

struct ContaPlano {
    bool analitica = false;
    bool receita = false;
};

// try_emplace leaves an existing entry unchanged, so each account keeps the receita flag from its
// first insertion. Marking the account itself afterwards makes an ancestor that is also a used
// account analytical.
void acrescenta(std::map<std::string, ContaPlano>& plano, const std::string& conta, bool receita) {
    const int* niveis = receita ? niveisReceita : niveisPlano;
    for (int i = 0; i < 10; ++i) plano.try_emplace(ancestral(conta, niveis[i]), ContaPlano{false, receita});
    plano[conta].analitica = true;
}

}  // namespace

// Gathers accounts from the ledger, the bank accounts, the INSS and equipment accounts and
// c.contasReceitaTce. Postings or revenue accounts added after this call do not reach CONPLA_TCE.
void criaPlanoDeContas(Contexto& c) {
    std::map<std::string, ContaPlano> plano;
    for (const std::string& conta : c.razao.contasUsadas()) acrescenta(plano, conta, false);
    for (const ContaBancaria& b : contasBancarias()) acrescenta(plano, b.balcoTce, false);
    acrescenta(plano, "21881010100000000", false);
    acrescenta(plano, "12311010100000000", false);
    for (const std::string& conta : c.contasReceitaTce) acrescenta(plano, conta, true);
    Insercao ins(c.t, "CONPLA_TCE", {"BALCO", "TITCO", "TIPO", "D_C", "ESCRITURACAO",
                                     "IDENTIFICADOR_SUP_FINAN", "N1", "N2", "N3", "N4", "N5",
                                     "N6", "N7", "N8", "N9", "N10"});
    // std::map iterates in code order, so parents are written before their children.
    for (const auto& [conta, k] : plano) {
        const int* niveis = k.receita ? niveisReceita : niveisPlano;
        std::vector<ValorCampo> linha = {conta, titulo(conta), k.analitica ? "A" : "S",
                                         natureza(conta, k.receita), k.analitica ? "S" : "N",
                                         superavit(conta)};
        // N1..N10 use the same cuts as acrescenta, so every N value is also a BALCO row.
        for (int i = 0; i < 10; ++i) linha.push_back(ancestral(conta, niveis[i]));
        ins.insere(linha);
    }
}

}  // namespace tceal::demo

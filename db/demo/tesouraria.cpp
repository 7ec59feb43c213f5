// Contas bancárias e caixa, itens extraorçamentários, transferências e saldos de abertura.
#include <stdexcept>

#include "data/transacao.h"
#include "demo.h"

namespace tceal::demo {

const std::vector<ContaBancaria>& contasBancarias() {
    // conta, ent, banco, agência, conta corrente, descrição, plano, plano TCE, conta no
    // arquivo, tipo e classificação do TCE, vínculo
    static const std::vector<ContaBancaria> lista = {
        {"1", 1, "000", "0000", "0", "CAIXA GERAL", "311101", "11111010100000000", nullptr, "1", "1", "999", "001"},
        {"2", 1, "001", "1234-5", "12345-6", "BB - MOVIMENTO", "311201", "11111190100000000", "123456", "2", "1", "001", "000"},
        {"3", 1, "104", "0987", "00067-1", "CEF - FUNDEB", "311202", "11111190100000000", nullptr, "2", "1", "118", "000"},
        {"4", 1, "001", "1234-5", "23456-7", "BB - MDE", "311203", "11111190100000000", nullptr, "2", "1", "101", "000"},
        {"5", 1, "001", "1234-5", "34567-8", "BB APLICACAO", "311204", "11111500100000000", nullptr, "3", "1", "001", "000"},
        {"6", 2, "001", "1234-5", "45678-9", "BB - CAMARA", "311201", "11111190100000000", nullptr, "2", "2", "001", "000"},
        {"7", 3, "104", "0987", "00089-3", "CEF FUNDO SAUDE", "311201", "11111190100000000", nullptr, "2", "1", "102", "000"},
        {"8", 3, "001", "1234-5", "56789-0", "BB SUS AT BASICA", "311202", "11111190100000000", nullptr, "2", "1", "103", "000"},
    };
    return lista;
}

// A first pass looks for the entity's tipo "2" account whose vingrupo matches. Failing that, a
// second pass takes the entity's first tipo "2" account. Example: entity 1 with "118" gives conta
// "3", while "999" has no tipo "2" match and falls back to conta "2". The returned reference
// points into the static list, so it stays valid.
const ContaBancaria& contaDoVinculo(int empresa, const std::string& vingrupo) {
    for (const ContaBancaria& b : contasBancarias())
        if (b.empresa == empresa && vingrupo == b.vingrupo && std::string(b.tipo) == "2") return b;
    for (const ContaBancaria& b : contasBancarias())
        if (b.empresa == empresa && std::string(b.tipo) == "2") return b;
    throw std::logic_error("entidade sem conta de movimento");
}

// Insercao binds values by position, so each value must sit at the same index as its column in the
// list above.
void criaTesouraria(Contexto& c) {
    Insercao ins(c.t, "DESCON", {"CONTA", "EMPRESA", "BANCO", "AGENCIA", "CONTAC", "RECUR",
                                 "BALCO", "BALCO_TCE", "CONTA_XML", "TIPO_AL", "CLASS_AL",
                                 "VINGRUPO", "VINCODIGO"});
    for (const ContaBancaria& b : contasBancarias())
        ins.insere({b.conta, b.empresa, b.banco, b.agencia, b.contac, b.descricao, b.balco,
                    b.balcoTce, b.contaXml ? ValorCampo(b.contaXml) : nullptr, b.tipo,
                    b.classificacao, b.vingrupo, b.vincodigo});
    // One INSS withholding row per entity, with the entity's code used both as the EXTRA key and
    // as EMPRESA.
    Insercao extra(c.t, "EXTRA", {"EXTRA", "EMPRESA", "BALCO", "DESCRICAO", "BALCO_TCE", "TIPO_TCE"});
    for (const Entidade& e : entidades())
        extra.insere({e.codigo, e.codigo, "211801", "INSS RETIDO DE SERVIDORES E PRESTADORES",
                      "21881010100000000", 3});
}

// Each month, each pair gets c.escala transfers, each worth about base/escala, varied by the seed
// mes*7+k. Transfers leaving conta "2" fall on day 10 and the others on day 25. Example: escala 1,
// pair 2→5, month 3 gives varia(20000000, 21) on day 10 of March.
void criaTransferencias(Contexto& c) {
    Insercao ins(c.t, "TRANSFERENCIA", {"CONTAORIGEM", "CONTADESTINO", "DTLAN", "VALOR"});
    struct Par { const char *origem, *destino; int empresa; std::int64_t base; };
    const Par pares[] = {{"2", "5", 1, 20000000}, {"5", "2", 1, 10000000}, {"8", "7", 3, 3000000}};
    for (int mes = 1; mes <= 12; ++mes) {
        for (const Par& p : pares) {
            for (int k = 0; k < c.escala; ++k) {
                std::int64_t v = varia(p.base / c.escala, mes * 7 + k);
                std::string dia = data(std::string(p.origem) == "2" ? 10 : 25, mes);
                ins.insere({p.origem, p.destino, dia, valor(v)});
                // The ledger debits the destination's balcoTce and credits the origin's. Both are
                // looked up by account code, and either stays empty if that code is not in the
                // list.
                std::string debito, credito;
                for (const ContaBancaria& b : contasBancarias()) {
                    if (p.destino == std::string(b.conta)) debito = b.balcoTce;
                    if (p.origem == std::string(b.conta)) credito = b.balcoTce;
                }
                // The same v goes both to the TRANSFERENCIA row and to the ledger, which keeps the
                // table and the razão in agreement.
                c.razao.lanca(p.empresa, dia, 700, IeTransferencia, debito, credito, v,
                              "TRANSFERENCIA DA CONTA " + std::string(p.origem) + " PARA " + p.destino);
            }
        }
    }
}

void criaSaldosDeAbertura(Contexto& c) {
    for (const ContaBancaria& b : contasBancarias()) {
        // Only the first character of the account code counts. Example: conta "3" gives 5000000 +
        // 3*1000000 = 8000000, and conta "8" gives 13000000.
        std::int64_t saldo = 5000000 + std::int64_t(b.conta[0] - '0') * 1000000;
        c.razao.lanca(b.empresa, data(1, 1), 0, IeAbertura, b.balcoTce, "23710000000000000",
                      saldo, "SALDO DE ABERTURA - " + std::string(b.descricao));
    }
}

}  // namespace tceal::demo

/*
 * Returns the Tribunal's fixed code lists as typed structures, chosen by number: 0 executing-unit
 * identifiers, 1 bank account types, 2 bank account classifications, 3 extra record types. Each
 * case builds a ListaIdentificador whose items are in code order.
 */
#include "maintenance/listas_identificador.h"

namespace tceal {

ListaIdentificador ListaDoIdentificador(int numero) {
    switch (numero) {
    case 0:
        // Only this list uses two-digit codes, from "01" to "14". Codes 13 and 14 are offered
        // here, although the unit window's pre-post check accepts only 1 to 12.
        return {"   Identificador da Unidade Executora",
                "Identificador",
                {{"01", "Prefeitura Municipal"},
                 {"02", "Câmara Municipal"},
                 {"03", "Secretaria da Educação"},
                 {"04", "Fundo Municipal"},
                 {"05", "RPPS (Exceto Autarquia)"},
                 {"06", "Autarquia (Exceto RPPS)"},
                 {"07", "Autarquia (RPPS)"},
                 {"08", "Fundação"},
                 {"09", "Empresa Estatal Dependente"},
                 {"10", "Empresa Estatal não Dependente"},
                 {"11", "Sociedade de Economia Mista"},
                 {"12", "Consórcio Intermunicípios"},
                 {"13", "Consórcio Público"},
                 {"14", "Outros"}}};
    case 1:
        // The codes jump from "5" to "9", so the codes are not consecutive positions in the list.
        return {"   Tipo de Conta Bancária",
                "Tipo",
                {{"1", "Caixa"},
                 {"2", "Banco Conta Movimento"},
                 {"3", "Banco Conta Aplicação"},
                 {"4", "Dep. Sentenças Judiciais"},
                 {"5", "Dep. Judiciais de Restos à Pagar"},
                 {"9", "Outros"}}};
    case 2:
        return {"   Classificação de Conta Bancária",
                "Classif.",
                {{"1", "Poder Executivo"}, {"2", "Poder Legislativo"}, {"3", "RPPS"}, {"9", "Outros"}}};
    case 3:
        return {"   Tipo de Ficha Extra",
                "Tipo",
                {{"1", "Restos à Pagar"},
                 {"2", "Serviços da Dívida"},
                 {"3", "Depósitos"},
                 {"4", "Convênios"},
                 {"5", "Débitos da Tesouraria"},
                 {"6", "Outras Operações (Realizável)"},
                 {"7", "Interferências Financeiras"}}};
    // A value-initialised ListaIdentificador has empty strings and no items.
    default:
        return {};
    }
}

}  // namespace tceal

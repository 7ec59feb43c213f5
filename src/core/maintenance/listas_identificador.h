#pragma once
// As listas fixas de códigos do Tribunal que a lista de escolha TFrmLocIdentificador
// oferece, pelo número que quem a abre lhe dá: 0 identificador da unidade executora, 1 tipo
// de conta bancária, 2 classificação de conta bancária, 3 tipo de ficha extra.
#include <string>
#include <vector>

namespace tceal {

struct ItemIdentificador {
    std::string Identificador;  // texto 2
    std::string Descricao;      // texto 100
};

struct ListaIdentificador {
    std::string titulo;        // faixa de título
    std::string tituloCodigo;  // título da coluna do código
    std::vector<ItemIdentificador> itens;  // em ordem de Identificador
};

// Número fora de 0 a 3 dá uma lista vazia, sem título.
ListaIdentificador ListaDoIdentificador(int numero);

}  // namespace tceal

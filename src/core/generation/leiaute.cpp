/*
 * Builds a layout dataset by adding each listed field, in order, with its type and size.
 */
#include "generation/leiaute.h"

namespace tceal {

Dataset CriaLeiaute(const char* nome, std::initializer_list<CampoLeiaute> campos) {
    Dataset ds(nome);
    for (const CampoLeiaute& c : campos) ds.adicionaCampo(c.nome, c.tipo, c.tamanho);
    return ds;
}

}  // namespace tceal

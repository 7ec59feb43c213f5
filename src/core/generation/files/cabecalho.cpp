#include "generation/files/cabecalho.h"

#include "generation/formata_campo.h"
#include "generation/gerador.h"

namespace tceal {

void PreencheCabecalho(Gerador& g, Dataset& r, const std::string& cnpj, const std::string& empresa) {
    r.define("CodUndGestora", FormataCampo("I", cnpj, 14));
    r.define("CodigoUA", FormataCampo("S", g.CodigoUA(empresa), 4));
    r.define("Bimestre", FormataCampo("I", g.Bim, 1));
    r.define("Exercicio", FormataCampo("S", g.Ano, 4));
}

}  // namespace tceal

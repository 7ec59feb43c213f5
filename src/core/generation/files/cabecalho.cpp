/*
 * Fills the four fields that open most records (the managing unit from the CNPJ, the entity's
 * code, the bimester and the year) and logs an error-level message when the CNPJ is blank, without
 * stopping the record.
 */
#include "generation/files/cabecalho.h"

#include "generation/formata_campo.h"
#include "generation/gerador.h"
#include "text/rotinas_texto.h"

namespace tceal {

void PreencheCabecalho(Gerador& g, Dataset& r, const std::string& cnpj, const std::string& empresa) {
    r.define("CodUndGestora", FormataCampo("I", cnpj, 14));
    r.define("CodigoUA", FormataCampo("S", g.CodigoUA(empresa), 4));
    r.define("Bimestre", FormataCampo("I", g.Bim, 1));
    r.define("Exercicio", FormataCampo("S", g.Ano, 4));
}

void ConfereCnpj(Gerador& g, const std::string& cnpj) {
    // The test runs on the Apara result, so a CNPJ made only of blanks also counts as missing.
    if (Apara(cnpj).empty())
        g.LOG("E", "O Campo CNPJ não foi encontrado!, Inválido!!!",
              "Entre no Módulo Contas, em \"Paramêtros\", \"Sistema\" acesse \"Informações da Entidade\"> Clique em "
              "Alterar e Selecione o Campo \"Minha Entidade é\"!");
}

}  // namespace tceal

/*
 * Reads the installation's entity code from CADCLI, empty when there is no row, then lists every
 * TABEMPRESA row by name as a zero-padded code, a dash and the name, keeping the position of the
 * row whose code text matches the installation's.
 */
#include "generation/lista_entidades.h"

#include <cstdio>

#include "data/consulta.h"
#include "dataset/carrega_consulta.h"
#include "text/regional.h"

namespace tceal::gui {

namespace {

std::string entidadeDaInstalacao(ConexaoFirebird& conexao) {
    Consulta q(conexao, "SELECT EMPRESA FROM CADCLI ");
    q.abre();
    return q.proximo() ? q.texto(0) : std::string();
}

}  // namespace

ListaEntidades LeEntidades(ConexaoFirebird& conexao) {
    ListaEntidades lista;
    const std::string daInstalacao = entidadeDaInstalacao(conexao);
    // Carregada num conjunto: um nome com caractere que o WIN1252 não tem não impede a lista.
    Dataset q("CdsEnt");
    CarregaConsulta(q, conexao, "SELECT * FROM TABEMPRESA ORDER BY  NOME ASC");
    for (q.primeiro(); !q.fim(); q.proximo()) {
        char codigo[24];
        // %05lld pads to five digits, e.g. 42 becomes 00042; the 24-byte buffer fits any long
        // long.
        std::snprintf(codigo, sizeof codigo, "%05lld", static_cast<long long>(regional::leInteiro(q.texto("EMPRESA"))));
        if (!daInstalacao.empty() && q.texto("EMPRESA") == daInstalacao) lista.daInstalacao = int(lista.itens.size());
        lista.itens.push_back(std::string(codigo) + " - " + q.texto("NOME"));
    }
    return lista;
}

}  // namespace tceal::gui

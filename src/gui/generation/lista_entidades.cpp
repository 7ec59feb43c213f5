#include "generation/lista_entidades.h"

#include <cstdio>

#include "data/consulta.h"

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
    Consulta q(conexao, "SELECT * FROM TABEMPRESA ORDER BY  NOME ASC");
    q.abre();
    while (q.proximo()) {
        char codigo[24];
        std::snprintf(codigo, sizeof codigo, "%05lld", static_cast<long long>(q.inteiro("EMPRESA")));
        if (!daInstalacao.empty() && q.texto("EMPRESA") == daInstalacao) lista.daInstalacao = int(lista.itens.size());
        lista.itens.push_back(std::string(codigo) + " - " + q.texto("NOME"));
    }
    return lista;
}

}  // namespace tceal::gui

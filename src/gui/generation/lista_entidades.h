#pragma once
// Itens da lista de entidades do gerador: TABEMPRESA pelo nome, cada uma como o código em
// cinco dígitos, " - " e o nome; e o item da entidade da própria instalação (CADCLI).
#include <string>
#include <vector>

namespace tceal {
class ConexaoFirebird;
}

namespace tceal::gui {

struct ListaEntidades {
    std::vector<std::string> itens;
    int daInstalacao = 0;  // o primeiro quando a da instalação não está na lista
};

ListaEntidades LeEntidades(ConexaoFirebird& conexao);

}  // namespace tceal::gui

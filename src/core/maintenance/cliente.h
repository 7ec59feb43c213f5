#pragma once
// O cliente da instalação (CADCLI): nome e exercício, como a barra de situação da janela
// principal os mostra.
#include <string>

namespace tceal {

class ConexaoFirebird;

struct Cliente {
    std::string nome;       // CLNT1
    std::string exercicio;  // MEXER, em decimal
};

// "select clnt1,mexer from cadcli"; sem linha, os dois vazios.
Cliente LeCliente(ConexaoFirebird& conexao);

}  // namespace tceal

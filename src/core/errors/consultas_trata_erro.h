#pragma once
// As duas consultas que TrataErroBanco faz no banco contábil, cada uma numa conexão
// descartável aberta e fechada ali. Erros do banco saem como exceção: quem chama decide.
#include <string>

namespace tceal {

// VALOR aparado do parâmetro do módulo CONTAS em CONFIG_KOVA; vazio quando não há a linha.
std::string LeParametroContas(const std::string& parametro);

// A primeira linha de CADCLI: o banco bloqueado para manutenção, quem bloqueou e por quê.
struct BloqueioBanco {
    std::string bloqueado;  // BLOQBANCO: "S" quando bloqueado
    std::string nome;       // BLOQNOME
    std::string mensagem;   // BLOQMSG
};
BloqueioBanco LeBloqueioBanco();

}  // namespace tceal

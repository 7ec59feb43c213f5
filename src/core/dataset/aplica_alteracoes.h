#pragma once
// Gravação no banco das alterações de um conjunto de dados, como INSERT, UPDATE e DELETE
// com parâmetros, dentro da transação de quem chama.
#include <vector>

#include "data/erro_banco.h"
#include "dataset/dataset.h"

namespace tceal {

class Transacao;

struct Recusa {
    Alteracao alteracao;
    ErroBanco erro;
};

struct ResultadoGravacao {
    int recusadas = 0;
    std::vector<Recusa> recusas;
};

// Manda todas as alterações, sem limite de erros: cada uma que o banco recusa é contada e
// guardada com o erro do motor, e as demais seguem. Um UPDATE ou DELETE que não acha a sua
// linha (a condição do modo de atualização não bate mais) também é recusa. O registro de
// alterações não muda; quem chama confirma a transação e mescla as alterações, ou desfaz a
// transação e as mantém.
ResultadoGravacao AplicaAlteracoes(const Dataset& dataset, Transacao& transacao);

}  // namespace tceal

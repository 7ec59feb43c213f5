#pragma once
#include <atomic>

namespace tceal {

// Pedido de cancelamento da geração: o botão Cancelar (ou Ctrl+C na linha de comando)
// liga; o início de uma geração desliga. O gravador e os geradores o testam a cada registro.
extern std::atomic<bool> CancelaGeracao;

}  // namespace tceal

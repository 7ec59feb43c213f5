#include "generation/cancelamento.h"

namespace tceal {

std::atomic<bool> CancelaGeracao{false};

}  // namespace tceal

#include "generation/cancelamento.h"

#include <mutex>

namespace tceal {

std::atomic<bool> CancelaGeracao{false};

namespace {

// A troca começa e o pedido chega em linhas de execução diferentes: o teste e a marca de
// cada um não podem se cruzar.
std::mutex trava;
bool trocando = false;
bool pedidoNaTroca = false;

}  // namespace

void ComecaGeracao() {
    std::lock_guard<std::mutex> guarda(trava);
    CancelaGeracao = false;
    trocando = pedidoNaTroca = false;
}

void PedeCancelamento() {
    std::lock_guard<std::mutex> guarda(trava);
    if (trocando)
        pedidoNaTroca = true;
    else
        CancelaGeracao = true;
}

bool ComecaTroca() {
    std::lock_guard<std::mutex> guarda(trava);
    if (CancelaGeracao) return false;
    trocando = true;
    return true;
}

void TerminaTroca() {
    std::lock_guard<std::mutex> guarda(trava);
    if (pedidoNaTroca) CancelaGeracao = true;
    trocando = pedidoNaTroca = false;
}

}  // namespace tceal

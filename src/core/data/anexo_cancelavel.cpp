/*
 * Lets a caller stop waiting for a database attach as soon as a globally registered cancellation
 * predicate fires. With no predicate the attach runs inline. Otherwise a detached thread runs it
 * and hands the result back through a shared Tentativa guarded by its mutex, while the caller
 * checks the predicate between 50 ms waits. Whichever side takes the mutex last decides the
 * outcome: the caller sets abandonada and throws, and the thread then passes any late attachment
 * to solta.
 */
#include "data/anexo_cancelavel.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace tceal {

namespace {

std::mutex protecaoPedido;
// AnexaCancelavel copies this under protecaoPedido once at its start, so a predicate replaced
// later does not affect a connection that is already waiting.
std::function<bool()> pedidoDefinido;

std::function<bool()> pedido() {
    std::lock_guard trava(protecaoPedido);
    return pedidoDefinido;
}

// O que a linha de execução da conexão e quem a espera compartilham.
struct Tentativa {
    std::mutex trava;
    std::condition_variable pronta;
    bool terminou = false;
    bool abandonada = false;
    Firebird::IAttachment* anexo = nullptr;
    std::exception_ptr erro;
};

}  // namespace

void DefinePedidoCancelamentoConexao(std::function<bool()> p) {
    std::lock_guard trava(protecaoPedido);
    pedidoDefinido = std::move(p);
}

Firebird::IAttachment* AnexaCancelavel(std::function<Firebird::IAttachment*()> anexa,
                                       std::function<void(Firebird::IAttachment*)> solta) {
    std::function<bool()> cancelar = pedido();
    if (!cancelar) return anexa();
    if (cancelar()) throw ConexaoCancelada();

    // Shared ownership keeps the state alive for the thread after the caller has thrown and left.
    auto t = std::make_shared<Tentativa>();
    std::thread([t, anexa = std::move(anexa), solta = std::move(solta)] {
        Firebird::IAttachment* anexo = nullptr;
        std::exception_ptr erro;
        try {
            anexo = anexa();
        } catch (...) {
            erro = std::current_exception();
        }
        std::unique_lock trava(t->trava);
        if (t->abandonada) {
            trava.unlock();
            if (anexo) solta(anexo);
            return;
        }
        t->anexo = anexo, t->erro = erro, t->terminou = true;
        t->pronta.notify_one();
    }).detach();

    std::unique_lock trava(t->trava);
    while (!t->pronta.wait_for(trava, std::chrono::milliseconds(50), [&] { return t->terminou; })) {
        if (cancelar()) {
            t->abandonada = true;
            throw ConexaoCancelada();
        }
    }
    if (t->erro) std::rethrow_exception(t->erro);
    return t->anexo;
}

}  // namespace tceal

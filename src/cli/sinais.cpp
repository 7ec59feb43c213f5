/*
 * Turns SIGINT, SIGTERM and SIGHUP into a cancellation: CancelaPorSinal blocks them in the calling
 * thread, and a detached thread waits on them with sigwait, setting the flag SinalRecebido reads
 * and calling PedeCancelamento for each one.
 */
#include "sinais.h"

#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <thread>

#include "generation/cancelamento.h"

namespace tceal::cli {

namespace {

std::atomic<bool> recebido{false};

sigset_t sinaisDeCancelamento() {
    sigset_t s;
    sigemptyset(&s);
    for (int sinal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&s, sinal);
    return s;
}

}  // namespace

void CancelaPorSinal() {
    sigset_t s = sinaisDeCancelamento();
    pthread_sigmask(SIG_BLOCK, &s, nullptr);
    std::thread([s] {
        int sinal = 0;
        while (sigwait(&s, &sinal) == 0) {
            recebido = true;
            PedeCancelamento();
        }
    }).detach();
}

void IgnoraSaidaFechada() { ::signal(SIGPIPE, SIG_IGN); }

bool SinalRecebido() { return recebido; }

}  // namespace tceal::cli

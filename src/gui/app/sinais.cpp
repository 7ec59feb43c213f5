#include "app/sinais.h"

#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

#include "generation/cancelamento.h"

namespace tceal::gui {

namespace {

sigset_t sinaisDeFim() {
    sigset_t s;
    sigemptyset(&s);
    for (int sinal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&s, sinal);
    return s;
}

void encerra(int fd) {
    signalfd_siginfo lido;
    [[maybe_unused]] auto n = ::read(fd, &lido, sizeof lido);
    CancelaGeracao = true;      // a geração em andamento para no próximo registro
    QCoreApplication::exit(0);  // e todos os laços de eventos, também o de uma caixa aberta
}

}  // namespace

void BloqueiaSinais() {
    sigset_t s = sinaisDeFim();
    pthread_sigmask(SIG_BLOCK, &s, nullptr);
}

void ObservaSinais() {
    sigset_t s = sinaisDeFim();
    int fd = ::signalfd(-1, &s, SFD_CLOEXEC | SFD_NONBLOCK);
    if (fd < 0) {  // sem signalfd, os sinais voltam ao comportamento padrão: terminam o programa
        pthread_sigmask(SIG_UNBLOCK, &s, nullptr);
        return;
    }
    auto* aviso = new QSocketNotifier(fd, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(aviso, &QSocketNotifier::activated, aviso, [fd] { encerra(fd); });
}

}  // namespace tceal::gui

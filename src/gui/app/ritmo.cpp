/*
 * Runs the event loop only after the interval elapses; the interval is one file-level variable, so
 * defineIntervalo changes every Ritmo.
 */
#include "app/ritmo.h"

#include <QCoreApplication>

namespace tceal::gui {

namespace {
int intervalo = 16;
}

Ritmo::Ritmo() { relogio_.start(); }

bool Ritmo::processa(const std::function<void()>& antes) {
    if (relogio_.elapsed() < intervalo) return false;
    if (antes) antes();
    QCoreApplication::processEvents();
    relogio_.restart();
    return true;
}

void Ritmo::defineIntervalo(int milissegundos) { intervalo = milissegundos; }

}  // namespace tceal::gui

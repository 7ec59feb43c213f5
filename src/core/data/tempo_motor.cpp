/*
 * Adds the steady-clock time of each MedeMotor scope to one process-wide counter while measuring
 * is on.
 */
#include "data/tempo_motor.h"

#include <chrono>

namespace tceal {

namespace {

bool ligado = false;
long long soma = 0;  // nanossegundos

long long agora() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void LigaTempoMotor(bool l) {
    ligado = l;
    soma = 0;
}

double TempoMotor() { return double(soma) / 1e9; }

MedeMotor::MedeMotor() {
    if (ligado) inicio_ = agora();
}

MedeMotor::~MedeMotor() {
    // A scope started while measuring was off keeps -1 and adds nothing.
    if (inicio_ >= 0) soma += agora() - inicio_;
}

}  // namespace tceal

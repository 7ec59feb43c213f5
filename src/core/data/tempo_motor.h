#pragma once
// Tempo que o motor do Firebird gasta com as consultas (preparar, abrir o cursor e ler as
// linhas), somado no processo enquanto ligado: os benchmarks comparam com ele a duração de
// uma geração inteira. Desligado (o normal), nada é medido.
namespace tceal {

void LigaTempoMotor(bool ligado);  // ligar também zera a soma
double TempoMotor();               // segundos somados desde que foi ligado

// Mede o trecho do seu escopo, quando ligado.
class MedeMotor {
public:
    MedeMotor();
    ~MedeMotor();
    MedeMotor(const MedeMotor&) = delete;
    MedeMotor& operator=(const MedeMotor&) = delete;

private:
    long long inicio_ = -1;  // nanossegundos; -1 desligado
};

}  // namespace tceal

#pragma once
// Contas do balancete de verificação com as somas do razão lidas de uma vez só
// (ConsultaSaldosRazao) e ligadas a cada conta do nível pela sua conta do nível.
#include <map>
#include <string>
#include <utility>

#include "generation/files/balancete_verificacao.h"

namespace tceal {

class SaldosRazao : public ContasBalancete {
public:
    void carrega(Gerador& g, int nivel) override;
    SaldosConta saldos(const Dataset& linha) const override;

private:
    void leSomas(Gerador& g);

    bool lidas_ = false;
    int nivel_ = 0;
    std::map<std::pair<int, std::string>, SaldosConta> somas_;  // por nível e conta
};

}  // namespace tceal

#pragma once
// Balancete de verificação (BalanceteVerificacao.xml): as contas do plano do TCE, nível a
// nível, com o saldo anterior, o movimento do período e o movimento até o fim do período.

namespace tceal {

class Gerador;

void BalanceteVerificacao(Gerador& g);

}  // namespace tceal

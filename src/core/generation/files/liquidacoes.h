#pragma once
// Arquivos de liquidação: cada liquidação (e estorno) do ano até o fim do período, e os
// comprovantes das liquidações positivas, com a conferência das notas fiscais.

namespace tceal {

class Gerador;

void Liquidacao(Gerador& g);
void ComprovanteLiquidacao(Gerador& g);

}  // namespace tceal

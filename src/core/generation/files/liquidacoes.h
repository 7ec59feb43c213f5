#pragma once
// Arquivos de liquidação: cada liquidação (e estorno) do ano até o fim do período, e os
// comprovantes das liquidações positivas, com a conferência das notas fiscais.

namespace tceal {

class Dataset;
class Gerador;

void Liquidacao(Gerador& g);
Dataset LeiauteLiquidacao();
void ComprovanteLiquidacao(Gerador& g);
Dataset LeiauteComprovanteLiquidacao();

}  // namespace tceal

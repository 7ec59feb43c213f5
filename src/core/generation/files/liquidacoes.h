#pragma once
// Arquivos de liquidação: cada liquidação (e estorno) do ano até o fim do período, e os
// comprovantes das liquidações positivas, com a conferência das notas fiscais.
#include "generation/consulta_enviada.h"

namespace tceal {

class Dataset;
class Gerador;

void Liquidacao(Gerador& g);
Dataset LeiauteLiquidacao();
ConsultasEnviadas ConsultasLiquidacao(const Gerador& g);
void ComprovanteLiquidacao(Gerador& g);
Dataset LeiauteComprovanteLiquidacao();
ConsultasEnviadas ConsultasComprovanteLiquidacao(const Gerador& g);

}  // namespace tceal

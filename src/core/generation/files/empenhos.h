#pragma once
// Arquivos de empenho: cada movimento (empenho, reforço, anulação) do ano até o fim do
// período, com a classificação completa, e os lançamentos do próprio período.
#include "generation/consulta_enviada.h"

namespace tceal {

class Dataset;
class Gerador;

void Empenhos(Gerador& g);
Dataset LeiauteEmpenhos();
ConsultasEnviadas ConsultasEmpenhos(const Gerador& g);
void LancamentosEmpenho(Gerador& g);
Dataset LeiauteLancamentosEmpenho();
ConsultasEnviadas ConsultasLancamentosEmpenho(const Gerador& g);

}  // namespace tceal

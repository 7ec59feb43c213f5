#pragma once
// Arquivos de empenho: cada movimento (empenho, reforço, anulação) do ano até o fim do
// período, com a classificação completa, e os lançamentos do próprio período.

namespace tceal {

class Dataset;
class Gerador;

void Empenhos(Gerador& g);
Dataset LeiauteEmpenhos();
void LancamentosEmpenho(Gerador& g);
Dataset LeiauteLancamentosEmpenho();

}  // namespace tceal

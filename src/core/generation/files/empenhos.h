#pragma once
// Arquivos de empenho: cada movimento (empenho, reforço, anulação) do ano até o fim do
// período, com a classificação completa, e os lançamentos do próprio período.

namespace tceal {

class Gerador;

void Empenhos(Gerador& g);
void LancamentosEmpenho(Gerador& g);

}  // namespace tceal

#pragma once
// Leis do orçamento e suas alterações: as leis do ciclo de planejamento em vigor na
// abertura do exercício, as leis e decretos de alteração do período e as alterações das
// dotações do exercício até o fim do período, em dois leiautes.
namespace tceal {

class Gerador;

void LeisOrcamentarias(Gerador& g);       // LeisOrcamentarias.xml (orçamento inicial)
void AlteracoesLeis(Gerador& g);          // AlteracoesLeis.xml (períodos)
void AlteracaoOrcamentaria(Gerador& g);   // AlteracaoOrcamentaria.xml (períodos)
void DecretoAltOrcamentaria(Gerador& g);  // DecretoAltOrcamentaria.xml (períodos)

}  // namespace tceal

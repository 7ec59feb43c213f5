#pragma once
// Leis do orçamento e suas alterações: as leis do ciclo de planejamento em vigor na
// abertura do exercício, as leis e decretos de alteração do período e as alterações das
// dotações do exercício até o fim do período, em dois leiautes.
#include "generation/consulta_enviada.h"

namespace tceal {

class Dataset;
class Gerador;

void LeisOrcamentarias(Gerador& g);       // LeisOrcamentarias.xml (orçamento inicial)
Dataset LeiauteLeisOrcamentarias();
ConsultasEnviadas ConsultasLeisOrcamentarias(const Gerador& g);
void AlteracoesLeis(Gerador& g);          // AlteracoesLeis.xml (períodos)
Dataset LeiauteAlteracoesLeis();
ConsultasEnviadas ConsultasAlteracoesLeis(const Gerador& g);
void AlteracaoOrcamentaria(Gerador& g);   // AlteracaoOrcamentaria.xml (períodos)
Dataset LeiauteAlteracaoOrcamentaria();
ConsultasEnviadas ConsultasAlteracaoOrcamentaria(const Gerador& g);
void DecretoAltOrcamentaria(Gerador& g);  // DecretoAltOrcamentaria.xml (períodos)
Dataset LeiauteDecretoAltOrcamentaria();
ConsultasEnviadas ConsultasDecretoAltOrcamentaria(const Gerador& g);

}  // namespace tceal

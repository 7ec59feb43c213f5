#pragma once
// Declarações de publicação dos relatórios fiscais do período (VIDEZ_PUBL): o de gestão
// fiscal (RGF) e o resumido da execução orçamentária (RREO).
#include "generation/consulta_enviada.h"

namespace tceal {

class Dataset;
class Gerador;

void DeclaracaoPublicacaoRGF(Gerador& g);   // DeclaracaoPublicacaoRGF.xml (períodos)
Dataset LeiauteDeclaracaoPublicacaoRGF();
ConsultasEnviadas ConsultasDeclaracaoPublicacaoRGF(const Gerador& g);
void DeclaracaoPublicacaoRREO(Gerador& g);  // DeclaracaoPublicacaoRREO.xml (períodos)
Dataset LeiauteDeclaracaoPublicacaoRREO();
ConsultasEnviadas ConsultasDeclaracaoPublicacaoRREO(const Gerador& g);

}  // namespace tceal

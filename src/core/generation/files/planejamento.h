#pragma once
// Instrumentos de planejamento do exercício, enviados com o orçamento inicial: metas do
// plano plurianual por ação, previsão da receita com as metas bimestrais de arrecadação,
// dotações da despesa com o cronograma mensal e as metas fiscais da LDO (anexo I).
#include "generation/consulta_enviada.h"

namespace tceal {

class Dataset;
class Gerador;

void PPA(Gerador& g);                 // Ppa.xml (orçamento)
Dataset LeiautePPA();
ConsultasEnviadas ConsultasPPA(const Gerador& g);
void LOAReceita(Gerador& g);          // LoaReceita.xml (orçamento)
Dataset LeiauteLOAReceita();
ConsultasEnviadas ConsultasLOAReceita(const Gerador& g);
void LOADespesa(Gerador& g);          // LoaDespesa.xml (orçamento)
Dataset LeiauteLOADespesa();
ConsultasEnviadas ConsultasLOADespesa(const Gerador& g);
void MetasFiscaisAnexoI(Gerador& g);  // LdoMetasFiscaisAnexoI.xml (orçamento)
Dataset LeiauteMetasFiscaisAnexoI();
ConsultasEnviadas ConsultasMetasFiscaisAnexoI(const Gerador& g);

}  // namespace tceal

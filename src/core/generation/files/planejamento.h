#pragma once
// Instrumentos de planejamento do exercício, enviados com o orçamento inicial: metas do
// plano plurianual por ação, previsão da receita com as metas bimestrais de arrecadação,
// dotações da despesa com o cronograma mensal e as metas fiscais da LDO (anexo I).
namespace tceal {

class Gerador;

void PPA(Gerador& g);                 // Ppa.xml (orçamento)
void LOAReceita(Gerador& g);          // LoaReceita.xml (orçamento)
void LOADespesa(Gerador& g);          // LoaDespesa.xml (orçamento)
void MetasFiscaisAnexoI(Gerador& g);  // LdoMetasFiscaisAnexoI.xml (orçamento)

}  // namespace tceal

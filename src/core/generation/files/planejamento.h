#pragma once
// Instrumentos de planejamento do exercício, enviados com o orçamento inicial: metas do
// plano plurianual por ação, previsão da receita com as metas bimestrais de arrecadação,
// dotações da despesa com o cronograma mensal e as metas fiscais da LDO (anexo I).
namespace tceal {

class Dataset;
class Gerador;

void PPA(Gerador& g);                 // Ppa.xml (orçamento)
Dataset LeiautePPA();
void LOAReceita(Gerador& g);          // LoaReceita.xml (orçamento)
Dataset LeiauteLOAReceita();
void LOADespesa(Gerador& g);          // LoaDespesa.xml (orçamento)
Dataset LeiauteLOADespesa();
void MetasFiscaisAnexoI(Gerador& g);  // LdoMetasFiscaisAnexoI.xml (orçamento)
Dataset LeiauteMetasFiscaisAnexoI();

}  // namespace tceal

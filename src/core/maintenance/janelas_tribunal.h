#pragma once
// As janelas de manutenção das tabelas do Tribunal, declaradas como dados: as entidades
// (TFLuntoEntidade), as unidades orçamentárias (TFrmUnidOrc), as contas bancárias
// (TFrmContaBancaria), as fichas extraorçamentárias (TFrmExtra), a classificação de
// vínculos (subgrupos, vínculos e o vínculo de cada vínculo do produto), as publicações do
// RGF e do RREO e as receitas de dedução.
#include "maintenance/declaracao_janela.h"

namespace tceal {

DeclaracaoJanela DeclaracaoUnidadeGestora();  // TFLuntoEntidade
DeclaracaoJanela DeclaracaoUnidOrc();         // TFrmUnidOrc
DeclaracaoJanela DeclaracaoContaBancaria();   // TFrmContaBancaria
DeclaracaoJanela DeclaracaoExtra();           // TFrmExtra
DeclaracaoJanela DeclaracaoCadSubGrupo();     // TFrmCadSubGrupo
DeclaracaoJanela DeclaracaoCadVinculo();      // TFrmCadVinculo
DeclaracaoJanela DeclaracaoVinculo();         // TFrmVinculo
DeclaracaoJanela DeclaracaoPublicacao();      // TFrmPublicacao
DeclaracaoJanela DeclaracaoReceitaDed();      // TFrmReceitaDed

// Só as unidades com dotação orçamentária (não extra) ou com ação do PPA.
extern const char* const SqlUnidOrc;
// Só os vínculos do produto usados por uma ficha de despesa, de receita ou conta bancária.
extern const char* const SqlVinculo;
// As deduções das fichas de receita orçamentárias, de conta de referência "9510..." e
// código de receita válido.
extern const char* const SqlReceitaDed;

}  // namespace tceal

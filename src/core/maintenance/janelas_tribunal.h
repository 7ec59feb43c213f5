#pragma once
// As janelas de manutenção das tabelas do Tribunal, declaradas como dados: as entidades
// (TFLuntoEntidade), as unidades orçamentárias (TFrmUnidOrc), as contas bancárias
// (TFrmContaBancaria) e as fichas extraorçamentárias (TFrmExtra).
#include "maintenance/declaracao_janela.h"

namespace tceal {

DeclaracaoJanela DeclaracaoUnidadeGestora();  // TFLuntoEntidade
DeclaracaoJanela DeclaracaoUnidOrc();         // TFrmUnidOrc
DeclaracaoJanela DeclaracaoContaBancaria();   // TFrmContaBancaria
DeclaracaoJanela DeclaracaoExtra();           // TFrmExtra

// Só as unidades com dotação orçamentária (não extra) ou com ação do PPA.
extern const char* const SqlUnidOrc;

}  // namespace tceal

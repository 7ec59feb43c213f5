#pragma once
// As janelas de manutenção que os botões de "Parâmetros" da janela principal abrem.
#include <QDialog>

#include "app/contexto.h"

namespace tceal::gui {

// Cria a janela do botão (pelo nome do botão: "BtnUnidadeGestora", "BtnTipoUnidOrcam",
// "BtnTipoContaBanc", "BtnTipoFichaExtra", "BtnCadVinculo", "BtnVinculoTCEAL", "BtnPublRGFRREO",
// "BtnReceitasDeduc"); nada para um botão sem janela.
QDialog* CriaJanelaManutencao(const QString& botao, ContextoGui contexto, QWidget* pai);

}  // namespace tceal::gui

#pragma once
// O log de erros impresso na tela: a prévia de impressão, com a exportação em PDF.
class QWidget;

namespace tceal {
class Dataset;
}

namespace tceal::gui {

void MostraPreviaLog(QWidget* pai, const Dataset& log);

// Gancho de teste: com o roteiro das caixas ligado a prévia não abre; conta-se aqui.
int& PreviasMostradas();

}  // namespace tceal::gui

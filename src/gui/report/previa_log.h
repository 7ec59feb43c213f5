#pragma once
// O log de erros impresso na tela: a prévia de impressão, com a exportação em PDF.
#include <QRect>

class QWidget;

namespace tceal {
class Dataset;
}

namespace tceal::gui {

void MostraPreviaLog(QWidget* pai, const Dataset& log);

// Onde a prévia abre: 900 x 1000 quando cabe, senão o que a área livre da tela deixa (menos
// a moldura da janela), centrada nela.
QRect GeometriaDaPrevia(const QRect& areaLivre);

// Gancho de teste: com o roteiro das caixas ligado a prévia não abre; conta-se aqui.
int& PreviasMostradas();

}  // namespace tceal::gui

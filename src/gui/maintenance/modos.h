#pragma once
// BloqueiaEdicao e LiberaEdicao: percorrem os componentes da janela, na ordem em que foram
// criados, e aplicam a cada um o que a tabela dos modos (núcleo) manda pelo seu tipo e
// etiqueta. A etiqueta é a propriedade "tag"; um campo ligado ao conjunto de dados tem a
// propriedade "dados".
class QWidget;

namespace tceal::gui {

void BloqueiaEdicao(QWidget* janela);
void LiberaEdicao(QWidget* janela);

}  // namespace tceal::gui

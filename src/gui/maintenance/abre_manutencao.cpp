#include "maintenance/abre_manutencao.h"

#include "maintenance/janela_base.h"
#include "maintenance/janela_entidade.h"
#include "maintenance/janelas_tribunal.h"

namespace tceal::gui {

QDialog* CriaJanelaManutencao(const QString& botao, ContextoGui contexto, QWidget* pai) {
    if (botao == QLatin1String("BtnUnidadeGestora")) return new JanelaEntidade(contexto, pai);
    if (botao == QLatin1String("BtnTipoUnidOrcam")) return new JanelaBase(DeclaracaoUnidOrc(), contexto, pai);
    if (botao == QLatin1String("BtnTipoContaBanc")) return new JanelaBase(DeclaracaoContaBancaria(), contexto, pai);
    if (botao == QLatin1String("BtnTipoFichaExtra")) return new JanelaBase(DeclaracaoExtra(), contexto, pai);
    return nullptr;
}

}  // namespace tceal::gui

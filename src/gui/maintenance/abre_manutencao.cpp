/*
 * Maps the object name of a Parâmetros button to a new maintenance dialog parented to pai. Two
 * buttons have dialog classes of their own; the others build a JanelaBase from a declaration
 * function. An unknown name yields null.
 */
#include "maintenance/abre_manutencao.h"

#include "maintenance/janela_base.h"
#include "maintenance/janela_entidade.h"
#include "maintenance/janela_publicacao.h"
#include "maintenance/janelas_tribunal.h"

namespace tceal::gui {

QDialog* CriaJanelaManutencao(const QString& botao, ContextoGui contexto, QWidget* pai) {
    if (botao == QLatin1String("BtnUnidadeGestora")) return new JanelaEntidade(contexto, pai);
    if (botao == QLatin1String("BtnPublRGFRREO")) return new JanelaPublicacao(contexto, pai);
    // Each entry pairs a button name with the function that builds its declaration; the
    // declaration is only built for the button that matches.
    const std::pair<const char*, DeclaracaoJanela (*)()> declaradas[] = {
        {"BtnTipoUnidOrcam", DeclaracaoUnidOrc},   {"BtnTipoContaBanc", DeclaracaoContaBancaria},
        {"BtnTipoFichaExtra", DeclaracaoExtra},    {"BtnCadVinculo", DeclaracaoCadVinculo},
        {"BtnVinculoTCEAL", DeclaracaoVinculo},    {"BtnReceitasDeduc", DeclaracaoReceitaDed}};
    for (const auto& [nome, declaracao] : declaradas)
        if (botao == QLatin1String(nome)) return new JanelaBase(declaracao(), contexto, pai);
    return nullptr;
}

}  // namespace tceal::gui

/*
 * Decides what one component undergoes when a maintenance window switches between browsing and
 * editing. The result depends on its type, its tag and, for bitmap buttons, its name. EfeitoDoModo
 * dispatches to three helpers, for fields, grids and buttons, and returns nullopt for a component
 * that must stay untouched.
 */
#include "maintenance/modos_janela.h"

#include "text/rotinas_texto.h"

namespace tceal {

namespace {

EfeitoModo campo(bool edicao, bool limpa) {
    // A field is enabled only in edit mode, painted Janela there and Desabilitado otherwise. limpa
    // is passed through unchanged.
    return {.habilitado = edicao, .cor = edicao ? CorModo::Janela : CorModo::Desabilitado, .limpaTexto = limpa};
}

EfeitoModo grade(int tag, bool edicao) {
    // Tag 2 grids follow edit mode directly: enabled and grid-coloured while editing, button-faced
    // otherwise.
    if (tag == kTagInverte)
        return {.habilitado = edicao, .cor = edicao ? CorModo::Grade : CorModo::FaceBotao};
    bool habilitada = !edicao;
    bool corDeGrade = habilitada != (tag == kTagTrocaCores);
    // Other grids are enabled outside edit mode, and tag 55 flips only the colour. Example: edicao
    // false with tag 55 gives habilitada true and corDeGrade false, so the grid is enabled but
    // button-faced.
    return {.habilitado = habilitada, .cor = corDeGrade ? CorModo::Grade : CorModo::FaceBotao};
}

EfeitoModo botao(int tag, std::string_view nome, bool edicao) {
    bool confirmacao = IguaisSemCaixa(nome, "BtnOk") || IguaisSemCaixa(nome, "BtnCancel");
    bool habilitado = confirmacao == edicao;  // confirmar e cancelar só em edição; os outros fora dela
    // Tag 2 flips the result after the name rule, so a BtnOk with tag 2 is enabled outside edit
    // mode.
    if (tag == kTagInverte) habilitado = !habilitado;
    return {.habilitado = habilitado};
}

}  // namespace

std::optional<EfeitoModo> EfeitoDoModo(TipoComponente tipo, int tag, std::string_view nome, bool edicao) {
    switch (tipo) {
    case TipoComponente::CampoDados: return campo(edicao, false);
    case TipoComponente::EditSimples: return campo(edicao, true);
    case TipoComponente::MemoSimples:
        // A simple memo with tag 99 is left entirely alone in both modes.
        if (tag == kTagIsento) return std::nullopt;
        return campo(edicao, true);
    case TipoComponente::ListaSimples: {
        EfeitoModo e = campo(edicao, false);
        // A simple drop-down list loses its selection only when leaving edit mode.
        e.limpaSelecao = !edicao;
        return e;
    }
    case TipoComponente::Marcacao: return EfeitoModo{.habilitado = edicao};
    case TipoComponente::Grade: return grade(tag, edicao);
    case TipoComponente::BotaoBitmap: return botao(tag, nome, edicao);
    }
    // Reached only for a tipo value outside the listed enumerators.
    return std::nullopt;
}

}  // namespace tceal

// Os dois modos das janelas de manutenção por tipo de componente e etiqueta, e as cores
// das células das grades.
#include <gtest/gtest.h>

#include "maintenance/cores_grade.h"
#include "maintenance/modos_janela.h"

namespace tceal {
namespace {

struct CasoModo {
    TipoComponente tipo;
    int tag;
    const char* nome;
    bool edicao;
    bool habilitado;
    CorModo cor;
    bool limpaTexto;
};

// Grid rows show how each tag sets the effect. With tag 66 the grid is enabled with the grid
// colour in navigation, and disabled with the button-face colour in edit. Tag 55 also enables in
// navigation and disables in edit, but the two colours are swapped. Tag 2 is the reverse of 66.
TEST(ModosJanela, ComponentePorTipoEEtiqueta) {
    using T = TipoComponente;
    using C = CorModo;
    // Data fields and plain edits are enabled only in edit mode. Plain edits and memos also expect
    // their text to be cleared in both modes, but data fields never do. With tag 2 the bitmap
    // buttons invert the tag 0 rule: BtnOk is enabled in navigation and BtnAlterar is not.
    const CasoModo casos[] = {
        {T::CampoDados, 0, "DBEdit1", false, false, C::Desabilitado, false},
        {T::CampoDados, 0, "DBEdit1", true, true, C::Janela, false},
        {T::EditSimples, 0, "Edit1", false, false, C::Desabilitado, true},
        {T::EditSimples, 0, "Edit1", true, true, C::Janela, true},
        {T::MemoSimples, 0, "Memo1", true, true, C::Janela, true},
        {T::Marcacao, 0, "CheckBox1", false, false, C::Nenhuma, false},
        {T::Grade, 66, "DBGrid1", false, true, C::Grade, false},
        {T::Grade, 66, "DBGrid1", true, false, C::FaceBotao, false},
        {T::Grade, 55, "DBGrid1", false, true, C::FaceBotao, false},
        {T::Grade, 55, "DBGrid1", true, false, C::Grade, false},
        {T::Grade, 2, "DBGrid1", false, false, C::FaceBotao, false},
        {T::Grade, 2, "DBGrid1", true, true, C::Grade, false},
        // Confirmar e Cancelar só em edição (o nome sem distinção de caixa); os outros fora.
        {T::BotaoBitmap, 0, "BtnOk", false, false, C::Nenhuma, false},
        {T::BotaoBitmap, 0, "btnok", true, true, C::Nenhuma, false},
        {T::BotaoBitmap, 0, "BTNCANCEL", true, true, C::Nenhuma, false},
        {T::BotaoBitmap, 0, "BtnAlterar", false, true, C::Nenhuma, false},
        {T::BotaoBitmap, 0, "BtnSair", true, false, C::Nenhuma, false},
        {T::BotaoBitmap, 2, "BtnOk", false, true, C::Nenhuma, false},
        {T::BotaoBitmap, 2, "BtnAlterar", false, false, C::Nenhuma, false},
    };
    for (const CasoModo& c : casos) {
        // Several rows share a name such as DBGrid1, so the trace adds the tag and the mode to
        // tell a failing row apart.
        SCOPED_TRACE(std::string(c.nome) + " tag " + std::to_string(c.tag) + (c.edicao ? " edição" : " navegação"));
        auto e = EfeitoDoModo(c.tipo, c.tag, c.nome, c.edicao);
        // ASSERT_TRUE stops the test when the result is empty, so the field reads below never
        // touch an empty result.
        ASSERT_TRUE(e);
        EXPECT_EQ(e->habilitado, c.habilitado);
        EXPECT_EQ(e->cor, c.cor);
        EXPECT_EQ(e->limpaTexto, c.limpaTexto);
    }
    // Tag 99 gives an empty result for a memo in edit mode. The same memo with tag 0 in the table
    // does get an effect.
    EXPECT_FALSE(EfeitoDoModo(T::MemoSimples, 99, "Memo1", true));  // isento
    EXPECT_TRUE(EfeitoDoModo(T::ListaSimples, 0, "Combo", false)->limpaSelecao);
    EXPECT_FALSE(EfeitoDoModo(T::ListaSimples, 0, "Combo", true)->limpaSelecao);
}

// One grid case: the grid style, the cell's state and the RGB background the cell is expected to
// get.
struct CasoCor {
    EstiloGrade estilo;
    Celula celula;
    Rgb esperada;
};

// In the Codigos style, odd records get 239,239,230 and even records 247,247,239. A filled code
// column gets 192,220,192, and an empty one gets 255,128,128 whatever the record. Selection gives
// 255,182,108, except on an empty code column, which gives 255,0,0. Entidades uses other row
// colours, and a filled code column keeps its row colour.
TEST(CoresGrade, FundoCodigoESelecao) {
    using E = EstiloGrade;
    // Celula members not named in each initialiser take their default values. The rows with no
    // .registro depend on that default.
    const CasoCor casos[] = {
        {E::Codigos, {.registro = 1}, {239, 239, 230}},
        {E::Codigos, {.registro = 2}, {247, 247, 239}},
        {E::Codigos, {.registro = 2, .colunaCodigo = true, .codigoPreenchido = true}, {192, 220, 192}},
        {E::Codigos, {.registro = 1, .colunaCodigo = true}, {255, 128, 128}},
        {E::Codigos, {.registro = 1, .selecionada = true}, {255, 182, 108}},
        {E::Codigos, {.colunaCodigo = true, .codigoPreenchido = true, .selecionada = true}, {255, 182, 108}},
        {E::Codigos, {.colunaCodigo = true, .selecionada = true}, {255, 0, 0}},
        {E::Simples, {.registro = 3}, {239, 239, 230}},
        {E::Simples, {.registro = 3, .selecionada = true}, {247, 222, 156}},
        {E::Entidades, {.registro = 1}, {218, 218, 197}},
        {E::Entidades, {.registro = 2}, {249, 249, 247}},
        {E::Entidades, {.registro = 2, .colunaCodigo = true, .codigoPreenchido = true}, {249, 249, 247}},
        {E::Entidades, {.registro = 2, .colunaCodigo = true}, {255, 128, 128}},
        {E::Entidades, {.colunaCodigo = true, .selecionada = true}, {255, 0, 0}},
        {E::Entidades, {.colunaCodigo = true, .codigoPreenchido = true, .selecionada = true}, {255, 182, 108}},
    };
    int i = 0;
    for (const CasoCor& c : casos) {
        // The running index identifies the failing row, since the expected colours repeat across
        // rows.
        SCOPED_TRACE(i++);
        EXPECT_EQ(CorCelula(c.estilo, c.celula), c.esperada);
    }
}

}  // namespace
}  // namespace tceal

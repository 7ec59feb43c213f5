#pragma once
// A tabela de BloqueiaEdicao (modo de navegação) e LiberaEdicao (modo de edição): o que
// cada tipo de componente de uma janela de manutenção sofre em cada modo, conforme a sua
// etiqueta (tag). A frente de janelas percorre os componentes na ordem e aplica.
#include <optional>
#include <string_view>

namespace tceal {

enum class TipoComponente {
    CampoDados,     // edição, lista, memo ou data ligados ao conjunto de dados
    EditSimples,    // caixa de edição não ligada
    MemoSimples,
    ListaSimples,   // lista suspensa não ligada
    Marcacao,       // caixa de marcação, botão rápido
    Grade,
    BotaoBitmap,
};

// Cores que os modos pintam; a frente dá a cor de cada uma.
enum class CorModo {
    Nenhuma,      // não pinta
    Desabilitado, // RGB(232,232,232)
    Janela,       // a cor de janela do sistema
    FaceBotao,    // a cor de face de botão
    Grade,        // RGB(239,239,230)
};

// Etiquetas com efeito: 2 inverte a habilitação de botões e grades, 55 troca as duas cores
// da grade, 99 isenta um memo simples; 66 marca as grades (sem efeito aqui).
constexpr int kTagInverte = 2;
constexpr int kTagTrocaCores = 55;
constexpr int kTagIsento = 99;
constexpr int kTagGrade = 66;

struct EfeitoModo {
    bool habilitado = false;
    CorModo cor = CorModo::Nenhuma;
    bool limpaTexto = false;
    bool limpaSelecao = false;
};

// nome: o nome do componente (BtnOk e BtnCancel, sem distinção de caixa, vão ao contrário
// dos outros botões). Nada quando o componente não é tocado.
std::optional<EfeitoModo> EfeitoDoModo(TipoComponente tipo, int tag, std::string_view nome, bool edicao);

}  // namespace tceal

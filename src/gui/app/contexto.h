#pragma once
// O que as janelas recebem do início do programa: o módulo de dados, a interação que ele
// usa para as mensagens fatais e o modo de depuração (argumento "design").
namespace tceal {
class TDM;
}

namespace tceal::gui {

class InteracaoJanela;

struct ContextoGui {
    TDM& dm;
    InteracaoJanela& ui;
    bool design = false;
};

}  // namespace tceal::gui

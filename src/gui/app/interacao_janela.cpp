/*
 * Forwards the core's messages and questions to the shared boxes, parented to the window given to
 * definePai, which stays null until it is set.
 */
#include "app/interacao_janela.h"

#include "app/caixas.h"

namespace tceal::gui {

void InteracaoJanela::mensagem(const std::string& titulo, const std::string& texto, Icone icone) {
    caixas::mensagem(pai_, titulo, texto, icone);
}

bool InteracaoJanela::pergunta(const std::string& titulo, const std::string& texto) {
    return caixas::pergunta(pai_, titulo, texto);
}

}  // namespace tceal::gui

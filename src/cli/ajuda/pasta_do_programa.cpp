// Onde fica a pasta do programa, dito igual nos três programas (a regra é a de
// EscolhePastaPrograma, em core/config/pasta_programa.h).
#include "ajuda/ajuda.h"

namespace tceal::ajuda {

Secao SecaoPastaDoPrograma() {
    return {"pasta do programa",
            {{"", "Guarda o KOVA.INI (onde estão as bases do exercício) e o LOG_VIDEZ.XML (o log de erros da "
                  "última geração). É a pasta dada com --pasta DIR. Sem --pasta, é a pasta do executável quando "
                  "ela tem um KOVA.INI, ou quando fica fora de /usr e o usuário pode gravar nela (uma "
                  "compilação, uma cópia do programa numa pasta própria); senão, como no programa instalado "
                  "pelo pacote em /usr/bin, é a pasta de configuração do usuário: $XDG_CONFIG_HOME/tceal, ou "
                  "~/.config/tceal. O tceal-cria-demo sem --pasta monta ali a demonstração, que o tceal e o "
                  "tceal-gui encontram sem --pasta."}}};
}

}  // namespace tceal::ajuda

// O texto de uso do tceal-gui e da página de manual tceal-gui(1).
#include "ajuda/ajuda.h"

namespace tceal::ajuda {

// Built once, on the first call, and returned by reference, like the other two help texts.
const Ajuda& AjudaTcealGui() {
    // "design" is a bare word, not a dashed option. In the terminal synopsis "[design]" starts
    // with '[', so continuation lines are indented after the program name only. As a term it still
    // fits before column 12.
    static const Ajuda ajuda{
        "tceal-gui",
        "remessa ao Tribunal de Contas do Estado de Alagoas, com janelas",
        {"tceal-gui [--pasta DIR] [design]"},
        {"O módulo TCE/AL do KOVA 8.0: o gerador dos arquivos da remessa bimestral ao Tribunal de Contas do "
         "Estado de Alagoas (SICAP, leiaute 2.1), a conferência de uma remessa, o log de erros impresso e as "
         "janelas de manutenção das tabelas que ligam os códigos do KOVA aos do Tribunal. Ao abrir, conecta à "
         "base do exercício que o KOVA.INI da pasta do programa indica; sem o KOVA.INI, diz onde o procurou e "
         "como fazer a instalação."},
        {{"opções",
          {{"--pasta DIR", "a pasta do programa (abaixo)"},
           {"design", "põe \" (Debug)\" no título e grava as cópias de depuração dos leiautes"}}},
         SecaoPastaDoPrograma()},
        {"tceal(1)", "tceal-cria-demo(1)"}};
    return ajuda;
}

}  // namespace tceal::ajuda

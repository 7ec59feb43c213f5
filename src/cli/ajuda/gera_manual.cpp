// gera-manual: grava a página de manual de um dos programas a partir do seu texto de ajuda.
//   gera-manual tceal|tceal-gui|tceal-cria-demo VERSAO AAAA-MM-DD ARQUIVO
#include <cstdio>
#include <fstream>
#include <string>

#include "ajuda/ajuda.h"
#include "ajuda/pagina_manual.h"

namespace {

const tceal::ajuda::Ajuda* ajudaDe(const std::string& programa) {
    using namespace tceal::ajuda;
    for (const Ajuda* a : {&AjudaTceal(), &AjudaTcealGui(), &AjudaCriaDemo()})
        if (a->programa == programa) return a;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    const tceal::ajuda::Ajuda* ajuda = argc == 5 ? ajudaDe(argv[1]) : nullptr;
    if (!ajuda) {
        std::fprintf(stderr, "uso: gera-manual tceal|tceal-gui|tceal-cria-demo VERSAO AAAA-MM-DD ARQUIVO\n");
        return 2;
    }
    std::ofstream arquivo(argv[4], std::ios::binary | std::ios::trunc);
    arquivo << tceal::ajuda::PaginaManual(*ajuda, argv[2], argv[3]);
    arquivo.close();
    if (!arquivo) {
        std::fprintf(stderr, "gera-manual: não foi possível gravar %s\n", argv[4]);
        return 1;
    }
    return 0;
}

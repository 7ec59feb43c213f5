#include <iostream>
#include <string>

#include "versao.h"

namespace {

const char* kUso =
    "uso: tceal --help | --version\n"
    "\n"
    "Módulo de remessa ao TCE-AL (SICAP). A geração dos arquivos (tceal gerar) e o log\n"
    "de erros (tceal log) ainda não estão nesta versão.\n";

}  // namespace

int main(int argc, char** argv) {
    std::string comando = argc > 1 ? argv[1] : "";
    if (comando == "--version") {
        std::cout << "tceal " << TCEAL_VERSAO << "\n";
        return 0;
    }
    if (comando == "--help") {
        std::cout << kUso;
        return 0;
    }
    std::cerr << kUso;
    return 4;
}

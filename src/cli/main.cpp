#include <iostream>

#include "versao.h"

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--version") {
        std::cout << "tceal " << TCEAL_VERSAO << "\n";
        return 0;
    }
    std::cerr << "uso: tceal --version\n";
    return 4;
}

// tceal-cria-demo: monta a instalação de demonstração do exercício de 2017.
//   tceal-cria-demo --pasta DIR [--escala N]
#include <cstdio>
#include <exception>
#include <string>

#include "cria_demo.h"

namespace {

int uso() {
    std::fprintf(stderr, "uso: tceal-cria-demo --pasta DIR [--escala N]\n"
                         "  cria DIR/KOVA.INI, DIR/ARQ2017/KOVA2017.FDB e DIR/TABDEF/TCE_PCASP.FDB;\n"
                         "  --escala N multiplica o movimento do exercício (padrão 1)\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string pasta;
    int escala = 1;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--pasta" && i + 1 < argc) pasta = argv[++i];
        else if (arg == "--escala" && i + 1 < argc) escala = std::atoi(argv[++i]);
        else return uso();
    }
    if (pasta.empty() || escala < 1) return uso();
    try {
        tceal::demo::ResumoDemo r = tceal::demo::criaDemo(pasta, escala);
        std::int64_t total = 0;
        for (const auto& [tabela, linhas] : r.linhas) {
            std::printf("%-20s %10lld\n", tabela.c_str(), static_cast<long long>(linhas));
            total += linhas;
        }
        std::printf("%-20s %10lld\nmontada em %.1f s (escala %d)\n", "TOTAL",
                    static_cast<long long>(total), r.segundos, escala);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tceal-cria-demo: %s\n", e.what());
        return 1;
    }
}

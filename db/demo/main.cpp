// tceal-cria-demo: monta a instalação de demonstração do exercício de 2017.
//   tceal-cria-demo [--pasta DIR] [--escala N]
// Sem --pasta, na pasta do programa (a regra de LocalizaPastaPrograma, a mesma do tceal e do
// tceal-gui). Uma pasta que já tem um KOVA.INI fica como está.
#include <cstdio>
#include <exception>
#include <string>

#include "ajuda/ajuda.h"
#include "config/pasta_configuracao.h"
#include "cria_demo.h"

namespace {

int uso() {
    std::fputs(tceal::ajuda::TextoAjuda(tceal::ajuda::AjudaCriaDemo()).c_str(), stderr);
    return 2;
}

// A demonstração grava o seu KOVA.INI e apaga e recria as bases que ele indicaria: numa pasta
// com uma instalação de verdade, perderia a configuração e a base do exercício.
bool jaTemInstalacao(const std::filesystem::path& pasta) {
    std::error_code ec;
    return std::filesystem::exists(tceal::ArquivoSemCaixa(pasta, "KOVA.INI"), ec);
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
    if (escala < 1) return uso();
    const std::filesystem::path destino = pasta.empty() ? tceal::PastaPrograma() : std::filesystem::path(pasta);
    if (jaTemInstalacao(destino)) {
        std::fprintf(stderr,
                     "tceal-cria-demo: %s já tem um KOVA.INI: a demonstração não substitui uma instalação.\n"
                     "Escolha outra pasta com --pasta ou, se for uma demonstração anterior, apague-a antes.\n",
                     destino.c_str());
        return 1;
    }
    try {
        tceal::demo::ResumoDemo r = tceal::demo::criaDemo(destino, escala);
        std::int64_t total = 0;
        for (const auto& [tabela, linhas] : r.linhas) {
            std::printf("%-20s %10lld\n", tabela.c_str(), static_cast<long long>(linhas));
            total += linhas;
        }
        std::printf("%-20s %10lld\nmontada em %.1f s (escala %d), em %s\n", "TOTAL", static_cast<long long>(total),
                    r.segundos, escala, destino.c_str());
        return 0;
    } catch (const std::exception& e) {
        // Sem o KOVA.INI da demonstração que não se completou, a pasta aceita a próxima tentativa.
        std::error_code ec;
        std::filesystem::remove(destino / "KOVA.INI", ec);
        std::fprintf(stderr, "tceal-cria-demo: %s\n", e.what());
        return 1;
    }
}

#pragma once
// Montagem da instalação de demonstração (exercício 2017) numa pasta.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace tceal::demo {

struct ResumoDemo {
    std::map<std::string, std::int64_t> linhas;  // linhas por tabela da base contábil
    double segundos = 0;
};

// Cria PASTA/KOVA.INI, PASTA/ARQ2017/KOVA2017.FDB e PASTA/TABDEF/TCE_PCASP.FDB (bancos
// existentes são recriados). escala >= 1 multiplica o movimento.
ResumoDemo criaDemo(const std::filesystem::path& pasta, int escala);

}  // namespace tceal::demo

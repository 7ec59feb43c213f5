// Sem libFuzzer (a compilação normal e a dos sanitizadores): roda o alvo sobre cada arquivo do
// corpus guardado, as pastas dadas na linha de comando. Uma falha derruba o processo, como no
// fuzzer; no fim, quantas entradas passaram.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho);

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> arquivos;
    for (int i = 1; i < argc; ++i) {
        if (std::filesystem::is_directory(argv[i]))
            for (const auto& e : std::filesystem::directory_iterator(argv[i])) arquivos.push_back(e.path());
        else
            arquivos.emplace_back(argv[i]);
    }
    if (arquivos.empty()) {
        std::cerr << "corpus vazio\n";
        return 1;
    }
    for (const auto& arquivo : arquivos) {
        std::ifstream in(arquivo, std::ios::binary);
        const std::string dados{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(dados.data()), dados.size());
    }
    std::cout << arquivos.size() << " entradas do corpus sem falha\n";
    return 0;
}

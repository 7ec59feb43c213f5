#pragma once
// Pasta temporária de um teste, apagada ao fim.
#include <filesystem>
#include <random>
#include <string>

namespace tceal::teste {

class PastaTemporaria {
public:
    PastaTemporaria() {
        std::random_device rd;
        caminho_ = std::filesystem::temp_directory_path() / ("tceal-teste-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(caminho_);
    }
    ~PastaTemporaria() {
        std::error_code ignorado;
        std::filesystem::remove_all(caminho_, ignorado);
    }
    PastaTemporaria(const PastaTemporaria&) = delete;
    PastaTemporaria& operator=(const PastaTemporaria&) = delete;

    const std::filesystem::path& caminho() const { return caminho_; }
    // Texto da pasta terminado em separador, como o programa passa pastas.
    std::string texto() const { return caminho_.string() + "/"; }

private:
    std::filesystem::path caminho_;
};

}  // namespace tceal::teste

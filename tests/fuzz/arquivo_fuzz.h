#pragma once
// Os leitores de arquivo (pacote de dados, INI) leem de um caminho: cada entrada do fuzzer vai
// para um arquivo próprio do processo, em memória quando há /dev/shm.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace tceal::fuzz {

// O arquivo sai no fim do processo.
struct ArquivoTemporario {
    std::filesystem::path caminho;
    ~ArquivoTemporario() {
        std::error_code ignorado;
        std::filesystem::remove(caminho, ignorado);
    }
};

inline std::filesystem::path ArquivoDaEntrada(const std::uint8_t* dados, std::size_t tamanho, const char* nome) {
    static const std::filesystem::path pasta =
        std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    static const ArquivoTemporario temporario{pasta / ("tceal-fuzz-" + std::to_string(::getpid()) + "-" + nome)};
    const std::filesystem::path& arquivo = temporario.caminho;
    std::ofstream(arquivo, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(dados), std::streamsize(tamanho));
    return arquivo;
}

}  // namespace tceal::fuzz

// Fuzzing do leitor de INI (KOVA.INI, TCEALPARAM.INI): qualquer arquivo se lê sem exceção; a
// chave gravada se relê com o valor gravado.
#include <cstdlib>
#include <string>

#include "arquivo_fuzz.h"
#include "config/ini.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    using namespace tceal;
    const std::filesystem::path arquivo = fuzz::ArquivoDaEntrada(dados, tamanho, "KOVA.INI");
    ArquivoIni ini(arquivo);
    for (const char* chave : {"Ano", "Servidor", "Caminho_Base_Dados", "DLL", "TERMINAL_SERVICES"})
        (void)ini.le("KOVA", chave);
    (void)ini.le("TCEAL", "SITE_DOWNLOAD", "padrão");
    // Gravar uma chave mantém o resto e a relê igual (valores sem quebra de linha).
    grava(arquivo, "VODRA", "CAMINHO", "C:\\SAIDA\\");
    if (ArquivoIni(arquivo).le("VODRA", "CAMINHO") != "C:\\SAIDA\\") std::abort();
    return 0;
}

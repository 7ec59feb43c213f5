#pragma once
// Arquivos de configuração e de dados (KOVA.INI, TCEALPARAM.INI, LOG_VIDEZ.XML, os arquivos de
// vínculos do Tribunal, os pacotes de dados, os arquivos de uma remessa) só são lidos quando
// são arquivos comuns de tamanho razoável: um KOVA.INI que é atalho para /dev/zero, uma pasta
// no lugar do TCEALPARAM.INI ou um canal (FIFO) não travam nem esgotam a memória do programa.
#include <cstdint>
#include <filesystem>
#include <string>

namespace tceal {

inline constexpr std::uintmax_t kLimiteIni = 1u << 20;               // 1 MB: um INI tem poucos KB
inline constexpr std::uintmax_t kLimitePacote = 256u << 20;          // 256 MB: pacote lido inteiro
inline constexpr std::uintmax_t kSemLimite = UINTMAX_MAX;            // lido em fluxo

// false quando o arquivo não existe (nem ele nem o destino do atalho). true quando é um
// arquivo comum (atalhos seguidos) de até `limite` bytes. Em qualquer outro caso, Erro com o
// que é o arquivo e o que fazer. `oQue` nomeia o arquivo na mensagem ("arquivo de
// configuração", "pacote de dados"...).
bool ConfereArquivoComum(const std::filesystem::path& arquivo, std::uintmax_t limite, const std::string& oQue);

// O motivo da recusa, sem lançar: vazio quando o arquivo existe e pode ser lido; "não existe"
// quando falta.
std::string MotivoRecusaArquivo(const std::filesystem::path& arquivo, std::uintmax_t limite);

}  // namespace tceal

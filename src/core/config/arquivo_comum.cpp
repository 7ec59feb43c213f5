/*
 * Checks a path with stat before the program reads it and turns each way it can fail into a
 * Portuguese reason. MotivoRecusaArquivo returns that reason without throwing. ConfereArquivoComum
 * treats a missing path as absent and throws Erro for every other refusal. Since stat follows
 * links, a link is judged by its target.
 */
#include "config/arquivo_comum.h"

#include <sys/stat.h>

#include <cerrno>

#include "erros.h"
#include "errors/motivo_sistema.h"

namespace tceal {

namespace {

// Only reached for paths that stat accepted but that are not regular files, so a link to /dev/zero
// is reported as the device.
std::string tipoDe(mode_t modo) {
    const char* o = S_ISDIR(modo)                     ? "é uma pasta"
                    : S_ISCHR(modo) || S_ISBLK(modo) ? "é um dispositivo, como /dev/zero"
                    : S_ISFIFO(modo)                 ? "é um canal (FIFO)"
                    : S_ISSOCK(modo)                 ? "é um soquete"
                                                     : "de tipo desconhecido";
    return std::string("não é um arquivo comum (") + o + ")";
}

// Rounds up to whole mebibytes: with the 1 MB limit, a file of 1048577 bytes reads "2 MB", never
// the same as the limit.
std::string megabytes(std::uintmax_t bytes) { return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MB"; }

}  // namespace

std::string MotivoRecusaArquivo(const std::filesystem::path& arquivo, std::uintmax_t limite) {
    struct stat st {};
    if (::stat(arquivo.c_str(), &st) != 0) return "não pode ser lido (" + MotivoDoSistema(errno) + ")";
    if (!S_ISREG(st.st_mode)) return tipoDe(st.st_mode);
    if (std::uintmax_t(st.st_size) > limite)
        return "tem " + megabytes(std::uintmax_t(st.st_size)) + ", mais do que os " + megabytes(limite) +
               " que um arquivo desses pode ter";
    return {};
}

bool ConfereArquivoComum(const std::filesystem::path& arquivo, std::uintmax_t limite, const std::string& oQue) {
    struct stat st {};
    // Only ENOENT counts as absent. Any other stat failure, such as EACCES, falls through and is
    // thrown as "não pode ser lido".
    if (::stat(arquivo.c_str(), &st) != 0 && (errno == ENOENT)) return false;
    const std::string motivo = MotivoRecusaArquivo(arquivo, limite);
    if (motivo.empty()) return true;
    throw Erro("O " + oQue + " " + CaminhoNaMensagem(arquivo) + " " + motivo +
               ": o programa não o lê.\rTroque-o pelo arquivo verdadeiro (ou apague-o, se o programa pode "
               "passar sem ele) e tente de novo.");
}

}  // namespace tceal

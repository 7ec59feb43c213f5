/*
 * Names, recognizes and cleans up the temporary files and set-aside folders that the generation
 * writes next to their final names, using POSIX calls for process checks and fsync. nomeDoProcesso
 * builds ".NAME.PID.N" names, processoDoTemporario parses them back to the PID, and processoVivo
 * decides whether that owner still runs. RemoveSobrasTemporarias and RestauraPastaAnterior act
 * only on names whose owner is gone. SubstituiPorRenomeacao and the Sincroniza functions complete
 * a write by renaming and flushing.
 */
#include "generation/arquivos_temporarios.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <string>

#include "text/rotinas_texto.h"

namespace tceal {

namespace fs = std::filesystem;

namespace {

// O número antes do último "." de "texto" e o texto antes dele; false se não há número.
bool separaNumero(std::string_view& texto, long& numero) {
    // The number is whatever follows the last dot; no dot, or a trailing dot, means there is none.
    // "x.12" gives 12 and leaves "x".
    auto ponto = texto.rfind('.');
    if (ponto == std::string_view::npos || ponto + 1 == texto.size()) return false;
    std::string_view digitos = texto.substr(ponto + 1);
    auto [fim, erro] = std::from_chars(digitos.data(), digitos.data() + digitos.size(), numero);
    // from_chars must consume every character, so "12a" is rejected instead of being read as 12;
    // texto is shortened only on success.
    if (erro != std::errc() || fim != digitos.data() + digitos.size()) return false;
    texto = texto.substr(0, ponto);
    return true;
}

const std::string_view kTemporario = ".tmp", kAnterior = ".anterior";

// PID do processo que criou o temporário ".NOME.PID.N.tmp" (ou a pasta posta de lado
// ".NOME.PID.N.anterior"); 0 quando o nome não tem essa forma.
long processoDoTemporario(std::string_view nome) {
    // ".anterior" is tried first, otherwise ".tmp" is required. ".Orgao.xml.4242.7.tmp" trims to
    // "Orgao.xml.4242.7", then 7 comes off as the sequence and 4242 as the PID.
    std::string_view sufixo = nome.ends_with(kAnterior) ? kAnterior : kTemporario;
    // The size check requires the leading dot plus at least one more character before the suffix.
    if (nome.size() < sufixo.size() + 2 || nome.front() != '.' || !nome.ends_with(sufixo)) return 0;
    nome = nome.substr(1, nome.size() - sufixo.size() - 1);
    long sequencia = 0, pid = 0;
    // A name left empty after both numbers are removed is rejected: "..1.2.tmp" leaves "" and
    // gives 0.
    if (!separaNumero(nome, sequencia) || !separaNumero(nome, pid) || nome.empty()) return 0;
    // Non-positive values become 0, so kill below is never called with 0 or a negative, group-wide
    // target.
    return pid > 0 ? pid : 0;
}

bool processoVivo(long pid) {
    // This process counts as alive without a system call, so its own temporaries are never
    // removed.
    if (pid == long(::getpid())) return true;
    // Signal 0 only checks that the process exists; EPERM means it exists under another user, so
    // it also counts as alive.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

fs::path nomeDoProcesso(const fs::path& final, std::string_view sufixo) {
    // The atomic counter keeps names distinct across calls and threads within this process, and
    // the PID separates processes.
    static std::atomic<int> sequencia = 0;
    return final.parent_path() / ("." + final.filename().string() + "." + std::to_string(::getpid()) + "." +
                                  std::to_string(++sequencia) + std::string(sufixo));
}

[[noreturn]] void falhaSistema(const char* oque, const fs::path& caminho) {
    throw fs::filesystem_error(oque, caminho, std::error_code(errno, std::generic_category()));
}

void sincroniza(const fs::path& caminho, int modo) {
    int fd = ::open(caminho.c_str(), modo | O_CLOEXEC);
    if (fd < 0) falhaSistema("Não foi possível abrir", caminho);
    int r = ::fsync(fd);
    // errno from fsync is saved across close so that the thrown error reports the fsync result and
    // not close's.
    int codigo = errno;
    ::close(fd);
    errno = codigo;
    if (r != 0) falhaSistema("Não foi possível mandar ao disco", caminho);
}

}  // namespace

fs::path NomeTemporario(const fs::path& final) { return nomeDoProcesso(final, kTemporario); }

fs::path NomeAnterior(const fs::path& final) { return nomeDoProcesso(final, kAnterior); }

void RestauraPastaAnterior(const fs::path& final) {
    std::error_code erro;
    // Does nothing when the final path exists, or when its existence cannot be determined.
    if (fs::exists(final, erro) || erro) return;
    const std::string prefixo = "." + final.filename().string() + ".";
    for (const auto& entrada : fs::directory_iterator(final.parent_path(), erro)) {
        const std::string nome = entrada.path().filename().string();
        long pid = processoDoTemporario(nome);
        // Only a ".anterior" entry for this same final name, with a dead owner, qualifies; the
        // first one found is restored, since the rename then creates final.
        if (pid == 0 || !nome.starts_with(prefixo) || !nome.ends_with(kAnterior) || processoVivo(pid)) continue;
        fs::rename(entrada.path(), final);
        // The parent folder is flushed so that the rename survives a power loss.
        SincronizaPasta(final.parent_path());
        return;
    }
}

void RemoveSobrasTemporarias(const fs::path& pasta) {
    std::error_code erro;  // pasta ausente ou ilegível: não há o que limpar
    for (const auto& entrada : fs::directory_iterator(pasta, erro)) {
        long pid = processoDoTemporario(entrada.path().filename().string());
        // remove_all takes both plain files and whole folders.
        if (pid != 0 && !processoVivo(pid)) fs::remove_all(entrada.path());
    }
}

void SubstituiPorRenomeacao(const fs::path& origem, const fs::path& destino) {
    fs::rename(origem, destino);
    const std::string nome = destino.filename().string();
    // Scans the destination folder after the rename. The exact-name comparison skips the new file
    // itself, and every entry differing only in case is deleted.
    for (const auto& entrada : fs::directory_iterator(destino.parent_path())) {
        std::string outro = entrada.path().filename().string();
        if (outro != nome && IguaisSemCaixa(outro, nome)) fs::remove(entrada.path());
    }
}

void SincronizaArquivo(const fs::path& arquivo) { sincroniza(arquivo, O_RDONLY); }

// O_DIRECTORY makes the open fail on anything that is not a folder, and fsync on the folder
// flushes its entries.
void SincronizaPasta(const fs::path& pasta) { sincroniza(pasta, O_RDONLY | O_DIRECTORY); }

}  // namespace tceal

/*
 * Holds the file-system steps that put a fully prepared folder in place of the previous run's
 * folder. LigaMantidos first fills the preparation with hard links, or copies, of every entry the
 * generation did not write. TrocaPastas then exchanges the two folder names atomically.
 * RecolheNovos moves over any entries that appeared in the old folder in the meantime. Name
 * comparisons ignore case throughout, so a kept entry never shadows a generated file that differs
 * only in case.
 */
#include "generation/troca_pastas.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <string>
#include <system_error>

#include "generation/arquivos_temporarios.h"
#include "text/rotinas_texto.h"

namespace tceal {

namespace fs = std::filesystem;

namespace {

// The error is built from the current errno, so this must be called right after the failing system
// call, before anything else can overwrite errno.
[[noreturn]] void falhaSistema(const char* oque, const fs::path& caminho) {
    throw fs::filesystem_error(oque, caminho, std::error_code(errno, std::generic_category()));
}

bool temSemCaixa(const std::set<std::string>& nomes, const std::string& nome) {
    for (const std::string& n : nomes)
        if (IguaisSemCaixa(n, nome)) return true;
    return false;
}

std::set<std::string> nomesDa(const fs::path& pasta) {
    std::set<std::string> r;
    for (const auto& e : fs::directory_iterator(pasta)) r.insert(e.path().filename().string());
    return r;
}

// Link do arquivo (ou do link simbólico, sem segui-lo); quando o sistema não deixa, cópia.
void ligaOuCopia(const fs::path& origem, const fs::path& destino) {
    if (::linkat(AT_FDCWD, origem.c_str(), AT_FDCWD, destino.c_str(), 0) == 0) return;
    // Only these errno values lead to a copy instead of a link; any other link failure is raised
    // as filesystem_error.
    if (errno != EPERM && errno != EMLINK && errno != EXDEV && errno != EOPNOTSUPP && errno != EACCES)
        falhaSistema("Não foi possível manter o arquivo", origem);
    fs::copy(origem, destino, fs::copy_options::copy_symlinks);
    // A symbolic link copied as a link is not synced; only real file copies go through
    // SincronizaArquivo.
    if (!fs::is_symlink(destino)) SincronizaArquivo(destino);
}

void ligaPasta(const fs::path& origem, const fs::path& destino) {
    fs::create_directory(destino, origem);  // com as permissões da original
    for (const auto& e : fs::directory_iterator(origem)) {
        const fs::path alvo = destino / e.path().filename();
        // A symbolic link to a folder is not descended into. It goes to ligaOuCopia, and linkat
        // with flag 0 links the symbolic link itself.
        if (e.is_directory() && !e.is_symlink())
            ligaPasta(e.path(), alvo);
        else
            ligaOuCopia(e.path(), alvo);
    }
    SincronizaPasta(destino);
}

}  // namespace

void LigaMantidos(const fs::path& pasta, const fs::path& preparacao) {
    const std::set<std::string> gravados = nomesDa(preparacao);
    for (const auto& e : fs::directory_iterator(pasta)) {
        const std::string nome = e.path().filename().string();
        // The name set is read once, before the loop, and anything the preparation already holds
        // in any case is skipped.
        if (temSemCaixa(gravados, nome)) continue;
        if (e.is_directory() && !e.is_symlink())
            ligaPasta(e.path(), preparacao / nome);
        else
            ligaOuCopia(e.path(), preparacao / nome);
    }
}

bool TrocaPastas(const fs::path& a, const fs::path& b) {
    if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0) return true;
    // These errors mean the exchange is unsupported here, and the caller gets false so it can take
    // another path.
    if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) return false;
    falhaSistema("Não foi possível trocar as pastas", a);
}

void RecolheNovos(const fs::path& de, const fs::path& para) {
    const std::set<std::string> ja = nomesDa(para);
    // Names that para already has, in any case, stay behind in de.
    for (const std::string& nome : nomesDa(de))
        if (!temSemCaixa(ja, nome)) fs::rename(de / nome, para / nome);
}

}  // namespace tceal

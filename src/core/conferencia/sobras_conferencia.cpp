#include "conferencia/sobras_conferencia.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string_view>

namespace tceal {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefixo = "tceal-conferir-";

// O PID de "tceal-conferir-PID-XXXXXX"; 0 quando o nome não tem essa forma.
long processoDa(std::string_view nome) {
    if (!nome.starts_with(kPrefixo)) return 0;
    nome.remove_prefix(kPrefixo.size());
    const std::size_t traco = nome.find('-');
    if (traco == std::string_view::npos || nome.size() - traco - 1 != 6) return 0;
    long pid = 0;
    auto [fim, erro] = std::from_chars(nome.data(), nome.data() + traco, pid);
    return erro == std::errc() && fim == nome.data() + traco && pid > 0 ? pid : 0;
}

bool vivo(long pid) { return pid == long(::getpid()) || ::kill(pid_t(pid), 0) == 0 || errno == EPERM; }

// Pasta de verdade (não atalho) deste usuário.
bool pastaMinha(const fs::path& caminho) {
    struct stat st {};
    return ::lstat(caminho.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

}  // namespace

std::string ModeloPastaConferencia(const fs::path& temporaria) {
    return (temporaria / (std::string(kPrefixo) + std::to_string(::getpid()) + "-XXXXXX")).string();
}

void RemoveSobrasConferencia(const fs::path& temporaria) {
    std::error_code erro;  // pasta temporária ilegível: não há o que limpar
    for (fs::directory_iterator i(temporaria, erro), fim; !erro && i != fim; i.increment(erro)) {
        const long pid = processoDa(i->path().filename().string());
        if (pid == 0 || vivo(pid) || !pastaMinha(i->path())) continue;
        std::error_code ignorado;  // o que não sai agora sai na próxima
        fs::remove_all(i->path(), ignorado);
    }
}

}  // namespace tceal

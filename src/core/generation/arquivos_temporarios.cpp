#include "generation/arquivos_temporarios.h"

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
    auto ponto = texto.rfind('.');
    if (ponto == std::string_view::npos || ponto + 1 == texto.size()) return false;
    std::string_view digitos = texto.substr(ponto + 1);
    auto [fim, erro] = std::from_chars(digitos.data(), digitos.data() + digitos.size(), numero);
    if (erro != std::errc() || fim != digitos.data() + digitos.size()) return false;
    texto = texto.substr(0, ponto);
    return true;
}

// PID do processo que criou o temporário ".NOME.PID.N.tmp"; 0 quando o nome não tem essa forma.
long processoDoTemporario(std::string_view nome) {
    if (nome.size() < 6 || nome.front() != '.' || !nome.ends_with(".tmp")) return 0;
    nome = nome.substr(1, nome.size() - 5);
    long sequencia = 0, pid = 0;
    if (!separaNumero(nome, sequencia) || !separaNumero(nome, pid) || nome.empty()) return 0;
    return pid > 0 ? pid : 0;
}

bool processoVivo(long pid) {
    if (pid == long(::getpid())) return true;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

fs::path NomeTemporario(const fs::path& final) {
    static std::atomic<int> sequencia = 0;
    return final.parent_path() / ("." + final.filename().string() + "." + std::to_string(::getpid()) + "." +
                                  std::to_string(++sequencia) + ".tmp");
}

void RemoveSobrasTemporarias(const fs::path& pasta) {
    std::error_code erro;  // pasta ausente ou ilegível: não há o que limpar
    for (const auto& entrada : fs::directory_iterator(pasta, erro)) {
        long pid = processoDoTemporario(entrada.path().filename().string());
        if (pid != 0 && !processoVivo(pid)) fs::remove_all(entrada.path());
    }
}

void SubstituiPorRenomeacao(const fs::path& origem, const fs::path& destino) {
    fs::rename(origem, destino);
    const std::string nome = destino.filename().string();
    for (const auto& entrada : fs::directory_iterator(destino.parent_path())) {
        std::string outro = entrada.path().filename().string();
        if (outro != nome && IguaisSemCaixa(outro, nome)) fs::remove(entrada.path());
    }
}

}  // namespace tceal

#include "config/pasta_programa.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "text/rotinas_texto.h"

namespace tceal {

namespace fs = std::filesystem;

namespace {

fs::path& pastaDefinida() {
    static fs::path pasta;
    return pasta;
}

// /usr e o que fica abaixo (e /bin e /sbin, onde não são atalhos para /usr): pastas que o
// sistema de pacotes mantém e em que o programa não deve gravar, nem como root.
bool pastaDoSistema(const fs::path& pasta) {
    fs::path normal = pasta.lexically_normal();
    auto parte = normal.begin();
    if (parte == normal.end() || *parte != "/" || ++parte == normal.end()) return false;
    return *parte == "usr" || *parte == "bin" || *parte == "sbin";
}

std::string ambiente(const char* nome) {
    const char* valor = std::getenv(nome);
    return valor ? valor : "";
}

// Há na pasta um arquivo KOVA.INI, com qualquer caixa no nome?
bool temKova(const fs::path& pasta) {
    std::error_code ec;
    for (fs::directory_iterator it(pasta, ec), fim; !ec && it != fim; it.increment(ec))
        if (IguaisSemCaixa(it->path().filename().string(), "KOVA.INI") && it->is_regular_file(ec)) return true;
    return false;
}

fs::path pastaDoExecutavel() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path();
}

}  // namespace

PastaDoPrograma EscolhePastaPrograma(const PastaExecutavel& executavel, std::string_view xdgConfigHome,
                                     std::string_view home) {
    if (executavel.temKova || (executavel.gravavel && !pastaDoSistema(executavel.pasta)))
        return {executavel.pasta, OrigemPasta::Executavel};
    if (fs::path xdg(xdgConfigHome); xdg.is_absolute()) return {xdg / "tceal", OrigemPasta::Usuario};
    if (!home.empty()) return {fs::path(home) / ".config" / "tceal", OrigemPasta::Usuario};
    return {executavel.pasta, OrigemPasta::Executavel};
}

PastaDoPrograma LocalizaPastaPrograma() {
    if (!pastaDefinida().empty()) return {pastaDefinida(), OrigemPasta::Opcao};
    fs::path exe = pastaDoExecutavel();
    PastaExecutavel executavel{exe, temKova(exe), ::access(exe.c_str(), W_OK) == 0};
    return EscolhePastaPrograma(executavel, ambiente("XDG_CONFIG_HOME"), ambiente("HOME"));
}

fs::path PastaPrograma() { return LocalizaPastaPrograma().pasta; }

void DefinePastaPrograma(const fs::path& pasta) {
    std::error_code ec;
    pastaDefinida() = pasta.empty() ? pasta : fs::absolute(pasta, ec);
    if (ec) pastaDefinida() = pasta;
}

}  // namespace tceal

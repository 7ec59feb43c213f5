#include "data/biblioteca_cliente.h"

#include <dlfcn.h>

#include <map>

#include "data/erro_banco.h"

namespace tceal {

namespace {

constexpr const char* clientePlataforma = "libfbclient.so.2";

bool mesmoNomeSemCaixa(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? char(a[i] - 'A' + 'a') : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? char(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return true;
}

using FuncaoMestra = Firebird::IMaster* (*)();

}  // namespace

std::string arquivoBibliotecaCliente(std::string_view nomeDll) {
    if (mesmoNomeSemCaixa(nomeDll, "gds32.dll") || mesmoNomeSemCaixa(nomeDll, "fbclient.dll"))
        return clientePlataforma;
    return std::string(nomeDll);
}

Firebird::IMaster* carregaBibliotecaCliente(std::string_view nomeDll) {
    static std::map<std::string, Firebird::IMaster*> carregadas;
    std::string arquivo = arquivoBibliotecaCliente(nomeDll);
    auto achada = carregadas.find(arquivo);
    if (achada != carregadas.end()) return achada->second;

    void* biblioteca = arquivo.empty() ? nullptr : dlopen(arquivo.c_str(), RTLD_NOW);
    if (!biblioteca) throw ErroBibliotecaCliente(arquivo);
    // Cliente anterior à versão 3 não tem a interface mestra: é como se não carregasse.
    auto funcao = reinterpret_cast<FuncaoMestra>(dlsym(biblioteca, "fb_get_master_interface"));
    Firebird::IMaster* mestre = funcao ? funcao() : nullptr;
    if (!mestre) {
        dlclose(biblioteca);
        throw ErroBibliotecaCliente(arquivo);
    }
    carregadas.emplace(arquivo, mestre);
    return mestre;
}

}  // namespace tceal

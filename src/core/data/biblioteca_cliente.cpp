#include "data/biblioteca_cliente.h"

#include <dlfcn.h>

#include <map>

#include "data/erro_banco.h"
#include "text/rotinas_texto.h"

namespace tceal {

namespace {

constexpr const char* clientePlataforma = "libfbclient.so.2";

using FuncaoMestra = Firebird::IMaster* (*)();

}  // namespace

std::string arquivoBibliotecaCliente(std::string_view nomeDll) {
    if (IguaisSemCaixa(nomeDll, "gds32.dll") || IguaisSemCaixa(nomeDll, "fbclient.dll"))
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

#include "data/biblioteca_cliente.h"

#include <dlfcn.h>
#include <langinfo.h>

#include <clocale>
#include <map>

#include "data/ambiente_motor.h"
#include "data/erro_banco.h"
#include "text/rotinas_texto.h"

namespace tceal {

namespace {

constexpr const char* clientePlataforma = "libfbclient.so.2";

using FuncaoMestra = Firebird::IMaster* (*)();

// O motor recebe os caminhos em UTF-8 (isc_dpb_utf8_filename) e os converte para o conjunto
// de caracteres do processo (LC_CTYPE) antes de abrir o arquivo. No Linux os nomes de
// arquivo são UTF-8; com o LC_CTYPE "C" de um programa que não chama setlocale, uma pasta
// com acento não abriria ("Cannot transliterate").
void caracteresDoSistemaEmUtf8() {
    if (IguaisSemCaixa(nl_langinfo(CODESET), "UTF-8")) return;
    std::setlocale(LC_CTYPE, "C.UTF-8");
}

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

    caracteresDoSistemaEmUtf8();
    PreparaAmbienteMotor();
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

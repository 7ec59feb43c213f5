/*
 * Chooses the FIREBIRD and FIREBIRD_LOCK environment variables for the embedded database engine.
 * PreparaAmbienteMotor gathers a SituacaoMotor from the environment, the file system and the
 * process group ids. EscolheAmbienteMotor decides from that alone, and only non-empty choices are
 * set, replacing any earlier value. The settings affect only code that reads these variables
 * afterwards.
 */
#include "data/ambiente_motor.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

// Caminhos dados pela compilação (src/core/data/motor_embutido.cmake).
#ifndef TCEAL_RAIZ_FIREBIRD_COMPILACAO
#define TCEAL_RAIZ_FIREBIRD_COMPILACAO ""
#endif
#ifndef TCEAL_PASTA_TRAVAS
#define TCEAL_PASTA_TRAVAS "/var/lib/tceal/travas"
#endif

namespace tceal {

namespace fs = std::filesystem;

namespace {

// An unset variable and an empty one are treated the same.
std::string variavel(const char* nome) {
    const char* v = std::getenv(nome);
    return v ? v : "";
}

// Uma raiz completa: sem a biblioteca intl (o pacote desembrulhado sem o postinst, que a liga)
// o motor não teria os conjuntos de caracteres, e a raiz não serve.
bool ehRaiz(const fs::path& pasta) {
    std::error_code ec;
    return !pasta.empty() && fs::is_regular_file(pasta / "firebird.conf", ec) &&
           fs::exists(pasta / "intl" / "libfbintl.so", ec);
}

}  // namespace

AmbienteMotor EscolheAmbienteMotor(const SituacaoMotor& s) {
    AmbienteMotor a;
    // The program's own engine root replaces FIREBIRD when FIREBIRD is unset, or whenever the
    // effective group differs from the real one. In that case a user-set FIREBIRD is overridden.
    if (!s.raizPropria.empty() && (s.firebirdDefinida.empty() || s.privilegioDeGrupo)) a.firebird = s.raizPropria;
    // The common lock folder is used only when the user has not set FIREBIRD_LOCK.
    if (s.travasDefinida.empty() && !s.pastaTravasComum.empty()) a.travas = s.pastaTravasComum;
    return a;
}

std::string RaizPropriaMotor() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // An executable at <prefix>/bin/tceal looks in <prefix>/lib/tceal/firebird. This location
        // is checked before the root set at compile time.
        fs::path instalada = exe.parent_path().parent_path() / "lib" / "tceal" / "firebird";
        if (ehRaiz(instalada)) return instalada.string();
    }
    // An empty root from the build fails ehRaiz, so the result is empty.
    if (ehRaiz(TCEAL_RAIZ_FIREBIRD_COMPILACAO)) return TCEAL_RAIZ_FIREBIRD_COMPILACAO;
    return "";
}

std::string PastaTravasComum() { return TCEAL_PASTA_TRAVAS; }

void PreparaAmbienteMotor() {
    std::error_code ec;
    SituacaoMotor s;
    s.firebirdDefinida = variavel("FIREBIRD");
    s.travasDefinida = variavel("FIREBIRD_LOCK");
    s.raizPropria = RaizPropriaMotor();
    // The folder is used only if it already exists; it is never created here.
    if (fs::is_directory(PastaTravasComum(), ec)) s.pastaTravasComum = PastaTravasComum();
    s.privilegioDeGrupo = ::getegid() != ::getgid();
    AmbienteMotor a = EscolheAmbienteMotor(s);
    if (!a.firebird.empty()) ::setenv("FIREBIRD", a.firebird.c_str(), 1);
    if (!a.travas.empty()) ::setenv("FIREBIRD_LOCK", a.travas.c_str(), 1);
}

}  // namespace tceal

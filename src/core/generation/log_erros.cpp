/*
 * Defines the error-log layout (four text fields) and its path in the program folder, plus a
 * marker file kept outside that folder in the user's state folder. MarcaLogAnterior writes the
 * marker as three lines (date, program folder, reason), DesmarcaLogAnterior deletes it, and
 * AvisoLogAnterior reads those lines back into a warning. All three find the marker through
 * arquivoMarca. When no state location can be found, each of them does nothing.
 */
#include "generation/log_erros.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "config/pasta_configuracao.h"
#include "generation/leiaute.h"
#include "text/regional.h"

namespace tceal {

namespace fs = std::filesystem;

namespace {

// A marca da pasta do programa: o nome leva um resumo do caminho, para que duas instalações
// na mesma máquina não se confundam.
std::optional<fs::path> arquivoMarca() {
    fs::path estado;
    const char* xdg = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    // XDG_STATE_HOME is used only when it is absolute; otherwise a set, non-empty HOME gives
    // ~/.local/state/tceal.
    if (xdg && fs::path(xdg).is_absolute())
        estado = fs::path(xdg) / "tceal";
    else if (home && *home)
        estado = fs::path(home) / ".local" / "state" / "tceal";
    else
        return std::nullopt;
    std::error_code erro;
    // If canonicalizing fails, the raw program folder is hashed instead, so a marker name is
    // always produced.
    fs::path pasta = fs::weakly_canonical(PastaPrograma(), erro);
    if (erro) pasta = PastaPrograma();
    std::ostringstream nome;
    nome << "LOG_VIDEZ-" << std::hex << std::hash<std::string>{}(pasta.string()) << ".anterior";
    return estado / nome.str();
}

}  // namespace

Dataset CriaCdsLog() {
    return CriaLeiaute("CdsLog", {Texto("ARQUIVO", 100), Texto("TIPOERRO", 30), Texto("PROBLEMA", 255),
                                  Texto("CORRECAO", 255)});
}

fs::path ArquivoLogErros() { return PastaPrograma() / "LOG_VIDEZ.XML"; }

void MarcaLogAnterior(const std::string& motivo) {
    auto marca = arquivoMarca();
    if (!marca) return;
    std::error_code erro;
    fs::create_directories(marca->parent_path(), erro);
    // trunc replaces any earlier marker; failures while creating the folder or writing the file
    // are not reported, as the header describes.
    std::ofstream saida(*marca, std::ios::trunc);
    const regional::Data hoje = regional::hoje();
    saida << regional::textoData(hoje) << '\n' << PastaPrograma().string() << '\n' << motivo << '\n';
}

void DesmarcaLogAnterior() {
    auto marca = arquivoMarca();
    std::error_code ignorado;
    if (marca) fs::remove(*marca, ignorado);
}

std::optional<std::string> AvisoLogAnterior() {
    auto marca = arquivoMarca();
    if (!marca) return std::nullopt;
    std::ifstream entrada(*marca);
    // Without a readable marker, the stored log is taken as current and there is no warning.
    if (!entrada) return std::nullopt;
    std::string data, pasta, motivo;
    std::getline(entrada, data);
    std::getline(entrada, pasta);
    std::getline(entrada, motivo);
    // '\r' splits the message into its two sentences, the same separator the Erro messages in the
    // generation code use.
    return "O log guardado em " + ArquivoLogErros().string() +
           " é o de uma geração anterior: a geração de " + data +
           " não conseguiu substituí-lo (" + motivo + ").\rGere a remessa de novo com permissão de gravação na "
           "pasta do programa para ter o log da última geração.";
}

}  // namespace tceal

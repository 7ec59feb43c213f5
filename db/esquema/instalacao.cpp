/*
 * Builds the paths of an installation folder and writes KOVA.INI with CRLF line ends, after
 * creating the ARQ<ano> and TABDEF folders.
 */
#include "esquema/instalacao.h"

#include <fstream>

#include "erros.h"

namespace tceal::esquema {

// Example: pasta "/x" and 2017 give "/x/ARQ2017/KOVA2017.FDB".
std::filesystem::path caminhoBaseContabil(const std::filesystem::path& pasta, int ano) {
    std::string a = std::to_string(ano);
    return pasta / ("ARQ" + a) / ("KOVA" + a + ".FDB");
}

std::filesystem::path caminhoCatalogoEventos(const std::filesystem::path& pasta) {
    return pasta / "TABDEF" / "TCE_PCASP.FDB";
}

void preparaInstalacao(const std::filesystem::path& pasta, int ano) {
    std::filesystem::create_directories(caminhoBaseContabil(pasta, ano).parent_path());
    std::filesystem::create_directories(caminhoCatalogoEventos(pasta).parent_path());
    // The path is made absolute and normalized, then given exactly one trailing "/", which is the
    // form written to Caminho_Base_Dados.
    std::string base = std::filesystem::absolute(pasta).lexically_normal().string();
    if (!base.ends_with('/')) base += '/';
    std::ofstream ini(pasta / "KOVA.INI", std::ios::binary | std::ios::trunc);
    ini << "[KOVA]\r\n"
        << "Ano=" << ano << "\r\n"
        << "Servidor=\r\n"
        << "SO_Servidor=LINUX\r\n"
        << "Caminho_Base_Dados=" << base << "\r\n";
    // The stream state is checked after the writes, so a failure to open or to write both throw.
    if (!ini) throw Erro("Não foi possível gravar " + (pasta / "KOVA.INI").string());
}

}  // namespace tceal::esquema

#pragma once
// Arquivos nos testes: o conteúdo de um arquivo e o retrato de uma pasta, para conferir o
// que uma geração gravou ou deixou como estava.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace tceal::teste {

// O conteúdo do arquivo, byte a byte (vazio quando ele não existe).
inline std::string LeArquivo(const std::filesystem::path& arquivo) {
    std::ifstream in(arquivo, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Caminho relativo -> conteúdo de cada arquivo da pasta (as subpastas inclusive, com "/" no
// fim e conteúdo vazio).
using Retrato = std::map<std::string, std::string>;

inline Retrato RetratoDe(const std::filesystem::path& pasta) {
    Retrato r;
    for (const auto& e : std::filesystem::recursive_directory_iterator(pasta)) {
        std::string nome = e.path().lexically_relative(pasta).string();
        std::error_code erro;  // atalho em laço: entra como arquivo vazio
        if (e.is_directory(erro))
            r[nome + "/"] = "";
        else
            r[nome] = LeArquivo(e.path());
    }
    return r;
}

}  // namespace tceal::teste

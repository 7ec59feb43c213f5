#pragma once
// Comparação de um arquivo gerado com o esperado de tests/golden: byte a byte, ou, quando o
// banco não fixa a ordem das linhas, com os registros comparados como conjunto.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tceal::teste {

inline std::string esperado(const std::string& caso, const std::string& nome) {
    std::ifstream in(std::filesystem::path(TCEAL_TESTES_DIR) / "golden" / caso / nome, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Os registros do arquivo (de "<Elemento>" a "</Elemento>"), cada um num texto, e o que
// sobra (cabeçalho e fim) no último.
inline std::vector<std::string> registros(const std::string& arquivo, const std::string& elemento) {
    std::vector<std::string> partes;
    std::string resto;
    const std::string abre = "<" + elemento + ">\r\n", fecha = "</" + elemento + ">\r\n";
    std::size_t pos = 0;
    while (true) {
        std::size_t inicio = arquivo.find(abre, pos);
        if (inicio == std::string::npos) break;
        std::size_t fim = arquivo.find(fecha, inicio);
        if (fim == std::string::npos) break;
        resto += arquivo.substr(pos, inicio - pos);
        partes.push_back(arquivo.substr(inicio, fim + fecha.size() - inicio));
        pos = fim + fecha.size();
    }
    resto += arquivo.substr(pos);
    std::sort(partes.begin(), partes.end());
    partes.push_back(resto);
    return partes;
}

}  // namespace tceal::teste

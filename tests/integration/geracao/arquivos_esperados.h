#pragma once
// Comparação de um arquivo gerado com o esperado de tests/golden: byte a byte, ou, quando o
// banco não fixa a ordem das linhas, com os registros comparados como conjunto.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "arquivos_teste.h"

namespace tceal::teste {

inline std::string esperado(const std::string& caso, const std::string& nome) {
    return LeArquivo(std::filesystem::path(TCEAL_TESTES_DIR) / "golden" / caso / nome);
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

// Os registros na ordem do arquivo, mas ordenados dentro de cada grupo de registros
// seguidos com o mesmo valor do campo dado (a consulta só ordena por ele), e o resto no
// último.
inline std::vector<std::string> registrosPorGrupo(const std::string& arquivo, const std::string& elemento,
                                                  const std::string& campo) {
    std::vector<std::string> partes;
    std::string resto;
    const std::string abre = "<" + elemento + ">\r\n", fecha = "</" + elemento + ">\r\n";
    auto valor = [&](const std::string& registro) {
        std::size_t i = registro.find("<" + campo + ">");
        return i == std::string::npos ? std::string() : registro.substr(i, registro.find('\n', i) - i);
    };
    std::size_t pos = 0, grupo = 0;
    for (std::size_t inicio; (inicio = arquivo.find(abre, pos)) != std::string::npos;) {
        std::size_t fim = arquivo.find(fecha, inicio);
        if (fim == std::string::npos) break;
        resto += arquivo.substr(pos, inicio - pos);
        std::string registro = arquivo.substr(inicio, fim + fecha.size() - inicio);
        if (partes.empty() || valor(partes.back()) != valor(registro)) {
            std::sort(partes.begin() + std::ptrdiff_t(grupo), partes.end());
            grupo = partes.size();
        }
        partes.push_back(std::move(registro));
        pos = fim + fecha.size();
    }
    std::sort(partes.begin() + std::ptrdiff_t(grupo), partes.end());
    resto += arquivo.substr(pos);
    partes.push_back(resto);
    return partes;
}

}  // namespace tceal::teste

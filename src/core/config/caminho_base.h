#pragma once
// Caminhos das bases e pastas de dados, compostos a partir das chaves do KOVA.INI e de um
// código curto ("B", "D", "TB", "TD"...). Os textos são os do produto, com os separadores
// que ele usa; só ao tocar o sistema de arquivos o caminho vira nativo.
#include <filesystem>
#include <string>
#include <string_view>

namespace tceal {

// Pasta, conexão (servidor:caminho) ou arquivo do código; pode criar a pasta e levantar
// tceal::Erro quando não consegue. Relê o KOVA.INI a cada chamada.
std::string CaminhoBase(std::string_view codigo);

// Caminho nativo de um texto do produto: no Linux "\" é separador.
std::filesystem::path CaminhoNativo(std::string_view caminho);

// Texto até o marcador "KOVA_8" (procurado sem distinção de maiúsculas e escrito em
// maiúsculas); o texto inteiro quando não o tem.
std::string CortaNoMarcador(std::string_view texto);

}  // namespace tceal

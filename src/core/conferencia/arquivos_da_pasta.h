#pragma once
// Os arquivos da pasta de uma remessa, como a conferência os usa (pelo nome em minúsculas), e
// o que a pasta tem de errado antes de qualquer leitura: dois nomes que diferem só na caixa,
// arquivos de remessa nenhuma e entradas que não se leem (permissão, atalho em laço, pasta ou
// canal no lugar de um arquivo). Cada um é uma linha de problema; a conferência segue.
#include <filesystem>
#include <map>
#include <string>

namespace tceal {

class ProblemasConferencia;

// Nome em minúsculas -> caminho dos arquivos de remessa da pasta; caminho vazio para o que
// não se lê (já acusado). Pasta que não se lê: Erro com o motivo em português e o que fazer.
std::map<std::string, std::filesystem::path> ArquivosConferidos(const std::filesystem::path& pasta,
                                                                ProblemasConferencia& problemas);

}  // namespace tceal

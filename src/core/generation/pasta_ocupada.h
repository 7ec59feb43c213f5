#pragma once
// O nome da pasta da remessa (BIM022017, ORC_INICIAL) tomado por um arquivo na pasta de saída:
// a geração não tem onde gravar, e a mensagem diz qual arquivo tirar do caminho.
#include <filesystem>

namespace tceal {

// Erro com o que fazer quando `pasta` existe e não é pasta; nada nos outros casos.
void RecusaArquivoNoLugarDaPasta(const std::filesystem::path& pasta);

}  // namespace tceal

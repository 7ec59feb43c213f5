#pragma once
// As falhas do sistema de arquivos (pasta que não se cria, arquivo que não se grava) ditas
// em português: o que não se conseguiu fazer, com qual caminho, e por quê. Vão na mensagem
// genérica do tratador no lugar do texto inglês da biblioteca.
#include <filesystem>
#include <string>

namespace tceal {

// "não foi possível criar a pasta /x: permissão negada (este usuário não pode gravar ali).",
// o que fazer, e a frase da biblioteca numa linha "Sistema: ..." (nunca colada ao texto).
std::string FalhaDeArquivoEmPortugues(const std::filesystem::filesystem_error& e);

}  // namespace tceal

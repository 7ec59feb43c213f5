#pragma once
// Log de erros de uma geração (CdsLog): um registro por problema, com o arquivo, o tipo
// ("Indicativo" ou "Impeditivo"), o problema e a correção. Guardado em LOG_VIDEZ.XML, na
// pasta do programa, para a impressão e para "tceal log".
#include <filesystem>

#include "dataset/dataset.h"

namespace tceal {

Dataset CriaCdsLog();
// LOG_VIDEZ.XML da pasta do programa.
std::filesystem::path ArquivoLogErros();

}  // namespace tceal

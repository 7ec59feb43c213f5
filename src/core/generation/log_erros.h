#pragma once
// Log de erros de uma geração (CdsLog): um registro por problema, com o arquivo, o tipo
// ("Indicativo" ou "Impeditivo"), o problema e a correção. Guardado em LOG_VIDEZ.XML, na
// pasta do programa, para a impressão e para "tceal log".
#include <filesystem>
#include <optional>
#include <string>

#include "dataset/dataset.h"

namespace tceal {

Dataset CriaCdsLog();
// LOG_VIDEZ.XML da pasta do programa.
std::filesystem::path ArquivoLogErros();

// Quando uma geração não consegue substituir nem apagar o LOG_VIDEZ.XML (pasta do programa
// somente leitura), o que ficou lá é o log de uma geração anterior. A marca disso fica fora
// da pasta do programa, na pasta de estado do usuário ($XDG_STATE_HOME/tceal, ou
// $HOME/.local/state/tceal), uma por pasta do programa, até uma geração gravar o seu log.
// "motivo" é o erro da gravação. Sem onde gravar a marca, nada (a geração já avisou).
void MarcaLogAnterior(const std::string& motivo);
void DesmarcaLogAnterior();
// O aviso de que o log guardado é de uma geração anterior, quando há a marca.
std::optional<std::string> AvisoLogAnterior();

}  // namespace tceal

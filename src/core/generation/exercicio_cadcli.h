#pragma once
// O exercício que a geração lê de CADCLI.MEXER. Sem ele (a tabela vazia, a coluna nula ou
// com algo que não é um ano) nada se gera: a mensagem diz a tabela, a coluna e o que fazer,
// em vez do "'' is not a valid integer value" da conversão.
#include <string>

namespace tceal {

// Um ano de quatro dígitos.
bool ExercicioValido(const std::string& ano);

std::string MensagemExercicioAusente(const std::string& lido);

}  // namespace tceal

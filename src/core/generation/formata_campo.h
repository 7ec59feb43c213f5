#pragma once
// Forma fixa de todo valor que entra num arquivo da remessa.
#include <string>
#include <string_view>

namespace tceal {

// Tipo (sem distinção de caixa):
//   "D" data -> "DD/MM/YYYY" (vazio fica vazio; aceita "." como separador);
//   "V" valor -> "." decimal, duas casas (uma quando tamanho é 1), sem milhar; vazio -> "0.00";
//   "S" texto -> cortado no tamanho, em Windows-1252, sem acentos nem quebras de linha;
//   "I" código -> só dígitos, sem zeros à esquerda, completado com zeros até o tamanho
//                 exato e cortado nele; sem dígito -> "0".
// Data ou número inválido levanta ErroConversao.
std::string FormataCampo(std::string_view tipo, std::string_view valor, int tamanho);

}  // namespace tceal

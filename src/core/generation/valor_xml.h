#pragma once
// Um valor de campo como vai num arquivo da remessa: Windows-1252, XML bem formado ("&", "<"
// e ">" em referências, os controles que o XML não aceita fora), datas "yyyy-mm-dd".
// Escreve direto num bloco de saída, de oito em oito bytes quando o texto não pede nada.
#include <cstddef>

#include "dataset/valor.h"

namespace tceal {

// Além do que o valor ocupa, as cópias de oito em oito bytes podem passar até esta folga do
// fim (o que passa é sobrescrito pela escrita seguinte).
inline constexpr std::size_t kFolgaXml = 16;

// Bytes que o valor pode ocupar no pior caso, já com a folga.
std::size_t TamanhoMaximoXml(const Valor& v);
// Escreve o valor a partir de d (com TamanhoMaximoXml(v) bytes livres); devolve o fim.
char* EscreveValorXml(char* d, const Valor& v);

}  // namespace tceal

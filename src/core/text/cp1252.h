#pragma once
// Windows-1252, a página de código dos arquivos da remessa e das conexões (WIN1252).
// Cobre os 256 bytes: os cinco que a página não define (81, 8D, 8F, 90, 9D) vão e voltam
// como os controles U+0081, U+008D, U+008F, U+0090 e U+009D, como faz o Windows.
#include <string>
#include <string_view>

namespace tceal::cp1252 {

// Bytes em Windows-1252 para texto UTF-8.
std::string paraUtf8(std::string_view bytes);
// Texto UTF-8 para bytes em Windows-1252; o caractere que a página não tem vira "?".
std::string deUtf8(std::string_view utf8);
// O mesmo, acrescentando ao fim de destino.
void acrescentaDeUtf8(std::string& destino, std::string_view utf8);

char32_t caractere(unsigned char byte);
// Byte do caractere, ou -1 quando a página não o tem.
int byteDe(char32_t c);

}  // namespace tceal::cp1252

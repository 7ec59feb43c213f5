#pragma once
// Leitura e escrita de UTF-8 por caractere (ponto de código), o texto interno do programa.
#include <cstddef>
#include <string>
#include <string_view>

namespace tceal::utf8 {

// Lê o caractere que começa em pos e avança pos; byte inválido vale U+FFFD e avança um.
char32_t proximo(std::string_view texto, std::size_t& pos);
void acrescenta(std::string& destino, char32_t c);
std::size_t contaCaracteres(std::string_view texto);
// Os primeiros n caracteres (n <= 0 dá o texto vazio).
std::string primeiros(std::string_view texto, int n);

}  // namespace tceal::utf8

#pragma once
// A página de manual (roff, macros man) do texto de ajuda de um programa.
#include <string>
#include <string_view>

#include "ajuda/ajuda.h"

namespace tceal::ajuda {

// NOME, SINOPSE, DESCRIÇÃO, uma seção por seção da ajuda e VEJA TAMBÉM, na seção 1 do manual.
// data: "AAAA-MM-DD"; versao: a do programa.
std::string PaginaManual(const Ajuda& ajuda, std::string_view versao, std::string_view data);

}  // namespace tceal::ajuda

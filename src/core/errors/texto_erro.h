#pragma once
// Operações de texto com que as regras de tradução de erros foram escritas: posições a
// partir de 1, cópia que tolera posições fora do texto e maiúsculas só de a–z (letras
// acentuadas ficam como estão: "Operação" vira "OPERAçãO").
#include <string>
#include <string_view>

namespace tceal::erros {

// Maiúsculas só das letras a–z.
std::string Maiusculas(std::string_view texto);

// Posição (a partir de 1) da primeira ocorrência de `procura`; 0 quando não há.
int Posicao(std::string_view procura, std::string_view texto);

// `quantidade` caracteres a partir da posição `inicio` (a partir de 1). Início antes do
// primeiro vale 1; quantidade negativa ou início depois do fim dão texto vazio.
std::string Copia(std::string_view texto, int inicio, int quantidade);

// Sem brancos e controles nas pontas.
std::string Apara(std::string_view texto);

bool Contem(std::string_view texto, std::string_view procura);

}  // namespace tceal::erros

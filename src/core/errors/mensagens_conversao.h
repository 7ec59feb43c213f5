#pragma once
// As frases de conversão da biblioteca ("'x' is not a valid integer value"), que o programa
// guarda nas exceções porque as regras de tradução as procuram, ditas em português para quem
// as lê na caixa "Data ou Número Inválido".
#include <string>

namespace tceal {

// "'x' não é um número inteiro válido", "'x' não é uma data válida"...; uma mensagem sem
// frase conhecida volta como veio.
std::string ConversaoEmPortugues(const std::string& mensagem);

}  // namespace tceal

#pragma once
// O tipo monetário do produto: ponto fixo de quatro casas decimais.
#include <cstdint>
#include <string>

namespace tceal {

// Valor em décimos de milésimo, arredondado ao mais próximo (empate para o par). Fora da
// faixa do tipo levanta ErroConversao.
std::int64_t DecimilesimosDe(double valor);
// Texto com "casas" decimais (1 ou 2), arredondando metade para longe do zero; milhar 0 quer
// dizer sem separador de milhar. Zero depois do arredondamento sai sem sinal.
std::string TextoPontoFixo(std::int64_t decimilesimos, int casas, char decimal, char milhar);

}  // namespace tceal

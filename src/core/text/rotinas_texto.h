#pragma once
// Rotinas de texto usadas pelos geradores da remessa. Textos em UTF-8; "caractere" é um
// ponto de código.
#include <string>
#include <string_view>

namespace tceal {

// Troca letras acentuadas e caracteres especiais um por um (o texto mantém o tamanho).
std::string RemoveAcentos(std::string_view texto);
// Arredonda com 18 dígitos significativos e "casas" decimais, metade para longe do zero.
double Arredonda(int casas, double valor);
// Só os dígitos decimais, na ordem.
std::string SoNumeros(std::string_view texto);
// A partir do primeiro "-" ou dígito de 1 a 9, no máximo 20 caracteres; vazio se não houver.
std::string TiraZerosEsquerda(std::string_view texto);
// Zeros à esquerda até o tamanho; texto mais longo volta como está.
std::string ZerosEsquerda(std::string_view texto, int tamanho);
// Os primeiros "tamanho" caracteres, completados com zeros à direita.
std::string ZerosDireita(int tamanho, std::string_view texto);
// Iguais sem olhar a caixa das letras A-Z (nomes de campos, chaves, arquivos).
bool IguaisSemCaixa(std::string_view a, std::string_view b);
// Sem brancos e tabulações nas pontas.
std::string_view Apara(std::string_view texto);
// Sem retornos de carro e quebras de linha.
std::string RemoveQuebras(std::string_view texto);
// Sem caracteres de controle (abaixo de 0x20): retornos, quebras, tabulações e os demais.
std::string RemoveControles(std::string_view texto);
// Versão do executável: maior.menor.revisão.compilação.
std::string VersaoExe();

// As letras ASCII em minúsculas (nomes de arquivo e de codificação comparados sem caixa).
std::string Minusculas(std::string texto);

}  // namespace tceal

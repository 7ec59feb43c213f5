#include "text/documentos.h"

#include <string>

#include "text/rotinas_texto.h"

namespace tceal {

namespace {

// Dígito verificador dos "quantos" primeiros dígitos com os pesos dados: resto da soma
// por 11; resto 0 ou 1 dá 0, os outros dão 11 - resto.
int digito(const std::string& d, int quantos, const int* pesos) {
    int soma = 0;
    for (int i = 0; i < quantos; ++i) soma += (d[std::size_t(i)] - '0') * pesos[i];
    int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

bool confere(const std::string& d, int posicao, const int* pesos) {
    return digito(d, posicao, pesos) == d[std::size_t(posicao)] - '0';
}

}  // namespace

bool CnpjValido(std::string_view texto) {
    const std::string d = SoNumeros(texto);
    if (d.size() != 14) return false;
    static const int pesos1[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static const int pesos2[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    return confere(d, 12, pesos1) && confere(d, 13, pesos2);
}

bool CpfValido(std::string_view texto) {
    const std::string d = SoNumeros(texto);
    if (d.size() != 11) return false;
    static const int pesos1[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
    static const int pesos2[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    return confere(d, 9, pesos1) && confere(d, 10, pesos2);
}

}  // namespace tceal

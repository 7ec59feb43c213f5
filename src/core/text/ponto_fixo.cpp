/*
 * Converts a double into a signed count of ten-thousandths held in an int64 and formats such
 * counts as text with one or two decimals. DecimilesimosDe produces the fixed-point value and
 * TextoPontoFixo turns it back into text with caller-chosen separators.
 */
#include "text/ponto_fixo.h"

#include <cmath>

#include "erros.h"
#include "text/regional.h"

namespace tceal {

std::int64_t DecimilesimosDe(double valor) {
    // A NaN fails this comparison too, so it is rejected along with values too large to scale by
    // 10000 within int64.
    if (!(std::fabs(valor) < 922337203685477.0))
        throw ErroConversao("'" + regional::textoReal(valor) + "' is out of range for an amount");
    return static_cast<std::int64_t>(std::nearbyint(valor * 10000.0));
}

std::string TextoPontoFixo(std::int64_t decimilesimos, int casas, char decimal, char milhar) {
    const std::uint64_t divisor = casas == 1 ? 1000 : 100;
    const std::uint64_t escala = casas == 1 ? 10 : 100;
    bool negativo = decimilesimos < 0;
    std::uint64_t m = negativo ? 0 - std::uint64_t(decimilesimos) : std::uint64_t(decimilesimos);
    std::uint64_t q = m / divisor;
    // Rounds half away from zero on the magnitude: with casas 2, 12345 leaves 45 (90 < 100) and
    // gives 123, or "1,23"; 12350 leaves 50 (100 >= 100) and gives 124, or "1,24".
    if (m % divisor * 2 >= divisor) ++q;

    std::string inteira = std::to_string(q / escala);
    if (milhar)
        for (int p = int(inteira.size()) - 3; p > 0; p -= 3) inteira.insert(std::size_t(p), 1, milhar);
    std::string fracao = std::to_string(q % escala);
    if (fracao.size() < std::size_t(casas)) fracao.insert(0, std::size_t(casas) - fracao.size(), '0');
    // The sign depends on the rounded q, so -40 with two casas prints "0,00" and not "-0,00".
    return (negativo && q != 0 ? "-" : "") + inteira + decimal + fracao;
}

}  // namespace tceal

/*
 * Computes the two-digit months and the DD.MM.YYYY start and end dates, either for a bimester of a
 * year or for given dates.
 */
#include "generation/periodo.h"

#include <cstdio>
#include <stdexcept>

#include "text/rotinas_texto.h"

namespace tceal {

namespace {

std::string doisDigitos(int n) { return ZerosEsquerda(std::to_string(n), 2); }

std::string comPontos(const regional::Data& d) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d.%02d.%04d", d.dia, d.mes, d.ano);
    return b;
}

}  // namespace

bool AnoBissexto(int ano) { return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0; }

Periodo PeriodoDoBimestre(std::string_view bim, int ano) {
    // Only "01" to "06" give b from 1 to 6; any other text yields 0 and is rejected. For example,
    // "03" gives months 05 and 06 and the dates 01.05 to 30.06.
    int b = bim.size() == 2 && bim[0] == '0' ? bim[1] - '0' : 0;
    if (b < 1 || b > 6) throw std::invalid_argument("bimestre sem período: " + std::string(bim));
    int mes1 = 2 * b - 1, mes2 = 2 * b;
    static constexpr int kUltimoDia[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Entry 0 is unused, so months index the table directly. A leap-year February gets 29, so
    // bimester 01 of 2024 ends on 29.02.2024.
    int ultimo = mes2 == 2 && AnoBissexto(ano) ? 29 : kUltimoDia[mes2];
    return {doisDigitos(mes1), doisDigitos(mes2), comPontos({ano, mes1, 1}), comPontos({ano, mes2, ultimo})};
}

Periodo PeriodoDasDatas(const regional::Data& inicial, const regional::Data& final) {
    return {doisDigitos(inicial.mes), doisDigitos(final.mes), comPontos(inicial), comPontos(final)};
}

}  // namespace tceal

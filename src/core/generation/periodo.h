#pragma once
// Referências da geração e os meses e datas de cada período.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "text/regional.h"

namespace tceal {

// Itens da lista de referências, na ordem; o [7] é a linha separadora.
inline constexpr std::array<const char*, 9> kReferencias = {
    "00 - ORÇAMENTO", "01 - BIMESTRE", "02 - BIMESTRE", "03 - BIMESTRE", "04 - BIMESTRE",
    "05 - BIMESTRE",  "06 - BIMESTRE", "...................................", "07 - PRESTAÇÃO DE CONTAS"};

// Meses com dois dígitos e datas "DD.MM.YYYY" do período.
struct Periodo {
    std::string Mes1;
    std::string Mes2;
    std::string dtini;
    std::string dtfim;
};

bool AnoBissexto(int ano);

// Bimestres "01" a "06" do ano. O "07" usa as datas informadas (PeriodoDasDatas).
Periodo PeriodoDoBimestre(std::string_view bim, int ano);
Periodo PeriodoDasDatas(const regional::Data& inicial, const regional::Data& final);

}  // namespace tceal

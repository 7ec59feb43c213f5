// Meses e datas dos períodos da geração.
#include <gtest/gtest.h>

#include "generation/periodo.h"

namespace tceal {
namespace {

// A bimester "01" to "06" gives two zero-padded months and the first and last day as dd.mm.yyyy.
// February's end follows the Gregorian rule: 1900 ends on the 28th, 2000 on the 29th. "00" and
// "07" throw std::invalid_argument.
TEST(Periodo, BimestresComFevereiroDosAnosBissextos) {
    struct Caso { const char* bim; int ano; const char* mes1; const char* mes2; const char* dtini; const char* dtfim; };
    for (auto c : {Caso{"01", 2016, "01", "02", "01.01.2016", "29.02.2016"},
                   Caso{"01", 2017, "01", "02", "01.01.2017", "28.02.2017"},
                   Caso{"01", 1900, "01", "02", "01.01.1900", "28.02.1900"},
                   Caso{"01", 2000, "01", "02", "01.01.2000", "29.02.2000"},
                   Caso{"02", 2017, "03", "04", "01.03.2017", "30.04.2017"},
                   Caso{"03", 2017, "05", "06", "01.05.2017", "30.06.2017"},
                   Caso{"04", 2017, "07", "08", "01.07.2017", "31.08.2017"},
                   Caso{"05", 2017, "09", "10", "01.09.2017", "31.10.2017"},
                   Caso{"06", 2017, "11", "12", "01.11.2017", "31.12.2017"}}) {
        Periodo p = PeriodoDoBimestre(c.bim, c.ano);
        EXPECT_EQ(p.Mes1, c.mes1) << c.bim << " " << c.ano;
        EXPECT_EQ(p.Mes2, c.mes2);
        EXPECT_EQ(p.dtini, c.dtini);
        EXPECT_EQ(p.dtfim, c.dtfim);
    }
    EXPECT_THROW(PeriodoDoBimestre("00", 2017), std::invalid_argument);
    EXPECT_THROW(PeriodoDoBimestre("07", 2017), std::invalid_argument);
}

TEST(Periodo, PrestacaoDeContasUsaAsDatasInformadas) {
    // Free dates give the months of the start and end dates and the dates themselves as
    // dd.mm.yyyy: 15 March 2017 becomes "15.03.2017".
    Periodo p = PeriodoDasDatas({2017, 3, 15}, {2017, 5, 20});
    EXPECT_EQ(p.Mes1, "03");
    EXPECT_EQ(p.Mes2, "05");
    EXPECT_EQ(p.dtini, "15.03.2017");
    EXPECT_EQ(p.dtfim, "20.05.2017");
}

}  // namespace
}  // namespace tceal

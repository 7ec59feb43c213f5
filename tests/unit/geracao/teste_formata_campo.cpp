// A forma fixa dos valores dos arquivos da remessa.
#include <gtest/gtest.h>

#include "erros.h"
#include "generation/formata_campo.h"

namespace tceal {
namespace {

// One call and its expected result; a lower-case type letter in the last case of each group shows
// that the letter's case does not matter.
struct Caso {
    const char* tipo;
    const char* valor;
    int tamanho;
    const char* esperado;
};

// Lets gtest print a failing case as type, quoted value and size instead of raw bytes.
void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.tipo << " \"" << c.valor << "\" " << c.tamanho;
}

class FormataCampoCasos : public testing::TestWithParam<Caso> {};

TEST_P(FormataCampoCasos, DaAFormaFixa) {
    const Caso& c = GetParam();
    EXPECT_EQ(FormataCampo(c.tipo, c.valor, c.tamanho), c.esperado);
}

// Dates accept day.month.year with dots or slashes and give dd/mm/yyyy, padding "1.3.2017" to
// "01/03/2017"; the size is ignored, and empty stays empty.
INSTANTIATE_TEST_SUITE_P(Data, FormataCampoCasos, testing::Values(
    Caso{"D", "", 0, ""},
    Caso{"D", "31.12.2017", 0, "31/12/2017"},
    Caso{"D", "01/01/2017", 0, "01/01/2017"},
    Caso{"d", "1.3.2017", 10, "01/03/2017"}));

// Decimal comma in, point out, with one decimal place when the size is 1 and two otherwise; empty
// gives "0.00". Following the comment below, the value first goes to four places with ties to
// even, then rounds half up: 2,345 → 2.35, 1,00015 → 1,0002 → 1.0, and -0,001 gives "0.00" without
// a sign.
INSTANTIATE_TEST_SUITE_P(Valor, FormataCampoCasos, testing::Values(
    Caso{"V", "", 2, "0.00"},
    Caso{"V", "", 1, "0.00"},
    Caso{"V", "1234,5", 2, "1234.50"},
    Caso{"V", "1234567,891", 16, "1234567.89"},
    Caso{"V", "-0,456", 2, "-0.46"},
    Caso{"V", "2,345", 2, "2.35"},
    Caso{"V", "2,345", 1, "2.3"},
    Caso{"V", "1,25", 1, "1.3"},
    Caso{"V", "0,125", 2, "0.13"},
    Caso{"V", "-0,001", 2, "0.00"},
    Caso{"V", "0", 2, "0.00"},
    Caso{"V", "1,00005", 2, "1.00"},   // quatro casas, empate para o par: 1,0000
    Caso{"V", "1,00015", 1, "1.0"},
    Caso{"V", "100", 2, "100.00"},
    Caso{"v", "1E3", 0, "1000.00"}));

// Accents are dropped, "&" becomes "E", and "<", ">" and "," become spaces. The text is cut at the
// size before line breaks and controls are removed, so "Ação\r\nSocial" at 10 gives 8 characters.
// A size of zero or less gives empty.
INSTANTIATE_TEST_SUITE_P(Texto, FormataCampoCasos, testing::Values(
    Caso{"S", "", 10, ""},
    Caso{"S", "Secretaria de Educação", 100, "Secretaria de Educacao"},
    Caso{"S", "Ação\r\nSocial", 10, "AcaoSoci"},    // corta em 10, depois tira a quebra
    Caso{"S", "Obras & Serviços", 50, "Obras E Servicos"},
    Caso{"S", "<tag>", 10, " tag "},
    Caso{"S", "Rua A, 10", 20, "Rua A  10"},
    Caso{"S", "ABCDEF", 0, ""},
    Caso{"S", "ABCDEF", -1, ""},
    Caso{"S", "中文ñ€–", 10, "  ñ€–"},           // fora da página vira "?", e "?" vira branco
    Caso{"S", "X\x01Y\tZ\x1F!", 10, "XYZ "},         // controles saem como as quebras
    Caso{"S", "A\fB", 10, "A B"},                  // o avanço de página continua branco
    Caso{"s", "çãé", 2, "ca"}));

// Only digits are kept, leading zeros are dropped and the number is padded with zeros to the size,
// or cut keeping its left digits: "123456" at 4 → "1234", "0042" at 2 → "42". With no digit the
// result is "0", unpadded, and size 0 gives empty.
INSTANTIATE_TEST_SUITE_P(Codigo, FormataCampoCasos, testing::Values(
    Caso{"I", "", 5, "0"},
    Caso{"I", "0", 5, "00000"},
    Caso{"I", "000", 3, "000"},
    Caso{"I", "abc", 3, "0"},
    Caso{"I", "1.234/5-6", 8, "00123456"},
    Caso{"I", "012.345.678-90", 11, "01234567890"},
    Caso{"I", "-5", 2, "05"},
    Caso{"I", "123456", 4, "1234"},
    Caso{"I", "12.345.678/0001-95", 14, "12345678000195"},
    Caso{"I", "7", 0, ""},
    Caso{"I", "", 0, ""},
    Caso{"i", "0042", 2, "42"}));

// Letters, a thousands dot, a value as large as 1e300, an impossible day or year-first order throw
// ErroConversao; an unknown type letter throws std::invalid_argument instead.
TEST(FormataCampo, ValorOuDataInvalidosSaoErroDeConversao) {
    EXPECT_THROW(FormataCampo("V", "12a", 2), ErroConversao);
    EXPECT_THROW(FormataCampo("V", "1.234,5", 2), ErroConversao);
    EXPECT_THROW(FormataCampo("V", "1e300", 2), ErroConversao);
    EXPECT_THROW(FormataCampo("D", "31.02.2017", 0), ErroConversao);
    EXPECT_THROW(FormataCampo("D", "2017-01-01", 0), ErroConversao);
    EXPECT_THROW(FormataCampo("X", "1", 1), std::invalid_argument);
}

}  // namespace
}  // namespace tceal

// Perfil regional, Windows-1252 e rotinas de texto.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "erros.h"
#include "text/cp1252.h"
#include "text/regional.h"
#include "text/rotinas_texto.h"
#include "text/utf8.h"

namespace tceal {
namespace {

// textoDecimal takes an unscaled integer and a count of decimal places. For example, 123450 with 2
// places is 1234.50, printed as "1234,5" with a comma and the trailing zero dropped. Whole values
// lose the comma, so 1000 with 2 places gives "10". Negative places multiply, so 12 with -2 gives
// "1200". INT64_MIN is printed in full.
TEST(Regional, TextoDeValoresDoBanco) {
    struct Caso { std::int64_t semEscala; int casas; const char* esperado; };
    for (auto c : {Caso{123450, 2, "1234,5"}, Caso{0, 2, "0"}, Caso{-50, 2, "-0,5"}, Caso{7, 4, "0,0007"},
                   Caso{1000, 2, "10"}, Caso{42, 0, "42"}, Caso{-3, 1, "-0,3"}, Caso{12, -2, "1200"},
                   Caso{INT64_MIN, 2, "-92233720368547758,08"}})
        EXPECT_EQ(regional::textoDecimal(c.semEscala, c.casas), c.esperado) << c.semEscala << " " << c.casas;

    EXPECT_EQ(regional::textoReal(101.0), "101");
    EXPECT_EQ(regional::textoReal(0.1), "0,1");
    EXPECT_EQ(regional::textoReal(-2.5), "-2,5");
    // Negative zero prints without a sign.
    EXPECT_EQ(regional::textoReal(-0.0), "0");
    EXPECT_EQ(regional::textoData({2017, 12, 31}), "31/12/2017");
    EXPECT_EQ(regional::textoDataHora({2017, 3, 1}, 10, 20, 30), "01/03/2017 10:20:30");
    // A midnight time is left out, and only the date is printed.
    EXPECT_EQ(regional::textoDataHora({2017, 3, 1}, 0, 0, 0), "01/03/2017");
}

// textoReal must print enough digits for leReal to return the identical double, even for values
// such as 0.1+0.2 that have no short decimal form.
TEST(Regional, TextoDeRealVoltaAoMesmoValor) {
    for (double v : {0.1 + 0.2, 1.0 / 3.0, 123456789.125, -1e-7, 1e17})
        EXPECT_EQ(regional::leReal(regional::textoReal(v)), v);
}

TEST(Regional, LeituraDeNumeros) {
    struct Caso { const char* texto; double valor; };
    // Surrounding spaces, a leading sign, a missing integer or fraction part, and an exponent in
    // either letter case are all accepted.
    for (auto c : {Caso{"1234,5", 1234.5}, Caso{"  -0,456 ", -0.456}, Caso{"+3", 3}, Caso{",5", 0.5},
                   Caso{"5,", 5}, Caso{"1,5E3", 1500}, Caso{"2e-2", 0.02}})
        EXPECT_DOUBLE_EQ(regional::leReal(c.texto), c.valor) << c.texto;
    // No perfil brasileiro o ponto não é decimal nem milhar.
    for (const char* invalido : {"", " ", "1.234,5", "1234.5", "abc", "1,2,3", "-", "1e", "1 2", ","}) {
        // This checks both that the input is rejected and the exact message, which quotes the
        // input.
        try {
            regional::leReal(invalido);
            ADD_FAILURE() << "aceitou " << invalido;
        } catch (const ErroConversao& e) {
            EXPECT_EQ(e.what(), "'" + std::string(invalido) + "' is not a valid floating point value");
        }
    }
}

TEST(Regional, LeituraDeDatas) {
    EXPECT_EQ(regional::leData("31/12/2017"), (regional::Data{2017, 12, 31}));
    // Single-digit day and month and surrounding spaces are accepted.
    EXPECT_EQ(regional::leData(" 1/3/2017 "), (regional::Data{2017, 3, 1}));
    EXPECT_EQ(regional::leData("29/02/2016"), (regional::Data{2016, 2, 29}));
    // The two-digit year 17 is read as 2017.
    EXPECT_EQ(regional::leData("01/01/17").ano, 2017);
    for (const char* invalido : {"", "29/02/2017", "31/04/2017", "00/01/2017", "01/13/2017", "2017-01-01",
                                 "01/01", "01/01/2017x", "01.01.2017"})
        EXPECT_THROW(regional::leData(invalido), ErroConversao) << invalido;
    EXPECT_THROW(regional::leInteiro("20x7"), ErroConversao);
    // leInteiro accepts a leading space but rejects a trailing one.
    EXPECT_THROW(regional::leInteiro("2017 "), ErroConversao);
    EXPECT_EQ(regional::leInteiro(" 2017"), 2017);
    EXPECT_EQ(regional::leInteiro("-3"), -3);
}

TEST(Cp1252, OsDuzentosECinquentaESeisBytesVaoEVoltam) {
    for (int b = 0; b < 256; ++b) {
        std::string byte(1, char(b));
        std::string utf = cp1252::paraUtf8(byte);
        EXPECT_EQ(cp1252::deUtf8(utf), byte) << b;
        EXPECT_EQ(utf8::contaCaracteres(utf), 1u) << b;
    }
    EXPECT_EQ(cp1252::paraUtf8("\x80\x96\x81\x9d\xe7"), "€–\u0081\u009dç");
    EXPECT_EQ(cp1252::deUtf8("Ação €"), "A\xe7\xe3o \x80");
}

TEST(Cp1252, CaractereForaDaPaginaViraInterrogacao) {
    // Each character outside the code page becomes one '?', whatever its UTF-8 length. Here the
    // four-byte emoji becomes a single '?'.
    EXPECT_EQ(cp1252::deUtf8("a中b😀c"), "a?b?c");
    EXPECT_EQ(cp1252::deUtf8("x\xff\xfey"), "x??y");  // UTF-8 inválido
    EXPECT_EQ(cp1252::deUtf8("\xc3"), "?");            // sequência cortada
}

TEST(RotinasTexto, RemoveAcentosTrocaUmPorUm) {
    struct Caso { const char* de; const char* para; };
    // The replacement is one character for one character. Ordinal signs and the degree sign become
    // a or o, and ‡ becomes c. The listed punctuation, including the comma, becomes a space, and
    // '&' becomes 'E'. Characters outside the table, such as Î and ñ, pass through unchanged.
    for (auto c : {Caso{"âãáàäª", "aaaaaa"}, Caso{"êéèë", "eeee"}, Caso{"îíìï", "iiii"}, Caso{"ôõóòöº°", "ooooooo"},
                   Caso{"ûúùü", "uuuu"}, Caso{"ç‡", "cc"}, Caso{"ÀÂÃÁÄ", "AAAAA"}, Caso{"ÊÉÈË&", "EEEEE"},
                   Caso{"ÍÌÏ", "III"}, Caso{"ÔÕÓÒÖ", "OOOOO"}, Caso{"ÛÚÙÜ", "UUUU"}, Caso{"Ç", "C"},
                   Caso{"*?!#´`¨^~\"><§¢¬£³²¹',@\f", "                       "},
                   Caso{"Îñ-/.;:()09aZ", "Îñ-/.;:()09aZ"}, Caso{"Rua A, 10", "Rua A  10"},
                   Caso{"João & Filhos", "Joao E Filhos"}})
        EXPECT_EQ(RemoveAcentos(c.de), c.para) << c.de;
}

TEST(RotinasTexto, Arredonda) {
    struct Caso { int casas; double valor; double esperado; };
    // Halves round away from zero symmetrically for both signs, as 2.345 and -2.345 show. The
    // rounding is decided on the stored double.
    for (auto c : {Caso{2, 2.345, 2.35}, Caso{2, -2.345, -2.35}, Caso{2, 2.344, 2.34}, Caso{0, 0.5, 1},
                   Caso{2, 0.005, 0.01}, Caso{2, 0.004, 0}, Caso{1, 9.96, 10}, Caso{2, 1.005, 1.0},  // o double de 1,005 é 1,00499999...
                  
                   Caso{3, 123.4565, 123.457}, Caso{2, 0, 0}, Caso{4, 1e-9, 0}})
        EXPECT_EQ(Arredonda(c.casas, c.valor), c.esperado) << c.casas << " " << c.valor;
    // Infinity passes through unchanged.
    EXPECT_TRUE(std::isinf(Arredonda(2, INFINITY)));
}

TEST(RotinasTexto, ZerosEDigitos) {
    EXPECT_EQ(SoNumeros("012.345.678-90"), "01234567890");
    EXPECT_EQ(SoNumeros("sem"), "");
    EXPECT_EQ(TiraZerosEsquerda("000120"), "120");
    // A minus sign stops the stripping.
    EXPECT_EQ(TiraZerosEsquerda("00-5"), "-5");
    EXPECT_EQ(TiraZerosEsquerda("000"), "");
    // The letters before the first nonzero digit are dropped along with the zeros.
    EXPECT_EQ(TiraZerosEsquerda("0a0b7c"), "7c");
    // The result is cut to its first 20 characters.
    EXPECT_EQ(TiraZerosEsquerda("123456789012345678901234"), "12345678901234567890");
    EXPECT_EQ(ZerosEsquerda("12", 5), "00012");
    EXPECT_EQ(ZerosEsquerda("123456", 4), "123456");
    // Width is counted in characters, not bytes, so "ção" needs only one zero to reach 4.
    EXPECT_EQ(ZerosEsquerda("ção", 4), "0ção");
    EXPECT_EQ(ZerosDireita(5, "12"), "12000");
    // ZerosDireita also cuts longer input down to the width.
    EXPECT_EQ(ZerosDireita(3, "12345"), "123");
    EXPECT_EQ(RemoveQuebras("a\r\nb\nc\rd"), "abcd");
    EXPECT_TRUE(std::regex_match(VersaoExe(), std::regex(R"(\d+\.\d+\.\d+\.\d+)"))) << VersaoExe();
}

}  // namespace
}  // namespace tceal

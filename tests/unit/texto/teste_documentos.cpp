// Dígitos verificadores do CPF e do CNPJ e o nível das rubricas de despesa.
#include <gtest/gtest.h>

#include "generation/files/rubricas_credores.h"
#include "text/documentos.h"

namespace tceal {
namespace {

struct CasoDocumento {
    const char* texto;
    bool valido;
};

TEST(CpfValido, DigitosVerificadores) {
    for (const CasoDocumento& c : {CasoDocumento{"529.982.247-25", true}, {"11144477735", true},
                                   {"12345678909", true}, {"52998224726", false},  // segundo dígito errado
                                   {"52998224715", false},                          // primeiro dígito errado
                                   {"12345678900", false}, {"1234567890", false},    // dez dígitos
                                   {"123456789090", false},                          // doze dígitos
                                   {"", false}, {"0", false}, {"abc", false}})
        EXPECT_EQ(CpfValido(c.texto), c.valido) << c.texto;
}

TEST(CnpjValido, DigitosVerificadores) {
    for (const CasoDocumento& c : {CasoDocumento{"11.222.333/0001-81", true}, {"12345678000195", true},
                                   {"11222333000182", false},  // segundo dígito errado
                                   {"11222333000191", false},  // primeiro dígito errado
                                   {"98765432000110", false}, {"1122233300018", false},
                                   {"112223330001810", false}, {"", false}, {"0", false}})
        EXPECT_EQ(CnpjValido(c.texto), c.valido) << c.texto;
}

TEST(CpfValido, OnzeDigitosNaoServemComoCnpjNemOContrario) {
    EXPECT_FALSE(CnpjValido("52998224725"));
    EXPECT_FALSE(CpfValido("11222333000181"));
}

TEST(NivelRubricaDespesa, PrimeiroSegmentoZero) {
    struct Caso {
        const char* codigo;
        const char* nivel;
    };
    for (const Caso& c : {Caso{"3.3.90.39.00.00.00.00.00", "05"}, {"3.3.90.39.01.02.00.00.00", "07"},
                          {"0.0.00.00.00.00.00.00.00", "01"}, {"3.0.00.00.00.00.00.00.00", "02"},
                          {"3.3.00.00.00.00.00.00.00", "03"}, {"3.3.90.00.00.00.00.00.00", "04"},
                          {"3.3.90.39.01.02.03.04.00", "09"},
                          {"3.3.90.39.01.02.03.04.05", ""},   // nenhum segmento zero
                          {"3.3.90.39.01.02.03.04.0", ""},    // o último segmento com um caractere só
                          {"3.3.90.39", ""}, {"", ""},        // segmentos além do fim não são zero
                          {"3.3.90.39.0", ""}})
        EXPECT_EQ(NivelRubricaDespesa(c.codigo), c.nivel) << c.codigo;
}

}  // namespace
}  // namespace tceal

// Configuração do motor embutido: a raiz própria (modo compartilhado) e a pasta de travas
// comum, decididas a partir do que o processo encontra.
#include <gtest/gtest.h>

#include "data/ambiente_motor.h"

namespace tceal {
namespace {

struct Caso {
    const char* nome;
    SituacaoMotor situacao;
    AmbienteMotor esperado;
};

TEST(AmbienteMotor, EscolheRaizETravas) {
    const std::string raiz = "/usr/lib/tceal/firebird", travas = "/var/lib/tceal/travas";
    const Caso casos[] = {
        {"nada definido: raiz própria e pasta comum", {"", "", raiz, travas, false}, {raiz, travas}},
        {"sem a pasta comum: a padrão do motor", {"", "", raiz, "", false}, {raiz, ""}},
        {"sem raiz própria: o motor como o sistema o configura", {"", "", "", travas, false}, {"", travas}},
        {"FIREBIRD e FIREBIRD_LOCK do usuário valem", {"/opt/fb", "/tmp/t", raiz, travas, false}, {"", ""}},
        {"com o grupo das travas, só a raiz própria", {"/home/x/fb", "", raiz, travas, true}, {raiz, travas}},
        {"com o grupo das travas e sem raiz própria", {"/home/x/fb", "/tmp/t", "", travas, true}, {"", ""}},
    };
    for (const Caso& c : casos) {
        AmbienteMotor a = EscolheAmbienteMotor(c.situacao);
        EXPECT_EQ(a.firebird, c.esperado.firebird) << c.nome;
        EXPECT_EQ(a.travas, c.esperado.travas) << c.nome;
    }
}

// A compilação monta a raiz própria (firebird.conf com o modo compartilhado) e o programa a acha.
TEST(AmbienteMotor, RaizDaCompilacaoTemOModoCompartilhado) {
    std::string raiz = RaizPropriaMotor();
    ASSERT_FALSE(raiz.empty());
    std::FILE* f = std::fopen((raiz + "/firebird.conf").c_str(), "r");
    ASSERT_NE(f, nullptr);
    std::string texto;
    char linha[512];
    while (std::fgets(linha, sizeof linha, f)) texto += linha;
    std::fclose(f);
    EXPECT_NE(texto.find("\nServerMode = SuperClassic\n"), std::string::npos);
}

}  // namespace
}  // namespace tceal

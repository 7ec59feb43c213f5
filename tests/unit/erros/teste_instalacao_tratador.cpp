// O tratador da aplicação nasce na primeira chamada de PastaConfiguracao, uma vez só.
#include <gtest/gtest.h>

#include "config/pasta_configuracao.h"
#include "errors/tratador_aplicacao.h"
#include "interacao_gravada.h"
#include "pasta_temporaria.h"

namespace tceal {
namespace {

TEST(InstalacaoTratador, PrimeiraLeituraDaConfiguracaoInstalaUmaVez) {
    teste::PastaTemporaria pasta;
    DefinePastaPrograma(pasta.caminho());
    teste::InteracaoGravada ui;
    // Antes: o evento da aplicação não mostra nada (a frente fica com o seu padrão).
    EXPECT_EQ(TratadorInstalado(), nullptr);
    EXPECT_EQ(ExcecaoDaAplicacao(std::make_exception_ptr(std::runtime_error("x")), ui), 0);

    PastaConfiguracao("KOVA.INI");
    TratadorAplicacao* instalado = TratadorInstalado();
    ASSERT_NE(instalado, nullptr);
    PastaConfiguracao("KOVA.INI");
    EXPECT_EQ(TratadorInstalado(), instalado);

    EXPECT_EQ(ExcecaoDaAplicacao(std::make_exception_ptr(std::runtime_error("x")), ui), 1);
    ASSERT_EQ(ui.mensagens.size(), 1u);
    EXPECT_EQ(ui.mensagens[0].texto, "O seguinte erro ocorreu...\rErro:x");
    DefinePastaPrograma({});
}

}  // namespace
}  // namespace tceal

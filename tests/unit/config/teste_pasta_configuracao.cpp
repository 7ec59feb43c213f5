/*
 * Tests how PastaConfiguracao picks the folder that holds the INI file: the program folder, or a
 * fixed subfolder of APPDATA when the program's file sets TERMINAL_SERVICES to S. It checks that
 * the user copy is made from the program's file and is not overwritten once it exists. It also
 * checks that LeKova then reads the user copy, and that the handler installer and the
 * program-folder override behave as expected.
 */
#include "config/pasta_configuracao.h"

#include <gtest/gtest.h>

#include "ambiente.h"
#include "config/caminho_base.h"

namespace tceal::teste {
namespace {

using TestePastaConfiguracao = AmbienteConfig;

// "RAIZ" nos textos é a pasta temporária do teste.
struct CasoPasta {
    const char* nome;
    std::optional<std::string> terminal;  // TERMINAL_SERVICES; nulo: KOVA.INI sem a chave
    std::optional<std::string> appdata;   // nulo: variável não definida
    std::string esperado;                 // "PROGRAMA" ou a pasta do usuário
    const char* arquivo = "KOVA.INI";     // nome do arquivo na pasta do programa
};

// Replaces only the first occurrence of marca; a text without it is returned unchanged.
std::string troca(std::string texto, const std::string& marca, const std::string& valor) {
    if (auto p = texto.find(marca); p != std::string::npos) texto.replace(p, marca.size(), valor);
    return texto;
}

TEST_F(TestePastaConfiguracao, PastaDoProgramaOuDoUsuario) {
    const CasoPasta casos[] = {
        {"fora do terminal", std::nullopt, "RAIZ/appdata", "PROGRAMA"},
        {"terminal N", "N", "RAIZ/appdata", "PROGRAMA"},
        {"s minúsculo não vale", "s", "RAIZ/appdata", "PROGRAMA"},
        {"S com mais texto não vale", "SIM", "RAIZ/appdata", "PROGRAMA"},
        {"terminal sem APPDATA", "S", std::nullopt, "PROGRAMA"},
        {"terminal com APPDATA em branco", "S", "   ", "PROGRAMA"},
        {"terminal S", "S", "RAIZ/appdata", "RAIZ/appdata/Tesselan/KOVA_8/"},
        {"S entre brancos", "  S  ", "RAIZ/appdata", "RAIZ/appdata/Tesselan/KOVA_8/"},
        {"APPDATA com barra invertida", "S", "dados\\usuario", "dados\\usuario\\Tesselan\\KOVA_8\\"},
        {"nome do arquivo sem caixa", "S", "RAIZ/appdata", "RAIZ/appdata/Tesselan/KOVA_8/",
         "kova.ini"},
    };
    for (const auto& caso : casos) {
        fs::remove_all(raiz() / "appdata");
        fs::remove_all(trabalho() / "dados");
        // Clears the program, user and relative APPDATA folders so that no row sees a copy left by
        // an earlier row.
        fs::remove_all(programa());
        std::string chave = caso.terminal ? "TERMINAL_SERVICES=" + *caso.terminal + "\r\n" : "";
        escreve(programa() / caso.arquivo, "[KOVA]\r\n" + chave + "Ano=2017\r\n");
        if (caso.appdata)
            appdata_.define(troca(*caso.appdata, "RAIZ", raiz().string()));
        else
            appdata_.apaga();

        std::string esperado = troca(troca(caso.esperado, "RAIZ", raiz().string()), "PROGRAMA",
                                     programa().string() + "/");
        std::string pasta = PastaConfiguracao("KOVA.INI");
        EXPECT_EQ(pasta, esperado) << caso.nome;
        // The file in the chosen folder must match the program's file byte for byte, which shows
        // the user folder receives a copy of it.
        EXPECT_EQ(conteudo(CaminhoNativo(pasta) / caso.arquivo),
                  conteudo(programa() / caso.arquivo)) << caso.nome;
        if (caso.esperado == "PROGRAMA") {
            // Falling back to the program folder must not create the user folder.
            EXPECT_FALSE(fs::exists(raiz() / "appdata")) << caso.nome;
        }
    }
}

// An existing copy, even one named in lowercase, is used as it is: its Ano=2018 is read, and no
// second file appears beside it.
TEST_F(TestePastaConfiguracao, CopiaDoUsuarioNaoESobrescrita) {
    kova("TERMINAL_SERVICES=S\r\nAno=2017\r\n");
    appdata_.define((raiz() / "appdata").string());
    fs::path usuario = raiz() / "appdata" / "Tesselan" / "KOVA_8";
    // A cópia do usuário vale para as demais chaves; TERMINAL_SERVICES vem da do programa.
    escreve(usuario / "kova.ini", "[KOVA]\r\nTERMINAL_SERVICES=N\r\nAno=2018\r\n");

    EXPECT_EQ(PastaConfiguracao("KOVA.INI"), usuario.string() + "/");
    EXPECT_EQ(LeKova("Ano"), "2018");
    EXPECT_EQ(std::distance(fs::directory_iterator(usuario), {}), 1);
}

// APPDATA points at an ordinary file, so the user folder can't be created, and both the folder and
// LeKova fall back to the program's.
TEST_F(TestePastaConfiguracao, SemComoCriarAPastaDoUsuarioFicaNaDoPrograma) {
    kova("TERMINAL_SERVICES=S\r\nAno=2017\r\n");
    escreve(raiz() / "arquivo", "não é pasta");
    appdata_.define((raiz() / "arquivo").string());

    EXPECT_EQ(PastaConfiguracao("KOVA.INI"), programa().string() + "/");
    EXPECT_EQ(LeKova("Ano"), "2017");
}

TEST_F(TestePastaConfiguracao, SemKovaIniLePadroes) {
    EXPECT_EQ(PastaConfiguracao("KOVA.INI"), programa().string() + "/");
    EXPECT_EQ(LeKova("SO_Servidor", "WINDOWS"), "WINDOWS");
}

// The installer runs only on the first PastaConfiguracao or LeKova call. An installer set later
// runs once on the next call, and the earlier one is not run again.
TEST_F(TestePastaConfiguracao, InstaladorDoTratadorRodaUmaVez) {
    int vezes = 0;
    DefineInstaladorTratador([&] { ++vezes; });
    PastaConfiguracao("KOVA.INI");
    LeKova("Ano");
    EXPECT_EQ(vezes, 1);

    int outro = 0;
    DefineInstaladorTratador([&] { ++outro; });
    LeKova("Ano");
    LeKova("Ano");
    EXPECT_EQ(outro, 1);
    EXPECT_EQ(vezes, 1);
}

// An empty path selects the executable's folder, where the teste_config binary sits. A relative
// path is resolved against the current working folder.
TEST_F(TestePastaConfiguracao, PastaDoExecutavel) {
    DefinePastaPrograma({});
    EXPECT_TRUE(fs::is_regular_file(PastaPrograma() / "teste_config"));
    DefinePastaPrograma("relativa");
    EXPECT_EQ(PastaPrograma(), trabalho() / "relativa");
}

}  // namespace
}  // namespace tceal::teste

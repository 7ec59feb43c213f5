// A pasta do programa sem --pasta: a do executável numa instalação do produto ou numa
// compilação, a do usuário no programa instalado pelo pacote em /usr/bin.
#include "config/pasta_programa.h"

#include <gtest/gtest.h>

#include "ambiente.h"

namespace tceal::teste {
namespace {

// One row of the choice table: the executable's folder, whether the marker file sits there
// (temKova), whether the folder is writable (gravavel), the XDG_CONFIG_HOME and HOME values, and
// the folder and origin expected.
struct CasoPastaPrograma {
    const char* nome;
    const char* executavel;
    bool temKova;
    bool gravavel;
    const char* xdg;
    const char* home;
    const char* esperada;
    OrigemPasta origem;
};

// The rows encode the rule. With the marker file next to it, the executable's folder wins, even in
// a read-only /usr/bin. Without the marker, three cases send the program to the user's folder: a
// folder inside /usr or /bin, judged after resolving . and .., and any read-only folder. The
// user's folder is XDG_CONFIG_HOME/tceal when that variable is absolute, else HOME/.config/tceal.
// With neither usable it falls back to the executable's folder. A shared prefix alone does not
// count, so /usrx/bin stays put.
TEST(EscolhePastaPrograma, DoExecutavelOuDoUsuario) {
    const auto E = OrigemPasta::Executavel;
    const auto U = OrigemPasta::Usuario;
    const CasoPastaPrograma casos[] = {
        {"compilação", "/home/ana/tceal/build/src/gui", false, true, "", "/home/ana", "/home/ana/tceal/build/src/gui", E},
        {"cópia com KOVA.INI", "/opt/kova", true, true, "", "/home/ana", "/opt/kova", E},
        {"KOVA.INI numa pasta sem gravação", "/opt/kova", true, false, "", "/home/ana", "/opt/kova", E},
        {"KOVA.INI até em /usr/bin", "/usr/bin", true, false, "", "/home/ana", "/usr/bin", E},
        {"instalado pelo pacote", "/usr/bin", false, false, "", "/home/ana", "/home/ana/.config/tceal", U},
        {"instalado, como root (grava em /usr)", "/usr/bin", false, true, "", "/root", "/root/.config/tceal", U},
        {"em /usr/local/bin", "/usr/local/bin", false, true, "", "/home/ana", "/home/ana/.config/tceal", U},
        {"/bin sem /usr unido", "/bin", false, true, "", "/home/ana", "/home/ana/.config/tceal", U},
        {"/usr escrito com voltas", "/opt/../usr/./bin", false, true, "", "/home/ana", "/home/ana/.config/tceal", U},
        {"/usrx não é /usr", "/usrx/bin", false, true, "", "/home/ana", "/usrx/bin", E},
        {"cópia sem gravação", "/opt/tceal", false, false, "", "/home/ana", "/home/ana/.config/tceal", U},
        {"XDG_CONFIG_HOME", "/usr/bin", false, false, "/home/ana/cfg", "/home/ana", "/home/ana/cfg/tceal", U},
        {"XDG_CONFIG_HOME relativo não vale", "/usr/bin", false, false, "cfg", "/home/ana", "/home/ana/.config/tceal", U},
        {"sem HOME", "/usr/bin", false, false, "", "", "/usr/bin", E},
        {"sem HOME, com XDG_CONFIG_HOME", "/usr/bin", false, false, "/cfg", "", "/cfg/tceal", U},
    };
    for (const auto& c : casos) {
        // The braces build the executable description from executavel, temKova and gravavel in
        // that order; an empty string for xdg or home stands for an unset variable.
        PastaDoPrograma p = EscolhePastaPrograma({c.executavel, c.temKova, c.gravavel}, c.xdg, c.home);
        EXPECT_EQ(p.pasta, std::filesystem::path(c.esperada)) << c.nome;
        EXPECT_EQ(p.origem, c.origem) << c.nome;
    }
}

using TesteLocalizaPastaPrograma = AmbienteConfig;

// Este teste roda de uma compilação (fora de /usr, com gravação): a pasta do executável, a
// não ser com --pasta.
TEST_F(TesteLocalizaPastaPrograma, OpcaoOuExecutavel) {
    // Under the AmbienteConfig fixture the folder is already given by option, so the lookup
    // returns programa() with origin Opcao.
    PastaDoPrograma p = LocalizaPastaPrograma();
    EXPECT_EQ(p.pasta, programa());
    EXPECT_EQ(p.origem, OrigemPasta::Opcao);

    // An empty value clears the option and the rule above applies; this build tree is writable and
    // outside /usr, so the executable's folder, where teste_config exists, is chosen.
    DefinePastaPrograma({});
    p = LocalizaPastaPrograma();
    EXPECT_TRUE(fs::is_regular_file(p.pasta / "teste_config"));
    EXPECT_EQ(p.origem, OrigemPasta::Executavel);
}

}  // namespace
}  // namespace tceal::teste

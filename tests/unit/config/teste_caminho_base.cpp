/*
 * Table-driven tests of CaminhoBase, which turns a short code into a folder or database path built
 * from the [KOVA] keys of the INI file in the program folder, and of CaminhoNativo. Each case
 * installs an INI body through instala, calls CaminhoBase, and then checks one of three things:
 * the returned string, the folders created under the temporary working folder, or the Erro thrown.
 * The working folder is the current path, so client-side paths such as "K:\..." resolve to
 * relative folders there, and folder creation can be checked without touching real drives. The
 * creation and failure tests empty the working folder before every case, because created folders
 * would otherwise carry over.
 */
#include "config/caminho_base.h"

#include <vector>

#include <gtest/gtest.h>

#include "ambiente.h"
#include "erros.h"

namespace tceal::teste {
namespace {

// Instalações de exemplo (seção KOVA). As pastas do lado do cliente e as locais são
// relativas: os testes rodam numa pasta corrente temporária, onde "K:\..." vira "K:/...".
const char* const kServidorWindows =
    "Servidor=srv\r\nServidorFOTOS=srvfotos\r\nAno=2017\r\n"
    "Caminho_Base_Dados=D:\\Dados\\KOVA_8\\Cidade\\\r\nCaminho_Base_Fotos=D:\\Fotos\\\r\n"
    "Diretorio_Servidor=K:\\Sistemas\\KOVA_8\\Cidade\\\r\n";
// SO_Servidor=LINUX switches the server-side separator to "/". The trailing space on
// Caminho_Base_Fotos shows up in the expected BF and BKF results, so values are not trimmed.
const char* const kServidorLinux =
    "Servidor=srv\r\nSO_Servidor=LINUX\r\nServidorFOTOS=srvfotos\r\nAno=2017\r\n"
    "Caminho_Base_Dados=/dados/KOVA_8/\r\nCaminho_Base_Fotos=/fotos/kovafotos.fdb \r\n"
    "Diretorio_Servidor=K:\\Sistemas\\KOVA_8\\Cidade\\\r\n";
// Separate TABDEF and FOTOS keys override what TB, TD and DF would otherwise take from Servidor,
// Caminho_Base_Dados and Diretorio_Servidor.
const char* const kServidorTabdef =
    "Servidor=srv\r\nSO_Servidor=LINUX\r\nServidorTABDEF=tab\r\nAno=2017\r\n"
    "Caminho_Base_Dados=/dados/KOVA_8/Cidade/\r\nCaminho_Base_Dados_TABDEF=/tabelas\r\n"
    "Caminho_Base_Fotos=/fotos/\r\nDiretorio_Servidor=K:\\Sistemas\\KOVA_8\\Cidade\\\r\n"
    "Diretorio_Servidor_TABDEF=T:\\Tabelas\\\r\nDiretorio_Servidor_FOTOS=F:\\Imagens\\\r\n";
// Chaves presentes mas vazias ou em branco tomam os padrões; marcador em minúsculas.
const char* const kServidorPadroes =
    "Servidor=srv\r\nServidorTABDEF=\r\nAno=2017\r\nCaminho_Base_Dados=D:\\kova_8x\\Dados\\\r\n"
    "Caminho_Base_Dados_TABDEF=\r\nDiretorio_Servidor=K:\\Kova_8\\\r\n"
    "Diretorio_Servidor_TABDEF=   \r\nDiretorio_Servidor_FOTOS=  \r\n";
// Has no KOVA_8 component to cut at, so EXE keeps the whole Diretorio_Servidor and a missing
// trailing separator is added: "K:\Sist" gives "K:\Sist\", and TD gives "K:\Sist\TABDEF\".
const char* const kServidorSemMarcador =
    "Servidor=srv\r\nAno=2017\r\nCaminho_Base_Dados=D:\\Dados\\\r\nDiretorio_Servidor=K:\\Sist\r\n";
// Has no Servidor key, so it is treated as local: server and client codes both resolve to
// Caminho_Base_Dados, and the relative value lands under the working folder.
const char* const kLocalWindows = "Ano=2017\r\nCaminho_Base_Dados=dados\\KOVA_8\\Cidade\\\r\n";
const char* const kLocalLinux =
    "SO_Servidor=LINUX\r\nAno=2017\r\nCaminho_Base_Dados=dados/KOVA_8/Cidade/\r\n";
const char* const kLocalLinuxMinusculo =
    "SO_Servidor=linux\r\nAno=2017\r\nCaminho_Base_Dados=/dados/\r\n";
// Has no KOVA_8 component, so TB and EXE fall back to the whole Caminho_Base_Dados, "/some/dir/".
const char* const kLocalSemMarcador =
    "SO_Servidor=LINUX\r\nAno=2017\r\nCaminho_Base_Dados=/some/dir/\r\n";
// An Ano that is not an integer only fails for codes that offset the year. A plain D just pastes
// the text, giving "K:\ARQabc\".
const char* const kAnoInvalido = "Servidor=srv\r\nAno=abc\r\nDiretorio_Servidor=K:\\\r\n";
// A nullptr makes instala remove KOVA.INI, so every key reads as empty: B then gives "ARQ\", and
// DA fails converting ''.
const char* const kSemKova = nullptr;  // instalação sem KOVA.INI

// One row: the body of the [KOVA] section (nullptr for no file), the code passed to CaminhoBase,
// and the exact string it must return.
struct Caso {
    const char* kova;
    const char* codigo;
    const char* esperado;
};

class TesteCaminhoBase : public AmbienteConfig {
protected:
    // Replaces the INI for each case. fs::remove returns false without throwing when no file is
    // there, and kova() writes programa()/KOVA.INI with the [KOVA] header added.
    void instala(const char* kova) {
        fs::remove(programa() / "KOVA.INI");
        if (kova) this->kova(kova);
    }
    // True when no CaminhoBase call has created anything under the working folder.
    bool trabalhoVazio() const { return fs::is_empty(trabalho()); }
};

// Codes are case-insensitive and may end in a year offset. With Ano=2017, "DA" gives ARQ2016,
// "da3" gives ARQ2014 (2017-3), "DS2" gives ARQ2019 and "bs10" gives ARQ2027. In "B4AX" the count
// sits between B and A and the trailing X is ignored, giving ARQ2013. Unknown codes, including ""
// and "BKX", give "" on a server install.
TEST_F(TesteCaminhoBase, TextosDosCodigos) {
    const Caso casos[] = {
        // Servidor, separador do Windows.
        {kServidorWindows, "D", "K:\\Sistemas\\KOVA_8\\Cidade\\ARQ2017\\"},
        {kServidorWindows, "DF", "K:\\Sistemas\\KOVA_8\\Cidade\\FOTOS\\"},
        {kServidorWindows, "B", "srv:D:\\Dados\\KOVA_8\\Cidade\\ARQ2017\\"},
        {kServidorWindows, "b", "srv:D:\\Dados\\KOVA_8\\Cidade\\ARQ2017\\"},
        {kServidorWindows, "BF", "srvfotos:D:\\Fotos\\FOTOS\\KOVAFOTOS.FDB"},
        {kServidorWindows, "DA", "K:\\Sistemas\\KOVA_8\\Cidade\\ARQ2016\\"},
        {kServidorWindows, "da3", "K:\\Sistemas\\KOVA_8\\Cidade\\ARQ2014\\"},
        {kServidorWindows, "DS", "K:\\Sistemas\\KOVA_8\\Cidade\\ARQ2018\\"},
        {kServidorWindows, "DS2", "K:\\Sistemas\\KOVA_8\\Cidade\\ARQ2019\\"},
        {kServidorWindows, "BA", "srv:D:\\Dados\\KOVA_8\\Cidade\\ARQ2016\\"},
        {kServidorWindows, "BA2", "srv:D:\\Dados\\KOVA_8\\Cidade\\ARQ2015\\"},
        {kServidorWindows, "BS", "srv:D:\\Dados\\KOVA_8\\Cidade\\ARQ2018\\"},
        {kServidorWindows, "bs10", "srv:D:\\Dados\\KOVA_8\\Cidade\\ARQ2027\\"},
        {kServidorWindows, "B2A", "srv:D:\\Dados\\KOVA_8\\Cidade\\ARQ2015\\"},
        {kServidorWindows, "B3A", "srv:D:\\Dados\\KOVA_8\\Cidade\\ARQ2014\\"},
        {kServidorWindows, "B4AX", "srv:D:\\Dados\\KOVA_8\\Cidade\\ARQ2013\\"},
        {kServidorWindows, "TD", "K:\\Sistemas\\KOVA_8\\TABDEF\\"},
        {kServidorWindows, "TB", "srv:D:\\Dados\\KOVA_8\\TABDEF\\"},
        {kServidorWindows, "BK", "D:\\Dados\\KOVA_8\\Cidade\\ARQ2017\\"},
        {kServidorWindows, "BKF", "D:\\Fotos\\FOTOS\\KOVAFOTOS.FDB"},
        {kServidorWindows, "BKA", "D:\\Dados\\KOVA_8\\Cidade\\ARQ2016\\"},
        {kServidorWindows, "BKT", "D:\\Dados\\KOVA_8\\Cidade\\ARQ2017\\TEMP\\"},
        {kServidorWindows, "BKAD", "K:\\Sistemas\\KOVA_8\\Cidade\\ARQ2017\\BCK\\"},
        {kServidorWindows, "BKAB", "D:\\Dados\\KOVA_8\\Cidade\\ARQ2017\\BCK\\"},
        {kServidorWindows, "AP", "K:\\Sistemas\\KOVA_8\\Cidade\\"},
        {kServidorWindows, "TPD", "K:\\Sistemas\\KOVA_8\\Cidade\\ARQ2017\\TEMP\\"},
        {kServidorWindows, "TPB", "D:\\Dados\\KOVA_8\\Cidade\\ARQ2017\\TEMP\\"},
        {kServidorWindows, "DE", "K:\\Sistemas\\KOVA_8\\Cidade\\ARQ2017\\EXPORTA\\"},
        {kServidorWindows, "DI", "K:\\Sistemas\\KOVA_8\\Cidade\\ARQ2017\\IMPORTA\\"},
        {kServidorWindows, "RTM", "K:\\Sistemas\\KOVA_8\\Cidade\\RTM\\"},
        {kServidorWindows, "EXE", "K:\\Sistemas\\KOVA_8\\"},
        {kServidorWindows, "XYZ", ""},
        {kServidorWindows, "BKX", ""},
        {kServidorWindows, "", ""},
        // Servidor Linux: "sep" só onde a linha o usa; o lado do cliente fica com "\".
        {kServidorLinux, "B", "srv:/dados/KOVA_8/ARQ2017/"},
        {kServidorLinux, "TB", "srv:/dados/KOVA_8/TABDEF/"},
        {kServidorLinux, "BA", "srv:/dados/KOVA_8/ARQ2016/"},
        {kServidorLinux, "BS2", "srv:/dados/KOVA_8/ARQ2019/"},
        {kServidorLinux, "B3A", "srv:/dados/KOVA_8/ARQ2014/"},
        {kServidorLinux, "BF", "srvfotos:/fotos/kovafotos.fdb "},
        {kServidorLinux, "BKF", "/fotos/kovafotos.fdb "},
        {kServidorLinux, "BK", "/dados/KOVA_8/ARQ2017/"},
        {kServidorLinux, "BKA", "/dados/KOVA_8/ARQ2016/"},
        {kServidorLinux, "BKT", "/dados/KOVA_8/ARQ2017/TEMP/"},
        {kServidorLinux, "BKAB", "/dados/KOVA_8/ARQ2017\\BCK\\"},
        {kServidorLinux, "TPB", "/dados/KOVA_8/ARQ2017\\TEMP\\"},
        {kServidorLinux, "D", "K:\\Sistemas\\KOVA_8\\Cidade\\ARQ2017\\"},
        {kServidorLinux, "TD", "K:\\Sistemas\\KOVA_8\\TABDEF\\"},
        // Chaves próprias das tabelas e das fotos (ServidorFOTOS não tem padrão).
        {kServidorTabdef, "TB", "tab:/tabelas/TABDEF/"},
        {kServidorTabdef, "TD", "T:\\Tabelas\\TABDEF\\"},
        {kServidorTabdef, "DF", "F:\\Imagens\\FOTOS\\"},
        {kServidorTabdef, "BF", ":/fotos/FOTOS/KOVAFOTOS.FDB"},
        {kServidorTabdef, "B", "srv:/dados/KOVA_8/Cidade/ARQ2017/"},
        // Padrões de chaves vazias e em branco; corte no marcador.
        {kServidorPadroes, "TB", "srv:D:\\KOVA_8\\TABDEF\\"},
        {kServidorPadroes, "TD", "K:\\KOVA_8\\TABDEF\\"},
        {kServidorPadroes, "DF", "K:\\Kova_8\\FOTOS\\"},
        {kServidorPadroes, "EXE", "K:\\KOVA_8\\"},
        {kServidorPadroes, "AP", "K:\\Kova_8\\"},
        {kServidorSemMarcador, "EXE", "K:\\Sist\\"},
        {kServidorSemMarcador, "TD", "K:\\Sist\\TABDEF\\"},
        {kServidorSemMarcador, "TB", "srv:D:\\Dados\\TABDEF\\"},
        {kAnoInvalido, "D", "K:\\ARQabc\\"},
        // Local, separador do Windows.
        {kLocalWindows, "B", "dados\\KOVA_8\\Cidade\\ARQ2017\\"},
        {kLocalWindows, "D", "dados\\KOVA_8\\Cidade\\ARQ2017\\"},
        {kLocalWindows, "BK", "dados\\KOVA_8\\Cidade\\ARQ2017\\"},
        {kLocalWindows, "BA", "dados\\KOVA_8\\Cidade\\ARQ2016\\"},
        {kLocalWindows, "da3", "dados\\KOVA_8\\Cidade\\ARQ2014\\"},
        {kLocalWindows, "B2A", "dados\\KOVA_8\\Cidade\\ARQ2015\\"},
        {kLocalWindows, "B3A", "dados\\KOVA_8\\Cidade\\ARQ2014\\"},
        {kLocalWindows, "B4A", "dados\\KOVA_8\\Cidade\\ARQ2013\\"},
        {kLocalWindows, "AP", "dados\\KOVA_8\\Cidade\\"},
        {kLocalWindows, "BKAD", "dados\\KOVA_8\\Cidade\\ARQ2017\\BCK\\"},
        {kLocalWindows, "BKAB", "dados\\KOVA_8\\Cidade\\ARQ2017\\BCK\\"},
        {kLocalWindows, "TPB", "dados\\KOVA_8\\Cidade\\ARQ2017\\TEMP\\"},
        {kLocalWindows, "TPD", "dados\\KOVA_8\\Cidade\\ARQ2017\\TEMP\\"},
        {kLocalWindows, "DE", "dados\\KOVA_8\\Cidade\\ARQ2017\\EXPORTA\\"},
        {kLocalWindows, "DI", "dados\\KOVA_8\\Cidade\\ARQ2017\\IMPORTA\\"},
        {kLocalWindows, "RTM", "dados\\KOVA_8\\Cidade\\RTM\\"},
        {kLocalWindows, "EXE", "dados\\KOVA_8\\"},
        // Todo código fora da tabela local dá a pasta das tabelas, sem ler sufixo de ano.
        {kLocalWindows, "TD", "dados\\KOVA_8\\TABDEF\\"},
        {kLocalWindows, "TB", "dados\\KOVA_8\\TABDEF\\"},
        {kLocalWindows, "DF", "dados\\KOVA_8\\TABDEF\\"},
        {kLocalWindows, "BF", "dados\\KOVA_8\\TABDEF\\"},
        {kLocalWindows, "BKF", "dados\\KOVA_8\\TABDEF\\"},
        {kLocalWindows, "BKA", "dados\\KOVA_8\\TABDEF\\"},
        {kLocalWindows, "BKT", "dados\\KOVA_8\\TABDEF\\"},
        {kLocalWindows, "DS", "dados\\KOVA_8\\TABDEF\\"},
        {kLocalWindows, "BSx", "dados\\KOVA_8\\TABDEF\\"},
        {kLocalWindows, "XYZ", "dados\\KOVA_8\\TABDEF\\"},
        // Local, separador do Linux.
        {kLocalLinux, "B", "dados/KOVA_8/Cidade/ARQ2017/"},
        {kLocalLinux, "DA2", "dados/KOVA_8/Cidade/ARQ2015/"},
        {kLocalLinux, "TPB", "dados/KOVA_8/Cidade/ARQ2017/TEMP/"},
        {kLocalLinux, "RTM", "dados/KOVA_8/Cidade/RTM/"},
        {kLocalLinux, "TD", "dados/KOVA_8/TABDEF/"},
        {kLocalLinux, "EXE", "dados/KOVA_8/"},
        {kLocalLinuxMinusculo, "B", "/dados/ARQ2017\\"},  // só "LINUX" escolhe "/"
        {kLocalSemMarcador, "B", "/some/dir/ARQ2017/"},
        {kLocalSemMarcador, "TB", "/some/dir/TABDEF/"},
        {kLocalSemMarcador, "EXE", "/some/dir/"},
        // Sem KOVA.INI: partes vazias.
        {kSemKova, "B", "ARQ\\"},
        {kSemKova, "TD", "\\TABDEF\\"},
        {kSemKova, "EXE", "\\"},
    };
    // Pais das pastas criadas só no último nível.
    fs::create_directories("K:/Sistemas/KOVA_8/Cidade/ARQ2017");
    // These paths are relative to the working folder set by AmbienteConfig, so "K:" is an ordinary
    // folder there. They let the TPD, TPB and RTM rows succeed instead of throwing.
    fs::create_directories("dados/KOVA_8/Cidade/ARQ2017");
    for (const auto& caso : casos) {
        instala(caso.kova);
        EXPECT_EQ(CaminhoBase(caso.codigo), caso.esperado) << "código " << caso.codigo;
    }
}

// Describes which client-side folder a code must create, given the folders already present.
struct CasoPasta {
    const char* kova;
    const char* codigo;
    std::vector<const char*> existentes;  // pastas que já existem
    const char* criada;                   // nativa; nullptr: nada é criado
};

// BKAD, BKAB, DE and DI create every missing level, so their existentes list is empty. TPD, TPB
// and RTM create only the last level, so their parent is listed. Codes that only return a path,
// such as B, D, AP, BKT and local TD, create nothing.
TEST_F(TesteCaminhoBase, PastasCriadas) {
    const CasoPasta casos[] = {
        {kServidorWindows, "TD", {}, "K:/Sistemas/KOVA_8/TABDEF"},
        {kServidorWindows, "BKAD", {}, "K:/Sistemas/KOVA_8/Cidade/ARQ2017/BCK"},
        {kServidorWindows, "BKAB", {}, "K:/Sistemas/KOVA_8/Cidade/ARQ2017/BCK"},
        {kServidorWindows, "DE", {}, "K:/Sistemas/KOVA_8/Cidade/ARQ2017/EXPORTA"},
        {kServidorWindows, "DI", {}, "K:/Sistemas/KOVA_8/Cidade/ARQ2017/IMPORTA"},
        {kServidorWindows, "TPD", {"K:/Sistemas/KOVA_8/Cidade/ARQ2017"},
         "K:/Sistemas/KOVA_8/Cidade/ARQ2017/TEMP"},
        {kServidorWindows, "TPB", {"K:/Sistemas/KOVA_8/Cidade/ARQ2017"},
         "K:/Sistemas/KOVA_8/Cidade/ARQ2017/TEMP"},
        {kServidorWindows, "RTM", {"K:/Sistemas/KOVA_8/Cidade"}, "K:/Sistemas/KOVA_8/Cidade/RTM"},
        {kLocalWindows, "BKAD", {}, "dados/KOVA_8/Cidade/ARQ2017/BCK"},
        {kLocalWindows, "BKAB", {}, "dados/KOVA_8/Cidade/ARQ2017/BCK"},
        {kLocalWindows, "DE", {}, "dados/KOVA_8/Cidade/ARQ2017/EXPORTA"},
        {kLocalWindows, "DI", {}, "dados/KOVA_8/Cidade/ARQ2017/IMPORTA"},
        {kLocalWindows, "TPB", {"dados/KOVA_8/Cidade/ARQ2017"}, "dados/KOVA_8/Cidade/ARQ2017/TEMP"},
        {kLocalWindows, "TPD", {"dados/KOVA_8/Cidade/ARQ2017"}, "dados/KOVA_8/Cidade/ARQ2017/TEMP"},
        {kLocalWindows, "RTM", {"dados/KOVA_8/Cidade"}, "dados/KOVA_8/Cidade/RTM"},
        {kLocalWindows, "TD", {}, nullptr},
        {kLocalWindows, "B", {}, nullptr},
        {kServidorWindows, "BKT", {}, nullptr},
        {kServidorWindows, "D", {}, nullptr},
        {kServidorWindows, "AP", {}, nullptr},
    };
    for (const auto& caso : casos) {
        // Empties the working folder so the folder count for each case starts from zero. The
        // working folder itself stays as the current path.
        for (const auto& item : fs::directory_iterator(trabalho())) fs::remove_all(item.path());
        // create_directories on a relative path builds under the working folder, the same place
        // where CaminhoBase resolves client paths.
        for (const char* pasta : caso.existentes) fs::create_directories(pasta);
        instala(caso.kova);
        CaminhoBase(caso.codigo);
        if (caso.criada) {
            EXPECT_TRUE(fs::is_directory(caso.criada)) << "código " << caso.codigo;
            // Só a pasta do cliente: nada do lado do servidor ("D:\...").
            EXPECT_EQ(std::distance(fs::directory_iterator(trabalho()), {}), 1)
                << "código " << caso.codigo;
        } else {
            // Codes that only return a path must leave no folder behind, on either the client or
            // the server side.
            EXPECT_TRUE(trabalhoVazio()) << "código " << caso.codigo;
        }
    }
}

// Describes a call that must throw Erro: an optional ordinary file that blocks the path, and the
// exact what() text expected.
struct CasoFalha {
    const char* kova;
    const char* codigo;
    const char* arquivoNoCaminho;  // arquivo comum onde a pasta teria de estar
    const char* mensagem;
};

// Two kinds of Erro are checked. A folder that can't be created is reported with its unconverted
// path and trailing separator. A year or offset that isn't an integer is reported as
// ErroConversao, quoting the bad text. "BS1.5" fails on '1.5', so the whole suffix is converted,
// not just its leading digits.
TEST_F(TesteCaminhoBase, FalhasDeCriacaoEDeAno) {
    const CasoFalha casos[] = {
        // Último nível só: o pai não existe.
        {kServidorWindows, "TPD", nullptr,
         "Não é possível criar o diretório: K:\\Sistemas\\KOVA_8\\Cidade\\ARQ2017\\TEMP\\"},
        {kServidorWindows, "TPB", nullptr,
         "Não é possível criar o diretório: K:\\Sistemas\\KOVA_8\\Cidade\\ARQ2017\\TEMP\\"},
        {kServidorWindows, "RTM", nullptr,
         "Não é possível criar o diretório: K:\\Sistemas\\KOVA_8\\Cidade\\RTM\\"},
        {kLocalWindows, "TPB", nullptr,
         "Não é possível criar o diretório: dados\\KOVA_8\\Cidade\\ARQ2017\\TEMP\\"},
        {kLocalLinux, "RTM", nullptr, "Não é possível criar o diretório: dados/KOVA_8/Cidade/RTM/"},
        // Todos os níveis, mas um arquivo ocupa o caminho.
        {kServidorWindows, "DE", "K:/Sistemas",
         "Não é possível criar o diretório: K:\\Sistemas\\KOVA_8\\Cidade\\ARQ2017\\EXPORTA\\"},
        {kServidorWindows, "BKAB", "K:/Sistemas/KOVA_8/Cidade/ARQ2017/BCK",
         "Não é possível criar o diretório: K:\\Sistemas\\KOVA_8\\Cidade\\ARQ2017\\BCK\\"},
        {kLocalWindows, "BKAD", "dados",
         "Não é possível criar o diretório: dados\\KOVA_8\\Cidade\\ARQ2017\\BCK\\"},
        // Ano ou sufixo que não é inteiro.
        {kAnoInvalido, "DA", nullptr, "'abc' is not a valid integer value"},
        {kAnoInvalido, "B2A", nullptr, "'abc' is not a valid integer value"},
        {kServidorWindows, "DAx", nullptr, "'x' is not a valid integer value"},
        {kServidorWindows, "BS1.5", nullptr, "'1.5' is not a valid integer value"},
        {kLocalWindows, "BAx", nullptr, "'x' is not a valid integer value"},
        {kSemKova, "DA", nullptr, "'' is not a valid integer value"},
    };
    for (const auto& caso : casos) {
        for (const auto& item : fs::directory_iterator(trabalho())) fs::remove_all(item.path());
        // escreve creates the parents and an empty file. For example, once "K:/Sistemas" is a
        // file, creating K:/Sistemas/.../EXPORTA must fail.
        if (caso.arquivoNoCaminho) escreve(caso.arquivoNoCaminho, "");
        instala(caso.kova);
        try {
            CaminhoBase(caso.codigo);
            ADD_FAILURE() << "código " << caso.codigo << " não falhou";
        } catch (const Erro& e) {
            EXPECT_EQ(e.what(), std::string(caso.mensagem)) << "código " << caso.codigo;
            // The row's message starts with a quote exactly when the exception must be an
            // ErroConversao. This means the folder-creation errors must not be ErroConversao.
            bool conversao = dynamic_cast<const ErroConversao*>(&e) != nullptr;
            EXPECT_EQ(conversao, caso.mensagem[0] == '\'') << "código " << caso.codigo;
        }
    }
}

// CaminhoBase reads the keys again on every call: rewriting Ano from 2017 to 2018 changes B from
// /a/ARQ2017/ to /a/ARQ2018/.
TEST_F(TesteCaminhoBase, ReleAsChavesACadaChamada) {
    kova("SO_Servidor=LINUX\r\nAno=2017\r\nCaminho_Base_Dados=/a/\r\n");
    EXPECT_EQ(CaminhoBase("B"), "/a/ARQ2017/");
    kova("SO_Servidor=LINUX\r\nAno=2018\r\nCaminho_Base_Dados=/a/\r\n");
    EXPECT_EQ(CaminhoBase("B"), "/a/ARQ2018/");
}

// TERMINAL_SERVICES=S in the program's INI, with APPDATA set, makes the keys come from the user's
// copy under APPDATA. B therefore uses Ano=2020 and /u/ instead of the program's values.
TEST_F(TesteCaminhoBase, ChavesDaCopiaDoUsuario) {
    kova("TERMINAL_SERVICES=S\r\nSO_Servidor=LINUX\r\nAno=2017\r\nCaminho_Base_Dados=/a/\r\n");
    appdata_.define((raiz() / "appdata").string());
    escreve(raiz() / "appdata/Tesselan/KOVA_8/KOVA.INI",
            "[KOVA]\r\nSO_Servidor=LINUX\r\nAno=2020\r\nCaminho_Base_Dados=/u/\r\n");
    EXPECT_EQ(CaminhoBase("B"), "/u/ARQ2020/");
}

// CaminhoNativo turns every backslash into "/" and keeps the trailing separator, so a mixed string
// such as the Linux BKAB result becomes one uniform path.
TEST(CaminhoNativo, BarraInvertidaESeparador) {
    EXPECT_EQ(CaminhoNativo("K:\\Sistemas\\KOVA_8\\"), std::filesystem::path("K:/Sistemas/KOVA_8/"));
    EXPECT_EQ(CaminhoNativo("/dados/ARQ2017\\BCK\\"), std::filesystem::path("/dados/ARQ2017/BCK/"));
}

}  // namespace
}  // namespace tceal::teste

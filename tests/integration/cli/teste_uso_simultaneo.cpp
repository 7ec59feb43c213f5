// Uma base local usada por vários processos ao mesmo tempo (o motor embutido no modo
// compartilhado, com a pasta de travas comum): a conexão que a janela principal mantém aberta,
// uma geração do tceal e um terceiro programa que grava numa tabela que a geração lê; e duas
// gerações de entidades diferentes de uma vez. Cada geração grava o mesmo que sozinha, e a
// base termina íntegra (gfix -v -full).
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>

#include "arquivos_teste.h"
#include "config/pasta_programa.h"
#include "data/ambiente_motor.h"
#include "data/consulta.h"
#include "data/tdm.h"
#include "interacao_gravada.h"
#include "pasta_temporaria.h"

namespace tceal {
namespace {

namespace fs = std::filesystem;

struct Saida {
    int estado = -1;
    std::string texto;  // stdout e stderr
};

Saida roda(const std::string& comando) {
    FILE* p = popen((comando + " </dev/null 2>&1").c_str(), "r");
    Saida s;
    std::array<char, 4096> buf;
    while (std::fgets(buf.data(), int(buf.size()), p)) s.texto += buf.data();
    int estado = pclose(p);
    s.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    return s;
}

int linhasDe(const fs::path& arquivo) {
    std::ifstream in(arquivo);
    int n = 0;
    for (std::string l; std::getline(in, l);) ++n;
    return n;
}

// A demonstração e, de cada entidade usada, uma geração do 2º bimestre sozinha (o gabarito).
class UsoSimultaneo : public testing::Test {
protected:
    static inline teste::PastaTemporaria* pasta = nullptr;
    static inline Saida sozinha[3];
    static fs::path demo() { return pasta->caminho() / "demo"; }
    static fs::path banco() { return demo() / "ARQ2017" / "KOVA2017.FDB"; }
    static fs::path remessa(const std::string& saida) { return pasta->caminho() / saida / "BIM022017"; }

    static Saida gerar(int entidade, const std::string& saida) {
        fs::create_directories(pasta->caminho() / saida);
        return roda(std::string(TCEAL_BIN) + " gerar --pasta " + demo().string() + " --referencia 02 --entidade " +
                    std::to_string(entidade) + " --saida " + (pasta->caminho() / saida).string() + "/");
    }

    // Uma vez para a suíte, na primeira chamada; devolve o que falhou ("" quando nada).
    static std::string prepara() {
        static std::string falha = [] {
            // Os processos filhos (tceal, isql-fb, gfix) herdam a configuração do motor deste.
            PreparaAmbienteMotor();
            pasta = new teste::PastaTemporaria;
            Saida cria = roda(std::string(TCEAL_CRIA_DEMO) + " --pasta " + demo().string());
            if (cria.estado != 0) return "tceal-cria-demo: " + cria.texto;
            for (int entidade : {1, 2}) {
                sozinha[entidade] = gerar(entidade, "sozinha" + std::to_string(entidade));
                // A demonstração guarda pendências de propósito: a geração vai até o fim (0 a 2).
                if (sozinha[entidade].estado > 2) return "geração sozinha: " + sozinha[entidade].texto;
            }
            return std::string();
        }();
        return falha;
    }
    void SetUp() override { ASSERT_EQ(prepara(), ""); }
    static void TearDownTestSuite() {
        delete pasta;
        pasta = nullptr;
    }

    static void confereComoSozinha(const Saida& s, int entidade, const std::string& saida) {
        EXPECT_EQ(s.estado, sozinha[entidade].estado) << s.texto;
        EXPECT_EQ(teste::RetratoDe(remessa(saida)), teste::RetratoDe(remessa("sozinha" + std::to_string(entidade))))
            << "entidade " << entidade;
    }
};

TEST_F(UsoSimultaneo, JanelaAbertaGeracaoEOutroProgramaGravando) {
    // A conexão principal como a janela principal a mantém: aberta pelo TDM, do KOVA.INI.
    DefinePastaPrograma(demo());
    teste::InteracaoGravada interacao;
    TDM dm(interacao);
    dm.abreConexao();
    {
        Consulta q(dm.Conexao, "SELECT COUNT(*) FROM TABEMPRESA");
        q.abre();
        ASSERT_TRUE(q.proximo());
    }

    // O terceiro programa: o isql-fb, em laço até o fim da geração, regrava linhas de tabelas
    // que a geração lê (com os mesmos valores: a remessa não muda).
    const fs::path escrita = pasta->caminho() / "escrita.sql", contagem = pasta->caminho() / "contagem",
                   fim = pasta->caminho() / "fim";
    std::ofstream(escrita) << "UPDATE TABEMPRESA SET NOME = NOME;\nUPDATE RECEIT SET VAREC = VAREC;\nCOMMIT;\n";
    const std::string laco = "while [ ! -e " + fim.string() + " ]; do isql-fb -b -q -user DBQKOVA8 " +
                             banco().string() + " -i " + escrita.string() + " >>" + contagem.string() +
                             ".log 2>&1 && echo ok >>" + contagem.string() + " || echo falha >>" +
                             contagem.string() + "; done";
    auto escritor = std::async(std::launch::async, [&] { return roda("sh -c '" + laco + "'"); });
    for (int i = 0; i < 600 && linhasDe(contagem) == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_GT(linhasDe(contagem), 0) << teste::LeArquivo(contagem.string() + ".log");

    const int antes = linhasDe(contagem);
    Saida s = gerar(1, "com_outros");
    const int durante = linhasDe(contagem) - antes;
    std::ofstream(fim) << "";
    escritor.get();

    confereComoSozinha(s, 1, "com_outros");
    EXPECT_EQ(teste::LeArquivo(contagem).find("falha"), std::string::npos) << teste::LeArquivo(contagem.string() + ".log");
    EXPECT_GT(durante, 0) << "o outro programa não gravou enquanto a geração rodava";

    // A janela ainda lê; fechada, a base está íntegra.
    {
        Consulta q(dm.Conexao, "SELECT COUNT(*) FROM RECEIT");
        q.abre();
        EXPECT_TRUE(q.proximo());
    }
    dm.Conexao.fecha();
    Saida gfix = roda("gfix -v -full -user SYSDBA " + banco().string());
    EXPECT_EQ(gfix.estado, 0) << gfix.texto;
    EXPECT_EQ(gfix.texto, "");
}

TEST_F(UsoSimultaneo, DuasGeracoesDeUmaVez) {
    auto primeira = std::async(std::launch::async, [] { return gerar(1, "juntas1"); });
    auto segunda = std::async(std::launch::async, [] { return gerar(2, "juntas2"); });
    confereComoSozinha(primeira.get(), 1, "juntas1");
    confereComoSozinha(segunda.get(), 2, "juntas2");
}

}  // namespace
}  // namespace tceal

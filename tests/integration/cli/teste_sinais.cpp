// Sinais de verdade num tceal de verdade, sobre a demonstração numa escala em que a geração
// leva segundos: SIGINT, SIGTERM e SIGHUP cancelam como Ctrl+C (saída 3, "Geração
// cancelada.", pasta da remessa como estava); SIGKILL deixa sobras que a próxima geração
// remove; tceal-gui fecha com SIGTERM.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>
#include <vector>

#include "pasta_temporaria.h"
#include "arquivos_teste.h"

namespace tceal {
namespace {

namespace fs = std::filesystem;

struct Processo {
    pid_t pid = -1;
    FILE* saida = nullptr;  // stdout do filho
};

// Inicia o programa com stdin vazio, stdout num cano e stderr no arquivo "erros".
Processo inicia(std::vector<std::string> argumentos, const fs::path& erros, bool semTela = false) {
    int cano[2];
    if (::pipe(cano) != 0) return {};
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(cano[1], STDOUT_FILENO);
        ::close(cano[0]);
        ::close(cano[1]);
        int nada = ::open("/dev/null", O_RDONLY), err = ::open(erros.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(nada, STDIN_FILENO);
        ::dup2(err, STDERR_FILENO);
        if (semTela) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        std::vector<char*> argv;
        for (auto& a : argumentos) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(cano[1]);
    return {pid, ::fdopen(cano[0], "r")};
}

// Lê linhas até a que começa por "arquivo" (incluída); false se a saída acabou antes.
bool esperaLinha(Processo& p, const std::string& arquivo) {
    char linha[4096];
    while (std::fgets(linha, sizeof linha, p.saida))
        if (std::string(linha).starts_with(arquivo + "\t")) return true;
    return false;
}

// Estado de saída do processo, esperando no máximo um minuto (guarda, não medida).
int termina(Processo& p) {
    char linha[4096];
    while (std::fgets(linha, sizeof linha, p.saida)) {
    }
    std::fclose(p.saida);
    int estado = 0;
    for (int i = 0; i < 1200; ++i) {
        if (::waitpid(p.pid, &estado, WNOHANG) == p.pid) return estado;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::kill(p.pid, SIGKILL);
    ::waitpid(p.pid, &estado, 0);
    return estado;
}

// A demonstração em escala 30 e uma geração boa do 2º bimestre, uma vez para a suíte.
class Sinais : public testing::Test {
protected:
    static inline teste::PastaTemporaria* pasta = nullptr;
    static fs::path demo() { return pasta->caminho() / "demo"; }
    static fs::path saida() { return demo() / "SAIDA"; }

    static void SetUpTestSuite() {
        pasta = new teste::PastaTemporaria;
        std::string cria = std::string(TCEAL_CRIA_DEMO) + " --pasta " + demo().string() + " --escala 30 >/dev/null";
        ASSERT_EQ(std::system(cria.c_str()), 0);
        fs::create_directories(saida());
        Processo p = inicia(gerar(), pasta->caminho() / "boa.txt");
        int estado = termina(p);
        // A demonstração guarda pendências de propósito (impeditivas, saída 2): a geração vai
        // até o fim e grava os arquivos.
        ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) <= 2) << teste::LeArquivo(pasta->caminho() / "boa.txt");
    }
    static void TearDownTestSuite() {
        delete pasta;
        pasta = nullptr;
    }
    static std::vector<std::string> gerar() {
        return {TCEAL_BIN, "gerar", "--pasta", demo().string(), "--referencia", "02", "--entidade", "1",
                "--saida", saida().string() + "/"};
    }
    static std::vector<std::string> ocultos() {
        std::vector<std::string> r;
        for (const auto& [nome, conteudo] : teste::RetratoDe(saida()))
            if (nome.starts_with(".") || nome.find("/.") != std::string::npos) r.push_back(nome);
        return r;
    }
};

TEST_F(Sinais, CancelamComoCtrlCEDeixamAPastaComoEstava) {
    struct Caso { int sinal; const char* depoisDe; };
    const auto antes = teste::RetratoDe(saida());
    for (auto c : {Caso{SIGINT, "Orgao.XML"}, Caso{SIGTERM, "Credor.xml"}, Caso{SIGHUP, "BalanceteVerificacao.xml"}}) {
        const fs::path erros = pasta->caminho() / "erros.txt";
        Processo p = inicia(gerar(), erros);
        ASSERT_TRUE(esperaLinha(p, c.depoisDe)) << c.sinal;
        ::kill(p.pid, c.sinal);
        int estado = termina(p);
        ASSERT_TRUE(WIFEXITED(estado)) << c.sinal << ": terminou pelo sinal " << WTERMSIG(estado);
        EXPECT_EQ(WEXITSTATUS(estado), 3) << c.sinal << "\n" << teste::LeArquivo(erros);
        EXPECT_TRUE(teste::LeArquivo(erros).ends_with("Geração cancelada.\n")) << c.sinal << "\n" << teste::LeArquivo(erros);
        EXPECT_EQ(teste::RetratoDe(saida()), antes) << c.sinal;
    }
}

TEST_F(Sinais, SobrasDeUmSIGKILLSaemNaProximaGeracao) {
    const auto antes = teste::RetratoDe(saida());
    Processo p = inicia(gerar(), pasta->caminho() / "morto.txt");
    ASSERT_TRUE(esperaLinha(p, "Credor.xml"));
    ::kill(p.pid, SIGKILL);
    int estado = termina(p);
    ASSERT_TRUE(WIFSIGNALED(estado));
    EXPECT_FALSE(ocultos().empty());  // a preparação da geração morta ficou
    auto depois = teste::RetratoDe(saida());
    for (const auto& [nome, conteudo] : antes) EXPECT_EQ(depois[nome], conteudo) << nome;

    Processo outra = inicia(gerar(), pasta->caminho() / "outra.txt");
    estado = termina(outra);
    ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) <= 2) << teste::LeArquivo(pasta->caminho() / "outra.txt");
    EXPECT_EQ(ocultos(), std::vector<std::string>{});
}

// Algum arquivo com este nome em qualquer nível da pasta (a geração ainda escreve nela).
bool haArquivo(const fs::path& pasta, const std::string& nome) {
    std::error_code erro;
    for (fs::recursive_directory_iterator i(pasta, erro), fim; !erro && i != fim; i.increment(erro))
        if (i->path().filename() == nome) return true;
    return false;
}

// SIGTERM no meio da geração de "tceal conferir": saída 3, e a pasta temporária da
// conferência não fica; a pasta de saída da demonstração não é tocada.
TEST_F(Sinais, ConferirCanceladaRemoveAPastaTemporaria) {
    const auto antes = teste::RetratoDe(saida());
    teste::PastaTemporaria temporaria;
    const fs::path erros = pasta->caminho() / "conferir.txt";
    const char* tmpdir = std::getenv("TMPDIR");
    const std::string anterior = tmpdir ? tmpdir : "";
    ::setenv("TMPDIR", temporaria.caminho().c_str(), 1);
    Processo p = inicia({TCEAL_BIN, "conferir", "--pasta", demo().string(), "--referencia", "02", "--entidade", "1"},
                        erros);
    tmpdir ? ::setenv("TMPDIR", anterior.c_str(), 1) : ::unsetenv("TMPDIR");
    for (int i = 0; i < 3000 && !haArquivo(temporaria.caminho(), "Credor.xml"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ::kill(p.pid, SIGTERM);
    int estado = termina(p);
    ASSERT_TRUE(WIFEXITED(estado)) << "terminou pelo sinal " << WTERMSIG(estado);
    EXPECT_EQ(WEXITSTATUS(estado), 3) << teste::LeArquivo(erros);
    EXPECT_TRUE(teste::LeArquivo(erros).ends_with("Conferência cancelada.\n")) << teste::LeArquivo(erros);
    EXPECT_TRUE(fs::is_empty(temporaria.caminho()));
    EXPECT_EQ(teste::RetratoDe(saida()), antes);
}

// A janela abre sobre a demonstração; SIGTERM fecha o programa (saída normal). O sinal é
// repetido até o fim: o primeiro pode chegar antes de a janela estar de pé.
// O processo já bloqueou o sinal (a máscara SigBlk de /proc/PID/status): antes disso um
// SIGTERM o mataria pela ação padrão, e o teste mediria a largada, não o programa.
bool bloqueou(pid_t pid, int sinal) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string linha; std::getline(status, linha);)
        if (linha.starts_with("SigBlk:")) return (std::stoull(linha.substr(7), nullptr, 16) >> (sinal - 1)) & 1;
    return false;
}

TEST_F(Sinais, JanelaFechaComSIGTERM) {
    Processo p = inicia({TCEAL_GUI_BIN, "--pasta", demo().string()}, pasta->caminho() / "gui.txt", true);
    for (int i = 0; i < 300 && !bloqueou(p.pid, SIGTERM); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    int estado = 0;
    bool terminou = false;
    for (int i = 0; i < 300 && !terminou; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ::kill(p.pid, SIGTERM);
        terminou = ::waitpid(p.pid, &estado, WNOHANG) == p.pid;
    }
    if (!terminou) {
        ::kill(p.pid, SIGKILL);
        ::waitpid(p.pid, &estado, 0);
    }
    std::fclose(p.saida);
    ASSERT_TRUE(terminou) << teste::LeArquivo(pasta->caminho() / "gui.txt");
    ASSERT_TRUE(WIFEXITED(estado)) << "terminou pelo sinal " << WTERMSIG(estado);
    EXPECT_EQ(WEXITSTATUS(estado), 0) << teste::LeArquivo(pasta->caminho() / "gui.txt");
}

}  // namespace
}  // namespace tceal

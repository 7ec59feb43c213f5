// tceal-cria-demo quando não pode montar a demonstração: a mensagem sai pelo tratador da
// aplicação, em português e na forma "Título: texto" do tceal, com a saída que o --help
// documenta, e nenhum KOVA.INI fica para trás.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>

#include "arquivos_teste.h"
#include "disco_pequeno.h"
#include "pasta_temporaria.h"

namespace tceal {
namespace {

namespace fs = std::filesystem;

struct Resultado {
    int saida;
    std::string texto;  // stdout e stderr juntos
};

Resultado criaDemo(const std::string& argumentos, const std::string& ambiente = "") {
    const std::string comando = (ambiente.empty() ? "" : "env " + ambiente + " ") + std::string(TCEAL_CRIA_DEMO) +
                                " " + argumentos + " </dev/null 2>&1";
    FILE* p = popen(comando.c_str(), "r");
    std::string texto;
    std::array<char, 4096> buf;
    while (std::fgets(buf.data(), int(buf.size()), p)) texto += buf.data();
    const int estado = pclose(p);
    return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, texto};
}

// Uma pasta onde nada se grava: um disco montado somente leitura (root), ou sem a permissão
// de gravação (outro usuário).
struct PastaSemGravacao {
    explicit PastaSemGravacao(const fs::path& pasta) : disco(pasta, "256k"), caminho(pasta) {
        semPermissao = !disco.disponivel() || !disco.somenteLeitura();
        if (semPermissao) fs::permissions(pasta, fs::perms::owner_write, fs::perm_options::remove);
    }
    ~PastaSemGravacao() {
        std::error_code ec;
        if (semPermissao) fs::permissions(caminho, fs::perms::owner_write, fs::perm_options::add, ec);
    }
    teste::DiscoPequeno disco;
    fs::path caminho;
    bool semPermissao = false;
};

struct Caso {
    const char* nome;
    std::string argumentos;
    std::string ambiente;
    std::vector<std::string> esperados;
};

TEST(CriaDemo, FalhasEmPortuguesPeloTratador) {
    teste::PastaTemporaria tmp;
    const fs::path arquivo = tmp.caminho() / "arquivo";
    std::ofstream(arquivo) << "não é pasta";
    PastaSemGravacao travada(tmp.caminho() / "travada");
    const fs::path existente = tmp.caminho() / "existente";
    fs::create_directories(existente);
    std::ofstream(existente / "KOVA.INI") << "[KOVA]\nAno=2017\n";

    const Caso casos[] = {
        {"pasta das travas inutilizável", "--pasta " + (tmp.caminho() / "demo1").string(),
         "FIREBIRD_LOCK=" + (arquivo / "travas").string(), {"Atenção: O Firebird não conseguiu usar a pasta das suas travas"}},
        {"pasta que não se grava", "--pasta " + (travada.caminho / "demo").string(), "",
         {"Atenção: O seguinte erro ocorreu...", "não foi possível criar a pasta " + (travada.caminho / "demo").string()}},
        {"caminho que passa por um arquivo", "--pasta " + (arquivo / "demo").string(), "",
         {"Atenção: O seguinte erro ocorreu...", "não foi possível criar a pasta " + (arquivo / "demo").string(),
          ": parte do caminho é um arquivo, não uma pasta"}},
        {"instalação existente", "--pasta " + existente.string(), "",
         {"Atenção: A pasta " + existente.string() + " já tem um KOVA.INI", "Escolha outra pasta com --pasta"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Resultado r = criaDemo(c.argumentos, c.ambiente);
        EXPECT_EQ(r.saida, 1) << r.texto;
        for (const std::string& e : c.esperados) EXPECT_NE(r.texto.find(e), std::string::npos) << r.texto;
        // A mensagem começa em português; o texto inglês do motor ou da biblioteca só vem depois,
        // numa linha própria para o suporte ("Firebird:", "Sistema:"), nunca colado ao texto.
        EXPECT_TRUE(r.texto.starts_with(c.esperados[0])) << r.texto;
        const auto ingles = r.texto.find("filesystem error");
        if (ingles != std::string::npos) EXPECT_EQ(r.texto.rfind("\nSistema: ", ingles), ingles - 10) << r.texto;
    }
    EXPECT_FALSE(fs::exists(tmp.caminho() / "demo1" / "KOVA.INI"));
    EXPECT_EQ(teste::LeArquivo(existente / "KOVA.INI"), "[KOVA]\nAno=2017\n");
}

// As saídas que o --help documenta; uso errado dá 2.
TEST(CriaDemo, AjudaDocumentaAsSaidas) {
    Resultado r = criaDemo("--help");
    EXPECT_EQ(r.saida, 0);
    for (const char* e : {"saída:", "demonstração montada", "pasta das suas travas", "uso errado"})
        EXPECT_NE(r.texto.find(e), std::string::npos) << r.texto;
    EXPECT_EQ(criaDemo("--opcao-que-nao-existe").saida, 2);
    EXPECT_EQ(criaDemo("--escala 0").saida, 2);
}

}  // namespace
}  // namespace tceal

// A troca de pastas sob quedas de verdade: o tceal morto por SIGKILL (injetado pelo strace)
// em cada passo da troca deixa na pasta da execução uma geração inteira, a anterior ou a
// nova, e "tceal conferir --remessa" diz dela o mesmo que diz da geração inteira; também
// quando o sistema de arquivos recusa a troca num passo (EINVAL injetado). Um SIGTERM que
// chega durante a troca deixa a geração terminar: o resultado verdadeiro, e o log guardado.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "arquivos_teste.h"
#include "config/pasta_configuracao.h"
#include "data/tdm.h"
#include "data/transacao.h"
#include "generation/registro_pasta.h"
#include "interacao_gravada.h"
#include "pasta_temporaria.h"

namespace tceal {
namespace {

namespace fs = std::filesystem;

struct Resultado {
    int estado;         // como o waitpid o dá
    std::string texto;  // stdout e stderr juntos
};

Resultado roda(const std::string& comando) {
    FILE* p = popen((comando + " </dev/null 2>&1").c_str(), "r");
    std::string texto;
    std::array<char, 4096> buf;
    while (std::fgets(buf.data(), int(buf.size()), p)) texto += buf.data();
    return {pclose(p), texto};
}

int saida(const Resultado& r) { return WIFEXITED(r.estado) ? WEXITSTATUS(r.estado) : -1; }

// Um passo da troca: a N-ésima chamada de sistema desse nome na linha de execução principal.
struct Passo {
    std::string chamada;
    int vez;
    bool operator<(const Passo& o) const { return std::tie(chamada, vez) < std::tie(o.chamada, o.vez); }
};

// As chamadas de sistema que mudam o disco na troca.
const char* const kChamadas = "fsync,linkat,renameat2,rename,mkdir,unlink,unlinkat,rmdir,openat";

// A demonstração (escala 1: quase todos os arquivos têm registros, e o código da entidade
// está em cada registro), criada pelo tceal-cria-demo numa pasta temporária.
class TrocaPasta : public testing::Test {
protected:
    teste::PastaTemporaria temporaria;
    fs::path demo = temporaria.caminho() / "demo";
    fs::path saidaDemo = demo / "SAIDA";
    fs::path pasta = saidaDemo / "BIM022017";
    fs::path guardada = temporaria.caminho() / "GUARDADA";

    void SetUp() override {
        if (std::system("strace -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace não está instalado";
        ASSERT_EQ(saida(roda(std::string(TCEAL_CRIA_DEMO) + " --pasta " + demo.string() + " --escala 1")), 0);
        fs::create_directory(saidaDemo);
    }

    // Um comando na base da demonstração, numa conexão que fecha antes do próximo tceal (o
    // banco embutido não abre em dois processos).
    void executa(const std::string& sql) {
        DefinePastaPrograma(demo.string());
        teste::InteracaoGravada ui;
        {
            TDM dm(ui);
            dm.Conexao.abre();
            Transacao t(dm.Conexao);
            t.executa(sql);
            t.confirma();
        }
        DefinePastaPrograma({});
    }
    fs::path logErros() const { return demo / "LOG_VIDEZ.XML"; }

    std::string gerar() const {
        return std::string(TCEAL_BIN) + " gerar --pasta " + demo.string() + " --referencia 02 --entidade 1 --saida " +
               saidaDemo.string() + "/";
    }
    // A geração sob o strace com essas opções (nenhuma: sem strace); o rastro vai para
    // "rastro". A demonstração tem pendências impeditivas de propósito: saída 2.
    Resultado geraSob(const std::string& strace, const std::string& rastro = "/dev/null") {
        return roda((strace.empty() ? "" : "strace -f -o " + rastro + " " + strace + " ") + gerar());
    }
    std::string conferir() const {
        return roda(std::string(TCEAL_BIN) + " conferir --remessa " + pasta.string()).texto;
    }

    // A geração anterior de volta, com o seu registro; nada oculto ao lado.
    void guarda() {
        fs::remove_all(guardada);
        fs::create_directories(guardada);
        fs::copy(pasta, guardada / "pasta", fs::copy_options::recursive);
        fs::copy_file(ArquivoDoRegistro(pasta), guardada / "registro");
    }
    void volta() {
        for (const auto& e : fs::directory_iterator(saidaDemo)) fs::remove_all(e.path());
        fs::copy(guardada / "pasta", pasta, fs::copy_options::recursive);
        fs::copy_file(guardada / "registro", ArquivoDoRegistro(pasta));
    }

    // Os passos da troca, de um strace da geração: da primeira chamada depois do último
    // arquivo gravado na preparação (a renomeação de InfoRemessa.xml) até o log de erros.
    std::vector<Passo> passosDaTroca(const std::string& injecao) {
        volta();  // o mesmo começo das quedas: as mesmas chamadas, na mesma ordem
        const fs::path rastro = temporaria.caminho() / "rastro.txt";
        Resultado r = geraSob("-e trace=" + std::string(kChamadas) + " " + injecao, rastro.string());
        EXPECT_EQ(saida(r), 2) << r.texto;
        std::ifstream in(rastro);
        std::string linha, principal;
        std::map<std::string, int> vezes;
        std::vector<Passo> passos;
        bool naTroca = false;
        while (std::getline(in, linha)) {
            std::istringstream l(linha);
            std::string pid;
            l >> pid;
            if (principal.empty()) principal = pid;
            if (pid != principal) continue;
            // O strace alinha o PID à esquerda em cinco colunas: "4721  rename(", "12345 rename(".
            std::string resto = linha.substr(std::min(linha.find_first_not_of(' ', pid.size()), linha.size()));
            auto parentese = resto.find('(');
            if (parentese == std::string::npos || resto.starts_with("<...") || resto.starts_with("+++")) continue;
            const std::string chamada = resto.substr(0, parentese);
            if (resto.find("LOG_VIDEZ.XML") != std::string::npos) break;  // a troca acabou
            int vez = ++vezes[chamada];
            if (naTroca) passos.push_back({chamada, vez});
            if (chamada == "rename" && resto.find("/InfoRemessa.xml\"") != std::string::npos) naTroca = true;
        }
        return passos;
    }

    // Mata a geração em cada passo escolhido da troca e confere o que ficou.
    void quedas(const std::string& injecao, const std::map<std::string, std::string>& conferencias,
                const teste::Retrato& anterior, const teste::Retrato& nova) {
        std::vector<Passo> todos = passosDaTroca(injecao);
        ASSERT_FALSE(todos.empty());
        // Cada passo de sistema de arquivos da troca; das chamadas repetidas (um fsync e uma
        // abertura por arquivo, as remoções), a primeira, a segunda e as duas últimas.
        std::map<std::string, std::vector<int>> porChamada;
        for (const Passo& p : todos) porChamada[p.chamada].push_back(p.vez);
        std::set<Passo> escolhidos;
        for (const auto& [chamada, vezes] : porChamada)
            for (std::size_t i : {std::size_t(0), std::size_t(1), vezes.size() - 2, vezes.size() - 1})
                if (i < vezes.size()) escolhidos.insert({chamada, vezes[i]});
        int anteriores = 0, novas = 0;
        for (const Passo& p : escolhidos) {
            volta();
            const std::string nome = p.chamada + "#" + std::to_string(p.vez);
            Resultado r = geraSob("-e trace=" + std::string(kChamadas) + " " + injecao + " -e inject=" + p.chamada +
                                  ":signal=KILL:when=" + std::to_string(p.vez));
            EXPECT_TRUE(WIFSIGNALED(r.estado) || saida(r) == 128 + SIGKILL) << nome << ": " << r.texto;
            teste::Retrato ficou = fs::exists(pasta) ? teste::RetratoDe(pasta) : teste::Retrato{};
            if (!fs::exists(pasta)) {
                // Sem a troca num passo, entre as duas renomeações: a anterior inteira ao lado,
                // e a próxima geração a põe de volta.
                bool deLado = false;
                for (const auto& e : fs::directory_iterator(saidaDemo))
                    if (e.path().filename().string().ends_with(".anterior")) {
                        deLado = true;
                        EXPECT_EQ(teste::RetratoDe(e.path()), anterior) << nome;
                    }
                EXPECT_TRUE(deLado) << nome;
                ++anteriores;
                continue;
            }
            const bool eAnterior = ficou == anterior, eNova = ficou == nova;
            EXPECT_TRUE(eAnterior || eNova) << nome << ": a pasta mistura gerações";
            anteriores += eAnterior, novas += eNova;
            EXPECT_EQ(conferir(), conferencias.at(eNova ? "nova" : "anterior")) << nome;
        }
        EXPECT_GT(anteriores, 0);
        EXPECT_GT(novas, 0);
    }
};

// Uma geração boa (a anterior), com arquivos do usuário na pasta; outra com o código da
// entidade trocado (a nova), que muda todos os arquivos. Cada queda na troca deixa uma das
// duas, com os arquivos do usuário, e a conferência diz dela o mesmo que da inteira.
TEST_F(TrocaPasta, QuedaEmCadaPassoDeixaUmaGeracaoInteira) {
    fs::create_directories(pasta / "anexos");
    std::ofstream(pasta / "Nota.txt") << "do usuário";
    std::ofstream(pasta / "anexos" / "ata.txt") << "ata";
    ASSERT_EQ(saida(geraSob("")), 2);
    const teste::Retrato anterior = teste::RetratoDe(pasta);
    std::map<std::string, std::string> conferencias{{"anterior", conferir()}};
    guarda();

    executa("UPDATE TABEMPRESA SET CODAUDESP = 8");
    ASSERT_EQ(saida(geraSob("")), 2);
    const teste::Retrato nova = teste::RetratoDe(pasta);
    conferencias["nova"] = conferir();
    int diferentes = 0;
    for (const auto& [nome, conteudo] : nova) diferentes += anterior.count(nome) && anterior.at(nome) != conteudo;
    ASSERT_GT(diferentes, 30);  // quase todos os arquivos mudam: uma mistura não passaria

    for (const char* injecao : {"", "-e inject=renameat2:error=EINVAL"}) {
        SCOPED_TRACE(injecao);
        quedas(injecao, conferencias, anterior, nova);
    }
    // Depois de uma queda qualquer, a próxima geração deixa a pasta nova e nada ao lado.
    volta();
    ASSERT_EQ(saida(geraSob("")), 2);
    EXPECT_EQ(teste::RetratoDe(pasta), nova);
    std::set<std::string> aoLado;
    for (const auto& e : fs::directory_iterator(saidaDemo)) aoLado.insert(e.path().filename().string());
    EXPECT_EQ(aoLado, (std::set<std::string>{"BIM022017", "BIM022017.registro.txt"}));
}

// SIGTERM no começo da troca (o primeiro fsync da preparação) e SIGTERM, SIGINT e SIGHUP no
// meio dela (a troca das pastas): a troca vai até o fim, a geração diz o resultado
// verdadeiro (as pendências da demonstração: saída 2, sem "Geração cancelada.") e guarda o
// log.
TEST_F(TrocaPasta, SinalDuranteATrocaDeixaTerminar) {
    for (const char* passo : {"fsync:signal=TERM:when=1", "renameat2:signal=TERM", "renameat2:signal=INT",
                              "renameat2:signal=HUP"}) {
        fs::remove_all(pasta);
        fs::remove(logErros());
        const std::string chamada = std::string(passo).substr(0, std::string(passo).find(':'));
        Resultado r = geraSob("-e trace=" + chamada + " -e inject=" + passo);
        EXPECT_EQ(saida(r), 2) << passo << ": " << r.texto;
        EXPECT_EQ(r.texto.find("Geração cancelada."), std::string::npos) << passo << ": " << r.texto;
        EXPECT_TRUE(fs::exists(pasta / "InfoRemessa.xml")) << passo;
        EXPECT_NE(teste::LeArquivo(logErros()).find("Impeditivo"), std::string::npos) << passo;
    }
}

// Uma pasta misturada à mão (um arquivo de outra geração no lugar): a conferência acusa,
// saída 2; a mesma pasta sem a mistura não tem o problema.
TEST_F(TrocaPasta, ConferirAcusaPastaMisturadaAMao) {
    ASSERT_EQ(saida(geraSob("")), 2);
    guarda();
    executa("UPDATE TABEMPRESA SET CODAUDESP = 8");
    ASSERT_EQ(saida(geraSob("")), 2);
    Resultado limpa = roda(std::string(TCEAL_BIN) + " conferir --remessa " + pasta.string());
    EXPECT_EQ(limpa.texto.find("não é o arquivo que a geração gravou"), std::string::npos) << limpa.texto;
    fs::copy_file(guardada / "pasta" / "Orgao.xml", pasta / "Orgao.xml", fs::copy_options::overwrite_existing);
    Resultado misturada = roda(std::string(TCEAL_BIN) + " conferir --remessa " + pasta.string() + "/");
    EXPECT_EQ(saida(misturada), 2) << misturada.texto;
    EXPECT_NE(misturada.texto.find("Orgao.xml\tImpeditivo\tOrgao.xml não é o arquivo que a geração gravou: o "
                                   "conteúdo (SHA-256) difere do que a geração gravou.\t"),
              std::string::npos)
        << misturada.texto;
}

}  // namespace
}  // namespace tceal

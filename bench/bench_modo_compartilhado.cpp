// Quanto custa o modo compartilhado do motor embutido (SuperClassic, com o gerenciador de
// travas) contra o modo padrão (Super, o primeiro processo fica com a base): a geração
// inteira (tceal gerar, 6º bimestre, entidade 1) na demonstração em escala (100 por padrão),
// os modos alternados na mesma execução, melhor de três de cada. No modo compartilhado mede
// também a geração com outro processo mantendo a base aberta (este, como a janela principal).
//
//   bench_modo_compartilhado [escala] [repetições]
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/ambiente_motor.h"
#include "data/conexao_firebird.h"
#include "data/consulta.h"

namespace {

using namespace tceal;
namespace fs = std::filesystem;

double agora() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int roda(const std::string& comando) {
    int estado = std::system(comando.c_str());
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

// Uma raiz do motor igual à própria, mas com o modo padrão.
fs::path raizModoPadrao(const fs::path& pasta, const fs::path& propria) {
    fs::path raiz = pasta / "raiz-padrao";
    fs::create_directories(raiz);
    std::ofstream(raiz / "firebird.conf") << "ServerMode = Super\n";
    for (const char* item : {"plugins", "firebird.msg"}) fs::create_symlink(fs::read_symlink(propria / item), raiz / item);
    // A biblioteca intl não pode ser ligação simbólica (motor_embutido.cmake).
    fs::create_directories(raiz / "intl");
    fs::copy_file(propria / "intl" / "fbintl.conf", raiz / "intl" / "fbintl.conf");
    std::error_code ec;
    fs::create_hard_link(propria / "intl" / "libfbintl.so", raiz / "intl" / "libfbintl.so", ec);
    if (ec) fs::copy_file(propria / "intl" / "libfbintl.so", raiz / "intl" / "libfbintl.so");
    return raiz;
}

// Segundos de uma geração com a raiz dada; aborta se ela não chega ao fim (0 a 2).
double geracao(const fs::path& raiz, const fs::path& demo, const fs::path& saida) {
    std::string comando = "env FIREBIRD=" + raiz.string() + " " + TCEAL_BIN + " gerar --pasta " + demo.string() +
                          " --referencia 06 --entidade 1 --saida " + saida.string() + "/ </dev/null >/dev/null 2>&1";
    double t0 = agora();
    int st = roda(comando);
    double t = agora() - t0;
    if (st < 0 || st > 2) {
        std::fprintf(stderr, "a geração saiu com %d: %s\n", st, comando.c_str());
        std::exit(1);
    }
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    const int escala = argc > 1 ? std::atoi(argv[1]) : 100;
    const int repeticoes = argc > 2 ? std::atoi(argv[2]) : 3;
    PreparaAmbienteMotor();  // a pasta de travas dos filhos
    const fs::path propria = RaizPropriaMotor();
    if (propria.empty()) {
        std::fprintf(stderr, "sem a raiz própria do motor\n");
        return 1;
    }
    const fs::path pasta = fs::temp_directory_path() / ("tceal-bench-modo-" + std::to_string(::getpid()));
    const fs::path demo = pasta / "demo", saida = pasta / "saida";
    fs::create_directories(saida);
    const fs::path padrao = raizModoPadrao(pasta, propria);

    std::printf("Montando a demonstração em escala %d...\n", escala);
    if (roda(std::string(TCEAL_CRIA_DEMO) + " --pasta " + demo.string() + " --escala " + std::to_string(escala) +
             " >/dev/null") != 0)
        return 1;
    geracao(propria, demo, saida);  // aquece o cache do sistema de arquivos

    double melhorPadrao = 1e9, melhorCompartilhado = 1e9, melhorComJanela = 1e9;
    for (int i = 0; i < repeticoes; ++i) {
        melhorPadrao = std::min(melhorPadrao, geracao(padrao, demo, saida));
        melhorCompartilhado = std::min(melhorCompartilhado, geracao(propria, demo, saida));
    }
    {
        // Este processo (no modo compartilhado, pela raiz própria) mantém a base aberta.
        ConexaoFirebird janela;
        janela.parametros().banco = (demo / "ARQ2017" / "KOVA2017.FDB").string();
        Consulta q(janela, "SELECT COUNT(*) FROM TABEMPRESA");
        q.abre();
        q.proximo();
        for (int i = 0; i < repeticoes; ++i) melhorComJanela = std::min(melhorComJanela, geracao(propria, demo, saida));
    }

    std::printf("\nGeração inteira, 6º bimestre, escala %d (melhor de %d):\n", escala, repeticoes);
    std::printf("  modo padrão (Super, base de um processo só)      %7.2f s   1.00\n", melhorPadrao);
    std::printf("  modo compartilhado (SuperClassic)                %7.2f s   %4.2f\n", melhorCompartilhado,
                melhorCompartilhado / melhorPadrao);
    std::printf("  compartilhado, com outro processo na base aberta %7.2f s   %4.2f\n", melhorComJanela,
                melhorComJanela / melhorPadrao);
    std::error_code ignorado;
    fs::remove_all(pasta, ignorado);
    return 0;
}

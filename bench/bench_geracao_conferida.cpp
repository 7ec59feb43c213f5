// O custo da conferência da remessa dentro da geração: a geração do 6º bimestre da
// prefeitura na demonstração em escala (100 por padrão), com a conferência da remessa que
// ela grava e sem ela, alternadas na mesma execução (a carga da máquina pesa igual nas duas).
// No fim, a razão entre as médias.
//
//   bench_geracao_conferida [escala] [rodadas]
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "config/pasta_configuracao.h"
#include "cria_demo.h"
#include "data/tdm.h"
#include "generation/execucao.h"
#include "generation/gerador.h"
#include "interacao.h"

namespace {

using namespace tceal;
namespace fs = std::filesystem;

// Nenhuma mensagem; toda pergunta respondida Sim.
struct InteracaoCalada : Interacao {
    void mensagem(const std::string&, const std::string&, Icone) override {}
    bool pergunta(const std::string&, const std::string&) override { return true; }
    void encerraPrograma() override {}
};

fs::path pasta;

double agora() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double gera(Gerador& g, bool confere) {
    EscolhasGeracao e;
    e.referencia = "06 - BIMESTRE";
    e.entidade = "00001 - PREFEITURA";
    e.local = (pasta / "SAIDA").string() + "/";
    e.confereRemessa = confere;
    const double inicio = agora();
    const FimGeracao fim = ExecutaGeracao(g, e);
    const double s = agora() - inicio;
    if (fim == FimGeracao::Interrompida || fim == FimGeracao::Cancelada) {
        std::fprintf(stderr, "a geração parou\n");
        std::exit(1);
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    const int escala = argc > 1 && argv[1][0] != '-' ? std::atoi(argv[1]) : 100;
    pasta = fs::temp_directory_path() / ("tceal-bench-geracao-conferida-" + std::to_string(::getpid()));
    std::printf("Demonstração em escala %d em %s...\n", escala, pasta.c_str());
    demo::criaDemo(pasta, escala);
    fs::create_directories(pasta / "SAIDA");
    DefinePastaPrograma(pasta);

    const int rodadas = argc > 2 ? std::atoi(argv[2]) : 3;
    InteracaoCalada ui;
    TDM dm(ui);
    dm.Conexao.abre();
    Gerador g(dm.Conexao, ui);
    g.ConexaoEventos = &dm.ConexaoPCASP, g.cdsEventos = &dm.cdsEventos;
    gera(g, true);  // aquecimento: caches do banco e do sistema de arquivos
    double sem = 0, com = 0;
    for (int r = 0; r < rodadas; ++r) {
        const double s = gera(g, false), c = gera(g, true);
        std::printf("rodada %d: sem a conferência %.2f s, com ela %.2f s\n", r + 1, s, c);
        sem += s, com += c;
    }
    std::printf("\ngeração com a conferência %.2f s, sem ela %.2f s (médias de %d rodadas): razão %.3f\n",
                com / rodadas, sem / rodadas, rodadas, com / sem);
    std::error_code ignorado;
    fs::remove_all(pasta, ignorado);
    return 0;
}

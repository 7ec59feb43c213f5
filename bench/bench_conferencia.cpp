// Conferência da pasta de uma remessa (forma, presença e referências) do 6º bimestre da
// demonstração em escala (100 por padrão), contra duas bases medidas na mesma execução: a
// leitura crua dos mesmos bytes e a análise deles pelo libxml2 sozinho (SAX sem nada a
// fazer). No fim, as razões.
//
//   bench_conferencia [escala]
#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "conferencia/confere_pasta.h"
#include "conferencia/problemas_conferencia.h"
#include "config/pasta_configuracao.h"
#include "cria_demo.h"
#include "data/tdm.h"
#include "generation/execucao.h"
#include "generation/gerador.h"
#include "interacao_bench.h"

namespace {

using namespace tceal;
namespace fs = std::filesystem;

using bench::InteracaoMuda;

fs::path remessa;
std::vector<fs::path> arquivos;
double segundosBytes = 0, segundosLibxml = 0, segundosConferencia = 0;
int rodadasBytes = 0, rodadasLibxml = 0, rodadasConferencia = 0;

double agora() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void LeituraDosBytes(benchmark::State& estado) {
    std::vector<char> bloco(1 << 18);
    for (auto _ : estado) {
        double inicio = agora();
        std::size_t total = 0;
        for (const fs::path& a : arquivos) {
            std::ifstream in(a, std::ios::binary);
            while (in.read(bloco.data(), std::streamsize(bloco.size())) || in.gcount() > 0)
                total += std::size_t(in.gcount());
        }
        benchmark::DoNotOptimize(total);
        segundosBytes += agora() - inicio, ++rodadasBytes;
    }
}

void Libxml2Sozinho(benchmark::State& estado) {
    std::vector<char> bloco(1 << 18);
    for (auto _ : estado) {
        double inicio = agora();
        for (const fs::path& a : arquivos) {
            xmlSAXHandler sax;
            std::memset(&sax, 0, sizeof sax);
            sax.initialized = XML_SAX2_MAGIC;
            xmlParserCtxtPtr ctxt = xmlCreatePushParserCtxt(&sax, nullptr, nullptr, 0, a.c_str());
            xmlCtxtUseOptions(ctxt, XML_PARSE_NONET | XML_PARSE_HUGE);
            std::ifstream in(a, std::ios::binary);
            for (;;) {
                in.read(bloco.data(), std::streamsize(bloco.size()));
                const bool ultimo = in.gcount() == 0 || in.eof();
                xmlParseChunk(ctxt, bloco.data(), int(in.gcount()), ultimo);
                if (ultimo) break;
            }
            xmlFreeParserCtxt(ctxt);
        }
        segundosLibxml += agora() - inicio, ++rodadasLibxml;
    }
}

void ConferenciaDaPasta(benchmark::State& estado) {
    for (auto _ : estado) {
        double inicio = agora();
        ProblemasConferencia problemas;
        ConferePasta(remessa, problemas);
        benchmark::DoNotOptimize(problemas.log().quantidade());
        segundosConferencia += agora() - inicio, ++rodadasConferencia;
    }
}

BENCHMARK(LeituraDosBytes)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(Libxml2Sozinho)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(ConferenciaDaPasta)->Unit(benchmark::kMillisecond)->MinTime(2);

// A demonstração em escala e a geração do 6º bimestre da prefeitura.
fs::path preparaRemessa(const fs::path& pasta, int escala) {
    demo::criaDemo(pasta, escala);
    fs::create_directories(pasta / "SAIDA");
    DefinePastaPrograma(pasta);
    InteracaoMuda ui;
    TDM dm(ui);
    dm.Conexao.abre();
    Gerador g(dm.Conexao, ui);
    g.ConexaoEventos = &dm.ConexaoPCASP, g.cdsEventos = &dm.cdsEventos;
    EscolhasGeracao e;
    e.referencia = "06 - BIMESTRE";
    e.entidade = "00001 - PREFEITURA";
    e.local = (pasta / "SAIDA").string() + "/";
    ExecutaGeracao(g, e);
    return pasta / "SAIDA" / "BIM062017";
}

}  // namespace

int main(int argc, char** argv) {
    int escala = argc > 1 && argv[1][0] != '-' ? std::atoi(argv[1]) : 100;
    const fs::path pasta = fs::temp_directory_path() / ("tceal-bench-conferencia-" + std::to_string(::getpid()));
    std::printf("Demonstração em escala %d e geração do 6º bimestre em %s...\n", escala, pasta.c_str());
    remessa = preparaRemessa(pasta, escala);
    std::uintmax_t bytes = 0;
    for (const auto& e : fs::directory_iterator(remessa)) arquivos.push_back(e.path()), bytes += e.file_size();
    std::printf("%zu arquivos, %.1f MB\n", arquivos.size(), double(bytes) / 1e6);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double b = segundosBytes / rodadasBytes, x = segundosLibxml / rodadasLibxml,
                 c = segundosConferencia / rodadasConferencia;
    std::printf("\nconferência %.3f s; leitura dos bytes %.3f s (razão %.1f); libxml2 sozinho %.3f s (razão %.2f)\n", c,
                b, c / b, x, c / x);
    std::error_code ignorado;
    fs::remove_all(pasta, ignorado);
    return 0;
}

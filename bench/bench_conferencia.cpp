// Conferência da pasta de uma remessa (forma, presença, referências, contas que fecham e
// continuidade) do 6º bimestre da demonstração em escala (100 por padrão), com a remessa do
// 5º bimestre ao lado, contra duas bases medidas na mesma execução: a leitura crua dos mesmos
// bytes e a análise deles pelo libxml2 sozinho (SAX sem nada a fazer). Os mesmos arquivos
// são os da pasta conferida e os que a continuidade lê da anterior (o balancete de
// verificação, os cadastros e o InfoRemessa.xml). No fim, as razões (em tempo de processador),
// também contra a análise só dos arquivos da pasta conferida; e, à parte, quanto as regras de
// contas e de continuidade somam à leitura da conferência (elementos e valores de cada
// registro, sem regra nenhuma).
//
//   bench_conferencia [escala]
#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <unistd.h>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "conferencia/confere_contas.h"
#include "conferencia/confere_continuidade.h"
#include "conferencia/confere_pasta.h"
#include "conferencia/problemas_conferencia.h"
#include "config/pasta_configuracao.h"
#include "cria_demo.h"
#include "data/tdm.h"
#include "generation/execucao.h"
#include "generation/gerador.h"
#include "generation/tabela_geradores.h"
#include "interacao_bench.h"

namespace {

using namespace tceal;
namespace fs = std::filesystem;

using bench::InteracaoMuda;

fs::path remessa;
std::vector<fs::path> arquivos;  // os da pasta conferida e, no fim, os lidos da anterior
std::size_t arquivosDaPasta = 0;
double segundosBytes = 0, segundosLibxml = 0, segundosLibxmlPasta = 0, segundosConferencia = 0;
double segundosLeitura = 0, segundosContas = 0;
int rodadasBytes = 0, rodadasLibxml = 0, rodadasConferencia = 0, rodadasLeitura = 0, rodadasContas = 0;

// Tempo de processador do processo (usuário e sistema): numa máquina dividida com outras
// compilações, o tempo de relógio mede sobretudo a espera pela vez.
double agora() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Os arquivos da pasta conferida na ordem da geração (a das regras de contas).
std::vector<std::pair<std::string, fs::path>> naOrdem() {
    std::vector<std::pair<std::string, fs::path>> r;
    for (const LinhaGerador& linha : TabelaGeradores()) {
        std::string nome = linha.arquivo;
        nome = nome.substr(0, nome.rfind('.')) + ".xml";
        if (fs::exists(remessa / nome)) r.emplace_back(nome, remessa / nome);
    }
    return r;
}

// Leitura pela conferência (elementos e valores de cada registro) que só entrega os registros
// às regras de contas e de continuidade, quando há; sem elas, a leitura sozinha.
class LeitorContas : public LeitorRemessa {
public:
    ConfereContas* contas = nullptr;
    ConfereContinuidade* continuidade = nullptr;
    void raiz(const std::string&) override {}
    void registro(const std::string&, std::span<const ElementoLido> elementos, int linha) override {
        if (contas) contas->registro(elementos), continuidade->registro(elementos, linha);
    }
};

void leituraComContas(bool comContas) {
    ProblemasConferencia problemas;
    ConfereContas contas(problemas);
    ConfereContinuidade continuidade(remessa, PastaAnteriorVizinha(remessa), false, problemas);
    LeitorContas leitor;
    if (comContas) leitor.contas = &contas, leitor.continuidade = &continuidade;
    for (const auto& [nome, caminho] : naOrdem()) {
        if (comContas) contas.comecaArquivo(nome), continuidade.comecaArquivo(nome);
        const bool completo = LeArquivoRemessa(caminho, leitor).bemFormado;
        if (comContas) contas.terminaArquivo(completo), continuidade.terminaArquivo(completo);
    }
    contas.fecha();
    continuidade.fecha();
}

void LeituraDaRemessa(benchmark::State& estado) {
    for (auto _ : estado) {
        double inicio = agora();
        leituraComContas(false);
        segundosLeitura += agora() - inicio, ++rodadasLeitura;
    }
}

// As regras de contas e de continuidade sozinhas sobre a leitura (a anterior lida inclusive).
void LeituraComContas(benchmark::State& estado) {
    for (auto _ : estado) {
        double inicio = agora();
        leituraComContas(true);
        segundosContas += agora() - inicio, ++rodadasContas;
    }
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
        for (std::size_t i = 0; i < arquivos.size(); ++i) {
            if (i == arquivosDaPasta) segundosLibxmlPasta += agora() - inicio;
            const fs::path& a = arquivos[i];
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
        if (arquivosDaPasta == arquivos.size()) segundosLibxmlPasta += agora() - inicio;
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
BENCHMARK(LeituraDaRemessa)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(LeituraComContas)->Unit(benchmark::kMillisecond)->MinTime(2);

// A demonstração em escala e a geração do 5º e do 6º bimestre da prefeitura, lado a lado.
fs::path preparaRemessa(const fs::path& pasta, int escala) {
    demo::criaDemo(pasta, escala);
    fs::create_directories(pasta / "SAIDA");
    DefinePastaPrograma(pasta);
    InteracaoMuda ui;
    TDM dm(ui);
    dm.Conexao.abre();
    for (const char* referencia : {"05 - BIMESTRE", "06 - BIMESTRE"}) {
        Gerador g(dm.Conexao, ui);
        g.ConexaoEventos = &dm.ConexaoPCASP, g.cdsEventos = &dm.cdsEventos;
        EscolhasGeracao e;
        e.referencia = referencia;
        e.entidade = "00001 - PREFEITURA";
        e.local = (pasta / "SAIDA").string() + "/";
        ExecutaGeracao(g, e);
    }
    return pasta / "SAIDA" / "BIM062017";
}

// Os arquivos da remessa anterior que a continuidade lê.
const char* const kLidosDaAnterior[] = {"InfoRemessa.xml",     "BalanceteVerificacao.xml", "Orgao.xml",
                                        "UndOrcamentaria.xml", "Funcao.xml",               "SubFuncao.xml",
                                        "Programa.xml",        "ProjAtividade.xml",        "RecursoVinculado.xml",
                                        "RubricasRecDesp.xml", "AtribContContabeis.xml",   "Credor.xml"};

}  // namespace

int main(int argc, char** argv) {
    int escala = argc > 1 && argv[1][0] != '-' ? std::atoi(argv[1]) : 100;
    const fs::path pasta = fs::temp_directory_path() / ("tceal-bench-conferencia-" + std::to_string(::getpid()));
    std::printf("Demonstração em escala %d e geração do 6º bimestre em %s...\n", escala, pasta.c_str());
    remessa = preparaRemessa(pasta, escala);
    std::uintmax_t bytes = 0;
    for (const auto& e : fs::directory_iterator(remessa)) arquivos.push_back(e.path()), bytes += e.file_size();
    arquivosDaPasta = arquivos.size();
    const fs::path anterior = PastaAnteriorVizinha(remessa);
    if (anterior.empty()) std::printf("sem a remessa anterior ao lado!\n");
    std::uintmax_t bytesAnterior = 0;
    for (const char* nome : kLidosDaAnterior)
        if (fs::exists(anterior / nome))
            arquivos.push_back(anterior / nome), bytesAnterior += fs::file_size(anterior / nome);
    std::printf("%zu arquivos, %.1f MB; da anterior, %zu arquivos, %.1f MB\n", arquivosDaPasta, double(bytes) / 1e6,
                arquivos.size() - arquivosDaPasta, double(bytesAnterior) / 1e6);
    {
        ProblemasConferencia problemas;
        ConferePasta(remessa, problemas);
        std::printf("problemas da conferência: %zu\n", std::size_t(problemas.log().quantidade()));
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double b = segundosBytes / rodadasBytes, x = segundosLibxml / rodadasLibxml,
                 xp = segundosLibxmlPasta / rodadasLibxml, c = segundosConferencia / rodadasConferencia;
    std::printf("\nconferência %.3f s; leitura dos bytes %.3f s (razão %.1f); libxml2 sozinho %.3f s (razão %.2f); "
                "libxml2 só na pasta conferida %.3f s (razão %.2f)\n",
                c, b, c / b, x, c / x, xp, c / xp);
    const double l = segundosLeitura / rodadasLeitura, k = segundosContas / rodadasContas;
    std::printf("leitura da conferência sem regras %.3f s (razão %.2f do libxml2); com as regras de contas e de "
                "continuidade %.3f s (razão %.2f da leitura, %.2f do libxml2)\n",
                l, l / x, k, k / l, k / x);
    std::error_code ignorado;
    fs::remove_all(pasta, ignorado);
    return 0;
}

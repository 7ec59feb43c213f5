// Balancetes da despesa, de verificação e da receita, receita e relação de eventos contábeis
// na demonstração em escala (100 por padrão), 6º bimestre, entidade 1, tudo na mesma execução:
//   1. cada gerador (consultas de conjunto, arquivo gravado) contra as consultas literais no
//      motor, com as linhas descartadas;
//   2. a geração inteira (a de tceal gerar) contra o tempo que o motor gastou nas suas
//      consultas, e o tempo de cada arquivo (os acima de 0,5 s marcados).
//
//   bench_balancetes [escala]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "config/pasta_configuracao.h"
#include "consultas_literais.h"
#include "cria_demo.h"
#include "data/consulta.h"
#include "dataset/carrega_consulta.h"
#include "data/tdm.h"
#include "data/tempo_motor.h"
#include "generation/execucao.h"
#include "generation/files/balancete_verificacao.h"
#include "generation/files/balancetes.h"
#include "generation/files/contabeis.h"
#include "generation/files/receita.h"
#include "generation/gerador.h"
#include "generation/periodo.h"
#include "interacao_bench.h"

namespace {

using namespace tceal;
namespace fs = std::filesystem;

// Returns wall-clock seconds from the steady clock. The epoch is arbitrary, so only the difference
// between two calls means anything.
double agora() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Tempo de cada arquivo da geração: da abertura da linha da lista ao seu fecho.
struct Arquivo {
    std::string nome;
    // inicio is the wall time when the status line opened, and motorInicio is the cumulative
    // engine time at that moment. segundos and motor stay 0 until completaLinhaStatus stores the
    // differences.
    double inicio = 0, segundos = 0, motorInicio = 0, motor = 0;
};

// A interação muda, que também marca o tempo de cada arquivo.
struct InteracaoBench : bench::InteracaoMuda {
    std::vector<Arquivo> arquivos;
    // Returns the new entry's index. The generation hands that index back to completaLinhaStatus,
    // so entries must not be removed or reordered while it runs.
    int novaLinhaStatus(const LinhaStatus& l) override {
        arquivos.push_back({l.arquivo, agora(), 0, TempoMotor(), 0});
        return int(arquivos.size()) - 1;
    }
    void completaLinhaStatus(int n, const LinhaStatus&) override {
        // at() throws on an index that novaLinhaStatus never returned, instead of writing out of
        // range.
        Arquivo& a = arquivos.at(std::size_t(n));
        a.segundos = agora() - a.inicio;
        // Engine time for this file is how much the cumulative counter grew since its line opened.
        // It is nonzero only while LigaTempoMotor(true) is in effect, as it is in geracaoInteira.
        a.motor = TempoMotor() - a.motorInicio;
    }
};

// Roda as consultas no motor, descartando as linhas; devolve o tempo total.
double soMotor(ConexaoFirebird& c, const std::vector<std::string>& consultas) {
    double t0 = agora();
    // Each query is opened and stepped to its last row so the engine really produces every row.
    // The timing therefore covers both preparation and fetching.
    for (const std::string& sql : consultas) {
        Consulta q(c, sql);
        q.abre();
        while (q.proximo()) {
        }
    }
    return agora() - t0;
}

// Runs the measurement twice and keeps the faster one, so a cold first run does not count. For
// example, 1.3 s and 1.1 s give 1.1 s.
double melhorDeDois(const std::function<double()>& mede) { return std::min(mede(), mede()); }

// Holds one generator: gera writes its file, reescritas yields the set-based SQL that generator
// uses, and literais yields the equivalent literal SQL.
struct Medida {
    const char* gerador;
    std::function<void(Gerador&)> gera;
    std::function<std::vector<std::string>(const Gerador&)> reescritas, literais;
};

std::vector<std::string> niveis(const std::function<std::string(int)>& consulta) {
    std::vector<std::string> c;
    // Builds exactly ten statements, one for each level from 1 to 10.
    for (int n = 1; n <= 10; ++n) c.push_back(consulta(n));
    return c;
}

std::vector<Medida> medidas() {
    return {
        {"BalanceteDespesa", [](Gerador& g) { BalanceteDespesa(g); },
         [](const Gerador& g) { return std::vector{ConsultaBalanceteDespesa(g)}; },
         [](const Gerador& g) { return std::vector{teste::ConsultaLiteralBalanceteDespesa(g)}; }},
        {"BalanceteVerificacao", [](Gerador& g) { BalanceteVerificacao(g); },
         [](const Gerador& g) {
             // The rewritten side has the ten level queries plus one ledger balances query, which
             // makes 11 statements against the ten literal ones.
             std::vector<std::string> c = niveis(ConsultaContasNivel);
             c.push_back(ConsultaSaldosRazao(g));
             return c;
         },
         [](const Gerador& g) {
             return niveis([&](int n) { return teste::ConsultaLiteralBalanceteVerificacao(g, n); });
         }},
        {"RelEventosContabeis", [](Gerador& g) { RelEventosContabeis(g); },
         [](const Gerador&) { return std::vector{ConsultaRelEventosContabeis()}; },
         [](const Gerador&) { return std::vector{teste::ConsultaLiteralRelEventosContabeis()}; }},
        {"BalanceteReceita", [](Gerador& g) { BalanceteReceita(g); },
         [](const Gerador& g) { return std::vector{ConsultaBalanceteReceita(g)}; },
         [](const Gerador& g) { return teste::ConsultasLiteraisBalanceteReceita(g); }},
        {"Receita", [](Gerador& g) { Receita(g); },
         [](const Gerador& g) { return std::vector{ConsultaReceita(g)}; },
         [](const Gerador& g) {
             std::vector<std::string> c;
             // The literal Receita queries come one per month and level. Only the SQL text is kept
             // for the timing.
             for (const ConsultaMesNivel& m : teste::ConsultasLiteraisReceita(g)) c.push_back(m.sql);
             return c;
         }},
    };
}

void preparaBimestre(Gerador& g, const fs::path& saida) {
    fs::create_directories(saida);
    // A trailing slash is added because the generators append file names directly to Caminho.
    g.Caminho = saida.string() + "/";
    g.Bim = "06", g.Ano = "2017", g.Entidade = "1", g.Tipo_Arq = "06º Bimestre";
    // The months and the date range are derived from bimester "06" of 2017 rather than typed in,
    // so they match what a real generation would use.
    Periodo p = PeriodoDoBimestre("06", 2017);
    g.Mes1 = p.Mes1, g.Mes2 = p.Mes2, g.dtini = p.dtini, g.dtfim = p.dtfim;
}

void comparaComLiterais(TDM& dm, Interacao& ui, const fs::path& pasta) {
    ConexaoFirebird& c = dm.Conexao;
    // A single Gerador is reused by every measurement, so each generator also sees whatever state
    // the earlier ones left behind.
    Gerador g(c, ui);
    g.ConexaoEventos = &dm.ConexaoPCASP, g.cdsEventos = &dm.cdsEventos;
    preparaBimestre(g, pasta / "SAIDA-GERADORES");
    g.OrgaoReceita = "99", g.UnidadeReceita = "9999";
    // The revenue list is loaded once, outside every timing, before any generator runs.
    CarregaConsulta(g.cdsVer, c, ConsultaListaReceitas());
    std::printf("\n%-22s %12s %12s %12s %9s %9s\n", "gerador", "literal s", "gerador s", "consultas s",
                "razão", "razão mot");
    for (const Medida& m : medidas()) {
        // The literal side is timed once, not best of two, and it runs first. It may therefore
        // absorb cold-cache costs that the other two measurements avoid.
        const double literal = soMotor(c, m.literais(g));
        const double gerador = melhorDeDois([&] { double t0 = agora(); m.gera(g); return agora() - t0; });
        const double motor = melhorDeDois([&] { return soMotor(c, m.reescritas(g)); });
        // A ratio above 1 means the literal queries were slower. For example, literal 3.0 s and
        // generator 0.6 s print 5.0x.
        std::printf("%-22s %12.3f %12.3f %12.3f %8.1fx %8.1fx\n", m.gerador, literal, gerador, motor,
                    literal / gerador, literal / motor);
    }
    std::printf("(razão: consultas literais no motor / gerador inteiro; razão mot: literais / reescritas, "
                "ambas só no motor)\n");
}

void geracaoInteira(const fs::path& pasta) {
    InteracaoBench ui;
    TDM dm(ui);
    // A fresh TDM and connection are used, separate from the ones comparaComLiterais used.
    dm.Conexao.abre();
    EscolhasGeracao e;
    e.referencia = "06 - BIMESTRE";
    e.entidade = "00001 - PREFEITURA MUNICIPAL DE VILA DEMO";
    e.indiceEntidade = 2;  // a lista vai pelo nome
    e.local = (pasta / "SAIDA").string() + "/";
    fs::create_directories(pasta / "SAIDA");
    Gerador g(dm.Conexao, ui);
    g.ConexaoEventos = &dm.ConexaoPCASP, g.cdsEventos = &dm.cdsEventos;
    // Timing is switched on immediately before the generation and off right after TempoMotor() is
    // read, so the total engine time covers only ExecutaGeracao.
    LigaTempoMotor(true);
    const double t0 = agora();
    ExecutaGeracao(g, e);
    const double total = agora() - t0, motor = TempoMotor();
    LigaTempoMotor(false);
    std::vector<Arquivo> a = ui.arquivos;
    // The list is a copy sorted by descending wall time, so the slowest files print first.
    std::sort(a.begin(), a.end(), [](const Arquivo& x, const Arquivo& y) { return x.segundos > y.segundos; });
    std::printf("\n%-34s %10s %10s\n", "arquivo (geração inteira)", "total s", "motor s");
    for (const Arquivo& x : a)
        if (x.segundos >= 0.05) std::printf("%-34s %10.3f %10.3f%s\n", x.nome.c_str(), x.segundos, x.motor,
                                             x.segundos > 0.5 ? "  > 0,5 s" : "");
    // The remainder beyond the engine time is the generator's own work. For example, 12 s total
    // against 8 s in the engine prints 1.50.
    std::printf("%-34s %10.3f %10.3f  (geração / motor: %.2f)\n", "geração inteira", total, motor, total / motor);
}

}  // namespace

int main(int argc, char** argv) {
    // atoi returns 0 for a non-numeric argument, so the demo would then be built at scale 0.
    const int escala = argc > 1 ? std::atoi(argv[1]) : 100;
    // The process id in the folder name keeps concurrent runs from sharing a folder.
    const fs::path pasta = fs::temp_directory_path() / ("tceal-bench-balancetes-" + std::to_string(::getpid()));
    std::printf("Montando a demonstração em escala %d...\n", escala);
    demo::ResumoDemo resumo = demo::criaDemo(pasta, escala);
    std::printf("  %.1f s; CONDIA_TCE %lld, DESPES %lld, VIEWLIQ %lld, RATEIO_PAGAMENTO %lld linhas\n",
                resumo.segundos, (long long)resumo.linhas["CONDIA_TCE"], (long long)resumo.linhas["DESPES"],
                (long long)resumo.linhas["VIEWLIQ"], (long long)resumo.linhas["RATEIO_PAGAMENTO"]);
    // Points the program folder at the demo before any TDM is built below.
    DefinePastaPrograma(pasta.string() + "/");
    {
        // This scope destroys the first TDM and its connection before geracaoInteira opens its
        // own.
        InteracaoBench ui;
        TDM dm(ui);
        dm.Conexao.abre();
        comparaComLiterais(dm, ui, pasta);
    }
    geracaoInteira(pasta);
    std::error_code ignorado;
    // Cleanup errors are ignored so that a leftover file cannot change the exit status.
    fs::remove_all(pasta, ignorado);
    return 0;
}

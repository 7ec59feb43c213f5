// Tempo dos geradores da receita e dos balancetes (BalanceteVerificacao, BalanceteDespesa,
// BalanceteReceita, Receita, ReceitaArrecadada) numa geração do 6º bimestre sobre a
// demonstração em escala (100 por padrão), contra o tempo do motor sozinho rodando as mesmas
// consultas pela camada de dados, com as linhas descartadas, na mesma execução.
//
//   bench_receita_balancetes [escala]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "cria_demo.h"
#include "data/conexao_firebird.h"
#include "data/consulta.h"
#include "dataset/carrega_consulta.h"
#include "generation/execucao.h"
#include "generation/files/balancete_verificacao.h"
#include "generation/files/balancetes.h"
#include "generation/files/receita.h"
#include "generation/gerador.h"
#include "generation/periodo.h"
#include "interacao_bench.h"

namespace {

using namespace tceal;
namespace fs = std::filesystem;

using bench::InteracaoMuda;

// Seconds from the steady clock as a double. Only differences between two readings are meaningful.
double agora() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Links one generator's name, the call that runs it, and a function that returns the SQL that
// generator issues, so both can be timed against the same queries.
struct Medida {
    const char* gerador;
    std::function<void(Gerador&)> gera;
    std::function<std::vector<std::string>(const Gerador&)> consultas;
};

// BalanceteVerificacao contributes 11 queries: the ledger balances plus one account query for each
// level from 1 to 10. Receita contributes two. The other generators contribute one each.
// ReceitaArrecadada is passed directly as the callable instead of being wrapped in a lambda.
std::vector<Medida> medidas() {
    return {
        {"BalanceteVerificacao", [](Gerador& g) { BalanceteVerificacao(g); },
         [](const Gerador& g) {
             std::vector<std::string> c{ConsultaSaldosRazao(g)};
             for (int n = 1; n <= 10; ++n) c.push_back(ConsultaContasNivel(n));
             return c;
         }},
        {"BalanceteDespesa", [](Gerador& g) { BalanceteDespesa(g); },
         [](const Gerador& g) { return std::vector{ConsultaBalanceteDespesa(g)}; }},
        {"BalanceteReceita", [](Gerador& g) { BalanceteReceita(g); },
         [](const Gerador& g) { return std::vector{ConsultaBalanceteReceita(g)}; }},
        {"Receita", [](Gerador& g) { Receita(g); },
         [](const Gerador& g) { return std::vector{ConsultaReceita(g), ConsultaDeducoesSemFicha(g)}; }},
        {"ReceitaArrecadada", ReceitaArrecadada, [](const Gerador& g) { return std::vector{ConsultaReceitaArrecadada(g)}; }},
    };
}

// Roda as consultas pela camada, descartando as linhas. Devolve o total e, por consulta, o tempo.
double soMotor(ConexaoFirebird& c, const std::vector<std::string>& consultas, std::vector<double>& tempos) {
    // Earlier timings are cleared, so the vector holds only this call's per-query times, in the
    // same order as the queries.
    tempos.clear();
    double total = 0;
    for (const std::string& sql : consultas) {
        double t0 = agora();
        Consulta q(c, sql);
        q.abre();
        // Rows are fetched and dropped without reading any column, so the time covers only the
        // database engine and the fetch.
        while (q.proximo()) {
        }
        tempos.push_back(agora() - t0);
        total += tempos.back();
    }
    return total;
}

}  // namespace

int main(int argc, char** argv) {
    const int escala = argc > 1 ? std::atoi(argv[1]) : 100;
    const fs::path pasta = fs::temp_directory_path() / ("tceal-bench-receita-" + std::to_string(::getpid()));
    std::printf("Montando a demonstração em escala %d...\n", escala);
    // The summary carries the build time and the row counts per table, looked up here by table
    // name.
    demo::ResumoDemo resumo = demo::criaDemo(pasta, escala);
    std::printf("  %.1f s; RECEIT %lld, CONDIA_TCE %lld, DESPES %lld linhas\n", resumo.segundos,
                (long long)resumo.linhas["RECEIT"], (long long)resumo.linhas["CONDIA_TCE"],
                (long long)resumo.linhas["DESPES"]);

    // The generator is set up by hand for the 6th bimester of 2017, entity 1, instead of going
    // through the full generation flow. PeriodoDoBimestre supplies the two months and the start
    // and end dates.
    ConexaoFirebird c;
    c.parametros().banco = (pasta / "ARQ2017" / "KOVA2017.FDB").string();
    InteracaoMuda ui;
    Gerador g(c, ui);
    fs::create_directories(pasta / "SAIDA");
    g.Caminho = (pasta / "SAIDA").string() + "/";
    g.Bim = "06", g.Ano = "2017", g.Entidade = "1", g.Tipo_Arq = "06º Bimestre";
    Periodo p = PeriodoDoBimestre("06", 2017);
    g.Mes1 = p.Mes1, g.Mes2 = p.Mes2, g.dtini = p.dtini, g.dtfim = p.dtfim;
    g.OrgaoReceita = "99", g.UnidadeReceita = "9999";
    // cdsVer is loaded with the revenue list before any generator runs, because the revenue
    // generators read from it.
    CarregaConsulta(g.cdsVer, c, ConsultaListaReceitas());

    std::printf("\n%-22s %10s %10s %7s %9s  %s\n", "gerador", "gerador s", "motor s", "razão", "consultas",
                "consulta mais lenta (s)");
    double somaGerador = 0, somaMotor = 0;
    for (const Medida& m : medidas()) {
        const std::vector<std::string> consultas = m.consultas(g);
        std::vector<double> tempos, tempos2;
        // The first engine-only run also warms the page cache. Running the queries again after the
        // generator and keeping the faster of the two runs reduces the effect of cache state on
        // the comparison.
        double motor1 = soMotor(c, consultas, tempos);  // também aquece o cache de páginas
        double t0 = agora();
        m.gera(g);
        double gerador = agora() - t0;
        double motor2 = soMotor(c, consultas, tempos2);
        double motor = std::min(motor1, motor2);
        // The per-query times kept are the ones from whichever run was faster, so the slowest
        // query reported matches the engine time shown.
        if (motor2 < motor1) tempos = tempos2;
        // The index of the slowest query is printed 1-based. For example, #1 means the first SQL
        // returned by the consultas function.
        auto lenta = std::max_element(tempos.begin(), tempos.end());
        std::printf("%-22s %10.3f %10.3f %7.2f %9zu  #%td %.3f\n", m.gerador, gerador, motor, gerador / motor,
                    consultas.size(), lenta - tempos.begin() + 1, *lenta);
        somaGerador += gerador, somaMotor += motor;
    }
    // The total ratio is the sum of the generator times divided by the sum of the engine times,
    // not the average of the per-generator ratios.
    std::printf("%-22s %10.3f %10.3f %7.2f\n", "total", somaGerador, somaMotor, somaGerador / somaMotor);
    std::error_code ignorado;
    fs::remove_all(pasta, ignorado);
    return 0;
}

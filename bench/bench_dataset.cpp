// Carga de 1.000.000 de linhas de uma consulta num conjunto de dados em memória, e o filtro
// sobre elas, contra a leitura crua das mesmas linhas pela camada (cada coluna lida no seu
// tipo e descartada), na mesma execução. No fim, as razões.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "data/conexao_firebird.h"
#include "data/consulta.h"
#include "banco_bench.h"
#include "dataset/carrega_consulta.h"

namespace {

using namespace tceal;
// Must match the loop bound in the EXECUTE BLOCK, since both benchmarks check their row counts
// against it.
constexpr int linhas = 1000000;
constexpr const char* consulta = "SELECT ID, EMPRESA, NOME, VALOR, DIA FROM MOVIMENTO";

bench::BancoBench& banco() {
    // The database is a function-local static, so it is built on the first call and removed by its
    // destructor at process exit. main calls banco() before running the benchmarks so that the
    // build is never timed.
    static bench::BancoBench b(
        "dataset",
        {"CREATE TABLE MOVIMENTO (ID INTEGER NOT NULL, EMPRESA INTEGER, NOME VARCHAR(60), VALOR NUMERIC(15,2), "
         "DIA DATE)",
         "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < " + std::to_string(linhas) +
             ") DO BEGIN INSERT INTO MOVIMENTO VALUES (:I, MOD(:I, 3) + 1, 'Credor número ' || :I, "
             ":I * 1.25, DATEADD(MOD(:I, 365) DAY TO DATE '2017-01-01')); I = I + 1; END END"});
    return b;
}

double segundosCrua = 0, segundosCarga = 0, segundosFiltro = 0;

double agora() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

ConexaoFirebird& conexao() {
    // The connection is also shared as a static, and it depends on banco() having already built
    // the file.
    static ConexaoFirebird c(ParametrosConexao{.banco = banco().caminho});
    return c;
}

void LeituraCrua(benchmark::State& estado) {
    for (auto _ : estado) {
        double inicio = agora();
        Consulta q(conexao(), consulta);
        q.abre();
        long lidas = 0;
        double soma = 0;
        while (q.proximo()) {
            // Every column is read in its own type and folded into a sum, so the reads have an
            // observable effect and cannot be optimized away.
            soma += double(q.inteiro(0) + q.inteiro(1)) + q.real(3) + q.data(4).dia + double(q.texto(2).size());
            ++lidas;
        }
        benchmark::DoNotOptimize(soma);
        if (lidas != linhas) estado.SkipWithError("número de linhas lidas errado");
        segundosCrua += agora() - inicio;
    }
}

void CargaNoConjunto(benchmark::State& estado) {
    for (auto _ : estado) {
        double inicio = agora();
        Dataset ds("CdsGeral");
        CarregaConsulta(ds, conexao(), consulta);
        if (ds.quantidade() != linhas) estado.SkipWithError("número de linhas carregadas errado");
        segundosCarga += agora() - inicio;

        // O filtro de entidade da geração: um terço das linhas.
        inicio = agora();
        ds.defineFiltro("EMPRESA = '2' ");
        int n = ds.quantidade();
        benchmark::DoNotOptimize(n);
        if (n != linhas / 3) estado.SkipWithError("filtro errado");
        segundosFiltro += agora() - inicio;
    }
}

// Three fixed iterations in real time, so Google Benchmark's figures use the same wall-clock basis
// as the totals printed at the end.
BENCHMARK(LeituraCrua)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(CargaNoConjunto)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    banco();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Guards the divisions when LeituraCrua was filtered out by a benchmark argument and never
    // ran.
    if (segundosCrua > 0)
        std::printf("carga no conjunto / leitura crua: %.2f s / %.2f s = %.2f; filtro: %.2f s (%.2f da leitura)\n",
                    segundosCarga, segundosCrua, segundosCarga / segundosCrua, segundosFiltro,
                    segundosFiltro / segundosCrua);
    return 0;
}

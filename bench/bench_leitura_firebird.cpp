// Leitura de um resultado de 1.000.000 de linhas (5 colunas) pela camada própria, todas as
// colunas como texto no perfil regional, contra o isql-fb rodando a mesma consulta com a
// saída descartada, na mesma execução. No fim, a razão entre os dois tempos.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/conexao_firebird.h"
#include "data/consulta.h"
#include "banco_bench.h"

namespace {

using namespace tceal;
namespace fs = std::filesystem;

constexpr int linhas = 1000000;
constexpr const char* consulta =
    "SELECT ID, NOME, VALOR, DIA, TAXA FROM MOVIMENTO";

bench::BancoBench& banco() {
    static bench::BancoBench b(
        "leitura",
        {"CREATE TABLE MOVIMENTO (ID INTEGER NOT NULL, NOME VARCHAR(60), VALOR NUMERIC(15,2), DIA DATE, "
         "TAXA DOUBLE PRECISION)",
         "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < " + std::to_string(linhas) +
             ") DO BEGIN INSERT INTO MOVIMENTO VALUES (:I, 'Credor número ' || :I, :I * 1.25, "
             "DATEADD(MOD(:I, 3650) DAY TO DATE '2010-01-01'), :I / 7e0); I = I + 1; END END"});
    return b;
}

// Soma dos tempos de parede das iterações, para a razão no fim.
double segundosCamada = 0;
double segundosIsql = 0;

double agora() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// A conexão é aberta e fechada dentro da iteração: o isql-fb, noutro processo, só abre o
// banco depois (o motor embutido não deixa dois processos com o mesmo banco).
void LeituraPelaCamada(benchmark::State& estado) {
    const std::string caminho = banco().caminho;
    for (auto _ : estado) {
        double inicio = agora();
        ConexaoFirebird c;
        c.parametros().banco = caminho;
        Consulta q(c, consulta);
        q.abre();
        long lidas = 0;
        std::size_t bytes = 0;
        while (q.proximo()) {
            for (int i = 0; i < q.quantidadeColunas(); ++i) bytes += q.texto(i).size();
            ++lidas;
        }
        benchmark::DoNotOptimize(bytes);
        if (lidas != linhas) estado.SkipWithError("número de linhas lidas errado");
        segundosCamada += agora() - inicio;
    }
    estado.SetItemsProcessed(estado.iterations() * linhas);
}

void IsqlFbComSaidaDescartada(benchmark::State& estado) {
    const fs::path script = banco().pasta / "consulta.sql";
    std::ofstream(script) << "SET HEADING OFF;\n" << consulta << ";\n";
    const std::string comando = "isql-fb -q -ch WIN1252 -user DBQKOVA8 -i '" + script.string() +
                                "' '" + banco().caminho + "' > /dev/null 2>&1";
    for (auto _ : estado) {
        double inicio = agora();
        if (std::system(comando.c_str()) != 0) estado.SkipWithError("isql-fb falhou");
        segundosIsql += agora() - inicio;
    }
    estado.SetItemsProcessed(estado.iterations() * linhas);
}

BENCHMARK(LeituraPelaCamada)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(IsqlFbComSaidaDescartada)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    banco();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (segundosCamada > 0 && segundosIsql > 0)
        std::printf("tempo da camada / tempo do isql-fb (mesmas iterações): %.2f s / %.2f s = %.2f\n",
                    segundosCamada, segundosIsql, segundosCamada / segundosIsql);
    return 0;
}

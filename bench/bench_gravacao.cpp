// FormataCampo por tipo (valores por segundo) e GravaXML com 200.000 registros de 20 campos
// contra a escrita simples dos mesmos bytes, na mesma execução.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "generation/formata_campo.h"
#include "generation/grava_xml.h"
#include "arquivos_teste.h"

namespace {

using namespace tceal;
namespace fs = std::filesystem;

// Test implementation of Interacao that prints each message text to stderr and answers every
// question No, so a failing GravaXML reports its reason without stopping the run.
class SemInteracao : public Interacao {
public:
    void mensagem(const std::string&, const std::string& texto, Icone) override { std::fputs(texto.c_str(), stderr); }
    bool pergunta(const std::string&, const std::string&) override { return false; }
    void encerraPrograma() override {}
};

// Times one FormataCampo call per iteration; DoNotOptimize keeps the result alive, and
// SetItemsProcessed lets the report show formatted values per second for each captured type.
void formata(benchmark::State& estado, const char* tipo, const char* valor, int tamanho) {
    for (auto _ : estado) benchmark::DoNotOptimize(FormataCampo(tipo, valor, tamanho));
    estado.SetItemsProcessed(estado.iterations());
}
BENCHMARK_CAPTURE(formata, D, "D", "31.12.2017", 10);
BENCHMARK_CAPTURE(formata, V, "V", "1234567,891", 16);
BENCHMARK_CAPTURE(formata, S, "S", "Secretaria Municipal de Educação, Cultura & Esportes", 100);
BENCHMARK_CAPTURE(formata, I, "I", "12.345.678/0001-95", 14);

// The temporary folder is created only on the first call, because the function-local static is
// initialised once; later calls return the same path.
const fs::path& pasta() {
    static fs::path p = [] {
        fs::path d = fs::temp_directory_path() / "tceal-bench-gravacao";
        fs::create_directories(d);
        return d;
    }();
    return p;
}

// Builds the 200,000-row, 20-field layout once and reuses it across benchmarks. By field index
// modulo 4, field 0 holds a value formatted as "V" from r + ",5", field 1 holds "Educação r", and
// fields 2 and 3 hold r*31+f. For example, row 2, field 3 gives "65".
const Dataset& leiaute() {
    static Dataset ds = [] {
        Dataset d("Empenho");
        for (int f = 0; f < 20; ++f) d.adicionaTexto("Campo" + std::to_string(f), 30);
        for (int r = 0; r < 200000; ++r) {
            d.append();
            for (int f = 0; f < 20; ++f)
                d.define(f, f % 4 == 0 ? FormataCampo("V", std::to_string(r) + ",5", 16)
                                       : f % 4 == 1 ? "Educação " + std::to_string(r)
                                                    : std::to_string(r * 31 + f));
        }
        d.post();
        return d;
    }();
    return ds;
}

// Each iteration rewrites Empenho.xml from the shared dataset. Any failing write marks the
// benchmark as errored rather than aborting.
void GravaXML_200mil(benchmark::State& estado) {
    SemInteracao ui;
    const Dataset& ds = leiaute();
    for (auto _ : estado) {
        // The name is declared inside the loop, so every iteration passes GravaXML the same
        // starting name.
        std::string nome = "Empenho.xml";
        if (!GravaXML(pasta().string() + "/", nome, ds, ui)) estado.SkipWithError("falhou");
    }
    // Throughput is iterations times the size of the file left by the last write.
    estado.SetBytesProcessed(std::int64_t(estado.iterations()) * std::int64_t(fs::file_size(pasta() / "Empenho.xml")));
}
BENCHMARK(GravaXML_200mil)->Unit(benchmark::kMillisecond)->UseRealTime();

// Base: os mesmos bytes, já prontos, por um fwrite com buffer.
void EscritaSimples_mesmosBytes(benchmark::State& estado) {
    // The file is written once with GravaXML before timing, so the plain write below copies
    // exactly the same bytes; only fopen, fwrite and fclose are inside the timed loop.
    SemInteracao ui;
    std::string nome = "Empenho.xml";
    GravaXML(pasta().string() + "/", nome, leiaute(), ui);
    const std::string bytes = teste::LeArquivo(pasta() / "Empenho.xml");
    const std::string destino = (pasta() / "simples.xml").string();
    for (auto _ : estado) {
        FILE* f = std::fopen(destino.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    estado.SetBytesProcessed(std::int64_t(estado.iterations()) * std::int64_t(bytes.size()));
}
BENCHMARK(EscritaSimples_mesmosBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

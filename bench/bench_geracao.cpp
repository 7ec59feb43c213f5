// A geração inteira (tceal gerar, entidade 1) das referências dadas, na demonstração em
// escala, contra a leitura simples, no mesmo motor e na mesma execução, de todas as linhas
// das tabelas que as consultas da referência citam (o limite físico: cada linha lida uma
// vez). Cada medida roda num processo próprio, que o benchmark acompanha: tempo de parede,
// pico de memória (ru_maxrss) e o pico dos arquivos temporários do motor (os abertos pelo
// processo na sua pasta temporária própria, apagados ou não).
//
//   bench_geracao [escala | pasta] [referência...]      (padrão: 100 00 06 07)
// Com uma pasta (a de uma demonstração já montada por tceal-cria-demo), usa a dela.
#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "config/pasta_configuracao.h"
#include "data/conexao_firebird.h"
#include "data/consulta.h"
#include "esquema/instalacao.h"
#include "generation/consultas_geracao.h"
#include "generation/execucao.h"
#include "generation/gerador.h"
#include "interacao_bench.h"

// The parent's environment is copied into each child, with the temporary-folder variables
// replaced.
extern char** environ;

namespace {

using namespace tceal;
namespace fs = std::filesystem;

double agora() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

struct Medida {
    double segundos = 0;
    double picoMemoriaMb = 0;
    double picoTemporariosMb = 0;
    int status = 0;
};

// Bytes dos arquivos que o processo tem abertos dentro da pasta.
std::uintmax_t abertosNaPasta(pid_t pid, const std::string& pasta) {
    std::uintmax_t total = 0;
    const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
    DIR* d = ::opendir(fds.c_str());
    if (d == nullptr) return 0;
    while (dirent* e = ::readdir(d)) {
        if (e->d_name[0] == '.') continue;
        const std::string fd = fds + "/" + e->d_name;
        char alvo[4096];
        const ssize_t n = ::readlink(fd.c_str(), alvo, sizeof alvo - 1);
        // readlink does not add a terminator, so the target is built from its length n.
        // rfind(pasta, 0) == 0 is a prefix test.
        if (n <= 0 || std::string(alvo, std::size_t(n)).rfind(pasta, 0) != 0) continue;
        struct stat st {};
        if (::stat(fd.c_str(), &st) == 0) total += std::uintmax_t(st.st_blocks) * 512;
    }
    ::closedir(d);
    return total;
}

// Roda o comando num processo com a pasta temporária dada e o acompanha até o fim.
Medida roda(const std::vector<std::string>& comando, const std::string& temporarios) {
    fs::create_directories(temporarios);
    std::vector<std::string> ambiente = {"FIREBIRD_TMP=" + temporarios, "TMPDIR=" + temporarios,
                                         "TMP=" + temporarios};
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        // rfind(prefix, 0) is nonzero when the prefix is absent, so the conjunction keeps only
        // variables that start with none of the three names.
        if (v.rfind("FIREBIRD_TMP=", 0) && v.rfind("TMPDIR=", 0) && v.rfind("TMP=", 0)) ambiente.push_back(v);
    }
    std::vector<char*> argv, envp;
    for (const std::string& a : comando) argv.push_back(const_cast<char*>(a.c_str()));
    for (const std::string& a : ambiente) envp.push_back(const_cast<char*>(a.c_str()));
    // posix_spawn requires both arrays to end with a null pointer.
    argv.push_back(nullptr), envp.push_back(nullptr);

    Medida m;
    const double t0 = agora();
    pid_t pid = 0;
    posix_spawn_file_actions_t acoes;  // a saída padrão (as linhas da lista) não interessa
    ::posix_spawn_file_actions_init(&acoes);
    ::posix_spawn_file_actions_addopen(&acoes, 1, "/dev/null", O_WRONLY, 0);
    // posix_spawn does not search PATH, so comando[0] must be a usable path to the executable.
    const int falhou = ::posix_spawn(&pid, argv[0], &acoes, nullptr, argv.data(), envp.data());
    ::posix_spawn_file_actions_destroy(&acoes);
    if (falhou != 0) {
        std::perror(argv[0]);
        std::exit(1);
    }
    std::uintmax_t pico = 0;
    int status = 0;
    rusage uso{};
    for (;;) {
        // Polls without blocking every 20 ms and samples the temporary files between polls, so a
        // peak shorter than one interval can be missed. The child's rusage is filled in only when
        // it is reaped.
        const pid_t r = ::wait4(pid, &status, WNOHANG, &uso);
        if (r == pid) break;
        pico = std::max(pico, abertosNaPasta(pid, temporarios));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    m.segundos = agora() - t0;
    // On Linux, ru_maxrss is in kilobytes, so dividing by 1024 gives MB.
    m.picoMemoriaMb = double(uso.ru_maxrss) / 1024.0;
    m.picoTemporariosMb = double(pico) / (1024.0 * 1024.0);
    // A normal exit gives its code, and a signal gives 128 plus the signal number. For example, a
    // child killed by signal 9 reports 137.
    m.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return m;
}

struct Referencia {
    std::string codigo;  // "00" a "07"
    // Maps the code to the label of the reference list: the two special codes get their own names,
    // and every other code becomes "<code> - BIMESTRE".
    std::string item() const {
        if (codigo == "00") return "00 - ORÇAMENTO";
        if (codigo == "07") return "07 - PRESTAÇÃO DE CONTAS";
        return codigo + " - BIMESTRE";
    }
};

// ---- processo da leitura simples ----

// Nomes (em maiúsculas) das tabelas da base citados nas consultas da geração da referência.
std::vector<std::string> tabelasCitadas(ConexaoFirebird& c, const Referencia& r) {
    std::set<std::string> tabelas;
    {
        // Only user tables are collected: the system flag must be 0, and views, which have BLR,
        // are excluded.
        Consulta q(c, "SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0 AND "
                      "RDB$VIEW_BLR IS NULL");
        q.abre();
        while (q.proximo()) tabelas.insert(q.texto(0));
    }
    bench::InteracaoMuda ui;
    Gerador g(c, ui);
    EscolhasGeracao e;
    e.referencia = r.item();
    e.entidade = "00001 - ENTIDADE";
    e.dataInicial = "01/01/2017", e.dataFinal = "31/12/2017";
    // The period is validated and defined on g first because ConsultasDaGeracao builds its SQL
    // from the generator's fields.
    EscolhasDoPeriodoValidas(g, e);
    DefinePeriodo(g, e);
    std::set<std::string> citadas;
    for (const ConsultasDoArquivo& grupo : ConsultasDaGeracao(g))
        for (const ConsultaEnviada& consulta : grupo.consultas) {
            // Queries with a non-empty base go to another database, so their tables are not read
            // here.
            if (!consulta.base.empty()) continue;
            std::string palavra;
            // A simple tokenizer over the SQL text. The appended space flushes the final word, and
            // each uppercased word that names a known table is recorded. For example, "from despes
            // d" records DESPES.
            for (char ch : consulta.sql + " ") {
                if (std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '$') {
                    palavra += char(std::toupper(static_cast<unsigned char>(ch)));
                } else {
                    if (tabelas.count(palavra)) citadas.insert(palavra);
                    palavra.clear();
                }
            }
        }
    return {citadas.begin(), citadas.end()};
}

int leituraSimples(const fs::path& pasta, const Referencia& r) {
    DefinePastaPrograma(pasta.string() + "/");
    ConexaoFirebird c;
    c.parametros().banco = esquema::caminhoBaseContabil(pasta, 2017).string();
    long long linhas = 0;
    std::string nomes;
    for (const std::string& tabela : tabelasCitadas(c, r)) {
        Consulta q(c, "SELECT * FROM " + tabela);
        q.abre();
        while (q.proximo()) ++linhas;
        nomes += " " + tabela;
    }
    // Writes to stderr because the child's standard output is redirected to /dev/null.
    std::fprintf(stderr, "  leitura simples de %s: %lld linhas de%s\n", r.codigo.c_str(), linhas, nomes.c_str());
    return 0;
}

// ---- o benchmark ----

std::uintmax_t bytesNaPasta(const fs::path& pasta) {
    std::uintmax_t total = 0;
    for (const auto& e : fs::recursive_directory_iterator(pasta))
        if (e.is_regular_file()) total += e.file_size();
    return total;
}

}  // namespace

int main(int argc, char** argv) {
    // The program's own path is needed to re-run itself in --leitura mode as a separately measured
    // child.
    const std::string eu = fs::canonical("/proc/self/exe").string();
    // Child mode: argv[2] is the demo folder and argv[3] is the reference code.
    if (argc == 4 && std::string(argv[1]) == "--leitura") return leituraSimples(argv[2], {argv[3]});

    const std::string primeiro = argc > 1 ? argv[1] : "100";
    // An existing directory selects a prebuilt demo; otherwise the argument is passed on as the
    // scale.
    const bool montada = fs::is_directory(primeiro);
    std::vector<Referencia> referencias;
    for (int i = 2; i < argc; ++i) referencias.push_back({argv[i]});
    if (referencias.empty()) referencias = {{"00"}, {"06"}, {"07"}};

    const fs::path pasta = montada ? fs::absolute(primeiro)
                                   : fs::temp_directory_path() / ("tceal-bench-geracao-" + std::to_string(::getpid()));
    const std::string temporarios = (pasta / "TMP-BENCH").string();
    if (montada) {
        std::printf("Demonstração já montada em %s\n", pasta.c_str());
    } else {
        std::printf("Demonstração em escala %s (tceal-cria-demo)...\n", primeiro.c_str());
        const Medida demo = roda({TCEAL_CRIA_DEMO, "--pasta", pasta.string(), "--escala", primeiro}, temporarios);
        std::printf("  %.1f s\n", demo.segundos);
        if (demo.status != 0) return 1;
    }

    std::printf("\n%-4s %10s %10s %8s %12s %12s %12s %8s\n", "ref", "gerar s", "leitura s", "razão",
                "pico MB", "temp MB", "saída MB", "status");
    for (const Referencia& r : referencias) {
        // The simple reading runs in its own child before the generation, against the same
        // database files.
        const Medida leitura = roda({eu, "--leitura", pasta.string(), r.codigo}, temporarios);
        const fs::path saida = pasta / ("SAIDA" + r.codigo);
        // The output folder is emptied first, so the size reported below counts only this run's
        // files.
        fs::remove_all(saida);
        fs::create_directories(saida);
        std::vector<std::string> gerar = {TCEAL_CLI, "gerar", "--pasta", pasta.string(), "--referencia", r.codigo,
                                          "--entidade", "1", "--saida", saida.string() + "/", "--prosseguir"};
        // Reference "07" is given an explicit date range for the whole of 2017.
        if (r.codigo == "07")
            for (const char* a : {"--data-inicial", "01/01/2017", "--data-final", "31/12/2017"}) gerar.push_back(a);
        const Medida g = roda(gerar, temporarios);
        std::printf("%-4s %10.2f %10.2f %7.2fx %12.0f %12.0f %12.1f %8d\n", r.codigo.c_str(), g.segundos,
                    leitura.segundos, g.segundos / leitura.segundos, g.picoMemoriaMb, g.picoTemporariosMb,
                    double(bytesNaPasta(saida)) / (1024.0 * 1024.0), g.status);
        std::fflush(stdout);
    }
    std::printf("(razão: geração inteira / leitura simples das tabelas citadas, no mesmo motor e na mesma "
                "execução; pico MB: memória do processo; temp MB: arquivos temporários do motor)\n");
    std::error_code ignorado;
    // A prebuilt demo is kept and only TMP-BENCH is removed; a demo built here is deleted
    // entirely.
    fs::remove_all(montada ? fs::path(temporarios) : pasta, ignorado);
    for (const Referencia& r : referencias) fs::remove_all(pasta / ("SAIDA" + r.codigo), ignorado);
    return 0;
}

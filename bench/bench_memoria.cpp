// Pico de memória de "tceal log" e de "tceal conferir --remessa" sobre entradas de 100 MB
// (um LOG_VIDEZ.XML de centenas de milhares de problemas; uma remessa com um Orgao.xml de
// registros todos errados), medido pelo sistema (ru_maxrss do processo filho). A base de
// comparação, medida na mesma execução, é o pico de "tceal --version": o programa sem
// entrada nenhuma. O limite de cada comando é o pico da base mais kLimiteMB; o programa
// sai com 1 quando algum comando passa dele.
//
//   bench_memoria <tceal> [MB da entrada, 100 por padrão]
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr long kLimiteMB = 64;  // acima do programa sem entrada, qualquer que seja o tamanho dela

// Pico de memória residente (KB) do comando, com stdout e stderr em /dev/null.
long picoKB(std::vector<std::string> argumentos) {
    pid_t pid = ::fork();
    if (pid == 0) {
        int nada = ::open("/dev/null", O_RDWR);
        ::dup2(nada, STDOUT_FILENO);
        ::dup2(nada, STDERR_FILENO);
        std::vector<char*> argv;
        for (auto& a : argumentos) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int estado = 0;
    rusage uso{};
    ::wait4(pid, &estado, 0, &uso);
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) > 2) std::fprintf(stderr, "%s saiu com %d\n", argumentos[1].c_str(), estado);
    return uso.ru_maxrss;
}

// LOG_VIDEZ.XML como a geração o grava, com registros até o tamanho pedido.
void escreveLog(const fs::path& arquivo, long bytes) {
    std::ofstream f(arquivo, std::ios::binary);
    f << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
         "<FIELD attrname=\"ARQUIVO\" fieldtype=\"string\" WIDTH=\"100\"/><FIELD attrname=\"TIPOERRO\" fieldtype=\"string\" "
         "WIDTH=\"30\"/><FIELD attrname=\"PROBLEMA\" fieldtype=\"string\" WIDTH=\"255\"/><FIELD attrname=\"CORRECAO\" "
         "fieldtype=\"string\" WIDTH=\"255\"/></FIELDS><PARAMS/></METADATA><ROWDATA>\n";
    for (long n = 0; f.tellp() < bytes; ++n)
        f << "<ROW ARQUIVO=\"Credor.xml\" TIPOERRO=\"Impeditivo\" PROBLEMA=\"Credor " << n
          << " sem CPF/CNPJ v&#225;lido no cadastro de fornecedores\" CORRECAO=\"Corrija o documento do credor no "
             "cadastro de fornecedores e gere a remessa de novo.\"/>\n";
    f << "</ROWDATA></DATAPACKET>\n";
}

// Uma remessa do 2º bimestre com um Orgao.xml de registros todos fora do leiaute.
void escreveRemessa(const fs::path& pasta, long bytes) {
    fs::create_directories(pasta);
    std::ofstream f(pasta / "Orgao.xml", std::ios::binary);
    f << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Sicap>\r\n";
    for (long n = 0; f.tellp() < bytes; ++n)
        f << "<Outro><CodOrgao>01</CodOrgao><Nome>ORGAO " << n << "</Nome><Data>99/99/9999</Data></Outro>\r\n";
    f << "</Sicap>\r\n";
}

double mb(long kb) { return double(kb) / 1024.0; }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "uso: bench_memoria <tceal> [MB]\n");
        return 2;
    }
    const std::string tceal = argv[1];
    const long megas = argc > 2 ? std::atol(argv[2]) : 100;
    const fs::path pasta = fs::temp_directory_path() / ("bench-memoria-" + std::to_string(::getpid()));
    fs::create_directories(pasta);
    escreveLog(pasta / "LOG_VIDEZ.XML", megas << 20);
    escreveRemessa(pasta / "BIM022017", megas << 20);

    const long base = picoKB({tceal, "--version"});
    const long log = picoKB({tceal, "log", "--pasta", pasta.string()});
    const long conferir = picoKB({tceal, "conferir", "--remessa", (pasta / "BIM022017").string()});
    fs::remove_all(pasta);

    const double entrada = double(megas);
    std::printf("entrada: %ld MB por comando; limite: base + %ld MB\n", megas, kLimiteMB);
    std::printf("%-22s %10s %12s %16s\n", "comando", "pico (MB)", "- base (MB)", "(pico-base)/entrada");
    std::printf("%-22s %10.1f %12s %16s\n", "tceal --version", mb(base), "-", "-");
    bool passou = true;
    for (auto [nome, pico] : {std::pair{"tceal log", log}, std::pair{"tceal conferir", conferir}}) {
        std::printf("%-22s %10.1f %12.1f %16.3f\n", nome, mb(pico), mb(pico - base), mb(pico - base) / entrada);
        passou = passou && mb(pico - base) <= double(kLimiteMB);
    }
    std::printf("%s\n", passou ? "dentro do limite" : "ACIMA DO LIMITE");
    return passou ? 0 : 1;
}

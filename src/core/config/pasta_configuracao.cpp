#include "config/pasta_configuracao.h"

#include <cstdlib>
#include <system_error>

#include "config/caminho_base.h"
#include "erros.h"
#include "text/rotinas_texto.h"

namespace tceal {

namespace fs = std::filesystem;

namespace {

struct Tratador {
    std::function<void()> instalador;
    bool instalado = false;
};

Tratador& tratador() {
    static Tratador t;
    return t;
}

void instalaTratador() {
    Tratador& t = tratador();
    if (t.instalado || !t.instalador) return;
    t.instalado = true;
    t.instalador();
}

std::string comSeparador(const fs::path& pasta) {
    std::string t = pasta.string();
    return t.ends_with('/') ? t : t + '/';
}

// APPDATA + s + "Tesselan" + s + "KOVA_8" + s; vazio quando APPDATA está em branco.
std::string pastaDoUsuario() {
    const char* appdata = std::getenv("APPDATA");
    if (!appdata || Apara(appdata).empty()) return {};
    std::string s = std::string_view(appdata).find('/') != std::string_view::npos ? "/" : "\\";
    return appdata + s + "Tesselan" + s + "KOVA_8" + s;
}

// Um KOVA.INI que não é arquivo comum (recusado pela leitura) não liga o modo de terminal: a
// pasta não falha aqui, e a leitura das chaves depois diz o que há com o arquivo.
bool modoTerminal(const fs::path& arquivoPrograma) {
    try {
        return Apara(ArquivoIni(arquivoPrograma).le("KOVA", "TERMINAL_SERVICES", "N")) == "S";
    } catch (const Erro&) {
        return false;
    }
}

bool existeArquivo(const fs::path& arquivo) {
    std::error_code ec;
    return fs::is_regular_file(arquivo, ec);
}

// Cria a pasta do usuário e copia para ela o arquivo do programa, sem sobrescrever.
bool copiaParaUsuario(const fs::path& arquivoPrograma, const fs::path& pastaUsuario) {
    std::error_code ec;
    fs::create_directories(pastaUsuario, ec);
    if (ec) return false;
    fs::copy_file(arquivoPrograma, pastaUsuario / arquivoPrograma.filename(),
                  fs::copy_options::skip_existing, ec);
    return !ec;
}

}  // namespace

void DefineInstaladorTratador(std::function<void()> instalador) {
    tratador() = Tratador{std::move(instalador), false};
}

fs::path ArquivoSemCaixa(const fs::path& pasta, std::string_view nome) {
    std::error_code ec;
    if (fs::exists(pasta / nome, ec)) return pasta / nome;
    for (fs::directory_iterator it(pasta, ec), fim; !ec && it != fim; it.increment(ec))
        if (IguaisSemCaixa(it->path().filename().string(), nome)) return it->path();
    return pasta / nome;
}

std::string PastaConfiguracao(std::string_view arquivo) {
    instalaTratador();
    fs::path programa = PastaPrograma();
    std::string resultado = comSeparador(programa);
    std::string usuario = pastaDoUsuario();
    fs::path arquivoPrograma = ArquivoSemCaixa(programa, arquivo);
    if (usuario.empty() || !modoTerminal(arquivoPrograma)) return resultado;

    fs::path pastaUsuario = CaminhoNativo(usuario);
    if (!existeArquivo(ArquivoSemCaixa(pastaUsuario, arquivo)) &&
        !copiaParaUsuario(arquivoPrograma, pastaUsuario))
        return resultado;
    return existeArquivo(ArquivoSemCaixa(pastaUsuario, arquivo)) ? usuario : resultado;
}

ArquivoIni AbreKova() {
    return ArquivoIni(ArquivoSemCaixa(CaminhoNativo(PastaConfiguracao("KOVA.INI")), "KOVA.INI"));
}

std::string LeKova(std::string_view chave, std::string_view padrao) {
    return AbreKova().le("KOVA", chave, padrao);
}

}  // namespace tceal

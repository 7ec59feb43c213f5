/*
 * Resolves a short code such as "B", "DA2" or "TD" into a folder path built from the KOVA.INI
 * keys, and creates that folder when the code asks for it. CaminhoBase reads the keys into Chaves
 * on every call and splits the code into an upper-case name and a suffix. It uses modoLocal when
 * Servidor is empty and modoServidor otherwise. Each mode returns a Resultado with the text, how
 * to create it and, at times, another folder to create, which criaPasta creates or rejects with
 * Erro.
 */
#include "config/caminho_base.h"

#include <algorithm>
#include <system_error>

#include "config/pasta_configuracao.h"
#include "erros.h"
#include "text/regional.h"
#include "text/rotinas_texto.h"

namespace tceal {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMarcador = "KOVA_8";

// Only ASCII a–z change; bytes of accented letters stay as they are.
std::string maiusculas(std::string_view t) {
    std::string s(t);
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

// Extensão do nome do arquivo (do último "." depois da última pasta), aparada e em
// maiúsculas (".FDB").
std::string Ext(std::string_view caminho) {
    // The last of ".", "\\", "/" or ":" decides, so "D:\\ARQ.2017\\KOVA" has no extension: its
    // last such character is a backslash.
    std::size_t p = caminho.find_last_of(".\\/:");
    if (p == std::string_view::npos || caminho[p] != '.') return {};
    return maiusculas(Apara(caminho.substr(p)));
}

std::string comFinal(const std::string& texto, const std::string& sep) {
    return texto.ends_with(sep) ? texto : texto + sep;
}

// As chaves do KOVA.INI, já com os padrões e os cortes no marcador.
struct Chaves {
    std::string cam, camFotos, camTabdef, camBase;
    std::string dir, dirFotos, dirTabdef, dirBase;
    std::string srv, srvFotos, srvTabdef;
    std::string ano, sep;
};

// The order of steps matters. The TABDEF and FOTOS folders copy Diretorio_Servidor before it is
// cut at the marker, while the TABDEF base path defaults to Caminho_Base_Dados already cut. Only
// the two Diretorio keys are trimmed before the blank test.
Chaves leChaves() {
    ArquivoIni ini = AbreKova();
    auto le = [&](std::string_view chave, std::string_view padrao = "") {
        return ini.le("KOVA", chave, padrao);
    };
    Chaves c;
    c.cam = le("Caminho_Base_Dados");
    c.camFotos = le("Caminho_Base_Fotos");
    c.dir = le("Diretorio_Servidor");
    c.dirTabdef = le("Diretorio_Servidor_TABDEF");
    c.dirFotos = le("Diretorio_Servidor_FOTOS");
    if (Apara(c.dirTabdef).empty()) c.dirTabdef = c.dir;
    if (Apara(c.dirFotos).empty()) c.dirFotos = c.dir;
    c.camTabdef = le("Caminho_Base_Dados_TABDEF");
    if (c.camTabdef.empty()) c.camTabdef = CortaNoMarcador(c.cam);
    c.srv = le("Servidor");
    c.srvFotos = le("ServidorFOTOS");
    c.srvTabdef = le("ServidorTABDEF");
    if (c.srvTabdef.empty()) c.srvTabdef = c.srv;
    c.dirTabdef = CortaNoMarcador(c.dirTabdef);
    c.dirBase = CortaNoMarcador(c.dir);
    c.camBase = CortaNoMarcador(c.cam);
    c.ano = le("Ano");
    // Only the exact text LINUX gives "/"; any other value, or a missing key, gives a backslash.
    c.sep = le("SO_Servidor", "WINDOWS") == "LINUX" ? "/" : "\\";
    return c;
}

struct Codigo {
    std::string nome;    // em maiúsculas
    // Taken from the code as given, not upper-cased: for "da2" the name is "DA2" and the suffix
    // "2".
    std::string sufixo;  // o que vem depois das duas primeiras letras, como escrito
    bool prefixo(std::string_view p) const { return nome.starts_with(p); }
    // "B2A", "B3A", "B4A" (e o que vier depois): 2, 3 ou 4 anos atrás; 0 nos demais.
    int anosAtras() const {
        for (int k : {2, 3, 4})
            if (prefixo("B" + std::to_string(k) + "A")) return k;
        return 0;
    }
};

// Ano deslocado (sinal -1 para trás, +1 para frente): um ano sem sufixo, n anos com sufixo n.
std::string anoDeslocado(const Chaves& c, const Codigo& cod, int sinal) {
    // With Ano 2017, "DA" gives 2016, "DA2" gives 2015 and "DS3" with sign +1 gives 2020.
    int ano = regional::leInteiro(c.ano);
    int n = cod.sufixo.empty() ? 1 : regional::leInteiro(cod.sufixo);
    return std::to_string(ano + sinal * n);
}

std::string anoMenos(const Chaves& c, int n) {
    return std::to_string(regional::leInteiro(c.ano) - n);
}

enum class Criacao { nenhuma, todosNiveis, ultimoNivel };

struct Resultado {
    Resultado(std::string t = {}, Criacao c = Criacao::nenhuma, std::string p = {})
        : texto(std::move(t)), criacao(c), pasta(std::move(p)) {}
    std::string texto;
    Criacao criacao;
    std::string pasta;  // pasta a criar, quando não é o próprio texto
};

std::string fotos(const Chaves& c) {
    return Ext(c.camFotos) == ".FDB" ? c.camFotos
                                     : c.camFotos + "FOTOS" + c.sep + "KOVAFOTOS.FDB";
}

// The D-family folders, seen from this machine under Diretorio_Servidor, always end in a
// backslash. The B-family paths, "Servidor:Caminho_Base_Dados...", use the SO_Servidor separator.
// With Ano 2017, Servidor "srv", Caminho "/dados/" and LINUX, "B" gives "srv:/dados/ARQ2017/".
Resultado modoServidor(const Chaves& c, const Codigo& cod) {
    const std::string& s = c.sep;
    const std::string& n = cod.nome;
    const std::string arq = "ARQ" + c.ano;
    const std::string srvCam = c.srv + ":" + c.cam;
    using enum Criacao;
    if (n == "D") return {c.dir + arq + "\\"};
    if (n == "DF") return {c.dirFotos + "FOTOS\\"};
    if (n == "B") return {srvCam + arq + s};
    if (n == "BF") return {c.srvFotos + ":" + fotos(c)};
    if (cod.prefixo("DA")) return {c.dir + "ARQ" + anoDeslocado(c, cod, -1) + "\\"};
    if (cod.prefixo("DS")) return {c.dir + "ARQ" + anoDeslocado(c, cod, +1) + "\\"};
    if (cod.prefixo("BA")) return {srvCam + "ARQ" + anoDeslocado(c, cod, -1) + s};
    if (cod.prefixo("BS")) return {srvCam + "ARQ" + anoDeslocado(c, cod, +1) + s};
    if (int k = cod.anosAtras()) return {srvCam + "ARQ" + anoMenos(c, k) + s};
    if (n == "TD")
        return {comFinal(c.dirTabdef, "\\") + "TABDEF\\", todosNiveis};
    if (n == "TB")
        return {c.srvTabdef + ":" + comFinal(c.camTabdef, s) + "TABDEF" + s};
    if (n == "BK") return {c.cam + arq + s};
    if (n == "BKF") return {fotos(c)};
    if (n == "BKA") return {c.cam + "ARQ" + anoMenos(c, 1) + s};
    if (n == "BKT") return {c.cam + arq + s + "TEMP" + s};
    if (n == "BKAD") return {c.dir + arq + "\\BCK\\", todosNiveis};
    // The text returned is the server-side path, but the folder created and checked is the one
    // under Diretorio_Servidor, as for BKAD. The same holds for TPB below.
    if (n == "BKAB") return {c.cam + arq + "\\BCK\\", todosNiveis, c.dir + arq + "\\BCK\\"};
    if (n == "AP") return {c.dir};
    if (n == "TPD") return {c.dir + arq + "\\TEMP\\", ultimoNivel};
    if (n == "TPB") return {c.cam + arq + "\\TEMP\\", ultimoNivel, c.dir + arq + "\\TEMP\\"};
    if (n == "DE") return {c.dir + arq + "\\EXPORTA\\", todosNiveis};
    if (n == "DI") return {c.dir + arq + "\\IMPORTA\\", todosNiveis};
    if (n == "RTM") return {c.dir + "RTM\\", ultimoNivel};
    if (n == "EXE") return {comFinal(c.dirBase, "\\")};
    return {};
}

// Every folder sits under Caminho_Base_Dados with the configured separator, and the D and B codes
// share folders. Any code not matched here, DS and BS included, gets the TABDEF folder of the cut
// base path.
Resultado modoLocal(const Chaves& c, const Codigo& cod) {
    const std::string& s = c.sep;
    const std::string& n = cod.nome;
    const std::string base = c.cam + "ARQ" + c.ano + s;
    using enum Criacao;
    if (n == "B" || n == "D" || n == "BK") return {base};
    if (cod.prefixo("BA") || cod.prefixo("DA"))
        return {c.cam + "ARQ" + anoDeslocado(c, cod, -1) + s};
    if (int k = cod.anosAtras()) return {c.cam + "ARQ" + anoMenos(c, k) + s};
    if (n == "AP") return {c.cam};
    if (n == "BKAD" || n == "BKAB") return {base + "BCK" + s, todosNiveis};
    if (n == "TPB" || n == "TPD") return {base + "TEMP" + s, ultimoNivel};
    if (n == "DE") return {base + "EXPORTA" + s, todosNiveis};
    if (n == "DI") return {base + "IMPORTA" + s, todosNiveis};
    if (n == "RTM") return {c.cam + "RTM" + s, ultimoNivel};
    if (n == "EXE") return {comFinal(c.camBase, s)};
    return {comFinal(c.camBase, s) + "TABDEF" + s};
}

void criaPasta(const std::string& pasta, Criacao criacao) {
    fs::path p = CaminhoNativo(pasta);
    std::error_code ec;
    if (criacao == Criacao::nenhuma || fs::is_directory(p, ec)) return;
    while (!p.has_filename() && p.has_relative_path()) p = p.parent_path();  // "a/b/" -> "a/b"
    if (criacao == Criacao::todosNiveis)
        fs::create_directories(p, ec);
    else
        fs::create_directory(p, ec);
    // The error codes from the create calls are not read; the final is_directory check decides,
    // and it also catches a path that exists as a file.
    if (ec || !fs::is_directory(p))
        throw Erro("Não é possível criar o diretório: " + pasta);
}

}  // namespace

// "C:\\KOVA\\ARQ2017\\" becomes "C:/KOVA/ARQ2017/", so std::filesystem sees the separators on this
// system.
fs::path CaminhoNativo(std::string_view caminho) {
    std::string t(caminho);
    for (char& c : t)
        if (c == '\\') c = '/';
    return fs::path(t);
}

// Searches without regard to case for the first "KOVA_8", cuts the text right after it and writes
// the marker in upper case: "D:\\kova_8\\BIN\\" becomes "D:\\KOVA_8".
std::string CortaNoMarcador(std::string_view texto) {
    for (std::size_t i = 0; i + kMarcador.size() <= texto.size(); ++i)
        if (maiusculas(texto.substr(i, kMarcador.size())) == kMarcador)
            return std::string(texto.substr(0, i)) + std::string(kMarcador);
    return std::string(texto);
}

std::string CaminhoBase(std::string_view codigo) {
    Chaves c = leChaves();
    // The min keeps substr in range, so codes shorter than two characters get an empty suffix.
    Codigo cod{maiusculas(codigo),
               std::string(codigo.substr(std::min<std::size_t>(2, codigo.size())))};
    Resultado r = c.srv.empty() ? modoLocal(c, cod) : modoServidor(c, cod);
    criaPasta(r.pasta.empty() ? r.texto : r.pasta, r.criacao);
    return r.texto;
}

}  // namespace tceal

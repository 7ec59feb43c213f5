/*
 * Reads and writes the product's INI files. The constructor reads the whole file once, after
 * ConfereArquivoComum accepts it and any UTF-8 BOM is stripped. It converts the text from
 * Windows-1252 when it is not valid UTF-8, splits it into lines at each "\r" or "\n", and indexes
 * values by a lowercase "section\nkey". le only looks up that index. grava works separately on the
 * raw lines: it keeps the file's encoding and line ending, changes one key through defineChave,
 * writes a temporary file named with the process id, and renames it over the original.
 */
#include "config/ini.h"

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "config/arquivo_comum.h"
#include "erros.h"
#include "errors/motivo_sistema.h"
#include "text/cp1252.h"
#include "text/rotinas_texto.h"

namespace tceal {

namespace {

// --- Codificação: o produto grava seus INI em Windows-1252 ---

// UTF-8 bem formado (sem sequências longas demais nem metades de pares substitutos)?
bool utf8Valido(std::string_view t) {
    for (std::size_t i = 0; i < t.size();) {
        auto b = std::uint8_t(t[i++]);
        if (b < 0x80) continue;
        // The lead byte sets how many continuation bytes follow. Bytes 0x80–0xC1 and 0xF5 and
        // above are rejected at once, which also rules out overlong two-byte forms.
        int resto = b >= 0xC2 && b < 0xE0   ? 1
                    : b >= 0xE0 && b < 0xF0 ? 2
                    : b >= 0xF0 && b < 0xF5 ? 3
                                            : -1;
        // A sequence cut short by the end of the text is invalid.
        if (resto < 0 || i + std::size_t(resto) > t.size()) return false;
        // Keeps the lead byte's payload bits: 0x1F for two-byte, 0x0F for three-byte and 0x07 for
        // four-byte sequences.
        char32_t c = b & (0x3F >> resto);
        for (int k = 0; k < resto; ++k) {
            auto seg = std::uint8_t(t[i++]);
            if ((seg & 0xC0) != 0x80) return false;
            c = (c << 6) | (seg & 0x3F);
        }
        // Rejects overlong three- and four-byte forms, surrogates and values above U+10FFFF. For
        // example, E0 80 80 decodes to 0, which is below 0x800, so it is invalid.
        if ((resto == 2 && (c < 0x800 || (c >= 0xD800 && c < 0xE000))) ||
            (resto == 3 && (c < 0x10000 || c > 0x10FFFF)))
            return false;
    }
    return true;
}

// --- Linhas ---

std::string minusculas(std::string_view t) {
    std::string s(t);
    // Lowercases ASCII only, so accented letters in names must match exactly.
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

// "[nome]" devolve true e o nome aparado.
bool ehSecao(std::string_view linha, std::string& nome) {
    linha = Apara(linha);
    if (linha.empty() || linha.front() != '[') return false;
    linha.remove_prefix(1);
    // Text after "]" is ignored. A missing "]" takes the rest of the line, so "[KOVA" names the
    // section KOVA.
    nome = std::string(Apara(linha.substr(0, linha.find(']'))));
    return true;
}

// "chave=valor" devolve true, a chave aparada e a posição do "=".
bool ehChave(std::string_view linha, std::string& chave, std::size_t& igual) {
    // The split is at the first "=", so values may contain "=": "a=b=c" gives key a and value
    // "b=c". Any other line with an "=" is a key too, including one that starts with ";".
    igual = linha.find('=');
    if (igual == std::string_view::npos) return false;
    chave = std::string(Apara(linha.substr(0, igual)));
    return true;
}

std::string leConteudo(const std::filesystem::path& arquivo, bool& existe) {
    existe = ConfereArquivoComum(arquivo, kLimiteIni, "arquivo de configuração");
    if (!existe) return {};
    std::ifstream f(arquivo, std::ios::binary);
    // A file that cannot be opened also reports as absent and yields empty text.
    existe = bool(f);
    std::string t{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    if (t.starts_with("\xEF\xBB\xBF")) t.erase(0, 3);
    return t;
}

std::string indice(std::string_view secao, std::string_view chave) {
    // "\n" cannot occur inside a name, because lines are split at it, so no two section/key pairs
    // share an index.
    return minusculas(secao) + '\n' + minusculas(chave);
}

}  // namespace

ArquivoIni::ArquivoIni(const std::filesystem::path& arquivo) {
    std::string texto = leConteudo(arquivo, existe_);
    // Pure ASCII text is valid UTF-8 and stays unchanged.
    if (!utf8Valido(texto)) texto = cp1252::paraUtf8(texto);

    std::string secao, nome;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        std::size_t fim = texto.find_first_of("\r\n", inicio);
        if (fim == std::string::npos) fim = texto.size();
        std::string_view linha = std::string_view(texto).substr(inicio, fim - inicio);
        std::size_t igual = 0;
        // Keys that come before any section header are stored under the empty section name.
        if (ehSecao(linha, nome))
            secao = nome;
        else if (ehChave(linha, nome, igual))
            valores_.emplace(indice(secao, nome), linha.substr(igual + 1));  // a primeira vale
        inicio = fim + 1;
    }
}

std::string ArquivoIni::le(std::string_view secao, std::string_view chave,
                           std::string_view padrao) const {
    // Both names are lowercased, so ("Kova", "ANO") finds "ano=" under "[kova]".
    auto it = valores_.find(indice(secao, chave));
    return it == valores_.end() ? std::string(padrao) : it->second;
}

namespace {

// When the file is missing or has no line break, it is written with "\r\n" and in UTF-8.
struct LinhasIni {
    std::vector<std::string> linhas;
    std::string fimDeLinha = "\r\n";
    bool windows1252 = false;
};

LinhasIni separaLinhas(const std::filesystem::path& arquivo) {
    LinhasIni r;
    bool existe = false;
    std::string texto = leConteudo(arquivo, existe);
    if (!existe) return r;
    // Recorded so that grava converts the new value back to the file's encoding.
    r.windows1252 = !utf8Valido(texto);
    // Any "\r\n" in the file makes "\r\n" the line ending. Otherwise any "\n" makes it "\n", and
    // otherwise any "\r" makes it "\r".
    if (texto.find("\r\n") == std::string::npos && texto.find('\n') != std::string::npos)
        r.fimDeLinha = "\n";
    else if (texto.find('\n') == std::string::npos && texto.find('\r') != std::string::npos)
        r.fimDeLinha = "\r";
    // As linhas como a leitura as vê: "\r\n", "\n" ou um "\r" sozinho terminam a linha. Com
    // outra divisão, uma seção depois de um "\r" sozinho seria lida mas não achada aqui, e a
    // chave gravada iria para uma seção repetida no fim, que a leitura nunca alcança.
    for (std::size_t inicio = 0; inicio < texto.size();) {
        std::size_t fim = texto.find_first_of("\r\n", inicio);
        if (fim == std::string::npos) fim = texto.size();
        r.linhas.push_back(texto.substr(inicio, fim - inicio));
        // "\r\n" is consumed as a single break, so rewriting adds no blank lines. For example,
        // "a\r\nb\r\n" gives ["a","b"], with no empty last line.
        inicio = fim + (texto.compare(fim, 2, "\r\n") == 0 ? 2 : 1);
    }
    return r;
}

// Troca o valor da chave na seção ou a acrescenta (ao fim da seção, ou numa seção nova).
void defineChave(std::vector<std::string>& linhas, std::string_view secao, std::string_view chave,
                 const std::string& valor) {
    std::string nome;
    std::size_t igual = 0, i = 0;
    while (i < linhas.size() && !(ehSecao(linhas[i], nome) && IguaisSemCaixa(nome, secao))) ++i;
    if (i == linhas.size()) {
        // A new section is set off by one blank line, unless the file is empty or already ends
        // with a blank line.
        if (!linhas.empty() && !Apara(linhas.back()).empty()) linhas.emplace_back();
        linhas.push_back("[" + std::string(secao) + "]");
        linhas.push_back(std::string(chave) + "=" + valor);
        return;
    }
    // A new key goes after the section's last non-blank line, so blank lines before the next
    // section stay in place.
    std::size_t ultima = i;  // última linha não branca da seção
    for (++i; i < linhas.size() && !ehSecao(linhas[i], nome); ++i) {
        // Only the first matching key changes, the one the reader sees. The text up to "=" is
        // kept, so the key's spacing survives.
        if (ehChave(linhas[i], nome, igual) && IguaisSemCaixa(nome, chave)) {
            linhas[i] = linhas[i].substr(0, igual + 1) + valor;
            return;
        }
        if (!Apara(linhas[i]).empty()) ultima = i;
    }
    linhas.insert(linhas.begin() + std::ptrdiff_t(ultima + 1), std::string(chave) + "=" + valor);
}

}  // namespace

void grava(const std::filesystem::path& arquivo, std::string_view secao, std::string_view chave,
           std::string_view valor) {
    LinhasIni ini = separaLinhas(arquivo);
    // The value arrives in UTF-8 and is written in the file's own encoding.
    defineChave(ini.linhas, secao, chave,
                ini.windows1252 ? cp1252::deUtf8(valor) : std::string(valor));

    auto temporario = arquivo;
    // The process id keeps processes writing at the same time off the same temporary file. Staying
    // in the same folder keeps the rename on one file system.
    temporario += ".tmp" + std::to_string(::getpid());
    int codigo = 0;
    {
        std::ofstream f(temporario, std::ios::binary | std::ios::trunc);
        // Every line, the last included, ends with the file's line ending.
        for (const auto& linha : ini.linhas) f << linha << ini.fimDeLinha;
        // Closing before the check makes flush failures visible in the stream state.
        f.close();
        std::error_code ec;
        if (f) std::filesystem::rename(temporario, arquivo, ec);
        if (f && !ec) return;
        // The rename's error code when the rename failed, otherwise errno from the failed write.
        codigo = ec ? ec.value() : errno;
    }
    std::error_code ec;
    std::filesystem::remove(temporario, ec);
    // ENOENT here means the target folder is missing, since grava never creates folders.
    const std::string motivo = codigo == ENOENT ? "a pasta dele não existe" : MotivoDoSistema(codigo);
    throw Erro("Não foi possível gravar o arquivo " + CaminhoNaMensagem(arquivo) + ": " + motivo +
               ".\r" + ConselhoDoSistema(codigo));
}

}  // namespace tceal

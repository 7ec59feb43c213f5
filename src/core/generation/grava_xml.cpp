#include "generation/grava_xml.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "config/caminho_base.h"
#include "generation/arquivos_temporarios.h"
#include "generation/cancelamento.h"
#include "text/cp1252.h"
#include "text/utf8.h"

namespace tceal {

namespace {

class Cancelado {};

// Saída em blocos de 1 MiB sobre um arquivo criado com exclusividade.
class Saida {
public:
    explicit Saida(const std::filesystem::path& caminho) : caminho_(caminho) {
        fd_ = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0) falha("Não foi possível criar o arquivo");
        buffer_.reserve(kBloco + 4096);
    }
    ~Saida() {
        if (fd_ >= 0) ::close(fd_);
    }
    std::string& buffer() { return buffer_; }
    void talvezDescarrega() {
        if (buffer_.size() >= kBloco) descarrega();
    }
    void fecha() {
        descarrega();
        int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) falha("Não foi possível gravar o arquivo");
    }

private:
    static constexpr std::size_t kBloco = 1 << 20;

    void descarrega() {
        const char* p = buffer_.data();
        std::size_t resta = buffer_.size();
        while (resta > 0) {
            ssize_t n = ::write(fd_, p, resta);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) falha("Não foi possível gravar o arquivo");
            p += n;
            resta -= std::size_t(n);
        }
        buffer_.clear();
    }
    [[noreturn]] void falha(const char* oque) {
        throw std::runtime_error(std::string(oque) + " \"" + caminho_.string() + "\": " + std::strerror(errno));
    }

    std::filesystem::path caminho_;
    int fd_ = -1;
    std::string buffer_;
};

void acrescentaData(std::string& b, const regional::Data& d) {
    char t[16];
    std::snprintf(t, sizeof t, "%04d-%02d-%02d", d.ano, d.mes, d.dia);
    b += t;
}

constexpr bool precisaLimpeza(char c) {
    bool controle = static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r';
    return controle || c == '&' || c == '<' || c == '>';
}

// Bytes que pedem mais que a cópia: os de precisaLimpeza e o início de um caractere não
// ASCII (que passa para Windows-1252).
struct TabelaTrata {
    bool trata[256] = {};
    constexpr TabelaTrata() {
        for (int c = 0; c < 256; ++c) trata[c] = c >= 0x80 || precisaLimpeza(char(c));
    }
};
constexpr TabelaTrata kTrata;

// Um byte já em Windows-1252 como vai no XML: "&", "<" e ">" viram referências; os
// caracteres de controle que o XML não aceita saem.
void acrescentaLimpo(std::string& b, char c) {
    switch (c) {
    case '&': b += "&amp;"; return;
    case '<': b += "&lt;"; return;
    case '>': b += "&gt;"; return;
    default:
        if (!precisaLimpeza(c)) b += c;
    }
}

// Bits altos nos bytes da palavra de oito que são de controle, não ASCII, "&", "<" ou ">"
// (pode marcar também algum byte acima de um desses, nunca deixar de marcar).
inline std::uint64_t marcasDaPalavra(const char* p) {
    constexpr std::uint64_t uns = 0x0101010101010101ULL, altos = 0x8080808080808080ULL;
    auto temZero = [](std::uint64_t x) { return (x - uns) & ~x & altos; };
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return (w & altos) | ((w - uns * 0x20) & ~w & altos) | temZero(w ^ (uns * '&')) | temZero(w ^ (uns * '<')) |
           temZero(w ^ (uns * '>'));
}

// Texto que vai como está (o caso comum): de oito em oito bytes, a última palavra voltando
// sobre bytes já vistos; byte a byte quando tem menos de oito.
bool textoLimpo(std::string_view s) {
    if (s.size() < 8) {
        for (char c : s)
            if (kTrata.trata[static_cast<unsigned char>(c)]) return false;
        return true;
    }
    std::uint64_t marcas = marcasDaPalavra(s.data() + s.size() - 8);
    for (std::size_t pos = 0; pos + 8 <= s.size(); pos += 8) marcas |= marcasDaPalavra(s.data() + pos);
    return marcas == 0;
}

// Texto UTF-8 em Windows-1252 e bem formado: o texto limpo vai de uma vez; nos demais, os
// trechos sem nada a tratar vão de uma vez e o caractere que a página não tem vira "?".
void acrescentaTexto(std::string& b, std::string_view s) {
    if (textoLimpo(s)) {
        b.append(s.data(), s.size());
        return;
    }
    for (std::size_t pos = 0; pos < s.size();) {
        std::size_t fim = pos;
        while (fim < s.size() && !kTrata.trata[static_cast<unsigned char>(s[fim])]) ++fim;
        b.append(s.data() + pos, fim - pos);
        if (fim == s.size()) return;
        if (static_cast<unsigned char>(s[fim]) < 0x80) {
            acrescentaLimpo(b, s[fim]);
            pos = fim + 1;
            continue;
        }
        pos = fim;
        const int byte = cp1252::byteDe(utf8::proximo(s, pos));
        acrescentaLimpo(b, byte < 0 ? '?' : char(byte));
    }
}

// Valor do campo como vai no arquivo, já em Windows-1252.
void acrescentaValor(std::string& b, const Valor& v) {
    if (auto s = std::get_if<std::string>(&v)) {
        acrescentaTexto(b, *s);
    } else if (auto i = std::get_if<std::int64_t>(&v)) {
        char t[24];
        b.append(t, std::to_chars(t, t + sizeof t, *i).ptr);
    } else if (auto d = std::get_if<regional::Data>(&v)) {
        acrescentaData(b, *d);
    } else if (auto dh = std::get_if<DataHora>(&v)) {
        acrescentaData(b, dh->data);
    } else if (!std::holds_alternative<std::monostate>(v)) {
        acrescentaTexto(b, Dataset::textoDe(v));
    }
}

void testaCancelamento() {
    if (CancelaGeracao.load(std::memory_order_relaxed)) throw Cancelado{};
}

// Marcas entre os valores de um registro, já juntas: antes[f] vai antes do valor do campo f
// (com a abertura do registro no primeiro, com o fecho do campo anterior nos demais); fim
// fecha o último campo e o registro.
struct Marcas {
    std::vector<std::string> antes;
    std::string fim;
};

Marcas marcas(const std::string& elemento, const Dataset& ds) {
    const std::string crlf = "\r\n";
    Marcas m;
    std::string pendente = "<" + cp1252::deUtf8(elemento) + ">" + crlf;
    for (const Campo& c : ds.campos()) {
        const std::string nome = cp1252::deUtf8(c.nome);
        m.antes.push_back(pendente + "<" + nome + ">");
        pendente = "</" + nome + ">" + crlf;
    }
    m.fim = pendente + "</" + cp1252::deUtf8(elemento) + ">" + crlf;
    return m;
}

void escreve(Saida& saida, const std::string& elemento, const Dataset& ds) {
    const Marcas m = marcas(elemento, ds);
    std::string& b = saida.buffer();
    b += "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Sicap>\r\n";
    for (int r = 0; r < ds.quantidade(); ++r) {
        testaCancelamento();
        const auto& registro = ds.registro(r);
        for (std::size_t f = 0; f < m.antes.size(); ++f) {
            testaCancelamento();
            b += m.antes[f];
            acrescentaValor(b, registro[f]);
        }
        b += m.fim;
        saida.talvezDescarrega();
    }
    b += "</Sicap>\r\n";
}

void removeTodas(std::string& texto, std::string_view trecho) {
    for (auto p = texto.find(trecho); p != std::string::npos; p = texto.find(trecho, p))
        texto.erase(p, trecho.size());
}

}  // namespace

bool GravaXML(const std::string& pasta, std::string& nome, const Dataset& dataset, Interacao& interacao) {
    if (CancelaGeracao) return false;
    const std::string arquivo = nome;
    removeTodas(nome, ".xml");
    removeTodas(nome, ".XML");

    const std::filesystem::path final = CaminhoNativo(pasta + arquivo);
    const std::filesystem::path temporario = NomeTemporario(final);
    bool criado = false;
    try {
        Saida saida(temporario);
        criado = true;
        escreve(saida, nome, dataset);
        saida.fecha();
        SubstituiPorRenomeacao(temporario, final);
        return true;
    } catch (const Cancelado&) {
    } catch (const std::exception& e) {
        interacao.mensagem("TCE-AL",
                           "Ocorreu um erro ao gerar o arquivo XML para " + nome + "!\rErro: " + e.what() +
                               "\rArquivo será ignorado!",
                           Icone::Nenhum);
    }
    if (criado) {
        std::error_code ignorado;  // o temporário pode já não existir
        std::filesystem::remove(temporario, ignorado);
    }
    return false;
}

}  // namespace tceal

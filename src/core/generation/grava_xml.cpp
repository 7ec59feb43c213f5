#include "generation/grava_xml.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "config/caminho_base.h"
#include "generation/arquivos_temporarios.h"
#include "generation/cancelamento.h"
#include "text/cp1252.h"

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

bool precisaLimpeza(char c) {
    bool controle = static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r';
    return controle || c == '&' || c == '<' || c == '>';
}

// O trecho do valor a partir de "inicio" como XML bem formado: "&", "<" e ">" que a
// formatação deixou passar viram referências; caracteres de controle que o XML não aceita
// saem. Um valor sem eles fica como está.
void limpaValor(std::string& b, std::size_t inicio) {
    auto primeiro = std::find_if(b.begin() + std::ptrdiff_t(inicio), b.end(), precisaLimpeza);
    if (primeiro == b.end()) return;
    std::string limpo;
    for (auto c = primeiro; c != b.end(); ++c) {
        switch (*c) {
        case '&': limpo += "&amp;"; break;
        case '<': limpo += "&lt;"; break;
        case '>': limpo += "&gt;"; break;
        default:
            if (!precisaLimpeza(*c)) limpo += *c;
        }
    }
    b.replace(primeiro, b.end(), limpo);
}

// Valor do campo como vai no arquivo, já em Windows-1252.
void acrescentaValor(std::string& b, const Valor& v) {
    if (auto s = std::get_if<std::string>(&v)) {
        std::size_t inicio = b.size();
        cp1252::acrescentaDeUtf8(b, *s);
        limpaValor(b, inicio);
    } else if (auto i = std::get_if<std::int64_t>(&v)) {
        char t[24];
        b.append(t, std::to_chars(t, t + sizeof t, *i).ptr);
    } else if (auto d = std::get_if<regional::Data>(&v)) {
        acrescentaData(b, *d);
    } else if (auto dh = std::get_if<DataHora>(&v)) {
        acrescentaData(b, dh->data);
    } else if (!std::holds_alternative<std::monostate>(v)) {
        std::size_t inicio = b.size();
        b += cp1252::deUtf8(Dataset::textoDe(v));
        limpaValor(b, inicio);
    }
}

void testaCancelamento() {
    if (CancelaGeracao.load(std::memory_order_relaxed)) throw Cancelado{};
}

void escreve(Saida& saida, const std::string& elemento, const Dataset& ds) {
    const std::string crlf = "\r\n";
    std::vector<std::string> abre, fecha;
    for (const Campo& c : ds.campos()) {
        abre.push_back("<" + cp1252::deUtf8(c.nome) + ">");
        fecha.push_back("</" + cp1252::deUtf8(c.nome) + ">" + crlf);
    }
    const std::string inicioRegistro = "<" + cp1252::deUtf8(elemento) + ">" + crlf;
    const std::string fimRegistro = "</" + cp1252::deUtf8(elemento) + ">" + crlf;

    std::string& b = saida.buffer();
    b += "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + crlf + "<Sicap>" + crlf;
    for (int r = 0; r < ds.quantidade(); ++r) {
        testaCancelamento();
        b += inicioRegistro;
        const auto& registro = ds.registro(r);
        for (std::size_t f = 0; f < abre.size(); ++f) {
            testaCancelamento();
            b += abre[f];
            acrescentaValor(b, registro[f]);
            b += fecha[f];
        }
        b += fimRegistro;
        saida.talvezDescarrega();
    }
    b += "</Sicap>" + crlf;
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

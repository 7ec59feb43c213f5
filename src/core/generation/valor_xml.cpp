#include "generation/valor_xml.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "dataset/dataset.h"
#include "text/cp1252.h"
#include "text/utf8.h"

namespace tceal {

namespace {

constexpr bool precisaLimpeza(unsigned char c) {
    bool controle = c < 0x20 && c != '\t' && c != '\n' && c != '\r';
    return controle || c == '&' || c == '<' || c == '>';
}

// Bytes que pedem mais que a cópia: os de precisaLimpeza e o início de um caractere não
// ASCII (que passa para Windows-1252).
struct TabelaTrata {
    bool trata[256] = {};
    constexpr TabelaTrata() {
        for (int c = 0; c < 256; ++c) trata[c] = c >= 0x80 || precisaLimpeza(static_cast<unsigned char>(c));
    }
};
constexpr TabelaTrata kTrata;

// Bits altos nos bytes da palavra de oito que são de controle, não ASCII, "&", "<" ou ">".
// Pode marcar também algum byte acima de um marcado de verdade, nunca um abaixo: o byte
// marcado mais baixo é sempre um que pede tratamento.
inline std::uint64_t marcasDaPalavra(std::uint64_t w) {
    constexpr std::uint64_t uns = 0x0101010101010101ULL, altos = 0x8080808080808080ULL;
    auto temZero = [](std::uint64_t x) { return (x - uns) & ~x & altos; };
    return (w & altos) | ((w - uns * 0x20) & ~w & altos) | temZero(w ^ (uns * '&')) | temZero(w ^ (uns * '<')) |
           temZero(w ^ (uns * '>'));
}

// Um byte ASCII como vai no XML: "&", "<" e ">" viram referências; os caracteres de
// controle que o XML não aceita saem.
char* escreveAscii(char* d, unsigned char c) {
    switch (c) {
    case '&': std::memcpy(d, "&amp;", 5); return d + 5;
    case '<': std::memcpy(d, "&lt;", 4); return d + 4;
    case '>': std::memcpy(d, "&gt;", 4); return d + 4;
    default:
        if (!precisaLimpeza(c)) *d++ = char(c);
        return d;
    }
}

// O caractere UTF-8 que começa em p (não ASCII) como um byte de Windows-1252, "?" quando a
// página não o tem; avança p. Os de U+00A0 a U+00FF (os acentos do português) são o
// próprio byte e vão direto.
char* escreveCaractere(char* d, std::string_view s, std::size_t& pos) {
    const auto b0 = static_cast<unsigned char>(s[pos]);
    if ((b0 == 0xC2 || b0 == 0xC3) && pos + 1 < s.size()) {
        const auto b1 = static_cast<unsigned char>(s[pos + 1]);
        const unsigned c = ((b0 & 0x1Fu) << 6) | (b1 & 0x3Fu);
        if ((b1 & 0xC0) == 0x80 && c >= 0xA0) {
            pos += 2;
            *d = char(c);
            return d + 1;
        }
    }
    const int byte = cp1252::byteDe(utf8::proximo(s, pos));
    *d = byte < 0 ? '?' : char(byte);
    return d + 1;
}

// Até oito bytes de p numa palavra (os que faltam para oito, zero), sem ler além de p + n:
// de 4 a 7 bytes, duas leituras de 4 que se sobrepõem; de 2 a 3, duas de 2.
std::uint64_t lePalavra(const char* p, std::size_t n) {
    std::uint64_t w;
    if (n >= 8) {
        std::memcpy(&w, p, 8);
    } else if (n >= 4) {
        std::uint32_t a, b;
        std::memcpy(&a, p, 4);
        std::memcpy(&b, p + n - 4, 4);
        w = a | (std::uint64_t(b) << (8 * (n - 4)));
    } else if (n >= 2) {
        std::uint16_t a, b;
        std::memcpy(&a, p, 2);
        std::memcpy(&b, p + n - 2, 2);
        w = a | (std::uint64_t(b) << (8 * (n - 2)));
    } else {
        w = static_cast<unsigned char>(*p);
    }
    return w;
}

// Um byte que pede tratamento, em s[pos]; avança pos.
char* escreveTratado(char* d, std::string_view s, std::size_t& pos) {
    const auto c = static_cast<unsigned char>(s[pos]);
    if (c >= 0x80) return escreveCaractere(d, s, pos);
    ++pos;
    return escreveAscii(d, c);
}

// Texto UTF-8 em Windows-1252 e bem formado, a partir de d; devolve o fim. Pede até cinco
// bytes por byte do texto ("&amp;") mais kFolgaXml. Vai de oito em oito bytes, copiados de uma
// vez até o primeiro que pede tratamento.
char* escreveTexto(char* d, std::string_view s) {
    std::size_t pos = 0;
    while (pos < s.size()) {
        const std::size_t resta = s.size() - pos;
        const std::uint64_t w = lePalavra(s.data() + pos, resta);
        std::uint64_t marcas = marcasDaPalavra(w);
        if (resta < 8) marcas &= (std::uint64_t(1) << (8 * resta)) - 1;
        std::memcpy(d, &w, 8);
        if (marcas == 0) {
            const std::size_t n = std::min<std::size_t>(resta, 8);
            d += n;
            pos += n;
            continue;
        }
        const std::size_t limpos = std::size_t(std::countr_zero(marcas)) / 8;
        d += limpos;
        pos += limpos;
        if (kTrata.trata[static_cast<unsigned char>(s[pos])])
            d = escreveTratado(d, s, pos);
        else
            *d++ = s[pos++];  // tabulação, quebra de linha ou retorno: ficam
    }
    return d;
}

char* escreveDigitos(char* d, int valor, int digitos) {
    for (int i = digitos - 1; i >= 0; --i, valor /= 10) d[i] = char('0' + valor % 10);
    return d + digitos;
}

// Data "yyyy-mm-dd" (fora das faixas, como o printf a escreve, em até 15 caracteres).
char* escreveData(char* d, const regional::Data& data) {
    if (data.ano < 0 || data.ano > 9999 || data.mes < 0 || data.mes > 99 || data.dia < 0 || data.dia > 99) {
        char t[16];
        std::snprintf(t, sizeof t, "%04d-%02d-%02d", data.ano, data.mes, data.dia);
        const std::size_t n = std::strlen(t);
        std::memcpy(d, t, n);
        return d + n;
    }
    d = escreveDigitos(d, data.ano, 4);
    *d++ = '-';
    d = escreveDigitos(d, data.mes, 2);
    *d++ = '-';
    return escreveDigitos(d, data.dia, 2);
}

}  // namespace

char* EscreveValorXml(char* d, const Valor& v) {
    if (auto s = std::get_if<std::string>(&v)) return escreveTexto(d, *s);
    if (auto i = std::get_if<std::int64_t>(&v)) return std::to_chars(d, d + 24, *i).ptr;
    if (auto data = std::get_if<regional::Data>(&v)) return escreveData(d, *data);
    if (auto dh = std::get_if<DataHora>(&v)) return escreveData(d, dh->data);
    if (std::holds_alternative<std::monostate>(v)) return d;
    return escreveTexto(d, Dataset::textoDe(v));  // real, em ponto fixo
}

std::size_t TamanhoMaximoXml(const Valor& v) {
    if (auto s = std::get_if<std::string>(&v)) return s->size() * 5 + kFolgaXml;
    if (std::holds_alternative<double>(v)) return 400 + kFolgaXml;  // o texto de regional::textoReal
    return 32 + kFolgaXml;
}

}  // namespace tceal

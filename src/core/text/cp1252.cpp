/*
 * Converts between Windows-1252 bytes and Unicode. caractere maps a byte to a code point, looking
 * up kFaixa80 for bytes 80 to 9F and using the byte value itself for the rest. byteDe does the
 * reverse, searching the table when needed. paraUtf8 and acrescentaDeUtf8 apply these two
 * functions byte by byte or character by character, with ASCII passing straight through.
 */
#include "text/cp1252.h"

#include "text/utf8.h"

namespace tceal::cp1252 {

namespace {

// Bytes 80..9F; os demais coincidem com Latin-1.
constexpr char32_t kFaixa80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

char32_t caractere(unsigned char byte) {
    // Example: byte 0x85 reads kFaixa80[5], while 0x41 and 0xE9 come back as their own values.
    return byte >= 0x80 && byte < 0xA0 ? kFaixa80[byte - 0x80] : char32_t(byte);
}

int byteDe(char32_t c) {
    // Code points below 0x80 or from 0xA0 to 0xFF are their own byte; any other code point needs a
    // linear search of the 32 table entries.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return int(c);
    for (int i = 0; i < 32; ++i)
        if (kFaixa80[i] == c) return 0x80 + i;
    return -1;
}

std::string paraUtf8(std::string_view bytes) {
    std::string r;
    // Reserves one extra eighth, since each byte of 0x80 or above grows into several UTF-8 bytes.
    r.reserve(bytes.size() + bytes.size() / 8);
    for (char b : bytes) {
        auto u = static_cast<unsigned char>(b);
        if (u < 0x80)
            r += b;
        else
            utf8::acrescenta(r, caractere(u));
    }
    return r;
}

std::string deUtf8(std::string_view texto) {
    std::string r;
    r.reserve(texto.size());
    acrescentaDeUtf8(r, texto);
    return r;
}

void acrescentaDeUtf8(std::string& r, std::string_view texto) {
    for (std::size_t pos = 0; pos < texto.size();) {
        auto u = static_cast<unsigned char>(texto[pos]);
        if (u < 0x80) {  // trecho ASCII copiado de uma vez
            std::size_t fim = pos + 1;
            while (fim < texto.size() && static_cast<unsigned char>(texto[fim]) < 0x80) ++fim;
            r.append(texto.data() + pos, fim - pos);
            pos = fim;
            continue;
        }
        // The loop relies on utf8::proximo moving pos past the character it reads. A character
        // that byteDe cannot place returns -1.
        int b = byteDe(utf8::proximo(texto, pos));
        r += b < 0 ? '?' : char(b);
    }
}

}  // namespace tceal::cp1252

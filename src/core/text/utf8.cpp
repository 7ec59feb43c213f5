/*
 * Decodes and encodes UTF-8 one code point at a time. proximo is the single decoder:
 * contaCaracteres and primeiros walk text through it, so a malformed byte counts as one character
 * everywhere and always advances the position. acrescenta writes the inverse encoding without
 * checking the value.
 */
#include "text/utf8.h"

namespace tceal::utf8 {

namespace {
constexpr char32_t kInvalido = 0xFFFD;

bool continuacao(unsigned char b) { return (b & 0xC0) == 0x80; }
}  // namespace

char32_t proximo(std::string_view t, std::size_t& pos) {
    // Precondition: pos < t.size(); the callers' loops guarantee it.
    auto b0 = static_cast<unsigned char>(t[pos]);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    // Lead bytes C0-C1 (always overlong) and F5 and above (beyond U+10FFFF) get no length and are
    // rejected.
    int extra = b0 >= 0xF0 && b0 < 0xF5 ? 3 : b0 >= 0xE0 && b0 < 0xF0 ? 2 : b0 >= 0xC2 && b0 < 0xE0 ? 1 : 0;
    // The sequence needs pos+extra to be a valid index; a truncated sequence at the end yields
    // U+FFFD.
    if (extra == 0 || pos + std::size_t(extra) >= t.size()) {
        ++pos;
        return kInvalido;
    }
    // Keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for 1, 2 or 3 continuation
    // bytes.
    char32_t c = b0 & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        auto b = static_cast<unsigned char>(t[pos + std::size_t(i)]);
        if (!continuacao(b)) {
            // Advances only one byte so that the next call can start again at the byte that broke
            // the sequence.
            ++pos;
            return kInvalido;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // Formas longas demais e substitutos não são UTF-8 válido.
    bool longo = (extra == 2 && c < 0x800) || (extra == 3 && (c < 0x10000 || c > 0x10FFFF));
    if (longo || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return kInvalido;
    }
    pos += std::size_t(extra) + 1;
    return c;
}

// The caller supplies a code point of at most U+10FFFF; the value is not checked.
void acrescenta(std::string& d, char32_t c) {
    if (c < 0x80) {
        d += char(c);
    } else if (c < 0x800) {
        d += char(0xC0 | (c >> 6));
        d += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        d += char(0xE0 | (c >> 12));
        d += char(0x80 | ((c >> 6) & 0x3F));
        d += char(0x80 | (c & 0x3F));
    } else {
        d += char(0xF0 | (c >> 18));
        d += char(0x80 | ((c >> 12) & 0x3F));
        d += char(0x80 | ((c >> 6) & 0x3F));
        d += char(0x80 | (c & 0x3F));
    }
}

std::size_t contaCaracteres(std::string_view t) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < t.size(); ++n) proximo(t, pos);
    return n;
}

std::string primeiros(std::string_view t, int n) {
    std::size_t pos = 0;
    for (int i = 0; i < n && pos < t.size(); ++i) proximo(t, pos);
    return std::string(t.substr(0, pos));
}

}  // namespace tceal::utf8

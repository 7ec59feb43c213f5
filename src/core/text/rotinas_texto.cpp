/*
 * Text helpers for the submission generators, all working on UTF-8 and counting characters as code
 * points through the utf8 helpers. RemoveAcentos maps each code point through a lookup table built
 * at compile time. Arredonda rounds through the decimal text printed by snprintf instead of
 * through binary arithmetic. The remaining functions pad, cut, trim, compare and filter text, some
 * by code point and some by byte.
 */
#include <algorithm>
#include <cctype>
#include "text/rotinas_texto.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "text/utf8.h"
#include "versao.h"

namespace tceal {

namespace {

// One substitution: the code point to replace and the code point to put in its place.
struct Troca {
    char32_t de;
    char32_t para;
};

// Tabela do produto. A vírgula está entre os caracteres trocados por branco.
constexpr Troca kTrocas[] = {
    {U'â', 'a'}, {U'ã', 'a'}, {U'á', 'a'}, {U'à', 'a'}, {U'ä', 'a'}, {U'ª', 'a'},
    {U'ê', 'e'}, {U'é', 'e'}, {U'è', 'e'}, {U'ë', 'e'},
    {U'î', 'i'}, {U'í', 'i'}, {U'ì', 'i'}, {U'ï', 'i'},
    {U'ô', 'o'}, {U'õ', 'o'}, {U'ó', 'o'}, {U'ò', 'o'}, {U'ö', 'o'}, {U'º', 'o'}, {U'°', 'o'},
    {U'û', 'u'}, {U'ú', 'u'}, {U'ù', 'u'}, {U'ü', 'u'},
    {U'ç', 'c'}, {U'‡', 'c'},
    {U'À', 'A'}, {U'Â', 'A'}, {U'Ã', 'A'}, {U'Á', 'A'}, {U'Ä', 'A'},
    {U'Ê', 'E'}, {U'É', 'E'}, {U'È', 'E'}, {U'Ë', 'E'}, {U'&', 'E'},
    {U'Í', 'I'}, {U'Ì', 'I'}, {U'Ï', 'I'},
    {U'Ô', 'O'}, {U'Õ', 'O'}, {U'Ó', 'O'}, {U'Ò', 'O'}, {U'Ö', 'O'},
    {U'Û', 'U'}, {U'Ú', 'U'}, {U'Ù', 'U'}, {U'Ü', 'U'},
    {U'Ç', 'C'},
    {U'*', ' '}, {U'?', ' '}, {U'!', ' '}, {U'#', ' '}, {U'´', ' '}, {U'`', ' '},
    {U'¨', ' '}, {U'^', ' '}, {U'~', ' '}, {U'"', ' '}, {U'>', ' '}, {U'<', ' '},
    {U'§', ' '}, {U'¢', ' '}, {U'¬', ' '}, {U'£', ' '}, {U'³', ' '}, {U'²', ' '},
    {U'¹', ' '}, {U'\'', ' '}, {U',', ' '}, {U'@', ' '}, {U'\f', ' '},
};

// Todos os caracteres da tabela estão abaixo de U+0100, menos o "‡".
struct TabelaTrocas {
    char32_t latin1[256];
    // Starts from the identity mapping for 0..255 and overrides the entries listed in kTrocas;
    // evaluated at compile time through the constexpr object below.
    constexpr TabelaTrocas() : latin1{} {
        for (char32_t c = 0; c < 256; ++c) latin1[c] = c;
        for (const Troca& t : kTrocas)
            if (t.de < 256) latin1[t.de] = t.para;
    }
};
constexpr TabelaTrocas kTabela;

char32_t troca(char32_t c) {
    // Code points above 255 keep their value, except the single table entry above U+0100, which is
    // tested directly.
    if (c < 256) return kTabela.latin1[c];
    return c == U'‡' ? U'c' : c;
}

}  // namespace

std::string RemoveAcentos(std::string_view texto) {
    std::string r;
    r.reserve(texto.size());
    // Each code point is decoded, replaced and re-encoded; a malformed byte becomes U+FFFD by the
    // rules of utf8::proximo.
    for (std::size_t pos = 0; pos < texto.size();) utf8::acrescenta(r, troca(utf8::proximo(texto, pos)));
    return r;
}

double Arredonda(int casas, double valor) {
    // 18 dígitos significativos primeiro, depois o corte nas casas pedidas, metade para
    // longe do zero: 2,345 vira 2,35 (o double guardado é 2,34499999...).
    if (!std::isfinite(valor)) return valor;
    char buf[40];
    // One digit, a point, 17 more digits and an exponent: 18 significant digits in all.
    std::snprintf(buf, sizeof buf, "%.17e", valor);
    std::string t(buf);
    bool negativo = t[0] == '-';
    if (negativo) t.erase(0, 1);
    std::size_t e = t.find('e');
    int expoente = std::atoi(t.c_str() + e + 1);
    std::string digitos = t.substr(0, 1) + t.substr(2, e - 2);  // 18 dígitos, vírgula após o 1º
    // Posição do primeiro dígito descartado, contada em "digitos".
    int corte = expoente + 1 + casas;
    // Everything kept lies left of the first digit: 0.004 with 1 casa has corte -1 and returns 0.
    if (corte < 0) return 0.0;
    // Asking for more places than the 18 digits hold leaves the value as it is.
    if (corte >= int(digitos.size())) return valor;
    bool sobe = digitos[std::size_t(corte)] >= '5';
    std::string mantidos = digitos.substr(0, std::size_t(corte));
    // corte 0 keeps no digit: 0.06 with 1 casa starts from "0" at exponent -1, the '6' rounds it
    // up to "1", and the result is 0.1.
    if (mantidos.empty()) mantidos = "0", ++expoente;
    if (sobe) {
        int i = int(mantidos.size()) - 1;
        while (i >= 0 && mantidos[std::size_t(i)] == '9') mantidos[std::size_t(i--)] = '0';
        // A carry through all nines adds a digit: 9.96 with 1 casa turns "99" into "00" and then
        // "100", raises the exponent, and gives 10.
        if (i < 0) {
            mantidos.insert(0, "1");
            ++expoente;
        } else {
            ++mantidos[std::size_t(i)];
        }
    }
    // The kept digits are written as a fraction after "0.", so the exponent grows by one to keep
    // the same value.
    std::string texto = std::string(negativo ? "-" : "") + "0." + mantidos + "e" +
                        std::to_string(expoente + 1);
    return std::strtod(texto.c_str(), nullptr);
}

std::string SoNumeros(std::string_view texto) {
    std::string r;
    for (char c : texto)
        if (c >= '0' && c <= '9') r += c;
    return r;
}

std::string TiraZerosEsquerda(std::string_view texto) {
    std::size_t pos = 0;
    while (pos < texto.size()) {
        char c = texto[pos];
        // Every character before the first '-' or 1-9 is dropped, zeros and letters alike: "00a12"
        // gives "12" and "000" gives "".
        if (c == '-' || (c >= '1' && c <= '9')) return utf8::primeiros(texto.substr(pos), 20);
        std::size_t antes = pos;
        utf8::proximo(texto, pos);
        if (pos == antes) break;
    }
    return {};
}

std::string ZerosEsquerda(std::string_view texto, int tamanho) {
    // Counts code points, not bytes; a tamanho at or below the length adds no zeros.
    auto n = int(utf8::contaCaracteres(texto));
    std::string r(std::size_t(n < tamanho ? tamanho - n : 0), '0');
    return r.append(texto);
}

std::string ZerosDireita(int tamanho, std::string_view texto) {
    // Cuts first and then pads: ("12345", 3) gives "123" and ("7", 3) gives "700".
    std::string r = utf8::primeiros(texto, tamanho);
    auto n = int(utf8::contaCaracteres(r));
    if (n < tamanho) r.append(std::size_t(tamanho - n), '0');
    return r;
}

bool IguaisSemCaixa(std::string_view a, std::string_view b) {
    // Only ASCII A-Z is folded; accented letters and other bytes must match exactly.
    auto minuscula = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (minuscula(a[i]) != minuscula(b[i])) return false;
    return true;
}

std::string_view Apara(std::string_view t) {
    // Only spaces and tabs; line breaks at the ends are kept.
    auto branco = [](char c) { return c == ' ' || c == '\t'; };
    while (!t.empty() && branco(t.front())) t.remove_prefix(1);
    while (!t.empty() && branco(t.back())) t.remove_suffix(1);
    return t;
}

std::string RemoveQuebras(std::string_view texto) {
    std::string r;
    r.reserve(texto.size());
    for (char c : texto)
        if (c != '\r' && c != '\n') r += c;
    return r;
}

std::string RemoveControles(std::string_view texto) {
    std::string r;
    r.reserve(texto.size());
    for (char c : texto)
        if (static_cast<unsigned char>(c) >= 0x20) r += c;
    return r;
}

std::string VersaoExe() { return TCEAL_VERSAO; }

std::string Minusculas(std::string texto) {
    // The cast to unsigned char keeps UTF-8 bytes out of the negative range, where std::tolower
    // has undefined behaviour.
    std::transform(texto.begin(), texto.end(), texto.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return texto;
}

}  // namespace tceal

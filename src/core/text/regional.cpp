/*
 * Reads and writes numbers and dates in the program's fixed Brazilian profile: comma as decimal
 * separator and day/month/year dates. The readers normalise the text into the C syntax that
 * from_chars expects and throw ErroConversao through its factories on any leftover or malformed
 * character. Two-digit years are widened by expandeAno using the current year. The writers are the
 * inverse of the readers, so a value written here reads back with the same rules.
 */
#include "text/regional.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <limits>
#include <system_error>

#include "erros.h"
#include "text/rotinas_texto.h"

namespace tceal::regional {

namespace {

bool ehBranco(char c) { return c == ' ' || c == '\t'; }
bool ehDigito(char c) { return c >= '0' && c <= '9'; }

// Uses the UTC system clock truncated to days, unlike hoje(), which uses the local calendar.
int anoAtual() {
    auto hoje = std::chrono::year_month_day{
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    return int(hoje.year());
}

// Ano de dois dígitos: janela de 50 anos em torno do ano corrente, como a biblioteca do produto.
int expandeAno(int ano, std::size_t digitos) {
    // A year field with three or four digits passes through unchanged, so "0045" stays year 45.
    if (ano > 99 || digitos > 2) return ano;
    // The pivot is the current year minus 50; the steps below give the only year from pivot to
    // pivot+99 that ends in the two given digits.
    int seculo = anoAtual() - 50;
    ano += seculo / 100 * 100;
    if (ano < seculo) ano += 100;
    return ano;
}

}  // namespace

Data hoje() {
    std::time_t agora = std::time(nullptr);
    std::tm local{};
    // POSIX localtime_r fills local in place, without sharing the static buffer that localtime
    // uses.
    localtime_r(&agora, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

bool dataValida(const Data& d) {
    // The range is checked first so that the int-to-unsigned casts and chrono::year never see
    // out-of-range values; ymd.ok() then rejects days such as 31 April or 29 February in a
    // non-leap year.
    if (d.ano < 1 || d.ano > 9999 || d.mes < 1 || d.mes > 12 || d.dia < 1) return false;
    auto ymd = std::chrono::year{d.ano} / std::chrono::month{unsigned(d.mes)} /
               std::chrono::day{unsigned(d.dia)};
    return ymd.ok();
}

std::string textoDecimal(std::int64_t semEscala, int casas) {
    bool negativo = semEscala < 0;
    // Magnitude em unsigned: INT64_MIN também cabe.
    std::uint64_t m = negativo ? 0 - std::uint64_t(semEscala) : std::uint64_t(semEscala);
    std::string digitos = std::to_string(m);
    if (casas > 0) {
        // Pads so that at least one integer digit remains: 5 with 2 casas becomes "005" and then
        // "0,05".
        if (digitos.size() <= std::size_t(casas))
            digitos.insert(0, std::size_t(casas) + 1 - digitos.size(), '0');
        std::string inteira = digitos.substr(0, digitos.size() - std::size_t(casas));
        std::string fracao = digitos.substr(digitos.size() - std::size_t(casas));
        while (!fracao.empty() && fracao.back() == '0') fracao.pop_back();
        digitos = fracao.empty() ? inteira : inteira + "," + fracao;
    } else if (casas < 0) {
        // A negative scale means a multiple of a power of ten (12 with -3 gives "12000"); zero
        // stays "0" and not "0000".
        if (m != 0) digitos.append(std::size_t(-casas), '0');
    }
    return (negativo && m != 0 ? "-" : "") + digitos;
}

std::string textoReal(double valor) {
    char buf[400];
    // Fixed format with no precision gives the shortest digits that read back as the same double;
    // 400 bytes hold the longest fixed form of any finite double.
    auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::fixed);
    std::string t(buf, r.ptr);
    for (char& c : t)
        if (c == '.') c = ',';
    // Maps the negative zero to "0".
    return t == "-0" ? "0" : t;
}

std::string textoData(const Data& d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d.dia, d.mes, d.ano);
    return buf;
}

std::string textoDataHora(const Data& d, int hora, int minuto, int segundo) {
    // Exact midnight is taken as "no time part" and prints the date alone.
    if (hora == 0 && minuto == 0 && segundo == 0) return textoData(d);
    char buf[16];
    std::snprintf(buf, sizeof buf, " %02d:%02d:%02d", hora, minuto, segundo);
    return textoData(d) + buf;
}

double leReal(std::string_view texto) {
    std::string_view t = Apara(texto);
    // Gramática aceita: [sinal] dígitos [, dígitos] [E [sinal] dígitos]; ao menos um dígito.
    std::string normal;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) normal += t[i++];
    std::size_t digitos = 0;
    while (i < t.size() && ehDigito(t[i])) normal += t[i++], ++digitos;
    if (i < t.size() && t[i] == ',') {
        normal += '.';
        ++i;
        while (i < t.size() && ehDigito(t[i])) normal += t[i++], ++digitos;
    }
    // An exponent is accepted only after at least one mantissa digit; an 'E' with no exponent
    // digits clears digitos, which forces the error below.
    if (digitos > 0 && i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        normal += 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) normal += t[i++];
        std::size_t expoente = 0;
        while (i < t.size() && ehDigito(t[i])) normal += t[i++], ++expoente;
        if (expoente == 0) digitos = 0;
    }
    // Any character left over throws, so "1.5" with a dot stops at the '.' and is rejected.
    if (digitos == 0 || i != t.size()) throw ErroConversao::numero(std::string(texto));
    // A leading '+' is skipped because from_chars does not accept it.
    std::size_t inicio = normal[0] == '+' ? 1 : 0;
    double valor = 0;
    auto r = std::from_chars(normal.data() + inicio, normal.data() + normal.size(), valor);
    // Values outside the range of double come back as result_out_of_range and also throw.
    if (r.ec != std::errc() || r.ptr != normal.data() + normal.size())
        throw ErroConversao::numero(std::string(texto));
    return valor;
}

Data leData(std::string_view texto) {
    std::string_view t = Apara(texto);
    int partes[3] = {0, 0, 0};
    std::size_t digitosAno = 0;
    std::size_t i = 0;
    for (int p = 0; p < 3; ++p) {
        if (p > 0) {
            if (i >= t.size() || t[i] != '/') throw ErroConversao::data(std::string(texto));
            ++i;
        }
        std::size_t inicio = i;
        while (i < t.size() && ehDigito(t[i]) && i - inicio < 4) partes[p] = partes[p] * 10 + (t[i++] - '0');
        if (i == inicio) throw ErroConversao::data(std::string(texto));
        // After the loop this holds the digit count of the last field, the year, for expandeAno.
        digitosAno = i - inicio;
    }
    Data d{expandeAno(partes[2], digitosAno), partes[1], partes[0]};
    if (i != t.size() || !dataValida(d)) throw ErroConversao::data(std::string(texto));
    return d;
}

int leInteiro(std::string_view texto) {
    std::string_view t = texto;
    while (!t.empty() && ehBranco(t.front())) t.remove_prefix(1);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    long long valor = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), valor);
    // Parsed as long long and then range-checked, so "3000000000" throws instead of wrapping; the
    // empty test also rejects blank text.
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size() ||
        valor < std::numeric_limits<int>::min() || valor > std::numeric_limits<int>::max())
        throw ErroConversao::inteiro(std::string(texto));
    return int(valor);
}

}  // namespace tceal::regional

/*
 * Translates between the text of a data packet and the program's field values. kTipos maps each
 * fieldtype to a field type, a parsing form and, for integers, a range. InterpretaTipo looks a
 * fieldtype up there, and LeValor uses the form and range to convert an attribute value.
 * TextoValor and DeclaraTipo do the reverse when writing. Dates are AAAAMMDD, and date-times are
 * AAAAMMDDThh:mm:ss followed by milliseconds.
 */
#include "dataset/pacote_tipos.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace tceal::pacote {

namespace {

// minimo and maximo default to the whole int64 range and are checked only by leInteiro.
struct Entrada {
    std::string_view nome;
    TipoCampo tipo;
    Forma forma;
    std::int64_t minimo = std::numeric_limits<std::int64_t>::min();
    std::int64_t maximo = std::numeric_limits<std::int64_t>::max();
};

// Os tipos que o produto grava. Booleano ("TRUE"/"FALSE") e hora ficam como texto; o
// decimal (fixed, BCD) vira real; todo bin.hex vira memo com o texto como está.
const Entrada kTipos[] = {
    {"string", TipoCampo::Texto, Forma::Texto},
    {"string.uni", TipoCampo::Texto, Forma::Texto},
    {"boolean", TipoCampo::Texto, Forma::Texto},
    {"time", TipoCampo::Texto, Forma::Hora},
    {"bin.hex", TipoCampo::Memo, Forma::Texto},
    {"i1", TipoCampo::Inteiro, Forma::Inteiro, -128, 127},
    {"i2", TipoCampo::Inteiro, Forma::Inteiro, -32768, 32767},
    {"i4", TipoCampo::Inteiro, Forma::Inteiro, INT32_MIN, INT32_MAX},
    {"i8", TipoCampo::Inteiro, Forma::Inteiro},
    {"ui1", TipoCampo::Inteiro, Forma::Inteiro, 0, 255},
    {"ui2", TipoCampo::Inteiro, Forma::Inteiro, 0, 65535},
    {"ui4", TipoCampo::Inteiro, Forma::Inteiro, 0, UINT32_MAX},
    {"r8", TipoCampo::Real, Forma::Real},
    {"r4", TipoCampo::Real, Forma::Real},
    {"fixed", TipoCampo::Real, Forma::Real},
    {"fixedFMT", TipoCampo::Real, Forma::Real},
    {"date", TipoCampo::Data, Forma::Data},
    {"dateTime", TipoCampo::DataHora, Forma::DataHora},
};

int leLargura(std::string_view fieldtype, std::string_view largura) {
    int n = -1;
    auto r = std::from_chars(largura.data(), largura.data() + largura.size(), n);
    // WIDTH is required and must be a whole non-negative integer; an absent attribute arrives as
    // "" and is refused.
    if (largura.empty() || r.ec != std::errc() || r.ptr != largura.data() + largura.size() || n < 0)
        throw MotivoInvalido("campo " + std::string(fieldtype) + " sem WIDTH válido (\"" + std::string(largura) + "\")");
    return n;
}

// Tamanho em caracteres do campo de texto.
int tamanho(std::string_view fieldtype, std::string_view largura) {
    if (fieldtype == "string") return leLargura(fieldtype, largura);
    // Example: WIDTH "20" gives 10 characters, and an odd width rounds down.
    if (fieldtype == "string.uni") return leLargura(fieldtype, largura) / 2;  // WIDTH em bytes, 2 por caractere
    if (fieldtype == "boolean") return 5;                                     // "FALSE"
    if (fieldtype == "time") return 8;                                        // "hh:mm:ss"
    // Other types carry no text width, so their WIDTH is not read.
    return 0;
}

[[noreturn]] void recusa(std::string_view texto, const char* oque) {
    throw MotivoInvalido("\"" + std::string(texto) + "\" não é " + oque);
}

// Número de n dígitos a partir de pos; -1 quando não são todos dígitos.
int digitos(std::string_view t, std::size_t pos, std::size_t n) {
    // Example: digitos("12:30", 0, 2) is 12, while digitos("12:30", 1, 2) is -1 because of the
    // colon. Running past the end also gives -1.
    if (pos + n > t.size()) return -1;
    int v = 0;
    for (std::size_t i = pos; i < pos + n; ++i) {
        if (t[i] < '0' || t[i] > '9') return -1;
        v = v * 10 + (t[i] - '0');
    }
    return v;
}

std::int64_t leInteiro(const TipoPacote& tipo, std::string_view t) {
    std::int64_t v = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    // std::from_chars accepts neither leading spaces nor a leading '+'. The range comes from the
    // table entry, so "200" is refused for i1.
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size() || v < tipo.minimo || v > tipo.maximo)
        recusa(t, "um inteiro válido para o campo");
    return v;
}

double leReal(std::string_view t) {
    double v = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    // from_chars also parses "inf" and "nan", which isfinite then refuses.
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v))
        recusa(t, "um número válido");
    return v;
}

regional::Data leData(std::string_view t) {
    regional::Data d{digitos(t, 0, 4), digitos(t, 4, 2), digitos(t, 6, 2)};
    // The length is checked after the digits are read. digitos returns -1 for short text without
    // reading past its end, and the parts are validated by regional::dataValida.
    if (t.size() != 8 || !regional::dataValida(d)) recusa(t, "uma data válida (AAAAMMDD)");
    return d;
}

// "hh:mm:ss" seguido de 0 a 3 dígitos de milésimos (descartados). Devolve false se inválida.
bool leHora(std::string_view t, DataHora& dh) {
    // Example: "10:20:30" and "10:20:30123" are accepted, but "10:20:301234" is too long. Any
    // milliseconds must be digits.
    if (t.size() < 8 || t.size() > 11 || t[2] != ':' || t[5] != ':') return false;
    if (t.size() > 8 && digitos(t, 8, t.size() - 8) < 0) return false;
    dh.hora = digitos(t, 0, 2), dh.minuto = digitos(t, 3, 2), dh.segundo = digitos(t, 6, 2);
    return dh.hora >= 0 && dh.hora <= 23 && dh.minuto >= 0 && dh.minuto <= 59 && dh.segundo >= 0 && dh.segundo <= 59;
}

DataHora leDataHora(std::string_view t) {
    DataHora dh{leData(t.substr(0, 8))};
    // Exactly eight characters means a date without a time.
    if (t.size() == 8) return dh;
    if (t[8] != 'T' || !leHora(t.substr(9), dh)) recusa(t, "uma data e hora válida (AAAAMMDDThh:mm:ssmmm)");
    return dh;
}

std::string textoHora(std::string_view t) {
    DataHora dh;
    if (!leHora(t, dh)) recusa(t, "uma hora válida (hh:mm:ssmmm)");
    // Only hh:mm:ss is kept, matching the width of 8 given to time fields.
    return std::string(t.substr(0, 8));
}

std::string dataNoPacote(const regional::Data& d) {
    if (!regional::dataValida(d)) throw MotivoInvalido("data inválida");
    char t[16];
    std::snprintf(t, sizeof t, "%04d%02d%02d", d.ano, d.mes, d.dia);
    return t;
}

std::string dataHoraNoPacote(const DataHora& dh) {
    std::string t = dataNoPacote(dh.data);
    // Midnight is written as the date alone, which leDataHora reads back. Any other time gets
    // milliseconds written as 000.
    if (dh.hora == 0 && dh.minuto == 0 && dh.segundo == 0) return t;
    if (dh.hora < 0 || dh.hora > 23 || dh.minuto < 0 || dh.minuto > 59 || dh.segundo < 0 || dh.segundo > 59)
        throw MotivoInvalido("hora inválida");
    char h[24];
    std::snprintf(h, sizeof h, "T%02d:%02d:%02d000", dh.hora, dh.minuto, dh.segundo);
    return t + h;
}

// O menor texto com ponto decimal que lido de volta dá o mesmo double, sem expoente.
std::string realNoPacote(double v) {
    if (!std::isfinite(v)) throw MotivoInvalido("número não finito");
    char t[400];
    // Fixed notation with no precision gives the shortest text that reads back as the same double,
    // so 0.1 becomes "0.1".
    return std::string(t, std::to_chars(t, t + sizeof t, v, std::chars_format::fixed).ptr);
}

template <typename T>
const T& exige(const Valor& v) {
    if (auto p = std::get_if<T>(&v)) return *p;
    throw MotivoInvalido("valor de tipo diferente do tipo do campo");
}

}  // namespace

TipoPacote InterpretaTipo(std::string_view fieldtype, std::string_view largura) {
    for (const Entrada& e : kTipos)
        if (e.nome == fieldtype) return {e.tipo, tamanho(fieldtype, largura), e.forma, e.minimo, e.maximo};
    throw MotivoInvalido("tipo de campo \"" + std::string(fieldtype) + "\" não suportado");
}

Valor LeValor(const TipoPacote& tipo, std::string_view texto) {
    switch (tipo.forma) {
    case Forma::Texto: return std::string(texto);
    case Forma::Inteiro: return leInteiro(tipo, texto);
    case Forma::Real: return leReal(texto);
    case Forma::Data: return leData(texto);
    case Forma::DataHora: return leDataHora(texto);
    case Forma::Hora: return textoHora(texto);
    }
    return {};
}

bool Cabe32Bits(const Valor& valor) {
    auto i = std::get_if<std::int64_t>(&valor);
    // Anything that is not an integer, including null, counts as fitting.
    return !i || (*i >= INT32_MIN && *i <= INT32_MAX);
}

std::string DeclaraTipo(const Campo& campo, bool inteiro64) {
    switch (campo.tipo) {
    case TipoCampo::Texto: return " fieldtype=\"string\" WIDTH=\"" + std::to_string(campo.tamanho) + "\"";
    // A memo is written as bin.hex, which kTipos reads back as a memo with the text unchanged.
    case TipoCampo::Memo: return " fieldtype=\"bin.hex\" SUBTYPE=\"Text\"";
    // Uses i8 only when precisaInteiro64 found a value beyond 32 bits.
    case TipoCampo::Inteiro: return inteiro64 ? " fieldtype=\"i8\"" : " fieldtype=\"i4\"";
    case TipoCampo::Real: return " fieldtype=\"r8\"";
    case TipoCampo::Data: return " fieldtype=\"date\"";
    case TipoCampo::DataHora: return " fieldtype=\"dateTime\"";
    }
    return {};
}

std::string TextoValor(const Campo& campo, const Valor& valor) {
    switch (campo.tipo) {
    case TipoCampo::Texto:
    // Each field type requires the matching alternative; a mismatch raises MotivoInvalido through
    // exige.
    case TipoCampo::Memo: return exige<std::string>(valor);
    case TipoCampo::Inteiro: return std::to_string(exige<std::int64_t>(valor));
    case TipoCampo::Real: return realNoPacote(exige<double>(valor));
    case TipoCampo::Data: return dataNoPacote(exige<regional::Data>(valor));
    case TipoCampo::DataHora: return dataHoraNoPacote(exige<DataHora>(valor));
    }
    return {};
}

}  // namespace tceal::pacote

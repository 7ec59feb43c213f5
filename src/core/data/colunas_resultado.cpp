/*
 * Turns the engine's output description into Coluna records and reads typed values out of a
 * fetched row buffer. coageSaida rewrites the metadata so that every integer type arrives as an
 * 8-byte INT64 carrying its scale and double-precision reals arrive as DOUBLE. It then records
 * each column's offsets from that coerced layout, which lets the readers switch on only a few
 * types. Each reader takes a column and the row buffer filled by a fetch, copies the raw bytes
 * out, and falls back to parsing the text form for types it does not decode itself.
 */
#include "data/colunas_resultado.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "data/status_firebird.h"
#include "text/cp1252.h"
#include "text/utf8.h"

namespace tceal {

namespace {

// Character-set ids as the engine reports them in column metadata; textoDosBytes compares
// Coluna::conjunto against these.
constexpr unsigned conjuntoOctets = 1;
constexpr unsigned conjuntoUtf8 = 4;

// memcpy reads a value at an engine-given offset without relying on alignment or type punning.
template <typename T>
T le(const unsigned char* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Computes 10 to the power n by repeated multiplication; n of zero or less gives 1, and n=3 gives
// 1000.
std::int64_t potenciaDez(int n) {
    std::int64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// Tipo para o qual a coluna é coagida: todos os inteiros (com a escala) num INT64, os reais
// de precisão dupla num DOUBLE; o resto (FLOAT inclusive) fica como o motor descreve.
unsigned tipoCoagido(unsigned tipo) {
    switch (tipo) {
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64:
            return SQL_INT64;
        case SQL_D_FLOAT:
        case SQL_DOUBLE:
            return SQL_DOUBLE;
        default:
            return tipo;
    }
}

// FLOAT de precisão simples como o double do seu menor texto (0.1f vale 0.1, não
// 0.100000001490116): é o número que o usuário gravou.
double realDeFloat(float f) {
    char buf[64];
    // to_chars with no precision writes the shortest text that reads back as the same float, and
    // from_chars then reads that text as a double.
    auto fim = std::to_chars(buf, buf + sizeof buf, f).ptr;
    double d = 0;
    std::from_chars(buf, fim, d);
    return d;
}

regional::Data dataDe(Firebird::IUtil* util, ISC_DATE d) {
    unsigned ano = 0, mes = 0, dia = 0;
    util->decodeDate(d, &ano, &mes, &dia);
    return {int(ano), int(mes), int(dia)};
}

struct Hora {
    int hora = 0, minuto = 0, segundo = 0;
};

Hora horaDe(Firebird::IUtil* util, ISC_TIME t) {
    // The fractions of a second are decoded but dropped, so only whole seconds are kept.
    unsigned h = 0, m = 0, s = 0, fracoes = 0;
    util->decodeTime(t, &h, &m, &s, &fracoes);
    return {int(h), int(m), int(s)};
}

std::string textoHora(const Hora& h) {
    char buf[16];
    // Each field is taken mod 100 so every field is exactly two digits and the text is always
    // "HH:MM:SS".
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h.hora % 100, h.minuto % 100,
                  h.segundo % 100);
    return buf;
}

std::string textoCaracteres(const Coluna& c, const unsigned char* p) {
    // VARCHAR data starts with a 2-byte length prefix, while CHAR always spans the full declared
    // length, padding included.
    if (c.tipo == SQL_VARYING)
        return textoDosBytes(c, reinterpret_cast<const char*>(p + 2), le<std::uint16_t>(p));
    return textoDosBytes(c, reinterpret_cast<const char*>(p), c.comprimento);
}

}  // namespace

Firebird::IMessageMetadata* coageSaida(StatusFirebird& st, Firebird::IStatement* comando,
                                       std::vector<Coluna>& colunas) {
    // Only integer and double-precision types are rewritten, each to length 8. DOUBLE loses any
    // scale, but INT64 keeps it: a NUMERIC(9,2) stored as SQL_LONG becomes INT64 with scale -2, so
    // 12.34 arrives as 1234.
    Firebird::IMessageMetadata* original = comando->getOutputMetadata(st.w());
    Firebird::IMetadataBuilder* construtor = original->getBuilder(st.w());
    unsigned n = original->getCount(st.w());
    for (unsigned i = 0; i < n; ++i) {
        unsigned tipo = original->getType(st.w(), i);
        unsigned novo = tipoCoagido(tipo);
        if (novo == tipo) continue;
        construtor->setType(st.w(), i, novo);
        construtor->setLength(st.w(), i, 8);
        if (novo == SQL_DOUBLE) construtor->setScale(st.w(), i, 0);
    }
    // The builder and the original metadata are released here, and the coerced metadata is
    // returned to the caller. Offsets have to come from this coerced copy, because the rewrite
    // changes the row layout.
    Firebird::IMessageMetadata* saida = construtor->getMetadata(st.w());
    construtor->release();
    original->release();

    // assign resets every Coluna, so nothing from an earlier description survives.
    colunas.assign(n, Coluna{});
    for (unsigned i = 0; i < n; ++i) {
        Coluna& c = colunas[i];
        c.nome = cp1252::paraUtf8(saida->getAlias(st.w(), i));
        c.tipo = saida->getType(st.w(), i);
        c.escala = saida->getScale(st.w(), i);
        c.comprimento = saida->getLength(st.w(), i);
        c.subtipo = saida->getSubType(st.w(), i);
        c.conjunto = saida->getCharSet(st.w(), i);
        c.deslocamento = saida->getOffset(st.w(), i);
        c.deslocamentoNulo = saida->getNullOffset(st.w(), i);
    }
    return saida;
}

bool valorNulo(const Coluna& c, const unsigned char* linha) {
    // The engine puts a nonzero 16-bit indicator at the null offset when the value is NULL.
    return le<std::int16_t>(linha + c.deslocamentoNulo) != 0;
}

std::string textoDosBytes(const Coluna& c, const char* bytes, std::size_t tamanho) {
    std::string_view v(bytes, tamanho);
    bool binario = c.tipo == SQL_BLOB && c.subtipo != isc_blob_text;
    // Binary BLOBs and OCTETS columns pass through byte for byte. On a UTF8 connection, a CHAR
    // column with comprimento 40 keeps its first 10 characters.
    if (binario || c.conjunto == conjuntoOctets) return std::string(v);
    // Da conexão irmã em UTF8: já é o texto do programa. CHAR(n) vem completado até 4n bytes.
    if (c.conjunto == conjuntoUtf8)
        return c.tipo == SQL_TEXT ? utf8::primeiros(v, int(c.comprimento / 4)) : std::string(v);
    // Every other character set goes through the CP1252 conversion.
    return cp1252::paraUtf8(v);
}

std::string textoValor(Firebird::IUtil* util, const Coluna& c, const unsigned char* linha) {
    const unsigned char* p = linha + c.deslocamento;
    switch (c.tipo) {
        case SQL_INT64:
            // The stored integer is printed with -escala decimal places, so 1234 with scale -2
            // gives 12.34 in the regional format.
            return regional::textoDecimal(le<std::int64_t>(p), -c.escala);
        case SQL_DOUBLE:
            return regional::textoReal(le<double>(p));
        case SQL_FLOAT:
            return regional::textoReal(realDeFloat(le<float>(p)));
        case SQL_TYPE_DATE:
            return regional::textoData(dataDe(util, le<ISC_DATE>(p)));
        case SQL_TYPE_TIME:
            return textoHora(horaDe(util, le<ISC_TIME>(p)));
        case SQL_TIMESTAMP: {
            auto ts = le<ISC_TIMESTAMP>(p);
            Hora h = horaDe(util, ts.timestamp_time);
            return regional::textoDataHora(dataDe(util, ts.timestamp_date), h.hora, h.minuto,
                                           h.segundo);
        }
        case SQL_TEXT:
        case SQL_VARYING:
            return textoCaracteres(c, p);
        case SQL_BOOLEAN:
            // BOOLEAN is a single byte, and any nonzero byte reads as True.
            return *p ? "True" : "False";
        default:
            // BLOBs and any type the switch does not list give empty text; Consulta reads BLOBs
            // through textoBlob.
            return "";
    }
}

std::int64_t inteiroValor(Firebird::IUtil* util, const Coluna& c, const unsigned char* linha) {
    const unsigned char* p = linha + c.deslocamento;
    switch (c.tipo) {
        case SQL_INT64: {
            std::int64_t v = le<std::int64_t>(p);
            // Scaled values are truncated toward zero by integer division, so 1299 with scale -2
            // gives 12, not 13; a positive scale multiplies instead.
            return c.escala < 0 ? v / potenciaDez(-c.escala) : v * potenciaDez(c.escala);
        }
        case SQL_DOUBLE:
            // Reals round to the nearest integer, with halves away from zero.
            return std::llround(le<double>(p));
        case SQL_FLOAT:
            return std::llround(realDeFloat(le<float>(p)));
        case SQL_BOOLEAN:
            return *p ? 1 : 0;
        default:
            // Dates, times, text and any other type are converted through their text form and
            // regional parsing.
            return regional::leInteiro(textoValor(util, c, linha));
    }
}

double realValor(Firebird::IUtil* util, const Coluna& c, const unsigned char* linha) {
    const unsigned char* p = linha + c.deslocamento;
    switch (c.tipo) {
        case SQL_INT64:
            // Scaled integers are divided in double, so 1234 with scale -2 gives 12.34 up to
            // binary rounding.
            if (c.escala < 0) return double(le<std::int64_t>(p)) / double(potenciaDez(-c.escala));
            return double(le<std::int64_t>(p)) * double(potenciaDez(c.escala));
        case SQL_DOUBLE:
            return le<double>(p);
        case SQL_FLOAT:
            return realDeFloat(le<float>(p));
        default:
            return regional::leReal(textoValor(util, c, linha));
    }
}

regional::Data dataValor(Firebird::IUtil* util, const Coluna& c, const unsigned char* linha) {
    const unsigned char* p = linha + c.deslocamento;
    switch (c.tipo) {
        case SQL_TYPE_DATE:
            return dataDe(util, le<ISC_DATE>(p));
        case SQL_TIMESTAMP:
            // A timestamp contributes only its date part.
            return dataDe(util, le<ISC_TIMESTAMP>(p).timestamp_date);
        default:
            // Any other type, text included, is parsed as a date from its text form.
            return regional::leData(textoValor(util, c, linha));
    }
}

}  // namespace tceal

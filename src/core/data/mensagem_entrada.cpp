/*
 * Builds the input message for a statement's parameters. The engine's input metadata is copied
 * into a builder, each parameter's type is overridden to match the value supplied, and a zeroed
 * buffer of the resulting length receives each value and its null flag at their offsets. The
 * metadata taken from the builder is kept until the next monta() or destruction, when libera()
 * releases it.
 */
#include "data/mensagem_entrada.h"

#include <cstring>

#include "data/status_firebird.h"

namespace tceal {

namespace {

constexpr unsigned conjuntoWin1252 = 53;

// A null keeps the type the engine described, so the buffer only needs its flag. An empty text
// still declares length 1, so the declared length is never zero.
void coageParametro(StatusFirebird& st, Firebird::IMetadataBuilder* b, unsigned i,
                    const ValorParametro& v) {
    switch (v.tipo) {
        case TipoParametro::Inteiro:
            b->setType(st.w(), i, SQL_INT64);
            b->setLength(st.w(), i, 8);
            b->setScale(st.w(), i, 0);
            break;
        case TipoParametro::Real:
            b->setType(st.w(), i, SQL_DOUBLE);
            b->setLength(st.w(), i, 8);
            b->setScale(st.w(), i, 0);
            break;
        case TipoParametro::Data:
            b->setType(st.w(), i, SQL_TYPE_DATE);
            b->setLength(st.w(), i, sizeof(ISC_DATE));
            break;
        case TipoParametro::Texto:
            b->setType(st.w(), i, SQL_VARYING);
            b->setLength(st.w(), i, unsigned(v.texto.empty() ? 1 : v.texto.size()));
            b->setCharSet(st.w(), i, conjuntoWin1252);
            break;
        default:  // nulo: o tipo que o motor descreveu
            break;
    }
}

// Writes in the layout coageParametro declared; a VARYING is a two-byte length followed by the
// bytes, so "ABC" writes the length 3 and then the three bytes.
void gravaValor(Firebird::IUtil* util, unsigned char* p, const ValorParametro& v) {
    switch (v.tipo) {
        case TipoParametro::Inteiro:
            std::memcpy(p, &v.inteiro, sizeof v.inteiro);
            break;
        case TipoParametro::Real:
            std::memcpy(p, &v.real, sizeof v.real);
            break;
        case TipoParametro::Data: {
            ISC_DATE d = util->encodeDate(unsigned(v.data.ano), unsigned(v.data.mes),
                                          unsigned(v.data.dia));
            std::memcpy(p, &d, sizeof d);
            break;
        }
        case TipoParametro::Texto: {
            auto n = std::uint16_t(v.texto.size());
            std::memcpy(p, &n, sizeof n);
            std::memcpy(p + 2, v.texto.data(), v.texto.size());
            break;
        }
        default:
            break;
    }
}

}  // namespace

MensagemEntrada::~MensagemEntrada() { libera(); }

void MensagemEntrada::libera() {
    if (metadados_) metadados_->release();
    metadados_ = nullptr;
    buffer_.clear();
}

void MensagemEntrada::monta(StatusFirebird& st, Firebird::IStatement* comando,
                            const std::vector<ValorParametro>& valores) {
    // Releases any earlier metadata so monta() can be called again for a new execution.
    libera();
    Firebird::IMessageMetadata* original = comando->getInputMetadata(st.w());
    Firebird::IMetadataBuilder* construtor = nullptr;
    // The builder and the original metadata are released on both the failure and the success path;
    // only the new metadata is kept.
    try {
        construtor = original->getBuilder(st.w());
        for (unsigned i = 0; i < valores.size(); ++i)
            coageParametro(st, construtor, i, valores[i]);
        metadados_ = construtor->getMetadata(st.w());
    } catch (...) {
        if (construtor) construtor->release();
        original->release();
        throw;
    }
    construtor->release();
    original->release();

    buffer_.assign(metadados_->getMessageLength(st.w()), 0);
    for (unsigned i = 0; i < valores.size(); ++i) {
        // A flag of -1 marks null, and the value itself is then not written.
        std::int16_t nulo = valores[i].tipo == TipoParametro::Nulo ? -1 : 0;
        std::memcpy(&buffer_[metadados_->getNullOffset(st.w(), i)], &nulo, sizeof nulo);
        if (!nulo) gravaValor(st.util(), &buffer_[metadados_->getOffset(st.w(), i)], valores[i]);
    }
}

}  // namespace tceal

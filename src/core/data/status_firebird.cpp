/*
 * Turns a failed Firebird call into ErroBanco. StatusFirebird wraps a status from the master so
 * that failing calls throw FbException. traduz() then formats that exception's status and collects
 * its GDS codes.
 */
#include "data/status_firebird.h"

#include <string>

#include "data/erro_banco.h"
#include "text/cp1252.h"

namespace tceal {

std::vector<long> codigosDoStatus(const intptr_t* vetor) {
    std::vector<long> codigos;
    // Stops at isc_arg_end, or at once on a null vector, which gives an empty list.
    while (vetor && vetor[0] != isc_arg_end) {
        if (vetor[0] == isc_arg_gds) codigos.push_back(long(vetor[1]));
        // isc_arg_cstring ocupa três posições (tipo, tamanho, ponteiro); os demais, duas.
        vetor += vetor[0] == isc_arg_cstring ? 3 : 2;
    }
    return codigos;
}

void lancaErroBanco(Firebird::IMaster* mestre, const Firebird::IStatus* status) {
    auto* s = const_cast<Firebird::IStatus*>(status);
    std::string texto(1024, '\0');
    // Grows the buffer fourfold (1024, then 4096, and so on) while the formatted text may have
    // filled it, then cuts it to the returned length.
    for (;;) {
        unsigned n = mestre->getUtilInterface()->formatStatus(texto.data(),
                                                              unsigned(texto.size()), s);
        if (n < texto.size() - 1) {
            texto.resize(n);
            break;
        }
        texto.resize(texto.size() * 4);
    }
    throw ErroBanco(cp1252::paraUtf8(texto), codigosDoStatus(s->getErrors()));
}

StatusFirebird::StatusFirebird(Firebird::IMaster* mestre)
    : mestre_(mestre), status_(mestre->getStatus()), wrapper_(status_) {}

StatusFirebird::~StatusFirebird() { status_->dispose(); }

void StatusFirebird::traduz(const Firebird::FbException& e) const {
    lancaErroBanco(mestre_, e.getStatus());
}

}  // namespace tceal

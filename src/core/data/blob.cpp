/*
 * Reads a whole BLOB into a string by pulling segments of up to 32 KiB until the engine reports no
 * more data, then closes the BLOB.
 */
#include "data/blob.h"

#include "data/status_firebird.h"

namespace tceal {

std::string leBlob(StatusFirebird& st, Firebird::IAttachment* anexo,
                   Firebird::ITransaction* transacao, const ISC_QUAD& id) {
    std::string conteudo;
    Firebird::IBlob* blob = nullptr;
    try {
        // openBlob takes a non-const pointer to the id, so a local copy is passed instead of the
        // caller's value.
        ISC_QUAD copia = id;
        blob = anexo->openBlob(st.w(), transacao, &copia, 0, nullptr);
        char pedaco[32768];
        for (;;) {
            unsigned lidos = 0;
            int r = blob->getSegment(st.w(), sizeof pedaco, pedaco, &lidos);
            if (r == Firebird::IStatus::RESULT_NO_DATA) break;
            conteudo.append(pedaco, lidos);
        }
        blob->close(st.w());
    } catch (const Firebird::FbException& e) {
        // On an engine error the handle is released instead of closed, and traduz handles the
        // engine exception.
        if (blob) blob->release();
        st.traduz(e);
    }
    return conteudo;
}

}  // namespace tceal

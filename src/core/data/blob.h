#pragma once
// Uso interno da camada: leitura do conteúdo inteiro de um BLOB.
#include <firebird/Interface.h>

#include <string>

namespace tceal {

class StatusFirebird;

// Bytes do BLOB como o motor os entrega (texto no conjunto de caracteres da conexão).
std::string leBlob(StatusFirebird& st, Firebird::IAttachment* anexo,
                   Firebird::ITransaction* transacao, const ISC_QUAD& id);

}  // namespace tceal

#pragma once
// Uso interno da camada: valores dos parâmetros de um comando e a mensagem de entrada
// montada com eles (metadados coagidos ao tipo de cada valor e o buffer preenchido).
#include <firebird/Interface.h>

#include <cstdint>
#include <string>
#include <vector>

#include "text/regional.h"

namespace tceal {

class StatusFirebird;

enum class TipoParametro { SemValor, Nulo, Inteiro, Texto, Real, Data };

struct ValorParametro {
    TipoParametro tipo = TipoParametro::SemValor;
    std::int64_t inteiro = 0;
    double real = 0;
    std::string texto;  // já em WIN1252
    regional::Data data;
};

class MensagemEntrada {
public:
    MensagemEntrada() = default;
    ~MensagemEntrada();
    MensagemEntrada(const MensagemEntrada&) = delete;
    MensagemEntrada& operator=(const MensagemEntrada&) = delete;

    // Monta a partir dos metadados de entrada do comando; um valor por "?".
    void monta(StatusFirebird& st, Firebird::IStatement* comando,
               const std::vector<ValorParametro>& valores);

    Firebird::IMessageMetadata* metadados() const { return metadados_; }
    unsigned char* buffer() { return buffer_.empty() ? nullptr : buffer_.data(); }

private:
    void libera();

    Firebird::IMessageMetadata* metadados_ = nullptr;
    std::vector<unsigned char> buffer_;
};

}  // namespace tceal

#pragma once
// Uso interno da camada: o status das chamadas ao Firebird e a sua tradução em ErroBanco.
#include <firebird/Interface.h>

#include <vector>

namespace tceal {

// Códigos isc_arg_gds do vetor, na ordem.
std::vector<long> codigosDoStatus(const intptr_t* vetor);

// Lança ErroBanco com os códigos e a mensagem que o motor formata (convertida para UTF-8).
[[noreturn]] void lancaErroBanco(Firebird::IMaster* mestre, const Firebird::IStatus* status);

// Status de um objeto da camada: as chamadas que falham lançam Firebird::FbException, que
// o objeto traduz com traduz() num bloco catch.
class StatusFirebird {
public:
    explicit StatusFirebird(Firebird::IMaster* mestre);
    ~StatusFirebird();
    StatusFirebird(const StatusFirebird&) = delete;
    StatusFirebird& operator=(const StatusFirebird&) = delete;

    Firebird::ThrowStatusWrapper* w() { return &wrapper_; }
    Firebird::IMaster* mestre() const { return mestre_; }
    Firebird::IUtil* util() const { return mestre_->getUtilInterface(); }
    [[noreturn]] void traduz(const Firebird::FbException& e) const;

private:
    Firebird::IMaster* mestre_;
    Firebird::IStatus* status_;
    Firebird::ThrowStatusWrapper wrapper_;
};

}  // namespace tceal

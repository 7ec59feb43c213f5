#pragma once
// Erro levantado pelo motor Firebird. Guarda o vetor de status inteiro (todos os códigos
// GDS, na ordem em que o motor os mandou) e a mensagem formatada pelo motor, com as suas
// quebras de linha. Não deriva de tceal::Erro: a tradução de erros escolhe pela classe.
#include <stdexcept>
#include <string>
#include <vector>

namespace tceal {

class ErroBanco : public std::runtime_error {
public:
    ErroBanco(const std::string& mensagem, std::vector<long> codigos);

    // Códigos isc_arg_gds do vetor de status, na ordem (ex.: 335544569, 335544580).
    const std::vector<long>& codigos() const { return codigos_; }
    bool temCodigo(long codigo) const;

private:
    std::vector<long> codigos_;
};

// A biblioteca cliente do Firebird não pôde ser carregada (arquivo ausente ou anterior à
// versão 3, sem fb_get_master_interface). nome() é o arquivo que se tentou carregar.
class ErroBibliotecaCliente : public std::runtime_error {
public:
    explicit ErroBibliotecaCliente(const std::string& nome);
    const std::string& nome() const { return nome_; }

private:
    std::string nome_;
};

}  // namespace tceal

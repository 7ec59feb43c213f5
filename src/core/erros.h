#pragma once
// Classes de erro do programa. A tradução para as mensagens em português (tratador da
// aplicação) escolhe pela classe: erro do motor (data/erro_banco.h), erro de acesso a dados,
// erro de conversão ou qualquer outro.
#include <stdexcept>
#include <string>

namespace tceal {

// Erro geral do programa, com a mensagem já pronta para o usuário.
class Erro : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Texto que não pôde ser lido como número, data ou inteiro. As mensagens seguem as frases
// inglesas da biblioteca de execução do produto ("'x' is not a valid floating point value"),
// que a tradução de erros procura.
class ErroConversao : public Erro {
public:
    using Erro::Erro;
    static ErroConversao numero(const std::string& texto);
    static ErroConversao data(const std::string& texto);
    static ErroConversao inteiro(const std::string& texto);
};

// Erro da camada de conjuntos de dados em memória (campo inexistente, campo obrigatório,
// conjunto fechado, violação de chave...). Mensagens com as frases inglesas da camada.
class ErroDados : public Erro {
public:
    using Erro::Erro;
};

}  // namespace tceal

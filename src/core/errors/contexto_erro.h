#pragma once
// Onde uma falha aconteceu (o arquivo que se gerava, a configuração e o caminho da base, a
// coluna e o registro), em linhas que acompanham a exceção até o tratador da aplicação. A
// exceção original segue inteira por dentro (std::nested_exception): os códigos e a mensagem
// do motor chegam à tradução como o motor os mandou.
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace tceal {

class ContextoErro : public std::runtime_error {
public:
    // mensagem: a da exceção embrulhada seguida das linhas (para quem só lê what()).
    ContextoErro(const std::string& mensagem, std::vector<std::string> linhas);
    const std::vector<std::string>& linhas() const { return linhas_; }

private:
    std::vector<std::string> linhas_;
};

// Dentro de um catch: relança a exceção corrente embrulhada com estas linhas.
[[noreturn]] void RelancaComContexto(std::vector<std::string> linhas);

struct ErroDesembrulhado {
    std::exception_ptr erro;          // a exceção original, sem os embrulhos
    std::vector<std::string> linhas;  // do embrulho de fora para o de dentro
};

ErroDesembrulhado Desembrulha(std::exception_ptr e);

}  // namespace tceal

/*
 * Builds the two database error types: one keeps the engine's codes with its message, the other
 * names the library file it failed to load.
 */
#include "data/erro_banco.h"

#include <algorithm>

namespace tceal {

ErroBanco::ErroBanco(const std::string& mensagem, std::vector<long> codigos)
    : std::runtime_error(mensagem), codigos_(std::move(codigos)) {}

// Linear scan of the codes, in the order the engine sent them.
bool ErroBanco::temCodigo(long codigo) const {
    return std::find(codigos_.begin(), codigos_.end(), codigo) != codigos_.end();
}

ErroBibliotecaCliente::ErroBibliotecaCliente(const std::string& nome)
    : std::runtime_error("Não foi possível carregar a biblioteca cliente do Firebird: " + nome),
      nome_(nome) {}

}  // namespace tceal

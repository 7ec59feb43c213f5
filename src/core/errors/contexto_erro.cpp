/*
 * Wraps an exception in ContextoErro layers with nested_exception and later peels them off.
 * RelancaComContexto must run inside a catch block. Desembrulha walks the chain from the outside
 * in and returns the innermost exception along with every layer's lines.
 */
#include "errors/contexto_erro.h"

namespace tceal {

namespace {

// Each context line goes after the message on its own line, so what() shows both.
std::string juntaLinhas(std::string texto, const std::vector<std::string>& linhas) {
    for (const std::string& l : linhas) texto += "\n" + l;
    return texto;
}

std::string mensagemCorrente() {
    try {
        // A bare throw rethrows the exception being handled, so this works only while one is
        // active.
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return {};
    }
}

}  // namespace

ContextoErro::ContextoErro(const std::string& mensagem, std::vector<std::string> linhas)
    : std::runtime_error(juntaLinhas(mensagem, linhas)), linhas_(std::move(linhas)) {}

void RelancaComContexto(std::vector<std::string> linhas) {
    // throw_with_nested captures the current exception inside the ContextoErro that is thrown.
    std::throw_with_nested(ContextoErro(mensagemCorrente(), std::move(linhas)));
}

ErroDesembrulhado Desembrulha(std::exception_ptr e) {
    ErroDesembrulhado d{e, {}};
    for (;;) {
        try {
            // A null pointer returns at once, with no lines.
            if (d.erro) std::rethrow_exception(d.erro);
            return d;
        } catch (const ContextoErro& c) {
            d.linhas.insert(d.linhas.end(), c.linhas().begin(), c.linhas().end());
            const auto* aninhada = dynamic_cast<const std::nested_exception*>(&c);
            // A layer with nothing nested is where the unwrapping ends, so it becomes the result's
            // error itself.
            if (!aninhada || !aninhada->nested_ptr()) return d;
            d.erro = aninhada->nested_ptr();
        } catch (...) {
            return d;
        }
    }
}

}  // namespace tceal

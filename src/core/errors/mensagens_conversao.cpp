/*
 * Rewrites library conversion messages in Portuguese by swapping the known English ending for its
 * translation and keeping the quoted value.
 */
#include "errors/mensagens_conversao.h"

namespace tceal {

namespace {

struct Frase {
    const char* ingles;
    const char* portugues;
};

// O fim da mensagem depois do valor entre apóstrofos.
const Frase kFrases[] = {
    {"' is not a valid integer value", "' não é um número inteiro válido"},
    {"' is not a valid floating point value", "' não é um número decimal válido"},
    {"' is not a valid date", "' não é uma data válida"},
    {"' is out of range for an amount", "' está fora da faixa de um valor"},
};

}  // namespace

std::string ConversaoEmPortugues(const std::string& mensagem) {
    for (const Frase& f : kFrases) {
        const std::string ingles = f.ingles;
        // "'abc' is not a valid date" becomes "'abc' não é uma data válida"; the first matching
        // row wins.
        if (mensagem.size() > ingles.size() && mensagem.starts_with("'") && mensagem.ends_with(ingles))
            return mensagem.substr(0, mensagem.size() - ingles.size()) + f.portugues;
    }
    // Anything else, including a message that does not start with an apostrophe, comes back
    // unchanged.
    return mensagem;
}

}  // namespace tceal

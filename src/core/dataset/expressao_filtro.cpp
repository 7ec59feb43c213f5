/*
 * Parses filter text with a small cursor over the string. Leitor skips blanks and reads words,
 * single characters and quoted literals. LeExpressaoFiltro loops reading a field, then = or LIKE,
 * then a literal, then either the end or AND. For example, NOME like 'AB%' and UF = 'AL' gives a
 * prefix term for NOME with AB and an equality term for UF with AL.
 */
#include "dataset/expressao_filtro.h"

#include <cctype>

#include "erros.h"

namespace tceal {

namespace {

class Leitor {
public:
    explicit Leitor(std::string_view t) : t_(t) {}

    void pulaBrancos() {
        while (p_ < t_.size() && std::isspace(static_cast<unsigned char>(t_[p_]))) ++p_;
    }
    bool acabou() {
        pulaBrancos();
        return p_ >= t_.size();
    }
    std::string palavra() {
        pulaBrancos();
        std::size_t inicio = p_;
        while (p_ < t_.size() && (std::isalnum(static_cast<unsigned char>(t_[p_])) || t_[p_] == '_')) ++p_;
        return std::string(t_.substr(inicio, p_ - inicio));
    }
    bool simbolo(char c) {
        pulaBrancos();
        if (p_ < t_.size() && t_[p_] == c) return ++p_, true;
        return false;
    }
    // 'texto' com '' como aspa dentro.
    bool literal(std::string& saida) {
        if (!simbolo('\'')) return false;
        for (; p_ < t_.size(); ++p_) {
            if (t_[p_] != '\'') {
                saida += t_[p_];
            } else if (p_ + 1 < t_.size() && t_[p_ + 1] == '\'') {
                saida += '\'', ++p_;
            } else {
                // The closing quote was found; running out of text first returns false, which
                // makes the expression invalid.
                return ++p_, true;
            }
        }
        return false;
    }

private:
    std::string_view t_;
    std::size_t p_ = 0;
};

bool mesmaPalavra(std::string a, std::string_view b) {
    // Only a is uppercased, so b must be given in upper case.
    for (char& c : a) c = char(std::toupper(static_cast<unsigned char>(c)));
    return a == b;
}

}  // namespace

std::vector<TermoFiltro> LeExpressaoFiltro(std::string_view expressao) {
    auto invalida = [&] { return ErroDados("Filter expression not supported: " + std::string(expressao)); };
    std::vector<TermoFiltro> termos;
    Leitor l(expressao);
    while (true) {
        TermoFiltro termo;
        termo.campo = l.palavra();
        // This also catches a trailing AND with nothing after it.
        if (termo.campo.empty()) throw invalida();
        if (!l.simbolo('=')) {
            if (!mesmaPalavra(l.palavra(), "LIKE")) throw invalida();
            termo.prefixo = true;
        }
        if (!l.literal(termo.texto)) throw invalida();
        if (termo.prefixo) {
            // Só a forma de prefixo: um "%" no fim e nenhum outro curinga.
            if (termo.texto.empty() || termo.texto.back() != '%') throw invalida();
            termo.texto.pop_back();
            // Any other % or _ would need pattern matching, which the filter does not do.
            if (termo.texto.find_first_of("%_") != std::string::npos) throw invalida();
        }
        termos.push_back(std::move(termo));
        if (l.acabou()) return termos;
        if (!mesmaPalavra(l.palavra(), "AND")) throw invalida();
    }
}

}  // namespace tceal

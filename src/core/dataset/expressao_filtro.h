#pragma once
// Leitura das expressões de filtro dos conjuntos de dados: termos "CAMPO = 'texto'" e
// "CAMPO like 'prefixo%'" ligados por AND (palavras sem distinção de caixa).
#include <string>
#include <string_view>
#include <vector>

namespace tceal {

struct TermoFiltro {
    std::string campo;
    bool prefixo = false;  // like 'x%'
    std::string texto;     // sem as aspas e, no like, sem o "%"
};

// Expressão fora dessas formas levanta ErroDados.
std::vector<TermoFiltro> LeExpressaoFiltro(std::string_view expressao);

}  // namespace tceal

#pragma once
// Parâmetros nomeados no texto SQL (":ANO") trocados pelo "?" que o motor aceita.
#include <string>
#include <string_view>
#include <vector>

namespace tceal {

struct SqlComParametros {
    std::string sql;                  // texto com "?" no lugar de cada ":NOME"
    std::vector<std::string> nomes;   // nome de cada "?", na ordem, em maiúsculas
};

// Literais entre apóstrofos, identificadores entre aspas e comentários ficam como estão.
// Um "?" já presente no texto entra na lista com nome vazio.
SqlComParametros trocaParametrosNomeados(std::string_view sql);

}  // namespace tceal

#include "data/parametros_sql.h"

namespace tceal {

namespace {

bool iniciaNome(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool continuaNome(char c) { return iniciaNome(c) || (c >= '0' && c <= '9') || c == '$'; }

char maiuscula(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// Posição logo depois do trecho que começa em i e termina no delimitador dado.
std::size_t fimDoTrecho(std::string_view sql, std::size_t i, std::string_view fim) {
    std::size_t achado = sql.find(fim, i);
    return achado == std::string_view::npos ? sql.size() : achado + fim.size();
}

// Se em i começa um literal, identificador entre aspas ou comentário, devolve onde acaba;
// senão devolve i.
std::size_t pulaTrecho(std::string_view sql, std::size_t i) {
    char c = sql[i];
    if (c == '\'') return fimDoTrecho(sql, i + 1, "'");
    if (c == '"') return fimDoTrecho(sql, i + 1, "\"");
    if (sql.substr(i, 2) == "--") return fimDoTrecho(sql, i + 2, "\n");
    if (sql.substr(i, 2) == "/*") return fimDoTrecho(sql, i + 2, "*/");
    return i;
}

}  // namespace

SqlComParametros trocaParametrosNomeados(std::string_view sql) {
    SqlComParametros r;
    r.sql.reserve(sql.size());
    std::size_t i = 0;
    while (i < sql.size()) {
        std::size_t depois = pulaTrecho(sql, i);
        if (depois != i) {
            r.sql.append(sql.substr(i, depois - i));
            i = depois;
        } else if (sql[i] == ':' && i + 1 < sql.size() && iniciaNome(sql[i + 1])) {
            std::string nome;
            for (++i; i < sql.size() && continuaNome(sql[i]); ++i) nome += maiuscula(sql[i]);
            r.nomes.push_back(nome);
            r.sql += '?';
        } else {
            if (sql[i] == '?') r.nomes.emplace_back();
            r.sql += sql[i++];
        }
    }
    return r;
}

}  // namespace tceal

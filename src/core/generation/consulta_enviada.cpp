/*
 * Builds ConsultaEnviada records: the SQL, when it is sent, and the entity restriction, which is
 * either left as a filter on the rows read or pushed into the SQL text itself.
 */
#include "generation/consulta_enviada.h"

#include "generation/gerador.h"
#include "text/regional.h"

namespace tceal {

namespace {

// An empty entity, or one that reads as 0, means all entities and so no filter.
bool todasAsEntidades(const Gerador& g) { return g.Entidade.empty() || regional::leInteiro(g.Entidade) == 0; }

// O filtro de entidade da geração: "EMPRESA = '1' ", ou vazio com todas.
std::string filtroEntidade(const Gerador& g) {
    if (todasAsEntidades(g)) return {};
    return "EMPRESA = '" + g.Entidade + "' ";
}

}  // namespace

ConsultaEnviada NaBase(std::string sql, std::string quando) {
    ConsultaEnviada c;
    c.sql = std::move(sql);
    c.quando = std::move(quando);
    return c;
}

ConsultaEnviada DaEntidade(const Gerador& g, std::string sql, std::string quando) {
    ConsultaEnviada c = NaBase(std::move(sql), std::move(quando));
    c.filtro = filtroEntidade(g);
    return c;
}

ConsultaEnviada DaEntidadeNaConsulta(const Gerador& g, std::string sql, std::string quando) {
    if (g.FiltroNaMemoria || todasAsEntidades(g)) return DaEntidade(g, std::move(sql), std::move(quando));
    // The entity goes through leInteiro, so "01" becomes an unquoted 1, unlike the quoted filter;
    // sql S becomes "SELECT * FROM (S) LINHAS WHERE LINHAS.EMPRESA = 1".
    const std::string entidade = std::to_string(regional::leInteiro(g.Entidade));
    return NaBase("SELECT * FROM (" + sql + ") LINHAS WHERE LINHAS.EMPRESA = " + entidade, std::move(quando));
}

}  // namespace tceal

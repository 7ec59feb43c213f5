#include "generation/consulta_enviada.h"

#include "generation/gerador.h"
#include "text/regional.h"

namespace tceal {

namespace {

// O filtro de entidade da geração: "EMPRESA = '1' ", ou vazio com todas.
std::string filtroEntidade(const Gerador& g) {
    if (g.Entidade.empty() || regional::leInteiro(g.Entidade) == 0) return {};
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

}  // namespace tceal

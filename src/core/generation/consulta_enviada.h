#pragma once
// Uma consulta que a geração manda ao banco, exatamente como a manda, e o que o programa faz
// com ela que o texto não diz: o filtro de entidade aplicado às linhas lidas, a base, os
// valores dos parâmetros e quando ela vai (por nível, por mês, uma vez por sessão).
// Os geradores montam as suas consultas por aqui, e "tceal sql" mostra as mesmas.
#include <string>
#include <vector>

namespace tceal {

class Gerador;

struct ConsultaEnviada {
    std::string sql;
    std::string filtro;      // filtro em memória sobre as linhas lidas ("EMPRESA = '1' "), ou vazio
    std::string quando;      // quando vai, se não sempre uma vez ("nível 3", "mês 02")
    std::string base;        // vazio: a base contábil; senão o arquivo da outra base
    std::string parametros;  // valores dos parâmetros nomeados ("ANO = 2017; UF = 'SP'")
};

using ConsultasEnviadas = std::vector<ConsultaEnviada>;

// Consulta à base contábil cujas linhas o programa usa todas.
ConsultaEnviada NaBase(std::string sql, std::string quando = {});
// Consulta à base contábil cujas linhas são filtradas pela entidade escolhida (nenhum filtro
// com todas, a entidade 0).
ConsultaEnviada DaEntidade(const Gerador& g, std::string sql, std::string quando = {});
// Consulta à base contábil que devolve só as linhas da entidade escolhida: o texto dado
// (com a coluna EMPRESA) fica como tabela derivada, com a entidade na cláusula WHERE de
// fora, que o motor leva para dentro dela (o filtro chega às tabelas antes das junções, das
// somas e da ordenação). Com Gerador::FiltroNaMemoria, como DaEntidade.
ConsultaEnviada DaEntidadeNaConsulta(const Gerador& g, std::string sql, std::string quando = {});

}  // namespace tceal

#pragma once
// Os lançamentos do razão de um período na ordem e sem as repetições que um SELECT DISTINCT
// de todas as colunas lhes daria, sem que o motor ordene o histórico (DISCRI, até 2000
// caracteres): o motor ordena só as colunas curtas e a chave física de cada linha, o
// histórico é lido depois pela chave, e a ordem entre as linhas de um mesmo lançamento e
// evento (onde o histórico decide) e a retirada das repetidas ficam com o programa.
#include <functional>
#include <string>
#include <vector>

namespace tceal {

class ConexaoFirebird;
class Dataset;

// Colunas EMPRESA, CODUNDGESTORA, EXERCICIO, UG, NUMEVENTO, EVENTO, DISCRI, DATAE, D_C,
// BALCO e VALOR, em ordem de entidade, lançamento e evento. Datas "DD.MM.YYYY"; entidade 0
// lê todas.
std::string ConsultaLancamentosDoPeriodo(const std::string& dtini, const std::string& dtfim, int entidade);

// Posições das linhas da consulta acima (na visão corrente) que o DISTINCT daria, na ordem
// em que ele as daria: de cada grupo de mesma entidade, lançamento e evento, as linhas
// ordenadas pelas demais colunas (nulo primeiro; textos pelos bytes em Windows-1252, com
// brancos à direita como no motor) e uma só de cada combinação igual.
std::vector<int> LinhasDistintas(const Dataset& linhas);

// Lê a consulta de ConsultaLancamentosDoPeriodo um grupo de cada vez: "linhas" fica só com
// as linhas de um grupo (mesma entidade, lançamento e evento) e "grupo" recebe as posições
// distintas dele. Para quando "grupo" devolve false. Na memória fica um grupo, não o período.
bool PercorreLancamentosDistintos(ConexaoFirebird& conexao, const std::string& sql, Dataset& linhas,
                                  const std::function<bool(const std::vector<int>&)>& grupo);

}  // namespace tceal

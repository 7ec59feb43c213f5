#pragma once
// Balancetes orçamentários: o da despesa (BalanceteDespesa.xml), uma linha por
// classificação e vínculo, e o da receita (BalanceteReceita.xml), uma linha por código de
// receita em cada nível.
#include <functional>
#include <string>
#include <vector>

#include "generation/consulta_enviada.h"

namespace tceal {

class Dataset;
class Gerador;

// Dotação atualizada de uma linha da consulta do balancete da despesa: a inicial, mais os
// créditos suplementares, especiais e extraordinários, menos as reduções.
double DotacaoAtualizada(const Dataset& linha);

// Consultas dos arquivos, com os campos da geração. A da despesa soma cada tabela de
// movimento uma vez só e agrupa por classificação e vínculo; a da receita dá as linhas dos
// dez níveis em ordem de nível (coluna NIVEL_CONSULTA), com a previsão, as alterações e a
// receita somadas uma vez só e levadas aos dez níveis.
std::string ConsultaBalanceteDespesa(const Gerador& g);
std::string ConsultaBalanceteReceita(const Gerador& g);

void BalanceteDespesa(Gerador& g);
// O mesmo arquivo com as linhas da consulta dada (as colunas de ConsultaBalanceteDespesa).
void BalanceteDespesa(Gerador& g, const std::string& consulta);
Dataset LeiauteBalanceteDespesa();
ConsultasEnviadas ConsultasBalanceteDespesa(const Gerador& g);
void BalanceteReceita(Gerador& g);
// O mesmo arquivo com as linhas das consultas dadas por "consultas", feitas depois de a
// geração ter o órgão e a unidade da receita.
void BalanceteReceita(Gerador& g, const std::function<std::vector<std::string>(const Gerador&)>& consultas);
Dataset LeiauteBalanceteReceita();
ConsultasEnviadas ConsultasBalanceteReceita(const Gerador& g);

}  // namespace tceal

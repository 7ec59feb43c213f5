#pragma once
// Balancetes orçamentários: o da despesa (BalanceteDespesa.xml), uma linha por
// classificação e vínculo, e o da receita (BalanceteReceita.xml), uma linha por código de
// receita em cada nível.
#include <string>

#include "generation/consulta_enviada.h"

namespace tceal {

class Dataset;
class Gerador;

// Dotação atualizada de uma linha da consulta do balancete da despesa: a inicial, mais os
// créditos suplementares, especiais e extraordinários, menos as reduções.
double DotacaoAtualizada(const Dataset& linha);

// Consultas dos arquivos, com os campos da geração (a da receita, de um nível de 1 a 10).
// A da despesa soma cada tabela de movimento uma vez só e agrupa por classificação e vínculo.
std::string ConsultaBalanceteDespesa(const Gerador& g);
std::string ConsultaBalanceteReceita(const Gerador& g, int nivel);

void BalanceteDespesa(Gerador& g);
// O mesmo arquivo com as linhas da consulta dada (as colunas de ConsultaBalanceteDespesa).
void BalanceteDespesa(Gerador& g, const std::string& consulta);
Dataset LeiauteBalanceteDespesa();
ConsultasEnviadas ConsultasBalanceteDespesa(const Gerador& g);
void BalanceteReceita(Gerador& g);
Dataset LeiauteBalanceteReceita();
ConsultasEnviadas ConsultasBalanceteReceita(const Gerador& g);

}  // namespace tceal

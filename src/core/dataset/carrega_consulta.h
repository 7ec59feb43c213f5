#pragma once
// Carga de um conjunto de dados em memória a partir de uma consulta ao banco: os campos
// vêm das colunas do resultado e os registros, das linhas.
#include <string_view>

#include "dataset/dataset.h"

namespace tceal {

class Consulta;
class ConexaoFirebird;

// Refaz a estrutura de ds pelas colunas e carrega todas as linhas. A consulta pode já ter
// os parâmetros atribuídos; é aberta aqui e fechada no fim.
void CarregaConsulta(Dataset& ds, Consulta& consulta);
// O mesmo para um texto SQL sem parâmetros, numa transação de leitura própria.
void CarregaConsulta(Dataset& ds, ConexaoFirebird& conexao, std::string_view sql);

// Para quem lê as linhas aos poucos: refaz a estrutura de ds pelas colunas da consulta já
// aberta (sem registros) e acrescenta a ds a linha corrente da consulta.
void EstruturaDaConsulta(Dataset& ds, const Consulta& consulta);
void AcrescentaLinha(Dataset& ds, const Consulta& consulta);

}  // namespace tceal

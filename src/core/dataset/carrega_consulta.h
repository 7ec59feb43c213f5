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

}  // namespace tceal

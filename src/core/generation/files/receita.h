#pragma once
// Arquivos da receita: a receita realizada mês a mês por código (Receita.xml) e os
// lançamentos de arrecadação do período (ReceitaArrecadada.xml).
#include <string>
#include <vector>

#include "generation/consulta_enviada.h"

namespace tceal {

class Dataset;
class Gerador;

// Códigos analíticos da lista de códigos da geração (cdsVer), em ordem, para o teste de
// TemContaAnalitica.
std::vector<std::string> CodigosAnaliticos(Dataset& cdsVer);
// Há código analítico na lista que começa pelos n(nivel) primeiros caracteres do código?
bool TemContaAnalitica(const std::vector<std::string>& analiticos, const std::string& codigo, int nivel);

// Consultas dos arquivos, com os campos da geração. A da receita dá as linhas de todos os
// meses do período (até dezembro) e de todos os níveis, em ordem de mês e nível (colunas MES
// e NIVEL_CONSULTA), com o movimento somado uma vez só e levado aos dez níveis.
std::string ConsultaReceita(const Gerador& g);
std::string ConsultaDeducoesSemFicha(const Gerador& g);
std::string ConsultaReceitaArrecadada(const Gerador& g);

// Uma consulta das linhas da receita, do mês e do nível dados; com mês e nível 0, cada linha
// diz os seus nas colunas MES e NIVEL_CONSULTA.
struct ConsultaMesNivel {
    std::string sql;
    int mes = 0, nivel = 0;
};

void Receita(Gerador& g);
// O mesmo arquivo com as linhas das consultas dadas, na ordem.
void Receita(Gerador& g, const std::vector<ConsultaMesNivel>& consultas);
Dataset LeiauteReceita();
ConsultasEnviadas ConsultasReceita(const Gerador& g);
void ReceitaArrecadada(Gerador& g);
Dataset LeiauteReceitaArrecadada();
ConsultasEnviadas ConsultasReceitaArrecadada(const Gerador& g);

}  // namespace tceal

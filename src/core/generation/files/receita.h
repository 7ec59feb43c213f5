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

// Consultas dos arquivos (a do mês de 1 a 14 e do nível de 1 a 10), com os campos da geração.
std::string ConsultaReceita(const Gerador& g, int nivel, int mes);
std::string ConsultaDeducoesSemFicha(const Gerador& g);
std::string ConsultaReceitaArrecadada(const Gerador& g);

void Receita(Gerador& g);
Dataset LeiauteReceita();
ConsultasEnviadas ConsultasReceita(const Gerador& g);
void ReceitaArrecadada(Gerador& g);
Dataset LeiauteReceitaArrecadada();
ConsultasEnviadas ConsultasReceitaArrecadada(const Gerador& g);

}  // namespace tceal

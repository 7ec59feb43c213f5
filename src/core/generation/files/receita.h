#pragma once
// Arquivos da receita: a receita realizada mês a mês por código (Receita.xml) e os
// lançamentos de arrecadação do período (ReceitaArrecadada.xml).
#include <string>
#include <vector>

namespace tceal {

class Dataset;
class Gerador;

// Códigos analíticos da lista de códigos da geração (cdsVer), em ordem, para o teste de
// TemContaAnalitica.
std::vector<std::string> CodigosAnaliticos(Dataset& cdsVer);
// Há código analítico na lista que começa pelos n(nivel) primeiros caracteres do código?
bool TemContaAnalitica(const std::vector<std::string>& analiticos, const std::string& codigo, int nivel);

void Receita(Gerador& g);
void ReceitaArrecadada(Gerador& g);

}  // namespace tceal

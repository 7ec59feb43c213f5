#pragma once
// Campos que abrem quase todo registro: a unidade gestora (CNPJ), o código da entidade no
// Tribunal, o bimestre e o exercício.
#include <string>

namespace tceal {

class Dataset;
class Gerador;

// CodUndGestora do CNPJ dado; CodigoUA da entidade dada; Bimestre e Exercicio da geração.
void PreencheCabecalho(Gerador& g, Dataset& registro, const std::string& cnpj, const std::string& empresa);

}  // namespace tceal

#pragma once
// Campos que abrem quase todo registro: a unidade gestora (CNPJ), o código da entidade no
// Tribunal, o bimestre e o exercício.
#include <string>

namespace tceal {

class Dataset;
class Gerador;

// CodUndGestora do CNPJ dado; CodigoUA da entidade dada; Bimestre e Exercicio da geração.
void PreencheCabecalho(Gerador& g, Dataset& registro, const std::string& cnpj, const std::string& empresa);

// CNPJ da entidade vazio é problema impeditivo; o registro sai de qualquer jeito.
void ConfereCnpj(Gerador& g, const std::string& cnpj);

}  // namespace tceal

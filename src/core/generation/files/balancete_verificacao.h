#pragma once
// Balancete de verificação (BalanceteVerificacao.xml): as contas do plano do TCE, nível a
// nível, com o saldo anterior, o movimento do período e o movimento até o fim do período.
#include <string>

namespace tceal {

class Dataset;
class Gerador;

// Consulta de um nível (1 a 10), com os campos da geração.
std::string ConsultaBalanceteVerificacao(const Gerador& g, int nivel);

void BalanceteVerificacao(Gerador& g);
Dataset LeiauteBalanceteVerificacao();

}  // namespace tceal

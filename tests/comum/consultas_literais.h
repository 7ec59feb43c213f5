#pragma once
// As consultas reescritas no texto original (nos balancetes, uma soma correlacionada por
// coluna e por linha): o oráculo das reescritas (os mesmos arquivos, byte a byte) e a base
// de comparação dos benchmarks.
#include <string>

#include "generation/files/balancete_verificacao.h"

namespace tceal::teste {

std::string ConsultaLiteralBalanceteDespesa(const Gerador& g);
// Nível de 1 a 10, com as seis somas do razão em colunas.
std::string ConsultaLiteralBalanceteVerificacao(const Gerador& g, int nivel);

// Relação de eventos e contas: o CNPJ lido a cada linha do razão, antes do DISTINCT.
std::string ConsultaLiteralRelEventosContabeis();

// Contas e somas do balancete de verificação pela consulta literal de cada nível.
class ContasLiterais : public ContasBalancete {
public:
    void carrega(Gerador& g, int nivel) override;
    SaldosConta saldos(const Dataset& linha) const override;
};

}  // namespace tceal::teste

#pragma once
// Balancete de verificação (BalanceteVerificacao.xml): as contas do plano do TCE, nível a
// nível, com o saldo anterior, o movimento do período e o movimento até o fim do período.
#include <string>

#include "generation/consulta_enviada.h"

namespace tceal {

class Dataset;
class Gerador;

// Somas do razão sob uma conta, como o banco as dá (textos no perfil regional).
struct SaldosConta {
    std::string anteriorDebito, anteriorCredito;  // saldo anterior
    std::string debitoNoPeriodo, creditoNoPeriodo;
    std::string debitoAteFim, creditoAteFim;  // do início do ano ao fim do período
};

// De onde vêm as contas de cada nível e as suas somas. carrega põe as contas do nível em
// g.CdsGeral (CODCONTABALANCETE, DESCRICAO, TIPONIVELCONTA, D_C e TIPOBALANCETE, na ordem em
// que o banco as dá); saldos dá as somas da linha corrente de g.CdsGeral.
class ContasBalancete {
public:
    virtual ~ContasBalancete() = default;
    virtual void carrega(Gerador& g, int nivel) = 0;
    virtual SaldosConta saldos(const Dataset& linha) const = 0;
};

// As contas de um nível (1 a 10), sem somas, com a conta do nível em CONTANIVEL.
std::string ConsultaContasNivel(int nivel);
// As somas do razão da entidade no período, de uma vez para os dez níveis: uma linha por
// nível (NIVEL) e conta do nível (CONTA).
std::string ConsultaSaldosRazao(const Gerador& g);

void BalanceteVerificacao(Gerador& g);
// O mesmo arquivo com as contas e as somas dadas.
void BalanceteVerificacao(Gerador& g, ContasBalancete& contas);
Dataset LeiauteBalanceteVerificacao();
ConsultasEnviadas ConsultasBalanceteVerificacao(const Gerador& g);

}  // namespace tceal

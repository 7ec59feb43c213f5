#pragma once
// Arquivos de pagamento: pagamentos orçamentários, retenções creditadas à receita e o lado
// financeiro (conta, cheque), do ano até o fim do período, agrupados por chave.
#include "generation/consulta_enviada.h"

namespace tceal {

class Dataset;
class Gerador;

void Pagamento(Gerador& g);
Dataset LeiautePagamento();
ConsultasEnviadas ConsultasPagamento(const Gerador& g);
void DepositoPagamento(Gerador& g);
Dataset LeiauteDepositoPagamento();
ConsultasEnviadas ConsultasDepositoPagamento(const Gerador& g);
void PagamentoFinanceiro(Gerador& g);
Dataset LeiautePagamentoFinanceiro();
ConsultasEnviadas ConsultasPagamentoFinanceiro(const Gerador& g);

}  // namespace tceal

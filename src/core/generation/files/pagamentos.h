#pragma once
// Arquivos de pagamento: pagamentos orçamentários, retenções creditadas à receita e o lado
// financeiro (conta, cheque), do ano até o fim do período, agrupados por chave.

namespace tceal {

class Gerador;

void Pagamento(Gerador& g);
void DepositoPagamento(Gerador& g);
void PagamentoFinanceiro(Gerador& g);

}  // namespace tceal

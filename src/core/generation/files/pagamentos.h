#pragma once
// Arquivos de pagamento: pagamentos orçamentários, retenções creditadas à receita e o lado
// financeiro (conta, cheque), do ano até o fim do período, agrupados por chave.

namespace tceal {

class Dataset;
class Gerador;

void Pagamento(Gerador& g);
Dataset LeiautePagamento();
void DepositoPagamento(Gerador& g);
Dataset LeiauteDepositoPagamento();
void PagamentoFinanceiro(Gerador& g);
Dataset LeiautePagamentoFinanceiro();

}  // namespace tceal

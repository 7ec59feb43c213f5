#pragma once
// Conferências antes de gerar um período: ordens pagas sem rateio e os totais de receita e
// despesa do módulo contábil contra os do diário do Tribunal (CONDIA_TCE).
#include <string>

namespace tceal {

class ConexaoFirebird;
class Interacao;

// true quando há ordem de pagamento do ano, até o último mês do período, sem rateio.
bool HaOrdensSemRateio(ConexaoFirebird& conexao, const std::string& Mes2, const std::string& Ano);

// Cada conferência devolve true quando os totais batem; senão mostra os dois totais e
// devolve false. Datas "DD.MM.YYYY"; entidade em decimal.
bool ConfereReceita(ConexaoFirebird& conexao, Interacao& interacao, const std::string& dtini,
                    const std::string& dtfim, const std::string& Entidade);
bool ConfereDespesa(ConexaoFirebird& conexao, Interacao& interacao, const std::string& dtini,
                    const std::string& dtfim, const std::string& Entidade);

}  // namespace tceal

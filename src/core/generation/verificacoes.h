#pragma once
// Conferências antes de gerar um período: ordens pagas sem rateio e os totais de receita e
// despesa do módulo contábil contra os do diário do Tribunal (CONDIA_TCE).
#include <optional>
#include <string>

namespace tceal {

class ConexaoFirebird;
class Interacao;

// As consultas das conferências, com o período e a entidade dados.
std::string ConsultaOrdensSemRateio(const std::string& Mes2, const std::string& Ano);
struct TotaisConferidos {
    std::string modulo;  // o total do módulo contábil
    std::string diario;  // o total do diário do Tribunal
};
TotaisConferidos ConsultasTotaisReceita(const std::string& dtini, const std::string& dtfim,
                                        const std::string& Entidade);
TotaisConferidos ConsultasTotaisDespesa(const std::string& dtini, const std::string& dtfim,
                                        const std::string& Entidade);

// true quando há ordem de pagamento do ano, até o último mês do período, sem rateio.
bool HaOrdensSemRateio(ConexaoFirebird& conexao, const std::string& Mes2, const std::string& Ano);

// Totais que não batem: a primeira linha da mensagem (o problema), a segunda (a correção),
// os dois totais no formato "#,##0.00" e a mensagem inteira, como a caixa a mostra.
struct Divergencia {
    std::string problema;
    std::string correcao;
    std::string modulo;
    std::string diario;
    std::string mensagem;
};
std::optional<Divergencia> DivergenciaReceita(ConexaoFirebird& conexao, const std::string& dtini,
                                              const std::string& dtfim, const std::string& Entidade);
std::optional<Divergencia> DivergenciaDespesa(ConexaoFirebird& conexao, const std::string& dtini,
                                              const std::string& dtfim, const std::string& Entidade);

// Cada conferência devolve true quando os totais batem; senão mostra os dois totais e
// devolve false. Datas "DD.MM.YYYY"; entidade em decimal.
bool ConfereReceita(ConexaoFirebird& conexao, Interacao& interacao, const std::string& dtini,
                    const std::string& dtfim, const std::string& Entidade);
bool ConfereDespesa(ConexaoFirebird& conexao, Interacao& interacao, const std::string& dtini,
                    const std::string& dtfim, const std::string& Entidade);

}  // namespace tceal

#pragma once
// Contas que fecham dentro de uma remessa: o balancete de verificação equilibrado, cada
// linha do balancete da despesa coerente com os seus próprios números, e os arquivos de
// detalhe (empenhos, liquidações, pagamentos, receita por mês) contra os totais dos
// balancetes, onde as definições dos dois números os fazem iguais (a condição de cada
// igualdade está na tabela de regras). Recebe os registros na ordem da geração: os
// balancetes vêm antes dos arquivos de detalhe.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "conferencia/leitura_remessa.h"
#include "conferencia/regras_conferencia.h"

namespace tceal {

class ProblemasConferencia;

// Um valor como os arquivos o escrevem ("-1234.56") em centavos; nada quando não é um valor.
std::optional<std::int64_t> LeCentavos(std::string_view texto);
// Centavos como os arquivos os escrevem: "-1234.56".
std::string TextoCentavos(std::int64_t centavos);

// O valor do campo no registro; nulo quando o registro não tem o campo.
const std::string* CampoDoRegistro(std::span<const ElementoLido> elementos, std::string_view nome);

class ConfereContas {
public:
    explicit ConfereContas(ProblemasConferencia& problemas);

    void comecaArquivo(const std::string& arquivo);
    void registro(std::span<const ElementoLido> elementos);
    // O arquivo corrente acabou; completo quando lido por inteiro (bem formado). O balancete
    // de verificação é conferido aqui.
    void terminaArquivo(bool completo);
    // Acusa as diferenças de totais (só entre arquivos que estavam na pasta).
    void fecha();

private:
    // Uma soma de um arquivo: lido quando o arquivo foi lido por inteiro, com todos os valores.
    struct Total {
        std::int64_t centavos = 0;
        bool lido = false;
    };
    static void soma(Total& total, std::optional<std::int64_t> valor);
    struct ReceitaDoBalancete {
        std::int64_t realizada, bimestre;
    };
    void verificacao(std::span<const ElementoLido> elementos);
    void confereEquilibrio();
    void despesa(std::span<const ElementoLido> elementos);
    std::optional<std::int64_t> dotacaoAtualizada(std::span<const ElementoLido> elementos);
    void execucao(std::span<const ElementoLido> elementos, Total& total, bool soDoExercicio);
    void empenhoDoPeriodo(std::span<const ElementoLido> elementos);
    void balanceteReceita(std::span<const ElementoLido> elementos);
    void receita(std::span<const ElementoLido> elementos);
    void comparaTotal(Regra regra, const Total& detalhe, const Total& balancete);
    const std::string* campo(std::span<const ElementoLido> elementos, const char* nome);
    std::optional<std::int64_t> centavos(std::span<const ElementoLido> elementos, const char* nome);

    // O arquivo corrente, pelo que se faz com os seus registros.
    enum class Lendo {
        Outro, Verificacao, Despesa, Empenhos, Lancamentos, Liquidacoes, Pagamentos, BalanceteReceita, Receita
    };

    ProblemasConferencia& problemas_;
    std::string arquivo_;
    Lendo lendo_ = Lendo::Outro;
    std::vector<std::pair<const char*, std::size_t>> posicoes_;  // dos campos no arquivo corrente
    // Balancete de verificação: contas de nível 1, no período e até o fim dele.
    Total debitoPeriodo_, creditoPeriodo_, debitoAte_, creditoAte_;
    // Balancete da despesa e arquivos de detalhe.
    Total empenhado_, liquidado_, pago_, empenhos_, liquidacoes_, pagamentos_;
    // Os empenhos de Empenho.xml com data no bimestre do registro (1 a 6) e os lançamentos.
    Total empenhosDoPeriodo_, lancamentos_;
    // Balancete da receita por código (o primeiro registro de cada código).
    std::map<std::string, ReceitaDoBalancete> receitaDoBalancete_;
};

}  // namespace tceal

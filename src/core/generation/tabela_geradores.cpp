/*
 * Builds the fixed table of the forty file generators in generation order, with one row per
 * generator. Each row holds its position, the generator's name, the file name shown in the status
 * list, the references it runs in, and pointers to its generation, layout and query-listing
 * functions. The table is a function-local static, built on the first call and returned by
 * reference, so every caller sees the same rows in the same order. Pertence decides from a row's
 * Referencias and the reference code whether that generator runs. Nomeia matches a user-given name
 * to a row.
 */
#include "generation/tabela_geradores.h"

#include "generation/files/alteracoes.h"
#include "generation/files/balancete_verificacao.h"
#include "generation/files/balancetes.h"
#include "generation/files/contabeis.h"
#include "generation/files/empenhos.h"
#include "generation/files/liquidacoes.h"
#include "generation/files/pagamentos.h"
#include "generation/files/patrimonio.h"
#include "generation/files/planejamento.h"
#include "generation/files/publicacoes.h"
#include "generation/files/receita.h"
#include "generation/files/registros.h"
#include "generation/files/remessa.h"
#include "generation/files/rubricas_credores.h"
#include "generation/files/tesouraria.h"
#include "text/rotinas_texto.h"

namespace tceal {

// Row numbers run from 1 to 40 and equal the row's index plus one, so numero and the position in
// the vector agree. Rows 1 to 10 and 40 run in every reference, 11 to 15 only in the budget
// reference, and 16 to 39 only in the periodic ones.
const std::vector<LinhaGerador>& TabelaGeradores() {
    // A static local is initialised once, on the first call, in a thread-safe way. Adding a
    // generator means adding its row here in the place it must run, with the next number and its
    // own header included above.
    static const std::vector<LinhaGerador> tabela = {
        {1, "Orgao", "Orgao.XML", Referencias::Todas, Orgao, LeiauteOrgao, ConsultasOrgao},
        {2, "Unidade", "UndOrcamentaria.xml", Referencias::Todas, Unidade, LeiauteUnidade, ConsultasUnidade},
        {3, "Funcao", "Funcao.xml", Referencias::Todas, Funcao, LeiauteFuncao, ConsultasFuncao},
        {4, "SubFuncao", "SubFuncao.xml", Referencias::Todas, SubFuncao, LeiauteSubFuncao, ConsultasSubFuncao},
        {5, "Programa", "Programa.xml", Referencias::Todas, Programa, LeiautePrograma, ConsultasPrograma},
        {6, "ProjAtiv", "ProjAtividade.xml", Referencias::Todas, ProjAtiv, LeiauteProjAtiv, ConsultasProjAtiv},
        {7, "RecursoVinculado", "RecursoVinculado.xml", Referencias::Todas, RecursoVinculado, LeiauteRecursoVinculado, ConsultasRecursoVinculado},
        {8, "RubricaRecDespesa", "RubricasRecDesp.xml", Referencias::Todas, RubricaRecDespesa, LeiauteRubricaRecDespesa, ConsultasRubricaRecDespesa},
        {9, "AtribContContabeis", "AtribContContabeis.xml", Referencias::Todas, AtribContContabeis, LeiauteAtribContContabeis, ConsultasAtribContContabeis},
        {10, "RelEventosContabeis", "RelEventosContabeis.xml", Referencias::Todas, RelEventosContabeis, LeiauteRelEventosContabeis, ConsultasRelEventosContabeis},
        {11, "LeisOrcamentarias", "LeisOrcamentarias.xml", Referencias::Orcamento, LeisOrcamentarias, LeiauteLeisOrcamentarias, ConsultasLeisOrcamentarias},
        {12, "PPA", "Ppa.xml", Referencias::Orcamento, PPA, LeiautePPA, ConsultasPPA},
        {13, "LOAReceita", "LoaReceita.xml", Referencias::Orcamento, LOAReceita, LeiauteLOAReceita, ConsultasLOAReceita},
        {14, "LOADespesa", "LoaDespesa.xml", Referencias::Orcamento, LOADespesa, LeiauteLOADespesa, ConsultasLOADespesa},
        {15, "MetasFiscaisAnexoI", "LdoMetasFiscaisAnexoI.xml", Referencias::Orcamento, MetasFiscaisAnexoI, LeiauteMetasFiscaisAnexoI, ConsultasMetasFiscaisAnexoI},
        {16, "Credor", "Credor.xml", Referencias::Periodos, Credor, LeiauteCredor, ConsultasCredor},
        {17, "AlteracoesLeis", "AlteracoesLeis.xml", Referencias::Periodos, AlteracoesLeis, LeiauteAlteracoesLeis, ConsultasAlteracoesLeis},
        {18, "AlteracaoOrcamentaria", "AlteracaoOrcamentaria.xml", Referencias::Periodos, AlteracaoOrcamentaria, LeiauteAlteracaoOrcamentaria, ConsultasAlteracaoOrcamentaria},
        {19, "BalanceteVerificacao", "BalanceteVerificacao.xml", Referencias::Periodos, BalanceteVerificacao, LeiauteBalanceteVerificacao, ConsultasBalanceteVerificacao},
        {20, "BalanceteDespesa", "BalanceteDespesa.xml", Referencias::Periodos, BalanceteDespesa, LeiauteBalanceteDespesa, ConsultasBalanceteDespesa},
        {21, "BalanceteReceita", "BalanceteReceita.xml", Referencias::Periodos, BalanceteReceita, LeiauteBalanceteReceita, ConsultasBalanceteReceita},
        {22, "Receita", "Receita.xml", Referencias::Periodos, Receita, LeiauteReceita, ConsultasReceita},
        {23, "ReceitaArrecadada", "ReceitaArrecadada.xml", Referencias::Periodos, ReceitaArrecadada, LeiauteReceitaArrecadada, ConsultasReceitaArrecadada},
        {24, "Empenhos", "Empenho.xml", Referencias::Periodos, Empenhos, LeiauteEmpenhos, ConsultasEmpenhos},
        {25, "LancamentosEmpenho", "LancamentosEmpenho.xml", Referencias::Periodos, LancamentosEmpenho, LeiauteLancamentosEmpenho, ConsultasLancamentosEmpenho},
        {26, "Liquidacao", "Liquidacao.xml", Referencias::Periodos, Liquidacao, LeiauteLiquidacao, ConsultasLiquidacao},
        {27, "ComprovanteLiquidacao", "ComprovanteLiquidacao.xml", Referencias::Periodos, ComprovanteLiquidacao, LeiauteComprovanteLiquidacao, ConsultasComprovanteLiquidacao},
        {28, "Pagamento", "Pagamento.xml", Referencias::Periodos, Pagamento, LeiautePagamento, ConsultasPagamento},
        {29, "DepositoPagamento", "DepositoPagamento.xml", Referencias::Periodos, DepositoPagamento, LeiauteDepositoPagamento, ConsultasDepositoPagamento},
        {30, "PagamentoFinanceiro", "PagamentoFinanceiro.xml", Referencias::Periodos, PagamentoFinanceiro, LeiautePagamentoFinanceiro, ConsultasPagamentoFinanceiro},
        {31, "ContaDisponibilidade", "ContaDisponibilidade.xml", Referencias::Periodos, ContaDisponibilidade, LeiauteContaDisponibilidade, ConsultasContaDisponibilidade},
        {32, "Transferencias", "Transferencias.xml", Referencias::Periodos, Transferencias, LeiauteTransferencias, ConsultasTransferencias},
        {33, "RecDespExtraOrcamentarias", "RecDespExtraOrcamentarias.xml", Referencias::Periodos,
         RecDespExtraOrcamentarias, LeiauteRecDespExtraOrcamentarias, ConsultasRecDespExtraOrcamentarias},
        {34, "AtivoPermanente", "AtivoPermanente.xml", Referencias::Periodos, AtivoPermanente, LeiauteAtivoPermanente, ConsultasAtivoPermanente},
        {35, "BemVinculado", "BemVinculado.xml", Referencias::Periodos, BemVinculado, LeiauteBemVinculado, ConsultasBemVinculado},
        {36, "EventosContabeis", "EventosContabeis.xml", Referencias::Periodos, EventosContabeis, LeiauteEventosContabeis, ConsultasEventosContabeis},
        {37, "DecretoAltOrcamentaria", "DecretoAltOrcamentaria.xml", Referencias::Periodos, DecretoAltOrcamentaria, LeiauteDecretoAltOrcamentaria, ConsultasDecretoAltOrcamentaria},
        {38, "DeclaracaoPublicacaoRGF", "DeclaracaoPublicacaoRGF.xml", Referencias::Periodos, DeclaracaoPublicacaoRGF, LeiauteDeclaracaoPublicacaoRGF, ConsultasDeclaracaoPublicacaoRGF},
        {39, "DeclaracaoPublicacaoRREO", "DeclaracaoPublicacaoRREO.XML", Referencias::Periodos,
         DeclaracaoPublicacaoRREO, LeiauteDeclaracaoPublicacaoRREO, ConsultasDeclaracaoPublicacaoRREO},
        {40, "InfoRemessa", "InfoRemessa.xml", Referencias::Todas, InfoRemessa, LeiauteInfoRemessa, ConsultasInfoRemessa},
    };
    // The reference stays valid for the whole run because the vector is static, so callers may
    // keep it or iterate it without copying.
    return tabela;
}

// Todas matches any code. Orcamento matches only "00". Periodos matches everything except "00".
// With Bim "03", Orcamento gives false == false, which is true == false, so false; Periodos gives
// true. With Bim "00", Orcamento is true and Periodos is false. A code outside "00" to "07" counts
// as a period.
bool Pertence(Referencias r, const std::string& Bim) {
    return r == Referencias::Todas || (r == Referencias::Orcamento) == (Bim == "00");
}

// The file name is tried first, then the generator name. "orgao.xml" matches row 1 through arquivo
// even though the row writes "Orgao.XML", and "ORGAO" matches it through operacao.
bool Nomeia(const LinhaGerador& linha, const std::string& nome) {
    return IguaisSemCaixa(nome, linha.arquivo) || IguaisSemCaixa(nome, linha.operacao);
}

}  // namespace tceal

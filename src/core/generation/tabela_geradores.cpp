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

namespace tceal {

const std::vector<LinhaGerador>& TabelaGeradores() {
    static const std::vector<LinhaGerador> tabela = {
        {1, "Orgao", "Orgao.XML", Referencias::Todas, Orgao, LeiauteOrgao},
        {2, "Unidade", "UndOrcamentaria.xml", Referencias::Todas, Unidade, LeiauteUnidade},
        {3, "Funcao", "Funcao.xml", Referencias::Todas, Funcao, LeiauteFuncao},
        {4, "SubFuncao", "SubFuncao.xml", Referencias::Todas, SubFuncao, LeiauteSubFuncao},
        {5, "Programa", "Programa.xml", Referencias::Todas, Programa, LeiautePrograma},
        {6, "ProjAtiv", "ProjAtividade.xml", Referencias::Todas, ProjAtiv, LeiauteProjAtiv},
        {7, "RecursoVinculado", "RecursoVinculado.xml", Referencias::Todas, RecursoVinculado, LeiauteRecursoVinculado},
        {8, "RubricaRecDespesa", "RubricasRecDesp.xml", Referencias::Todas, RubricaRecDespesa, LeiauteRubricaRecDespesa},
        {9, "AtribContContabeis", "AtribContContabeis.xml", Referencias::Todas, AtribContContabeis, LeiauteAtribContContabeis},
        {10, "RelEventosContabeis", "RelEventosContabeis.xml", Referencias::Todas, RelEventosContabeis, LeiauteRelEventosContabeis},
        {11, "LeisOrcamentarias", "LeisOrcamentarias.xml", Referencias::Orcamento, LeisOrcamentarias, LeiauteLeisOrcamentarias},
        {12, "PPA", "Ppa.xml", Referencias::Orcamento, PPA, LeiautePPA},
        {13, "LOAReceita", "LoaReceita.xml", Referencias::Orcamento, LOAReceita, LeiauteLOAReceita},
        {14, "LOADespesa", "LoaDespesa.xml", Referencias::Orcamento, LOADespesa, LeiauteLOADespesa},
        {15, "MetasFiscaisAnexoI", "LdoMetasFiscaisAnexoI.xml", Referencias::Orcamento, MetasFiscaisAnexoI, LeiauteMetasFiscaisAnexoI},
        {16, "Credor", "Credor.xml", Referencias::Periodos, Credor, LeiauteCredor},
        {17, "AlteracoesLeis", "AlteracoesLeis.xml", Referencias::Periodos, AlteracoesLeis, LeiauteAlteracoesLeis},
        {18, "AlteracaoOrcamentaria", "AlteracaoOrcamentaria.xml", Referencias::Periodos, AlteracaoOrcamentaria, LeiauteAlteracaoOrcamentaria},
        {19, "BalanceteVerificacao", "BalanceteVerificacao.xml", Referencias::Periodos, BalanceteVerificacao, LeiauteBalanceteVerificacao},
        {20, "BalanceteDespesa", "BalanceteDespesa.xml", Referencias::Periodos, BalanceteDespesa, LeiauteBalanceteDespesa},
        {21, "BalanceteReceita", "BalanceteReceita.xml", Referencias::Periodos, BalanceteReceita, LeiauteBalanceteReceita},
        {22, "Receita", "Receita.xml", Referencias::Periodos, Receita, LeiauteReceita},
        {23, "ReceitaArrecadada", "ReceitaArrecadada.xml", Referencias::Periodos, ReceitaArrecadada, LeiauteReceitaArrecadada},
        {24, "Empenhos", "Empenho.xml", Referencias::Periodos, Empenhos, LeiauteEmpenhos},
        {25, "LancamentosEmpenho", "LancamentosEmpenho.xml", Referencias::Periodos, LancamentosEmpenho, LeiauteLancamentosEmpenho},
        {26, "Liquidacao", "Liquidacao.xml", Referencias::Periodos, Liquidacao, LeiauteLiquidacao},
        {27, "ComprovanteLiquidacao", "ComprovanteLiquidacao.xml", Referencias::Periodos, ComprovanteLiquidacao, LeiauteComprovanteLiquidacao},
        {28, "Pagamento", "Pagamento.xml", Referencias::Periodos, Pagamento, LeiautePagamento},
        {29, "DepositoPagamento", "DepositoPagamento.xml", Referencias::Periodos, DepositoPagamento, LeiauteDepositoPagamento},
        {30, "PagamentoFinanceiro", "PagamentoFinanceiro.xml", Referencias::Periodos, PagamentoFinanceiro, LeiautePagamentoFinanceiro},
        {31, "ContaDisponibilidade", "ContaDisponibilidade.xml", Referencias::Periodos, ContaDisponibilidade, LeiauteContaDisponibilidade},
        {32, "Transferencias", "Transferencias.xml", Referencias::Periodos, Transferencias, LeiauteTransferencias},
        {33, "RecDespExtraOrcamentarias", "RecDespExtraOrcamentarias.xml", Referencias::Periodos,
         RecDespExtraOrcamentarias, LeiauteRecDespExtraOrcamentarias},
        {34, "AtivoPermanente", "AtivoPermanente.xml", Referencias::Periodos, AtivoPermanente, LeiauteAtivoPermanente},
        {35, "BemVinculado", "BemVinculado.xml", Referencias::Periodos, BemVinculado, LeiauteBemVinculado},
        {36, "EventosContabeis", "EventosContabeis.xml", Referencias::Periodos, EventosContabeis, LeiauteEventosContabeis},
        {37, "DecretoAltOrcamentaria", "DecretoAltOrcamentaria.xml", Referencias::Periodos, DecretoAltOrcamentaria, LeiauteDecretoAltOrcamentaria},
        {38, "DeclaracaoPublicacaoRGF", "DeclaracaoPublicacaoRGF.xml", Referencias::Periodos, DeclaracaoPublicacaoRGF, LeiauteDeclaracaoPublicacaoRGF},
        {39, "DeclaracaoPublicacaoRREO", "DeclaracaoPublicacaoRREO.XML", Referencias::Periodos,
         DeclaracaoPublicacaoRREO, LeiauteDeclaracaoPublicacaoRREO},
        {40, "InfoRemessa", "InfoRemessa.xml", Referencias::Todas, InfoRemessa, LeiauteInfoRemessa},
    };
    return tabela;
}

}  // namespace tceal

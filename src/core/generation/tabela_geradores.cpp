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
        {1, "Orgao", "Orgao.XML", Referencias::Todas, Orgao},
        {2, "Unidade", "UndOrcamentaria.xml", Referencias::Todas, Unidade},
        {3, "Funcao", "Funcao.xml", Referencias::Todas, Funcao},
        {4, "SubFuncao", "SubFuncao.xml", Referencias::Todas, SubFuncao},
        {5, "Programa", "Programa.xml", Referencias::Todas, Programa},
        {6, "ProjAtiv", "ProjAtividade.xml", Referencias::Todas, ProjAtiv},
        {7, "RecursoVinculado", "RecursoVinculado.xml", Referencias::Todas, RecursoVinculado},
        {8, "RubricaRecDespesa", "RubricasRecDesp.xml", Referencias::Todas, RubricaRecDespesa},
        {9, "AtribContContabeis", "AtribContContabeis.xml", Referencias::Todas, AtribContContabeis},
        {10, "RelEventosContabeis", "RelEventosContabeis.xml", Referencias::Todas, RelEventosContabeis},
        {11, "LeisOrcamentarias", "LeisOrcamentarias.xml", Referencias::Orcamento, LeisOrcamentarias},
        {12, "PPA", "Ppa.xml", Referencias::Orcamento, PPA},
        {13, "LOAReceita", "LoaReceita.xml", Referencias::Orcamento, LOAReceita},
        {14, "LOADespesa", "LoaDespesa.xml", Referencias::Orcamento, LOADespesa},
        {15, "MetasFiscaisAnexoI", "LdoMetasFiscaisAnexoI.xml", Referencias::Orcamento, MetasFiscaisAnexoI},
        {16, "Credor", "Credor.xml", Referencias::Periodos, Credor},
        {17, "AlteracoesLeis", "AlteracoesLeis.xml", Referencias::Periodos, AlteracoesLeis},
        {18, "AlteracaoOrcamentaria", "AlteracaoOrcamentaria.xml", Referencias::Periodos, AlteracaoOrcamentaria},
        {19, "BalanceteVerificacao", "BalanceteVerificacao.xml", Referencias::Periodos, BalanceteVerificacao},
        {20, "BalanceteDespesa", "BalanceteDespesa.xml", Referencias::Periodos, BalanceteDespesa},
        {21, "BalanceteReceita", "BalanceteReceita.xml", Referencias::Periodos, BalanceteReceita},
        {22, "Receita", "Receita.xml", Referencias::Periodos, Receita},
        {23, "ReceitaArrecadada", "ReceitaArrecadada.xml", Referencias::Periodos, ReceitaArrecadada},
        {24, "Empenhos", "Empenho.xml", Referencias::Periodos, Empenhos},
        {25, "LancamentosEmpenho", "LancamentosEmpenho.xml", Referencias::Periodos, LancamentosEmpenho},
        {26, "Liquidacao", "Liquidacao.xml", Referencias::Periodos, Liquidacao},
        {27, "ComprovanteLiquidacao", "ComprovanteLiquidacao.xml", Referencias::Periodos, ComprovanteLiquidacao},
        {28, "Pagamento", "Pagamento.xml", Referencias::Periodos, Pagamento},
        {29, "DepositoPagamento", "DepositoPagamento.xml", Referencias::Periodos, DepositoPagamento},
        {30, "PagamentoFinanceiro", "PagamentoFinanceiro.xml", Referencias::Periodos, PagamentoFinanceiro},
        {31, "ContaDisponibilidade", "ContaDisponibilidade.xml", Referencias::Periodos, ContaDisponibilidade},
        {32, "Transferencias", "Transferencias.xml", Referencias::Periodos, Transferencias},
        {33, "RecDespExtraOrcamentarias", "RecDespExtraOrcamentarias.xml", Referencias::Periodos,
         RecDespExtraOrcamentarias},
        {34, "AtivoPermanente", "AtivoPermanente.xml", Referencias::Periodos, AtivoPermanente},
        {35, "BemVinculado", "BemVinculado.xml", Referencias::Periodos, BemVinculado},
        {36, "EventosContabeis", "EventosContabeis.xml", Referencias::Periodos, EventosContabeis},
        {37, "DecretoAltOrcamentaria", "DecretoAltOrcamentaria.xml", Referencias::Periodos, DecretoAltOrcamentaria},
        {38, "DeclaracaoPublicacaoRGF", "DeclaracaoPublicacaoRGF.xml", Referencias::Periodos, DeclaracaoPublicacaoRGF},
        {39, "DeclaracaoPublicacaoRREO", "DeclaracaoPublicacaoRREO.XML", Referencias::Periodos,
         DeclaracaoPublicacaoRREO},
        {40, "InfoRemessa", "InfoRemessa.xml", Referencias::Todas, InfoRemessa},
    };
    return tabela;
}

}  // namespace tceal

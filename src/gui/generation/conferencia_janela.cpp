// "Conferir Remessa": a conferência da remessa da referência e da entidade escolhidas,
// gerada numa pasta temporária (a pasta escolhida fica como está), com o log impresso dos
// problemas no fim.
#include "app/excecao.h"
#include "conferencia/conferencia_geracao.h"
#include "conferencia/problemas_conferencia.h"
#include "data/tdm.h"
#include "generation/gerador.h"
#include "generation/janela_gerador.h"

namespace tceal::gui {

void JanelaGerador::conferirRemessa() {
    if (gerando_) return;
    EscolhasGeracao e = escolhas();
    gerando_ = true;
    try {
        Gerador g(ctx_.dm.Conexao, *this);
        g.ConexaoEventos = &ctx_.dm.ConexaoPCASP, g.cdsEventos = &ctx_.dm.cdsEventos;
        ProblemasConferencia problemas;
        const FimGeracao fim = ConfereGeracao(g, e, problemas);
        if (fim == FimGeracao::Sucesso || fim == FimGeracao::Indicativos || fim == FimGeracao::Impeditivos) {
            if (problemas.vazio()) {
                mensagem("OK", "Remessa conferida sem problemas!", Icone::Informacao);
            } else {
                mensagem(problemas.pior() == 'E' ? "Erro" : "Atenção",
                         "Remessa conferida com " + std::to_string(problemas.log().quantidade()) +
                             (problemas.pior() == 'E' ? " problemas, há impeditivos!" : " problemas indicativos!"),
                         problemas.pior() == 'E' ? Icone::Erro : Icone::Aviso);
                mostraLogImpresso(problemas.log());
            }
        }
    } catch (...) {
        gerando_ = false;
        MostraExcecao(this, std::current_exception());
    }
    gerando_ = false;
}

}  // namespace tceal::gui

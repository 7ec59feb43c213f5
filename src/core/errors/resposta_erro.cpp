#include "errors/resposta_erro.h"

namespace tceal {

MensagemErro MensagemAtencao(std::string texto, Icone icone) {
    return {TituloAtencao, std::move(texto), icone, DonoMensagem::JanelaPrincipal};
}

void MostraResposta(const RespostaErro& resposta, Interacao& interacao) {
    for (const MensagemErro& m : resposta.mensagens) interacao.mensagem(m.titulo, m.texto, m.icone);
    if (resposta.encerraPrograma) interacao.encerraPrograma();
}

}  // namespace tceal

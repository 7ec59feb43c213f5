/*
 * Builds the default warning box, appends context lines to a response and shows a response through
 * the interaction.
 */
#include "errors/resposta_erro.h"

namespace tceal {

MensagemErro MensagemAtencao(std::string texto, Icone icone) {
    return {TituloAtencao, std::move(texto), icone, DonoMensagem::JanelaPrincipal};
}

void AcrescentaContexto(RespostaErro& resposta, const std::vector<std::string>& linhas,
                        const std::string& mensagemOriginal) {
    if (linhas.empty()) return;
    if (resposta.mensagens.empty())
        resposta.mensagens.push_back(MensagemAtencao("O seguinte erro ocorreu...\rErro:" + mensagemOriginal));
    std::string& texto = resposta.mensagens.back().texto;
    // Lines {"A", "B"} add "\r\rA\rB" to the last message: a blank line, then one line for each.
    texto += "\r";
    for (const std::string& l : linhas) texto += "\r" + l;
}

void MostraResposta(const RespostaErro& resposta, Interacao& interacao) {
    for (const MensagemErro& m : resposta.mensagens) interacao.mensagem(m.titulo, m.texto, m.icone);
    // Closing is requested only after every message has been shown; the owner field is not passed
    // to the interaction.
    if (resposta.encerraPrograma) interacao.encerraPrograma();
}

}  // namespace tceal

#pragma once
// O que a tradução de um erro decide: as caixas de mensagem, na ordem, e o que elas mandam
// fazer depois (reabrir a conexão principal, encerrar o programa). As frentes mostram as
// mensagens: a janela como caixas, a linha de comando como "Título: texto".
#include <string>
#include <vector>

#include "interacao.h"

namespace tceal {

// Dona da caixa: a janela principal da aplicação ou nenhuma.
enum class DonoMensagem { JanelaPrincipal, Nenhum };

struct MensagemErro {
    std::string titulo;
    std::string texto;  // "\r" como quebra de linha
    Icone icone = Icone::Informacao;
    DonoMensagem dono = DonoMensagem::JanelaPrincipal;

    friend bool operator==(const MensagemErro&, const MensagemErro&) = default;
};

struct RespostaErro {
    std::vector<MensagemErro> mensagens;
    // Conexão perdida: fechar e reabrir a conexão principal com esta marca (1 depois de um
    // erro de acesso a dados, 33 depois de qualquer outro); 0 não reconecta.
    int reconectaComMarca = 0;
    bool encerraPrograma = false;

    bool vazia() const { return mensagens.empty() && reconectaComMarca == 0 && !encerraPrograma; }
};

inline constexpr const char* TituloAtencao = "Atenção";
inline constexpr const char* TituloErroEstrutura = "ERRO DE ESTRUTURA";

// A caixa padrão do tratador: janela principal, "Atenção", ícone de informação.
MensagemErro MensagemAtencao(std::string texto, Icone icone = Icone::Informacao);

// Acrescenta ao fim da última mensagem as linhas de contexto da falha (arquivo, configuração,
// coluna, registro), depois de uma linha em branco. Quando a tradução não mostraria nada, a
// mensagem genérica do tratador com a mensagem original leva as linhas: falha com contexto
// nunca passa calada.
void AcrescentaContexto(RespostaErro& resposta, const std::vector<std::string>& linhas,
                        const std::string& mensagemOriginal);

// Mostra as mensagens pela interação e pede o fim do programa quando a resposta manda.
// A reconexão fica com quem tem a conexão principal (TratadorAplicacao).
void MostraResposta(const RespostaErro& resposta, Interacao& interacao);

}  // namespace tceal

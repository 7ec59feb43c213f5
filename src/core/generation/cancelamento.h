#pragma once
#include <atomic>

namespace tceal {

// Pedido de cancelamento da geração: o botão Cancelar (ou Ctrl+C na linha de comando)
// liga; o início de uma geração desliga. O gravador e os geradores o testam a cada registro.
extern std::atomic<bool> CancelaGeracao;

// Uma geração começa: o cancelamento desliga, e a troca de pastas ainda não começou.
void ComecaGeracao();

// Pedido vindo de fora da geração (um sinal, noutra linha de execução): liga CancelaGeracao,
// salvo depois que a troca de pastas começou; aí a troca vai até o fim, a geração diz como
// terminou e guarda o log, e o pedido vale só quando ela termina (TerminaTroca).
void PedeCancelamento();

// A troca de pastas começa: false quando o cancelamento já foi pedido (a geração para antes).
bool ComecaTroca();

// A geração terminou: um pedido de cancelamento que chegou durante a troca vale agora.
void TerminaTroca();

}  // namespace tceal

#pragma once
// Conferência de uma remessa pela geração: gera a referência escolhida numa pasta
// temporária própria (a pasta de saída do usuário, o TCEALPARAM.INI e o LOG_VIDEZ.XML
// ficam como estavam), com as conferências do período como problemas impeditivos; a própria
// geração confere a remessa que gravou. A pasta temporária sai no fim, também num cancelamento ou erro.
#include "generation/execucao.h"

namespace tceal {

class Gerador;
class ProblemasConferencia;

// e.local é ignorado. Devolve como a geração terminou: Sucesso, Indicativos ou
// Impeditivos quando a pasta foi conferida (os problemas do log da geração e os da pasta
// estão em "problemas"); Cancelada, Interrompida (escolha inválida), NaoGravada ou
// PastaSemGravacao quando não houve conferência.
FimGeracao ConfereGeracao(Gerador& g, EscolhasGeracao e, ProblemasConferencia& problemas);

}  // namespace tceal

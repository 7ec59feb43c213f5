#pragma once
// O botão "Gerar Exigibilidade": o relatório de exigibilidades (RelExigibilidades.xml) fora
// da geração da remessa.
#include "generation/execucao.h"

namespace tceal {

// Confere a pasta (vazia ou inexistente: a mensagem, como na geração), lê o período ("03"
// ou "06"), o exercício e a entidade das escolhas e grava o relatório direto na pasta
// escolhida, sem subpasta. Não há conferências nem controles desabilitados, e o log de
// erros não é zerado: os problemas do relatório se somam ao log guardado (LOG_VIDEZ.XML),
// que é gravado de novo só quando houve algum. Termina em Sucesso, Indicativos ou
// Impeditivos pelos problemas do relatório, Cancelada, Interrompida (pasta recusada) ou
// NaoGravada (o arquivo não pôde ser gravado: a mensagem diz qual, e nenhuma diz sucesso).
FimGeracao ExecutaExigibilidade(Gerador& g, const EscolhasGeracao& escolhas);

}  // namespace tceal

#pragma once
// Relatório de exigibilidades (RelExigibilidades.xml, botão "Gerar Exigibilidade"): os
// empenhos de contratos acima de 650000 do semestre, com as suas liquidações e ordens de
// pagamento, de todas as entidades. Não faz parte da geração da remessa.

namespace tceal {

class Gerador;

// Lê Bim ("03" primeiro semestre, "06" segundo), Ano, Caminho e Tipo_Arq. Grava o arquivo
// em Caminho e mostra a mensagem do fim; cancelado, não grava nem mostra nada.
void RelExigibilidades(Gerador& g);

}  // namespace tceal

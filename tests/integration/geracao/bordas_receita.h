#pragma once
// Dados de borda da receita, somados aos da demonstração: códigos em todos os níveis, oficiais
// e locais, de origem sintética, analítica, inválida ou nula, de nível fora da faixa, já
// enviados ou fora de uso; sintéticos sem analítico abaixo; códigos de nível diferente com o
// mesmo prefixo (mesma chave por caminhos de soma diferentes, "917" e "918" no mesmo nível 1);
// deduções "95" com e sem a ficha deduzida e "9999"; fichas de outras entidades, de entidade
// sem cadastro ou nula, com vínculo sem código do Tribunal ou sem cadastro; lançamentos nos
// limites dos meses e dos bimestres, de outros anos, sem data, negativos, zerados e nulos;
// previsão e alterações de previsão dentro e fora do período.
namespace tceal {
class Transacao;
}

namespace tceal::teste {

void InsereBordasReceita(Transacao& t);

}  // namespace tceal::teste

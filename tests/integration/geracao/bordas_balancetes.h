#pragma once
// Dados de borda dos balancetes, somados aos da demonstração: grupos sem movimento, fichas
// extras, sem dotação, de dotação negativa ou com classificação nula, vínculos sem código do
// Tribunal ou sem cadastro, movimentos negativos e nos limites dos bimestres, empenhos 'RD' e
// filhos de 'RD', do exercício anterior e sem tipo; no razão, uma cadeia de contas do nível 1
// ao 10 fora da ordem dos códigos, lançamentos de todos os tipos, sem data, sem valor, de
// outras entidades, da entidade 0, sem entidade ou sem cadastro, sem evento ou de evento fora
// do catálogo, e de conta fora do plano.
namespace tceal {
class Transacao;
}

namespace tceal::teste {

void InsereBordasBalancetes(Transacao& t);

}  // namespace tceal::teste

#pragma once
// Arquivos da tesouraria: contas de disponibilidade (caixa e bancos), transferências entre
// as contas da entidade e receitas e despesas extraorçamentárias do período.

namespace tceal {

class Gerador;

void ContaDisponibilidade(Gerador& g);
void Transferencias(Gerador& g);
void RecDespExtraOrcamentarias(Gerador& g);

}  // namespace tceal

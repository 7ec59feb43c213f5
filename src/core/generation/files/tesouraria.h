#pragma once
// Arquivos da tesouraria: contas de disponibilidade (caixa e bancos), transferências entre
// as contas da entidade e receitas e despesas extraorçamentárias do período.

namespace tceal {

class Dataset;
class Gerador;

void ContaDisponibilidade(Gerador& g);
Dataset LeiauteContaDisponibilidade();
void Transferencias(Gerador& g);
Dataset LeiauteTransferencias();
void RecDespExtraOrcamentarias(Gerador& g);
Dataset LeiauteRecDespExtraOrcamentarias();

}  // namespace tceal

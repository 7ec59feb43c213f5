#pragma once
// Arquivos da tesouraria: contas de disponibilidade (caixa e bancos), transferências entre
// as contas da entidade e receitas e despesas extraorçamentárias do período.
#include "generation/consulta_enviada.h"

namespace tceal {

class Dataset;
class Gerador;

void ContaDisponibilidade(Gerador& g);
Dataset LeiauteContaDisponibilidade();
ConsultasEnviadas ConsultasContaDisponibilidade(const Gerador& g);
void Transferencias(Gerador& g);
Dataset LeiauteTransferencias();
ConsultasEnviadas ConsultasTransferencias(const Gerador& g);
void RecDespExtraOrcamentarias(Gerador& g);
Dataset LeiauteRecDespExtraOrcamentarias();
ConsultasEnviadas ConsultasRecDespExtraOrcamentarias(const Gerador& g);

}  // namespace tceal

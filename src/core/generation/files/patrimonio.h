#pragma once
// Arquivos do patrimônio: os movimentos dos bens permanentes no período (aquisição,
// reavaliação ou depreciação, baixa) e o empenho que comprou cada bem.
#include "generation/consulta_enviada.h"

namespace tceal {

class Dataset;
class Gerador;

void AtivoPermanente(Gerador& g);
Dataset LeiauteAtivoPermanente();
ConsultasEnviadas ConsultasAtivoPermanente(const Gerador& g);
void BemVinculado(Gerador& g);
Dataset LeiauteBemVinculado();
ConsultasEnviadas ConsultasBemVinculado(const Gerador& g);

}  // namespace tceal

#pragma once
// Arquivos do patrimônio: os movimentos dos bens permanentes no período (aquisição,
// reavaliação ou depreciação, baixa) e o empenho que comprou cada bem.

namespace tceal {

class Dataset;
class Gerador;

void AtivoPermanente(Gerador& g);
Dataset LeiauteAtivoPermanente();
void BemVinculado(Gerador& g);
Dataset LeiauteBemVinculado();

}  // namespace tceal

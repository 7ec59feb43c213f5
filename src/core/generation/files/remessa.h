#pragma once
// Cabeçalho da remessa: qual entidade, período e datas ela cobre.
#include "generation/consulta_enviada.h"

namespace tceal {

class Dataset;
class Gerador;

void InfoRemessa(Gerador& g);
Dataset LeiauteInfoRemessa();
ConsultasEnviadas ConsultasInfoRemessa(const Gerador& g);

}  // namespace tceal

#pragma once
// Cabeçalho da remessa: qual entidade, período e datas ela cobre.

namespace tceal {

class Gerador;

void InfoRemessa(Gerador& g);

}  // namespace tceal

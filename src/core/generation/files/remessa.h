#pragma once
// Cabeçalho da remessa: qual entidade, período e datas ela cobre.

namespace tceal {

class Dataset;
class Gerador;

void InfoRemessa(Gerador& g);
Dataset LeiauteInfoRemessa();

}  // namespace tceal

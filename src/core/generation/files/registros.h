#pragma once
// Arquivos de cadastro do orçamento: órgãos, unidades orçamentárias, funções, subfunções,
// programas e projetos/atividades.

namespace tceal {

class Dataset;
class Gerador;

void Orgao(Gerador& g);
Dataset LeiauteOrgao();
void Unidade(Gerador& g);
Dataset LeiauteUnidade();
void Funcao(Gerador& g);
Dataset LeiauteFuncao();
void SubFuncao(Gerador& g);
Dataset LeiauteSubFuncao();
void Programa(Gerador& g);
Dataset LeiautePrograma();
void ProjAtiv(Gerador& g);
Dataset LeiauteProjAtiv();

}  // namespace tceal

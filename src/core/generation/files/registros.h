#pragma once
// Arquivos de cadastro do orçamento: órgãos, unidades orçamentárias, funções, subfunções,
// programas e projetos/atividades.

namespace tceal {

class Gerador;

void Orgao(Gerador& g);
void Unidade(Gerador& g);
void Funcao(Gerador& g);
void SubFuncao(Gerador& g);
void Programa(Gerador& g);
void ProjAtiv(Gerador& g);

}  // namespace tceal

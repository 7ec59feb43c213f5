/*
 * Declares, for each of six budget registries (órgão, unidade, função, subfunção, programa,
 * projeto/atividade), a trio of functions: a generator that takes a mutable Gerador, a builder of
 * its Dataset layout, and the list of queries it sends, which reads a const Gerador.
 */
#pragma once
// Arquivos de cadastro do orçamento: órgãos, unidades orçamentárias, funções, subfunções,
// programas e projetos/atividades.
#include "generation/consulta_enviada.h"

namespace tceal {

class Dataset;
class Gerador;

void Orgao(Gerador& g);
Dataset LeiauteOrgao();
ConsultasEnviadas ConsultasOrgao(const Gerador& g);
void Unidade(Gerador& g);
Dataset LeiauteUnidade();
ConsultasEnviadas ConsultasUnidade(const Gerador& g);
void Funcao(Gerador& g);
Dataset LeiauteFuncao();
ConsultasEnviadas ConsultasFuncao(const Gerador& g);
void SubFuncao(Gerador& g);
Dataset LeiauteSubFuncao();
ConsultasEnviadas ConsultasSubFuncao(const Gerador& g);
void Programa(Gerador& g);
Dataset LeiautePrograma();
ConsultasEnviadas ConsultasPrograma(const Gerador& g);
void ProjAtiv(Gerador& g);
Dataset LeiauteProjAtiv();
ConsultasEnviadas ConsultasProjAtiv(const Gerador& g);

}  // namespace tceal

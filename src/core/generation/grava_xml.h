#pragma once
// Gravação de um arquivo da remessa a partir do seu conjunto de leiaute.
#include <string>

#include "dataset/dataset.h"
#include "interacao.h"

namespace tceal {

// Grava pasta + nome (pasta termina com separador). Em "nome" sobra o nome sem ".xml" e
// ".XML", que é também o elemento de cada registro. O arquivo só aparece com o nome final
// quando está completo: é escrito com um nome temporário na mesma pasta e renomeado no
// fim; cancelamento (CancelaGeracao) ou erro removem o temporário. Devolve true quando o
// arquivo foi gravado por inteiro; um erro é mostrado ao usuário e o arquivo é ignorado.
bool GravaXML(const std::string& pasta, std::string& nome, const Dataset& dataset, Interacao& interacao);

}  // namespace tceal

#pragma once
// Pacotes de dados: o XML em que o produto guarda um conjunto de dados em memória
// (<DATAPACKET><METADATA><FIELDS>... <ROWDATA><ROW .../>). Chegam assim as tabelas de
// ligação com o Tribunal (VIDEZ_GRUPO.XML, VIDEZ_SUBGRUPO.XML, VIDEZ_DESDOBRO.XML,
// LDOMETAS.XML); o programa grava assim o seu log de erros (LOG_VIDEZ.XML) e as cópias de
// depuração dos leiautes.
#include <filesystem>

#include "dataset/dataset.h"

namespace tceal {

// Lê o pacote inteiro. Só os registros correntes entram, na ordem em que o conjunto
// salvo os mostrava (o log de alterações não gravado em definitivo é aplicado). Qualquer
// problema (arquivo ausente, XML mal formado, tipo de campo desconhecido, valor que não
// converte) levanta Erro com o nome do arquivo e, quando se sabe, a linha.
Dataset LePacoteDados(const std::filesystem::path& arquivo);

// Grava o conjunto como pacote de dados UTF-8, registros na ordem corrente, nulos
// omitidos. O arquivo só aparece com o nome final quando está completo; em erro (Erro)
// nenhum arquivo fica com esse nome.
void GravaPacoteDados(const Dataset& ds, const std::filesystem::path& arquivo);

}  // namespace tceal

#pragma once
// Registros correntes de um pacote salvo sem incorporar o log de alterações.
//
// Cada ROW traz RowState (ausente = 0): bit 1 marca imagem original de um registro
// alterado depois, bit 2 registro excluído, 4 incluído, 8 alterado. CHANGE_LOG, em PARAMS,
// lista trincas "registro anterior estado" (registros numerados a partir de 1 na ordem das
// ROW; anterior 0 quando o registro foi incluído). O registro corrente ocupa a posição do
// registro que ele substitui, seguindo a cadeia de anteriores até a raiz; o incluído fica
// na sua própria posição. Assim o arquivo com log lê os mesmos dados que o incorporado.
#include <string_view>
#include <vector>

namespace tceal::pacote {

// Índices (a partir de 0) das ROW correntes, na ordem em que o conjunto as mostra.
// estados: RowState de cada ROW; log: o texto de CHANGE_LOG (vazio quando não há).
// Log com números inválidos, fora das ROW ou em ciclo levanta MotivoInvalido.
std::vector<int> RegistrosCorrentes(const std::vector<int>& estados, std::string_view log);

}  // namespace tceal::pacote

#pragma once
// Dados de borda dos lançamentos do razão, somados aos da demonstração: linhas de um mesmo
// lançamento e evento que só o histórico ordena (acentos, maiúsculas e minúsculas, o "€" que
// em Windows-1252 vem antes das letras acentuadas, vazio, nulo, históricos de 2000
// caracteres que diferem no último), linhas repetidas (o evento nulo repete o evento 0), as
// que diferem só na data, no débito e crédito, na conta ou no valor (nulos inclusive), sem
// número de lançamento, sem entidade e de outras entidades com o mesmo número.
namespace tceal {
class Transacao;
}

namespace tceal::teste {

void InsereBordasEventos(Transacao& t);

}  // namespace tceal::teste

#pragma once
// As linhas de contexto de um erro dentro de um gerador: o arquivo que se gerava e, num erro
// de conversão, a coluna da consulta que tinha o valor e o registro em que ele estava.
#include <exception>
#include <string>
#include <vector>

namespace tceal {

class Dataset;

// "Arquivo: Transferencias.xml"; numa conversão com o registro corrente da consulta,
// "Coluna: CODBANCO" e "Registro: NOME=valor; ...".
std::vector<std::string> ContextoDoGerador(const std::string& arquivo, const Dataset& consulta,
                                           std::exception_ptr erro);

// O valor entre apóstrofos de uma mensagem de conversão ("'ABC' is not a valid integer
// value" dá "ABC"); nada quando a mensagem não tem um.
bool ValorDaConversao(const std::string& mensagem, std::string& valor);

}  // namespace tceal

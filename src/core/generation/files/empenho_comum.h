#pragma once
// O que os arquivos de empenho, liquidação e pagamento têm em comum: o número do empenho
// no Tribunal, os números com máscara de zeros, o código do credor e o laço de geração.
#include <functional>
#include <string>

#include "generation/consulta_enviada.h"
namespace tceal {

class Dataset;
class Gerador;

namespace despesa {

// Número do empenho (13 caracteres): ano (texto da coluna) + mês com a máscara "00" +
// número com a máscara "0000000", das colunas dadas da linha corrente; mês ou número
// nulo vale 0. Um número de mais de 7 dígitos fica inteiro e o todo é cortado em 13.
std::string NumeroEmpenho(const Dataset& linha, const char* ano, const char* mes, const char* numero);

// Inteiro da coluna escrito com "digitos" zeros de máscara ("0000000000000"); nulo vale 0.
std::string Mascara(const Dataset& linha, const char* coluna, int digitos);

// CodCredor: o INSMF (coluna CODCREDOR) com 14 dígitos quando CODTIP é "01" (CNPJ),
// senão com 11 (CPF).
std::string CodigoCredor(const Dataset& linha);

// Um arquivo do período: linha da lista, consulta (com o seu filtro de entidade), um registro
// por linha de CdsGeral, gravado no arquivo à medida que é feito, e o fechamento (que não
// acontece quando a geração é cancelada).
void GeraArquivo(Gerador& g, const char* arquivo, Dataset leiaute, const ConsultaEnviada& sql,
                 const std::function<void(Dataset&)>& preenche);

}  // namespace despesa
}  // namespace tceal

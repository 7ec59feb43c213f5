#pragma once
// Uso interno da camada: colunas de um resultado e leitura tipada dos seus valores no
// buffer de uma linha. Os valores nunca viram texto no motor: inteiros e NUMERIC chegam
// como INT64 com a escala, reais como DOUBLE, datas e horas codificadas.
#include <firebird/Interface.h>

#include <cstdint>
#include <string>
#include <vector>

#include "text/regional.h"

namespace tceal {

class StatusFirebird;

struct Coluna {
    std::string nome;  // apelido da coluna no resultado, em UTF-8
    unsigned tipo = 0;  // SQL_* já coagido
    int escala = 0;     // negativa: casas decimais
    unsigned comprimento = 0;
    int subtipo = 0;
    unsigned conjunto = 0;  // conjunto de caracteres do texto
    unsigned deslocamento = 0;
    unsigned deslocamentoNulo = 0;
};

// Coage os metadados de saída do comando e descreve as colunas. O chamador libera o
// resultado (release).
Firebird::IMessageMetadata* coageSaida(StatusFirebird& st, Firebird::IStatement* comando,
                                       std::vector<Coluna>& colunas);

bool valorNulo(const Coluna& c, const unsigned char* linha);

// Leituras de uma coluna não nula que não é BLOB.
std::string textoValor(Firebird::IUtil* util, const Coluna& c, const unsigned char* linha);
std::int64_t inteiroValor(Firebird::IUtil* util, const Coluna& c, const unsigned char* linha);
double realValor(Firebird::IUtil* util, const Coluna& c, const unsigned char* linha);
regional::Data dataValor(Firebird::IUtil* util, const Coluna& c, const unsigned char* linha);

// Texto da coluna de caracteres (CHAR como vem, com os brancos), em UTF-8.
std::string textoDosBytes(const Coluna& c, const char* bytes, std::size_t tamanho);

}  // namespace tceal

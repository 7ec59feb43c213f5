#pragma once
// Tipos de campo do pacote de dados (fieldtype) e os textos dos valores nos atributos de
// ROW, nos dois sentidos.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "dataset/dataset.h"

namespace tceal::pacote {

// Motivo de recusa de um campo ou de um valor; quem lê ou grava o arquivo acrescenta o
// nome do arquivo e a linha.
class MotivoInvalido : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Como o texto de um atributo vira valor.
enum class Forma { Texto, Inteiro, Real, Data, DataHora, Hora };

struct TipoPacote {
    TipoCampo tipo = TipoCampo::Texto;
    int tamanho = 0;
    Forma forma = Forma::Texto;
    std::int64_t minimo = INT64_MIN;  // faixa dos inteiros
    std::int64_t maximo = INT64_MAX;
};

// Tipo do campo pelos atributos fieldtype e WIDTH do FIELD (o SUBTYPE não muda a leitura).
TipoPacote InterpretaTipo(std::string_view fieldtype, std::string_view largura);

// Valor de um atributo de ROW ("19961130", "19880503T12:00:00000", "646.00"...).
Valor LeValor(const TipoPacote& tipo, std::string_view texto);

// Atributos do FIELD que declaram o campo, depois de attrname: ' fieldtype="i4"'.
// Inteiro é i8 quando algum valor não cabe em 32 bits.
std::string DeclaraTipo(const Campo& campo, bool inteiro64);
bool Cabe32Bits(const Valor& valor);

// Texto do valor não nulo no atributo (ainda sem os escapes do XML). O valor tem de ser do
// tipo do campo.
std::string TextoValor(const Campo& campo, const Valor& valor);

}  // namespace tceal::pacote

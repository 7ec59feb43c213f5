#pragma once
// Tipos de campo e valores dos conjuntos de dados em memória.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "text/regional.h"

namespace tceal {

enum class TipoCampo { Texto, Inteiro, Real, Data, DataHora, Memo };

struct DataHora {
    regional::Data data;
    int hora = 0;
    int minuto = 0;
    int segundo = 0;
    friend bool operator==(const DataHora&, const DataHora&) = default;
};

// Valor de um campo; monostate é o nulo.
using Valor = std::variant<std::monostate, std::string, std::int64_t, double, regional::Data, DataHora>;

// Texto regional "dd/mm/yyyy" ou "dd/mm/yyyy hh:mm:ss"; inválido levanta ErroConversao.
DataHora LeDataHora(std::string_view texto);

}  // namespace tceal

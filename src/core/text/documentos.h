#pragma once
// Conferência dos documentos de pessoas: CPF (11 dígitos) e CNPJ (14 dígitos) pelos dígitos
// verificadores (módulo 11) da Receita Federal.
#include <string_view>

namespace tceal {

// Texto que, só com os seus dígitos, tem 14 dígitos cujos dois últimos conferem.
bool CnpjValido(std::string_view texto);
// Texto que, só com os seus dígitos, tem 11 dígitos cujos dois últimos conferem.
bool CpfValido(std::string_view texto);

}  // namespace tceal

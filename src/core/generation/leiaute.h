#pragma once
// Leiaute de um arquivo da remessa: os campos do conjunto de dados, na ordem dos elementos
// de cada registro.
#include <initializer_list>

#include "dataset/dataset.h"

namespace tceal {

struct CampoLeiaute {
    const char* nome;
    TipoCampo tipo = TipoCampo::Texto;
    int tamanho = Dataset::kTamanhoPadrao;
};

// Campo de texto e campo inteiro, para as tabelas de leiaute ficarem curtas.
inline CampoLeiaute Texto(const char* nome, int tamanho) { return {nome, TipoCampo::Texto, tamanho}; }
inline CampoLeiaute Inteiro(const char* nome) { return {nome, TipoCampo::Inteiro, 0}; }

Dataset CriaLeiaute(const char* nome, std::initializer_list<CampoLeiaute> campos);

}  // namespace tceal

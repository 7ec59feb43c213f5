#pragma once
// Os geradores de arquivo, na ordem fixa da geração, com as referências de cada um.
#include <vector>

namespace tceal {

class Gerador;

enum class Referencias { Todas, Orcamento, Periodos };

struct LinhaGerador {
    int numero;            // posição na ordem da geração (1 a 40)
    const char* operacao;  // nome do gerador
    const char* arquivo;   // como aparece na lista de situação
    Referencias referencias;
    void (*gera)(Gerador&);
};

// Só os geradores já construídos; os números mostram o lugar de cada um na ordem.
const std::vector<LinhaGerador>& TabelaGeradores();

}  // namespace tceal

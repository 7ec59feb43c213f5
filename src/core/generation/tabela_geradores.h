#pragma once
// Os geradores de arquivo, na ordem fixa da geração, com as referências e o leiaute de cada um.
#include <string>
#include <vector>

#include "dataset/dataset.h"
#include "generation/consulta_enviada.h"

namespace tceal {

class Gerador;

enum class Referencias { Todas, Orcamento, Periodos };

struct LinhaGerador {
    int numero;            // posição na ordem da geração (1 a 40)
    const char* operacao;  // nome do gerador
    const char* arquivo;   // como aparece na lista de situação
    Referencias referencias;
    void (*gera)(Gerador&);
    // Campos do arquivo, na ordem dos elementos de cada registro (o que a conferência lê).
    Dataset (*leiaute)();
    // As consultas que o gerador manda, na ordem em que as manda, com o período e a entidade
    // da geração (o que "tceal sql" mostra).
    ConsultasEnviadas (*consultas)(const Gerador&);
};

// Só os geradores já construídos; os números mostram o lugar de cada um na ordem.
const std::vector<LinhaGerador>& TabelaGeradores();

// O gerador roda na referência Bim ("00" a "07")?
bool Pertence(Referencias referencias, const std::string& Bim);
// O nome dado, em qualquer caixa, é o do arquivo na lista de situação ou o do gerador?
bool Nomeia(const LinhaGerador& linha, const std::string& nome);

}  // namespace tceal

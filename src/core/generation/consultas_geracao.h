#pragma once
// O que uma geração pergunta ao banco, sem perguntar: as consultas da preparação e as de
// cada gerador da referência, com o período e a entidade preenchidos como a geração os
// preenche. É o que "tceal sql" mostra ao suporte.
#include <string>
#include <vector>

#include "generation/consulta_enviada.h"

namespace tceal {

class Gerador;

struct ConsultasDoArquivo {
    std::string arquivo;  // como na lista de situação; kPreparacao para as da própria geração
    ConsultasEnviadas consultas;
};

extern const char* const kPreparacao;

// Exercício, conferências do período, lista de códigos de receita e a tabela dos códigos das
// entidades no Tribunal: o que a geração lê antes (ou fora) dos geradores.
ConsultasEnviadas ConsultasDaPreparacao(const Gerador& g);

// A preparação e os geradores da referência de g (exercício, período e entidade já lidos), na
// ordem da geração. Com um arquivo (nome da lista ou do gerador), só o dele, sem a preparação.
std::vector<ConsultasDoArquivo> ConsultasDaGeracao(const Gerador& g, const std::string& arquivo = {});

// O texto impresso: cada grupo com o seu título em comentário, cada consulta com as suas
// notas em comentário ("-- filtro: ...", "-- base: ...", "-- quando: ...") e terminada
// por ";" numa linha, como o isql a lê.
std::string TextoDasConsultas(const std::vector<ConsultasDoArquivo>& grupos);

}  // namespace tceal

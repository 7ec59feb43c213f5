#pragma once
// As listas de escolha das janelas de manutenção, declaradas como dados: título, colunas e
// de onde vêm as linhas (uma consulta à base contábil ou uma lista fixa do Tribunal).
#include <string>
#include <vector>

#include "dataset/dataset.h"
#include "maintenance/declaracao_janela.h"

namespace tceal {

class ConexaoFirebird;

struct ColunaLista {
    std::string campo;
    std::string titulo;
    int tamanho = 0;  // das listas fixas
};

struct DeclaracaoLista {
    std::string nome;                     // TFrmLocGrupo...
    std::string titulo;                   // faixa de título
    std::string prefixoVersao = "TCE/AL";
    std::string sql;                      // vazio: as linhas fixas
    std::vector<ColunaLista> colunas;
    std::vector<std::vector<std::string>> linhas;
    bool novo = false;    // botão "&Novo", que abre o cadastro de subgrupos
    bool rotulo = false;  // rótulo embaixo com a linha que se classifica
};

// A lista pelo nome da janela e, para TFrmLocIdentificador, o número. Nome desconhecido é
// erro de programação (std::invalid_argument).
DeclaracaoLista DeclaracaoDaLista(const std::string& nome, int numero = 0);
// Enche ds com as linhas da lista (refaz a estrutura).
void CarregaLista(const DeclaracaoLista& lista, ConexaoFirebird& conexao, Dataset& ds);
// Os campos da linha i de ds.
LinhaEscolhida LinhaDaLista(const Dataset& ds, int i);

}  // namespace tceal

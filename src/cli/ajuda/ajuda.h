#pragma once
// O texto de ajuda de um programa, escrito uma vez: sai como "--help" no terminal
// (TextoAjuda) e como a página de manual (PaginaManual, em pagina_manual.h).
#include <string>
#include <vector>

namespace tceal::ajuda {

// Um termo (comando, opção, código de saída) e o que ele faz; sem termo, um parágrafo.
struct Item {
    std::string termo;
    std::string texto;
};

// Uma seção com título em minúsculas ("comandos", "saída").
struct Secao {
    std::string titulo;
    std::vector<Item> itens;
};

struct Ajuda {
    std::string programa;               // "tceal"
    std::string resumo;                 // o que o programa é, numa linha (NOME do manual)
    std::vector<std::string> sinopse;   // uma forma de uso por linha, começando pelo programa
    std::vector<std::string> descricao; // parágrafos
    std::vector<Secao> secoes;
    std::vector<std::string> vejaTambem;  // "tceal-gui(1)"
};

// A seção "pasta do programa", a mesma nos três programas.
Secao SecaoPastaDoPrograma();

// Os textos dos três programas.
const Ajuda& AjudaTceal();
const Ajuda& AjudaTcealGui();
const Ajuda& AjudaCriaDemo();

// O texto do terminal, em linhas de até 79 colunas: "uso:" e as formas de uso, a descrição,
// as seções ("título:" e os itens, o texto na coluna 12) e "veja também".
std::string TextoAjuda(const Ajuda& ajuda);

}  // namespace tceal::ajuda

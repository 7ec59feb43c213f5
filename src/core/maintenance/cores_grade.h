#pragma once
// Cores das células das grades das janelas de manutenção: fundo pelo número do registro,
// colunas de código pelo preenchimento, e o estado selecionado.
namespace tceal {

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

enum class EstiloGrade {
    Codigos,      // janelas com colunas de código (unidades, contas, extras, vínculos)
    Simples,      // listas de escolha, janelas de campos, deduções da receita
    Entidades,    // a janela das entidades, com as suas cores
};

struct Celula {
    int registro = 1;           // número do registro, a partir de 1
    bool colunaCodigo = false;
    bool codigoPreenchido = false;  // o código da coluna, sem brancos, não é vazio
    bool selecionada = false;   // estado exato de selecionada e/ou com foco
};

// O texto é sempre preto.
Rgb CorCelula(EstiloGrade estilo, const Celula& c);

}  // namespace tceal

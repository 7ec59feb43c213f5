#pragma once
// Figuras do programa (o TDMImg do produto): ícones dos botões, figuras de estado da lista
// de situação e da legenda, emblema da faixa e da janela de espera. Todas desenhadas aqui
// com QPainter, em qualquer tamanho, sem arquivos de terceiros.
#include <QIcon>
#include <QPixmap>

namespace tceal::gui::imagens {

enum class Figura {
    Gerador,       // página com a faixa "XML"
    Log,           // página com linhas e a marca vermelha
    Parametros,    // engrenagem
    Sair,          // símbolo de desligar
    Pasta,
    Gerar,         // seta de avanço
    Cancelar,      // círculo vermelho com X
    Exigibilidade, // página com cifrão
    Emblema,       // balança do Tribunal
    Programa,      // ícone do programa (janela, menu): o emblema num quadro escuro
    Sucesso,
    Indicativo,
    Impeditivo,
    SemRegistros,
    // Botões das janelas de manutenção.
    Incluir,       // página com o sinal de mais
    Alterar,       // página com o lápis
    Excluir,       // página com o sinal de menos
    Localizar,     // lupa
    Imprimir,      // impressora
    Confirmar,     // círculo verde com a marca de certo
};

QPixmap figura(Figura f, int tamanho);
QIcon icone(Figura f);

// Figura de estado pelo índice da lista (1 sucesso, 0 indicativos, 4 impeditivos,
// 2 sem registros); índice sem figura dá um ícone vazio.
QIcon imagemEstado(int indice);

}  // namespace tceal::gui::imagens

/*
 * Picks the background of one grid cell from the grid style and the cell's state. Selection is
 * checked first, then an empty code column, then a filled code column, and otherwise the row color
 * by record parity.
 */
#include "maintenance/cores_grade.h"

namespace tceal {

namespace {

constexpr Rgb kVerde{192, 220, 192};
constexpr Rgb kVermelhoClaro{255, 128, 128};
constexpr Rgb kVermelho{255, 0, 0};
constexpr Rgb kLaranja{255, 182, 108};
constexpr Rgb kAmarelo{247, 222, 156};

// Odd records get the first color of each pair and even records the second, so record 1 and record
// 2 always differ.
Rgb linha(EstiloGrade estilo, int registro) {
    bool impar = registro % 2 != 0;
    if (estilo == EstiloGrade::Entidades) return impar ? Rgb{218, 218, 197} : Rgb{249, 249, 247};
    return impar ? Rgb{239, 239, 230} : Rgb{247, 247, 239};
}

}  // namespace

Rgb CorCelula(EstiloGrade estilo, const Celula& c) {
    bool vazio = c.colunaCodigo && !c.codigoPreenchido;
    if (c.selecionada) {
        if (estilo == EstiloGrade::Simples) return kAmarelo;
        return vazio ? kVermelho : kLaranja;
    }
    if (vazio) return kVermelhoClaro;
    // Na janela das entidades o código preenchido fica com a cor da linha.
    if (c.colunaCodigo && estilo == EstiloGrade::Codigos) return kVerde;
    return linha(estilo, c.registro);
}

}  // namespace tceal

/*
 * Builders for declaration pieces: a display-only column, an editable code column with its edit
 * and navigation titles, and a detail field with its width, row and control type.
 */
#include "maintenance/declaracao_janela.h"

namespace tceal {

ColunaGrade ColunaMostrada(std::string campo, std::string titulo) {
    ColunaGrade c;
    c.campo = std::move(campo);
    c.titulo = std::move(titulo);
    return c;
}

ColunaGrade ColunaCodigo(std::string campo, std::string titulo, std::string tituloEdicao,
                         std::string tituloNavegacao) {
    ColunaGrade c = ColunaMostrada(std::move(campo), std::move(titulo));
    c.tituloEdicao = std::move(tituloEdicao);
    c.tituloNavegacao = std::move(tituloNavegacao);
    // Every code column is editable and painted by whether its code is filled.
    c.editavel = c.codigo = true;
    return c;
}

CampoDetalhe Detalhe(std::string campo, std::string rotulo, int largura, int linha, TipoDetalhe tipo) {
    CampoDetalhe d;
    d.campo = std::move(campo);
    d.rotulo = std::move(rotulo);
    d.largura = largura;
    d.linha = linha;
    d.tipo = tipo;
    return d;
}

}  // namespace tceal

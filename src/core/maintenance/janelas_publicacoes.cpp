/*
 * Declares two maintenance windows for JanelaManutencao. The RGF/RREO publication register edits
 * in detail fields, with all five fields required and TIPO chosen from a drop-down. The revenue
 * deduction link edits in the grid, where only COD_TCE changes, through an F2 list.
 */
#include "maintenance/janelas_tribunal.h"

namespace tceal {

// Lists deductions whose CODRE_REF begins with 9510, for valid revenues that are not extra; CODRE,
// NOMRE, TIPO and NIVEL come from the joined tables and are kept out of writes.
const char* const SqlReceitaDed =
    "SELECT DISTINCT    D.CODRE_REF,    D.FICHA,    D.CODRE,    T.NOMRE,    T.TIPO,    T.NIVEL,    D.COD_TCE "
    "FROM RECORC_DEDUCOES D INNER JOIN RECDIS R ON R.CODRE  = D.CODRE INNER JOIN RECTAB T ON T.CODRE  = D.CODRE "
    "WHERE     (R.EXTRA = 'N') AND (SUBSTRING(D.CODRE_REF FROM 1 FOR 4) = '9510') AND (T.VALIDO = 'S')";

DeclaracaoJanela DeclaracaoPublicacao() {
    DeclaracaoJanela d;
    d.nome = "TFrmPublicacao";
    d.titulo = "   Declaração de Publicação RGF/RREO";
    // Num mesmo período o RREO vem antes do RGF.
    d.sql = "SELECT * FROM VIDEZ_PUBL ORDER BY EXERCICIO,BIMESTRE,TIPO DESC";
    d.tabela = "VIDEZ_PUBL";
    // The three columns together form the key, so there is one row per type, bimester and year.
    d.chaves = {"TIPO", "BIMESTRE", "EXERCICIO"};
    d.edicao = EdicaoJanela::EmCampos;
    d.mostraIncluir = d.mostraExcluir = d.permiteInclusao = true;
    d.colunas = {ColunaMostrada("TIPO", "Tipo"), ColunaMostrada("BIMESTRE", "Bim."), ColunaMostrada("EXERCICIO", "Exerc."),
                 ColunaMostrada("DATA", "Dt. Publ."), ColunaMostrada("LOCAL", "Local")};
    d.detalhes = {Detalhe("TIPO", "Tipo", 7, 0, TipoDetalhe::Lista), Detalhe("BIMESTRE", "Bim.", 3),
                  Detalhe("EXERCICIO", "Exerc.", 5), Detalhe("DATA", "Data Publicação", 11, 0, TipoDetalhe::Data),
                  Detalhe("LOCAL", "Local de Publicação", 40)};
    // Checked in this order; the first empty one gets the warning and the focus.
    d.obrigatorios = {{"TIPO", "Tipo"}, {"BIMESTRE", "Bimestre"}, {"EXERCICIO", "Exercício"},
                      {"DATA", "Data Publicação"}, {"LOCAL", "Local de Publicação"}};
    d.campoFoco = "TIPO";
    // TIPO accepts only the two item texts, which are stored as the value.
    d.opcoes = {{"TIPO", {"RGF", "RREO"}}};
    d.erroGravar = "Erro ao Gravar o Registro!!!";
    return d;
}

DeclaracaoJanela DeclaracaoReceitaDed() {
    DeclaracaoJanela d;
    d.nome = "TFrmReceitaDed";
    d.titulo = "   Relacionamento das Receitas de Dedução";
    d.sql = SqlReceitaDed;
    d.tabela = "RECORC_DEDUCOES";
    d.chaves = {"CODRE_REF", "FICHA"};
    d.modo = ModoAtualizacao::Alterados;  // a linha pela chave e pelo código de antes
    d.soLeitura = {"CODRE", "NOMRE", "TIPO", "NIVEL"};
    d.permiteInclusao = true;
    // Keeps the pick-list colors even though COD_TCE is a code column.
    d.gradeSimples = true;
    d.prefixoVersao = "TCE-AL";
    d.colunas = {ColunaMostrada("CODRE", "Receita"), ColunaMostrada("NOMRE", "Descrição"), ColunaMostrada("TIPO", "Tipo"),
                 ColunaMostrada("NIVEL", "Nível"), ColunaCodigo("COD_TCE", "Código TCE", "Código TCE (F2)")};
    ListaEscolha codigos;
    codigos.tecla = 2;
    codigos.lista = "TFrmListaReceitaDeducao";
    // F2 copies the list's Codigo into COD_TCE, and the list shows the row's CODRE and NOMRE as
    // its caption.
    codigos.copia = {{"COD_TCE", "Codigo"}};
    codigos.rotulo = {"CODRE", "NOMRE"};
    d.listas = {codigos};
    return d;
}

}  // namespace tceal

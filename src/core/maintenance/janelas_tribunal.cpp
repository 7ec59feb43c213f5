/*
 * Builds, as plain data, the maintenance windows for the Tribunal's classification codes: the
 * entities, the executing units, the bank accounts and the extra records. Each Declaracao function
 * fills a DeclaracaoJanela with window name, title, query, target table, key columns, shown
 * columns and pick lists. Pick lists made by identificador tie a function key to
 * TFrmLocIdentificador plus a list number, and that number is what later makes DeclaracaoDaLista
 * return one of the fixed code lists. Only TFrmUnidOrc also checks its code before posting and
 * reloads on cancel.
 */
#include "maintenance/janelas_tribunal.h"

#include "text/rotinas_texto.h"

namespace tceal {

// A unit is listed only when some DESDIS row with EXTRA = 'N', or some PPA_ACOES row, has the same
// PODER, ORGAO and UNIDADE; units with neither never appear in the window.
const char* const SqlUnidOrc =
    "SELECT A.* FROM TABUNIDADE A WHERE (EXISTS (SELECT Z.CODLO FROM DESDIS Z WHERE Z.PODER = A.PODER "
    "              AND Z.ORGAO = A.ORGAO               AND Z.UNIDADE = A.UNIDADE AND Z.EXTRA = 'N')  or "
    "(EXISTS (SELECT Z.PODER FROM PPA_ACOES Z WHERE Z.PODER = A.PODER               AND Z.ORGAO = A.ORGAO "
    "              AND Z.UNIDADE = A.UNIDADE))) ORDER BY A.CODLO ASC ";

namespace {

// O Tribunal conhece os identificadores 1 a 12; 13 e 14 a lista oferece, mas não se gravam.
std::optional<std::string> identificadorValido(const Dataset& ds) {
    std::string codigo(Apara(ds.texto("CODAUDESP")));
    // A blank code, after Apara, is accepted without a message.
    if (codigo.empty()) return std::nullopt;
    // std::stoll reads the leading digits, so "07" gives 7; text with no leading digit makes it
    // throw std::invalid_argument.
    long long n = std::stoll(codigo);
    // Example: "12" passes, but "13" gives the message even though list 0 offers codes 13 and 14.
    if (n < 1 || n > 12) return "Identificador Inválido!";
    return std::nullopt;
}

// A lista de códigos fixos do Tribunal numa tecla: o código escolhido vai para o campo.
ListaEscolha identificador(int tecla, int numero, const std::string& campo) {
    ListaEscolha l;
    l.tecla = tecla;
    l.lista = "TFrmLocIdentificador";
    l.numero = numero;
    l.copia = {{campo, "Identificador"}};
    return l;
}

}  // namespace

// Entities of TABEMPRESA, keyed by EMPRESA, edited in a free grid with mode Alterados; no pick
// list, so CODAUDESP is typed by hand.
DeclaracaoJanela DeclaracaoUnidadeGestora() {
    DeclaracaoJanela d;
    d.nome = "TFLuntoEntidade";
    d.titulo = "  Relacionamento do Códigos da Entidade com os Códigos SICAP";
    d.sql = "select * from TABEMPRESA";
    d.tabela = "TABEMPRESA";
    d.chaves = {"EMPRESA"};
    d.modo = ModoAtualizacao::Alterados;
    d.edicao = EdicaoJanela::GradeLivre;
    d.colunas = {ColunaMostrada("EMPRESA", "Empresa"), ColunaMostrada("NOME", "Descrição da Unidade"),
                 ColunaCodigo("CODAUDESP", "Código SICAP")};
    // back() is the CODAUDESP column because it is the last one listed; reordering colunas would
    // move the highlight to another column.
    d.colunas.back().destaque = true;
    return d;
}

DeclaracaoJanela DeclaracaoUnidOrc() {
    DeclaracaoJanela d;
    d.nome = "TFrmUnidOrc";
    d.titulo = "   Classificação do Identificador da Unidade Executora";
    d.sql = SqlUnidOrc;
    d.tabela = "TABUNIDADE";
    d.chaves = {"PODER", "ORGAO", "UNIDADE"};
    d.colunas = {ColunaMostrada("CODLO", "Unid.Exec."), ColunaMostrada("NOME", "Nome"),
                 ColunaCodigo("CODAUDESP", "Identificador (F2)")};
    // F2 (key 2) opens list number 0, the executing-unit identifiers, and copies the chosen code
    // into CODAUDESP.
    d.listas = {identificador(2, 0, "CODAUDESP")};
    d.recarregaAoCancelar = true;
    // Runs before each post; its message, if any, is what the user sees for codes outside 1 to 12.
    d.antesDoPost = identificadorValido;
    return d;
}

DeclaracaoJanela DeclaracaoContaBancaria() {
    DeclaracaoJanela d;
    d.nome = "TFrmContaBancaria";
    d.titulo = "   Classificação da Conta Bancária";
    d.sql = "SELECT A.* FROM DESCON A";
    d.tabela = "DESCON";
    d.chaves = {"CONTA"};
    d.modo = ModoAtualizacao::Todos;
    // O título de projeto da classificação, "Class. SICAP", dá lugar a "Classif. SICAP" no
    // primeiro Confirmar ou Cancelar.
    d.colunas = {ColunaMostrada("BANCO", "Banco"),
                 ColunaMostrada("AGENCIA", "Agência"),
                 ColunaMostrada("CONTA", "Conta"),
                 ColunaMostrada("RECUR", "Descrição"),
                 ColunaMostrada("BALCO", "Plano Contas"),
                 ColunaMostrada("EMPRESA", "Ent."),
                 ColunaCodigo("TIPO_AL", "Tipo SICAP", "Tipo SICAP(F2)"),
                 ColunaCodigo("CLASS_AL", "Class. SICAP", "Classif. SICAP(F3)", "Classif. SICAP")};
    // F2 opens list 1 into TIPO_AL and F3 opens list 2 into CLASS_AL, matching the "(F2)" and
    // "(F3)" titles above.
    d.listas = {identificador(2, 1, "TIPO_AL"), identificador(3, 2, "CLASS_AL")};
    return d;
}

DeclaracaoJanela DeclaracaoExtra() {
    DeclaracaoJanela d;
    d.nome = "TFrmExtra";
    d.titulo = "   Classificação da Extra";
    d.sql = "SELECT * FROM EXTRA ORDER BY EXTRA";
    d.tabela = "EXTRA";
    d.chaves = {"EXTRA"};
    d.modo = ModoAtualizacao::Todos;
    d.colunas = {ColunaMostrada("EMPRESA", "Ent."), ColunaMostrada("EXTRA", "Ficha"), ColunaMostrada("BALCO", "Plano TCE"),
                 ColunaMostrada("DESCRICAO", "Descrição"), ColunaCodigo("TIPO_TCE", "Tipo SICAP", "Tipo SICAP(F2)")};
    // F2 opens list 3, the extra record types, into TIPO_TCE.
    d.listas = {identificador(2, 3, "TIPO_TCE")};
    return d;
}

}  // namespace tceal

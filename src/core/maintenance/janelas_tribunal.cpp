#include "maintenance/janelas_tribunal.h"

#include "text/rotinas_texto.h"

namespace tceal {

const char* const SqlUnidOrc =
    "SELECT A.* FROM TABUNIDADE A WHERE (EXISTS (SELECT Z.CODLO FROM DESDIS Z WHERE Z.PODER = A.PODER "
    "              AND Z.ORGAO = A.ORGAO               AND Z.UNIDADE = A.UNIDADE AND Z.EXTRA = 'N')  or "
    "(EXISTS (SELECT Z.PODER FROM PPA_ACOES Z WHERE Z.PODER = A.PODER               AND Z.ORGAO = A.ORGAO "
    "              AND Z.UNIDADE = A.UNIDADE))) ORDER BY A.CODLO ASC ";

namespace {

// O Tribunal conhece os identificadores 1 a 12; 13 e 14 a lista oferece, mas não se gravam.
std::optional<std::string> identificadorValido(const Dataset& ds) {
    std::string codigo(Apara(ds.texto("CODAUDESP")));
    if (codigo.empty()) return std::nullopt;
    long long n = std::stoll(codigo);
    if (n < 1 || n > 12) return "Identificador Inválido!";
    return std::nullopt;
}

ColunaGrade mostra(std::string campo, std::string titulo) {
    ColunaGrade c;
    c.campo = std::move(campo);
    c.titulo = std::move(titulo);
    return c;
}

// Coluna de código, editável; os títulos de edição e de volta quando mudam.
ColunaGrade codigo(std::string campo, std::string titulo, std::string tituloEdicao = {},
                   std::string tituloNavegacao = {}) {
    ColunaGrade c = mostra(std::move(campo), std::move(titulo));
    c.tituloEdicao = std::move(tituloEdicao);
    c.tituloNavegacao = std::move(tituloNavegacao);
    c.editavel = c.codigo = true;
    return c;
}

}  // namespace

DeclaracaoJanela DeclaracaoUnidadeGestora() {
    DeclaracaoJanela d;
    d.nome = "TFLuntoEntidade";
    d.titulo = "  Relacionamento do Códigos da Entidade com os Códigos SICAP";
    d.sql = "select * from TABEMPRESA";
    d.tabela = "TABEMPRESA";
    d.chaves = {"EMPRESA"};
    d.modo = ModoAtualizacao::Alterados;
    d.edicao = EdicaoJanela::GradeLivre;
    d.colunas = {mostra("EMPRESA", "Empresa"), mostra("NOME", "Descrição da Unidade"),
                 codigo("CODAUDESP", "Código SICAP")};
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
    d.colunas = {mostra("CODLO", "Unid.Exec."), mostra("NOME", "Nome"), codigo("CODAUDESP", "Identificador (F2)")};
    d.listas = {{.tecla = 2, .lista = "TFrmLocIdentificador", .numero = 0, .campo = "CODAUDESP"}};
    d.recarregaAoCancelar = true;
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
    d.colunas = {mostra("BANCO", "Banco"),
                 mostra("AGENCIA", "Agência"),
                 mostra("CONTA", "Conta"),
                 mostra("RECUR", "Descrição"),
                 mostra("BALCO", "Plano Contas"),
                 mostra("EMPRESA", "Ent."),
                 codigo("TIPO_AL", "Tipo SICAP", "Tipo SICAP(F2)"),
                 codigo("CLASS_AL", "Class. SICAP", "Classif. SICAP(F3)", "Classif. SICAP")};
    d.listas = {{.tecla = 2, .lista = "TFrmLocIdentificador", .numero = 1, .campo = "TIPO_AL"},
                {.tecla = 3, .lista = "TFrmLocIdentificador", .numero = 2, .campo = "CLASS_AL"}};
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
    d.colunas = {mostra("EMPRESA", "Ent."), mostra("EXTRA", "Ficha"), mostra("BALCO", "Plano TCE"),
                 mostra("DESCRICAO", "Descrição"), codigo("TIPO_TCE", "Tipo SICAP", "Tipo SICAP(F2)")};
    d.listas = {{.tecla = 2, .lista = "TFrmLocIdentificador", .numero = 3, .campo = "TIPO_TCE"}};
    return d;
}

}  // namespace tceal

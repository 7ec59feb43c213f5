/*
 * Declares the windows for subgroups, Tribunal links and the mapping of product link codes to
 * Tribunal links. A row whose TCE field is "S" belongs to the Tribunal: the aoAlterar and
 * recusaExclusao rules return a message or a lock rule for it, and nullopt for any other row. Pick
 * lists opened by a button or a key carry a recusa function that looks at the chosen row and
 * returns an Aviso to refuse it, or nullopt to accept it. Rows created in these windows start with
 * TCE "N", so the Tribunal guards do not fire on them.
 */
#include "maintenance/janelas_tribunal.h"

#include "text/rotinas_texto.h"

namespace tceal {

namespace {

// Compares the value, after Apara, with esperado exactly; every check in this file goes through
// here.
bool e(const std::string& valor, std::string_view esperado) { return Apara(valor) == esperado; }
bool doTribunal(const Dataset& ds) { return e(ds.texto("TCE"), "S"); }

ListaEscolha listaPorBotao(std::string botao, std::string lista, std::vector<std::pair<std::string, std::string>> copia) {
    ListaEscolha l;
    l.botao = std::move(botao);
    l.lista = std::move(lista);
    l.copia = std::move(copia);
    return l;
}

// Grupo escolhido para um subgrupo do município: o Tribunal pode proibir desdobrá-lo.
std::optional<Aviso> grupoQueDesdobra(const LinhaEscolhida& grupo) {
    // A chosen row with a blank GRUPO returns a default Aviso instead of nullopt, so it is still
    // not an acceptance.
    if (Apara(grupo.at("GRUPO")).empty()) return Aviso{};
    if (e(grupo.at("DESDOBRA"), "N")) return Aviso("Não é permitido criar Subgrupo para este Grupo!!!");
    return std::nullopt;
}

// Subgrupo escolhido para um vínculo do município: nem os que não desdobram, nem o "XX".
std::optional<Aviso> subgrupoQueDesdobra(const LinhaEscolhida& sub) {
    if (Apara(sub.at("GRUPO")).empty()) return Aviso{};
    // DESDOBRA "N" is tested before "XX", so a subgroup "XX" that also has DESDOBRA "N" gets the
    // first message.
    if (e(sub.at("DESDOBRA"), "N")) return Aviso("Não é Permitido Desdobrar este Grupo/Subgrupo!!!");
    if (e(sub.at("SUBGRUPO"), "XX"))
        return Aviso("SubGrupo não Permitido!!!\rCrie um novo Subgrupo para o Grupo selecionado!!!");
    return std::nullopt;
}

}  // namespace

// Subgroups are edited in fields. GRUPO can only be filled through the BtnGrupo list, which
// refuses groups that the Tribunal does not let be split.
DeclaracaoJanela DeclaracaoCadSubGrupo() {
    DeclaracaoJanela d;
    d.nome = "TFrmCadSubGrupo";
    d.titulo = "   Cadastro de SubGrupo";
    d.sql = "SELECT * FROM VIDEZ_SUBGRUPO ORDER BY GRUPO, SUBGRUPO";
    d.tabela = "VIDEZ_SUBGRUPO";
    d.chaves = {"GRUPO", "SUBGRUPO"};
    d.edicao = EdicaoJanela::EmCampos;
    // The chained assignment sets all three flags to true.
    d.mostraIncluir = d.mostraExcluir = d.permiteInclusao = true;
    d.colunas = {ColunaMostrada("GRUPO", "Grupo"), ColunaMostrada("SUBGRUPO", "SubGrupo"),
                 ColunaMostrada("DESCRICAO", "Descrição"), ColunaMostrada("DESDOBRA", "Desdobra")};
    d.detalhes = {Detalhe("GRUPO", "Grupo", 6), Detalhe("SUBGRUPO", "SubGrupo", 4), Detalhe("DESCRICAO", "Descrição", 60)};
    // detalhes[0] is the GRUPO field; the button name must equal the botao of the list below, or
    // the button opens nothing.
    d.detalhes[0].botao = "BtnGrupo";
    d.detalhes[0].dica = "Consulta tabela de SubGrupo";
    d.listas = {listaPorBotao("BtnGrupo", "TFrmLocGrupo", {{"GRUPO", "GRUPO"}})};
    // back() is the only list here, so the refusal applies to TFrmLocGrupo.
    d.listas.back().recusa = grupoQueDesdobra;
    d.obrigatorios = {{"GRUPO", "Grupo"}, {"SUBGRUPO", "SubGrupo"}, {"DESCRICAO", "Descrição"}};
    d.campoFoco = "GRUPO";
    d.valoresNovos = {{"TCE", "N"}, {"DESDOBRA", "S"}};
    d.erroGravar = "Erro ao Gravar o Registro!!!";
    d.explicaErros = true;
    // For a Tribunal subgroup the rule carries only the message. Unlike TFrmCadVinculo, nothing is
    // locked and recusa keeps its default.
    d.aoAlterar = [](const Dataset& ds) -> std::optional<RegraAlteracao> {
        if (!doTribunal(ds)) return std::nullopt;
        RegraAlteracao r;
        r.aviso = Aviso("Desdobro não pode ser alterado, pois foi definido pelo TCE/AL!!!", "Erro");
        return r;
    };
    d.recusaExclusao = [](const Dataset& ds) -> std::optional<Aviso> {
        if (!doTribunal(ds)) return std::nullopt;
        return Aviso("Exclusão não permitida!!!\rSubGrupo definido pelo TCE!!!", "Erro");
    };
    return d;
}

// Links are keyed by GRUPO, SUBGRUPO, DESDOBRO and ANO. GRUPO and SUBGRUPO come together from the
// BtnSubGrupo list.
DeclaracaoJanela DeclaracaoCadVinculo() {
    DeclaracaoJanela d;
    d.nome = "TFrmCadVinculo";
    d.titulo = "   Cadastro de Vínculos do TCE/AL";
    d.sql = "select * from videz_vinculo order by grupo, subgrupo, desdobro";
    d.tabela = "VIDEZ_VINCULO";
    d.chaves = {"GRUPO", "SUBGRUPO", "DESDOBRO", "ANO"};
    d.soLeitura = {"VINCULO_TCE"};  // o banco o compõe do grupo, subgrupo e desdobro
    d.edicao = EdicaoJanela::EmCampos;
    d.mostraIncluir = d.mostraExcluir = d.permiteInclusao = true;
    d.colunas = {ColunaMostrada("VINCULO_TCE", "Vínculo"), ColunaMostrada("DESCRICAO", "Descrição")};
    d.detalhes = {Detalhe("GRUPO", "Grupo", 6),          Detalhe("SUBGRUPO", "SubGrupo", 4),
                  Detalhe("DESDOBRO", "Desdobro", 5),     Detalhe("DESCRICAO", "Descrição", 50),
                  Detalhe("TIPO", "Tipo", 16, 1, TipoDetalhe::Lista), Detalhe("FINALIDADE", "Finalidade", 60, 1)};
    d.detalhes[0].botao = "BtnSubGrupo";
    d.detalhes[0].dica = "Consulta tabela de SubGrupo";
    // One choice fills both GRUPO and SUBGRUPO from the same subgroup row.
    d.listas = {listaPorBotao("BtnSubGrupo", "TFrmLocSubGrupo", {{"GRUPO", "GRUPO"}, {"SUBGRUPO", "SUBGRUPO"}})};
    d.listas.back().recusa = subgrupoQueDesdobra;
    d.obrigatorios = {{"GRUPO", "Grupo"}, {"SUBGRUPO", "SubGrupo"}, {"DESDOBRO", "Desdobro"},
                      {"DESCRICAO", "Descrição"}, {"TIPO", "Tipo"}};
    d.campoFoco = "GRUPO";
    d.focoAlterar = "DESCRICAO";
    // The three texts fill the TIPO detail, which is declared with TipoDetalhe::Lista.
    d.opcoes = {{"TIPO", {"01 - Federal", "02 - Estadual", "03 - Municipal"}}};
    d.valoresNovos = {{"TCE", "N"}};
    d.erroGravar = "Erro ao Gravar o Registro!!!S";
    d.explicaErros = true;
    d.releAposGravar = true;
    d.aoAlterar = [](const Dataset& ds) -> std::optional<RegraAlteracao> {
        if (!doTribunal(ds)) return std::nullopt;
        RegraAlteracao r;
        r.aviso = Aviso("Vínculo definido pelo TCE/AL!!!\rSó poderá ser alterado o Tipo e a Finalidade!!!", "Erro");
        // Tribunal links stay editable: recusa is false, the fields and the button in travados are
        // locked and focus goes to TIPO, which leaves Tipo and Finalidade open as the message
        // says.
        r.recusa = false;
        r.travados = {"GRUPO", "SUBGRUPO", "DESDOBRO", "DESCRICAO", "BtnSubGrupo"};
        r.foco = "TIPO";
        return r;
    };
    d.recusaExclusao = [](const Dataset& ds) -> std::optional<Aviso> {
        if (!doTribunal(ds)) return std::nullopt;
        return Aviso("Exclusão não permitida!!!\rVínculo definido pelo TCE!!!", "Erro");
    };
    return d;
}

// Maps each VINGRUPO/VINCODIGO pair that is in use to a Tribunal link, chosen with F2 from
// TFrmListaVinculo.
DeclaracaoJanela DeclaracaoVinculo() {
    DeclaracaoJanela d;
    d.nome = "TFrmVinculo";
    d.titulo = "   Classificação do Vínculo do TCE com o Vínculo do KOVA";
    d.sql = SqlVinculo;
    d.tabela = "VINCODIGO";
    d.chaves = {"VINGRUPO", "VINCODIGO"};
    d.colunas = {ColunaMostrada("VINGRUPO", "Vingrupo"), ColunaMostrada("VINCODIGO", "Vincodigo"),
                 ColunaMostrada("VINCODIGONOME", "Descrição"),
                 ColunaCodigo("VINCULO_TCE", "Vinculo TCE", "Vinculo TCE (F2)")};
    ListaEscolha vinculos;
    vinculos.tecla = 2;
    vinculos.lista = "TFrmListaVinculo";
    vinculos.copia = {{"VINCULO_TCE", "VINCULO_TCE"}};
    vinculos.recusa = [](const LinhaEscolhida& v) -> std::optional<Aviso> {
        // Any chosen link whose DESDOBRO is not "XXX" is accepted. "XXX" is refused so that the
        // user first creates a split link.
        if (!e(v.at("DESDOBRO"), "XXX")) return std::nullopt;
        return Aviso("Não é permitido a utilização de vinculo com desdobro 'XXX', efetue o desdobramento do mesmo!!!");
    };
    d.listas = {vinculos};
    return d;
}

// A pair is listed only when a DESDIS, RECDIS or DESCON row uses it, and the rows are ordered by
// vingrupo, vincodigo.
const char* const SqlVinculo =
    "SELECT a.* FROM VINCODIGO a where ((exists (select b.vingrupo from desdis b where b.vingrupo = a.vingrupo "
    "and b.vincodigo = a.vincodigo)) or (exists (select b.vingrupo from recdis b where b.vingrupo = a.vingrupo "
    "and b.vincodigo = a.vincodigo)) or (exists (select b.vingrupo from descon b where b.vingrupo = a.vingrupo "
    "and b.vincodigo = a.vincodigo))) order by a.vingrupo, a.vincodigo ";

}  // namespace tceal

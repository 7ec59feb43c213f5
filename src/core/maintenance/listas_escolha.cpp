/*
 * Turns a pick list's window name (and, for TFrmLocIdentificador, a number) into a
 * DeclaracaoLista, loads its rows into a Dataset and reads a chosen row back. The calls go in that
 * order: DeclaracaoDaLista, then CarregaLista, then LinhaDaLista. Lists with a query are filled by
 * CarregaConsulta; fixed lists, whose sql is empty, get a text structure built from colunas and
 * one posted record per line. LinhaDaLista returns the row as a field-name-to-text map, the
 * LinhaEscolhida that the window recusa functions read with at().
 */
#include "maintenance/listas_escolha.h"

#include <stdexcept>

#include "dataset/carrega_consulta.h"

namespace tceal {

namespace {

// Only the four common members are set here; the callers then set linhas, novo, rotulo or
// prefixoVersao.
DeclaracaoLista lista(std::string nome, std::string titulo, std::string sql, std::vector<ColunaLista> colunas) {
    DeclaracaoLista l;
    l.nome = std::move(nome);
    l.titulo = std::move(titulo);
    l.sql = std::move(sql);
    l.colunas = std::move(colunas);
    return l;
}

// As listas fixas do Tribunal de TFrmLocIdentificador, pelo número: 0 identificador da unidade
// executora, 1 tipo de conta bancária, 2 classificação de conta bancária, 3 tipo de ficha
// extra. Número fora delas dá uma lista vazia, sem título.
DeclaracaoLista identificadores(int numero) {
    // Raw pointers to string literals keep the static table free of per-call copies of the titles.
    struct Fixa {
        const char *titulo, *tituloCodigo;
        std::vector<std::vector<std::string>> itens;
    };
    static const Fixa fixas[] = {
        {"   Identificador da Unidade Executora", "Identificador",
         {{"01", "Prefeitura Municipal"},
          {"02", "Câmara Municipal"},
          {"03", "Secretaria da Educação"},
          {"04", "Fundo Municipal"},
          {"05", "RPPS (Exceto Autarquia)"},
          {"06", "Autarquia (Exceto RPPS)"},
          {"07", "Autarquia (RPPS)"},
          {"08", "Fundação"},
          {"09", "Empresa Estatal Dependente"},
          {"10", "Empresa Estatal não Dependente"},
          {"11", "Sociedade de Economia Mista"},
          {"12", "Consórcio Intermunicípios"},
          {"13", "Consórcio Público"},
          {"14", "Outros"}}},
        {"   Tipo de Conta Bancária", "Tipo",
         {{"1", "Caixa"},
          {"2", "Banco Conta Movimento"},
          {"3", "Banco Conta Aplicação"},
          {"4", "Dep. Sentenças Judiciais"},
          {"5", "Dep. Judiciais de Restos à Pagar"},
          {"9", "Outros"}}},
        {"   Classificação de Conta Bancária", "Classif.",
         {{"1", "Poder Executivo"},
          {"2", "Poder Legislativo"},
          {"3", "RPPS"},
          {"9", "Outros"}}},
        {"   Tipo de Ficha Extra", "Tipo",
         {{"1", "Restos à Pagar"},
          {"2", "Serviços da Dívida"},
          {"3", "Depósitos"},
          {"4", "Convênios"},
          {"5", "Débitos da Tesouraria"},
          {"6", "Outras Operações (Realizável)"},
          {"7", "Interferências Financeiras"}}},
    };
    // Guards the index into the four-entry table. Example: numero 4 or -1 selects vazia, which
    // gives empty titles and no rows but still the two columns.
    const bool existe = numero >= 0 && numero <= 3;
    const Fixa vazia{"", "", {}};
    const Fixa& f = existe ? fixas[numero] : vazia;
    // An empty sql marks this as a fixed list. The widths 2 and 100 become the text sizes that
    // CarregaLista gives the fields.
    DeclaracaoLista l = lista("TFrmLocIdentificador", f.titulo, "",
                              {{"Identificador", f.tituloCodigo, 2}, {"Descricao", "Descrição", 100}});
    l.linhas = f.itens;
    return l;
}

// A fixed list of deduction revenue codes with three columns; each line's values follow the column
// order Codigo, Tipo, Descricao.
DeclaracaoLista deducoes() {
    DeclaracaoLista l = lista("TFrmListaReceitaDeducao", "   Listagem de Receitas de Dedução", "",
                              {{"Codigo", "Codigo", 30}, {"Tipo", "Tipo", 1}, {"Descricao", "Descricao", 255}});
    // Replaces the default "TCE/AL" version prefix for this list only.
    l.prefixoVersao = "TCE-AL";
    l.linhas = {
        {"9170.00.00.00.00.00.00", "S", "(R) DEDUÇÕES DAS RECEITAS DE TRANSFERÊNCIAS CORRENTES"},
        {"9172.00.00.00.00.00.00", "S", "(R) DEDUÇÕES DAS RECEITAS DE TRANSFERÊNCIAS INTERGOVERNAMENTAIS"},
        {"9172.01.00.00.00.00.00", "S", "(R) DEDUÇÕES DAS RECEITAS DE TRANSFERÊNCIAS DA UNIÃO"},
        {"9172.01.01.00.00.00.00", "S", "(R) DEDUÇÕES DAS RECEITAS DE PARTICIPAÇÃO NA RECEITA DA UNIÃO"},
        {"9172.01.01.02.00.00.00", "S", "(R) DEDUÇÃO DA RECEITA DO FUNDO DE PARTICIPAÇÃO DOS MUNICÍPIOS - FPM"},
        {"9172.01.01.02.06.00.00", "A", "(R) DEDUÇÃO DA RECEITA PARA FORMAÇÃO DO FUNDEB - FPM"},
        {"9172.01.01.05.00.00.00", "S",
         "(R) DEDUÇÃO DA RECEITA DO IMPOSTO SOBRE A PROPRIEDADE TERRITORIAL RURAL - ITR"},
        {"9172.01.01.05.04.00.00", "A", "(R) DEDUÇÃO DA RECEITA PARA FORMAÇÃO DO FUNDEB - ITR"},
        {"9172.01.36.00.00.00.00", "S", "(R) DEDUÇÃO DA RECEITA DO ICMS DESONERAÇÃO - LEI COMPLEMENTAR 87/96"},
        {"9172.01.36.00.05.00.00", "A",
         "(R) DEDUÇÃO DA RECEITA PARA FORMAÇÃO DO FUNDEB - ICMS DESONERAÇÃO - LEI COMPLEMENTAR 87/96"},
        {"9172.02.00.00.00.00.00", "S", "(R) DEDUÇÕES DAS RECEITAS DE TRANSFERÊNCIAS DO ESTADO"},
        {"9172.02.01.00.00.00.00", "S", "(R) DEDUÇÕES DAS RECEITAS DE PARTICIPAÇÃO NA RECEITA DO ESTADO"},
        {"9172.02.01.01.00.00.00", "S", "(R) DEDUÇÃO DA RECEITA DO ICMS"},
        {"9172.02.01.01.05.00.00", "A", "(R) DEDUÇÃO DA RECEITA PARA FORMAÇÃO DO FUNDEB - ICMS"},
        {"9172.02.01.02.00.00.00", "S", "(R) DEDUÇÃO DA RECEITA DA COTA-PARTE DO IPVA"},
        {"9172.02.01.02.04.00.00", "A", "(R) DEDUÇÃO DA RECEITA PARA FORMAÇÃO DO FUNDEB - IPVA"},
        {"9172.02.01.04.00.00.00", "S", "(R) DEDUÇÃO DA RECEITA DO IPI/EXPORTAÇÃO"},
        {"9172.02.01.04.05.00.00", "A", "(R) DEDUÇÃO DA RECEITA PARA FORMAÇÃO DO FUNDEB - IPI/EXPORTAÇÃO"},
    };
    l.rotulo = true;
    return l;
}

}  // namespace

// Names are checked in sequence and numero matters only for TFrmLocIdentificador. A name that
// matches none of them reaches the throw.
DeclaracaoLista DeclaracaoDaLista(const std::string& nome, int numero) {
    if (nome == "TFrmLocIdentificador") return identificadores(numero);
    if (nome == "TFrmListaReceitaDeducao") return deducoes();
    // Columns given without a width keep tamanho 0, which matters only for fixed lists.
    if (nome == "TFrmLocGrupo")
        return lista(nome, "   Localiza Grupo", "SELECT A.* FROM VIDEZ_GRUPO A ORDER BY A.GRUPO",
                     {{"GRUPO", "Grupo"}, {"DESCRICAO", "Descrição"}});
    if (nome == "TFrmLocSubGrupo") {
        DeclaracaoLista l = lista(nome, "   Localiza SubGrupo", "select * from videz_subgrupo order by grupo, subgrupo",
                                  {{"GRUPO", "Grupo"}, {"SUBGRUPO", "SubGrupo"}, {"DESCRICAO", "Descrição"},
                                   {"DESDOBRA", "Desdobra"}});
        // Only the subgroup list shows the "&Novo" button.
        l.novo = true;
        return l;
    }
    if (nome == "TFrmListaVinculo")  // sem ordem, de todos os exercícios
        return lista(nome, "   Listagem de Vinculos do TCE/AL", "select a.* from videz_vinculo a",
                     {{"VINCULO_TCE", "Vínculo TCE"}, {"DESCRICAO", "Descrição"}, {"FINALIDADE", "Finalidade"},
                      {"TIPO", "Tipo"}});
    throw std::invalid_argument("lista de escolha desconhecida: " + nome);
}

void CarregaLista(const DeclaracaoLista& lista, ConexaoFirebird& conexao, Dataset& ds) {
    // Lists with a query return here and leave the Dataset structure to CarregaConsulta.
    if (!lista.sql.empty()) return CarregaConsulta(ds, conexao, lista.sql);
    // The structure is rebuilt on each call, so a Dataset used for another list does not keep its
    // old fields.
    ds.limpaEstrutura();
    for (const ColunaLista& c : lista.colunas) ds.adicionaTexto(c.campo, c.tamanho);
    for (const auto& linha : lista.linhas) {
        ds.append();
        // Values are set by position, so each line's values must follow the order of colunas.
        for (std::size_t i = 0; i < linha.size(); ++i) ds.define(int(i), linha[i]);
        ds.post();
    }
    // Leaves the cursor on the first record, if there is one.
    ds.primeiro();
}

LinhaEscolhida LinhaDaLista(const Dataset& ds, int i) {
    LinhaEscolhida linha;
    const auto& valores = ds.registro(i);
    // registro(i) is indexed in step with campos(), so value f is stored under the name of field
    // f, converted with Dataset::textoDe.
    for (std::size_t f = 0; f < ds.campos().size(); ++f) linha[ds.campos()[f].nome] = Dataset::textoDe(valores[f]);
    return linha;
}

}  // namespace tceal

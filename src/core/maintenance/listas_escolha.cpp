#include "maintenance/listas_escolha.h"

#include <stdexcept>

#include "dataset/carrega_consulta.h"
#include "maintenance/listas_identificador.h"

namespace tceal {

namespace {

DeclaracaoLista lista(std::string nome, std::string titulo, std::string sql, std::vector<ColunaLista> colunas) {
    DeclaracaoLista l;
    l.nome = std::move(nome);
    l.titulo = std::move(titulo);
    l.sql = std::move(sql);
    l.colunas = std::move(colunas);
    return l;
}

DeclaracaoLista identificadores(int numero) {
    ListaIdentificador fixa = ListaDoIdentificador(numero);
    DeclaracaoLista l = lista("TFrmLocIdentificador", fixa.titulo, "",
                              {{"Identificador", fixa.tituloCodigo, 2}, {"Descricao", "Descrição", 100}});
    for (const ItemIdentificador& i : fixa.itens) l.linhas.push_back({i.Identificador, i.Descricao});
    return l;
}

DeclaracaoLista deducoes() {
    DeclaracaoLista l = lista("TFrmListaReceitaDeducao", "   Listagem de Receitas de Dedução", "",
                              {{"Codigo", "Codigo", 30}, {"Tipo", "Tipo", 1}, {"Descricao", "Descricao", 255}});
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

DeclaracaoLista DeclaracaoDaLista(const std::string& nome, int numero) {
    if (nome == "TFrmLocIdentificador") return identificadores(numero);
    if (nome == "TFrmListaReceitaDeducao") return deducoes();
    if (nome == "TFrmLocGrupo")
        return lista(nome, "   Localiza Grupo", "SELECT A.* FROM VIDEZ_GRUPO A ORDER BY A.GRUPO",
                     {{"GRUPO", "Grupo"}, {"DESCRICAO", "Descrição"}});
    if (nome == "TFrmLocSubGrupo") {
        DeclaracaoLista l = lista(nome, "   Localiza SubGrupo", "select * from videz_subgrupo order by grupo, subgrupo",
                                  {{"GRUPO", "Grupo"}, {"SUBGRUPO", "SubGrupo"}, {"DESCRICAO", "Descrição"},
                                   {"DESDOBRA", "Desdobra"}});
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
    if (!lista.sql.empty()) return CarregaConsulta(ds, conexao, lista.sql);
    ds.limpaEstrutura();
    for (const ColunaLista& c : lista.colunas) ds.adicionaTexto(c.campo, c.tamanho);
    for (const auto& linha : lista.linhas) {
        ds.append();
        for (std::size_t i = 0; i < linha.size(); ++i) ds.define(int(i), linha[i]);
        ds.post();
    }
    ds.primeiro();
}

LinhaEscolhida LinhaDaLista(const Dataset& ds, int i) {
    LinhaEscolhida linha;
    const auto& valores = ds.registro(i);
    for (std::size_t f = 0; f < ds.campos().size(); ++f) linha[ds.campos()[f].nome] = Dataset::textoDe(valores[f]);
    return linha;
}

}  // namespace tceal

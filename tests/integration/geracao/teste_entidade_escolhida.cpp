// Os arquivos da entidade escolhida trazem só o que é dela: o órgão 99 de outra entidade
// que não a da instalação em Orgao.xml, o vínculo do código de receita entre as fichas dela
// em BalanceteReceita.xml. Para a entidade da instalação (CADCLI.EMPRESA), numa base de uma
// entidade só, o texto original das consultas é o oráculo: as mesmas linhas, o mesmo arquivo.
// (AtivoPermanente.xml e BemVinculado.xml: teste_patrimonio.cpp.)
#include <gtest/gtest.h>

#include <set>

#include "consultas_literais.h"
#include "generation/files/balancetes.h"
#include "generation/files/registros.h"
#include "generation/periodo.h"
#include "instalacao_geracao.h"
#include "receitas_teste.h"

namespace tceal {
namespace {

using teste::InstalacaoGeracao;

// As linhas que a consulta deixa passar (com o filtro de entidade), todas as colunas.
std::string linhas(Gerador& g, const ConsultaEnviada& consulta) {
    g.SQL(consulta);
    std::string r;
    Dataset& q = g.CdsGeral;
    for (q.primeiro(); !q.fim(); q.proximo()) {
        for (const Campo& c : q.campos()) r += q.texto(c.nome) + "|";
        r += "\n";
    }
    return r;
}

class EntidadeEscolhida : public testing::Test {
protected:
    InstalacaoGeracao inst;
    Gerador g{inst.banco.conexao(), inst.ui};

    void SetUp() override { escolhe("1"); }
    void escolhe(const std::string& entidade) {
        const Periodo p = PeriodoDoBimestre("02", 2017);
        g.Bim = "02", g.Ano = "2017", g.Entidade = entidade, g.Tipo_Arq = "02º Bimestre";
        g.Mes1 = p.Mes1, g.Mes2 = p.Mes2, g.dtini = p.dtini, g.dtfim = p.dtfim;
        g.Caminho = inst.saida.string() + "/";
        g.OrgaoReceita = "99", g.UnidadeReceita = "9999";
    }
    void segundaEntidade() {
        inst.banco.insere("TABEMPRESA", {{"EMPRESA", 2}, {"NOME", "CÂMARA MUNICIPAL"}, {"CGC", "98765432000110"},
                                         {"CODAUDESP", 35}, {"TIPO", 8}});
    }
};

// A entidade da instalação: as linhas do texto original, numa base de uma entidade e
// também com outra entidade na base.
TEST_F(EntidadeEscolhida, OrgaoDaInstalacaoComoOTextoOriginal) {
    const std::string original = linhas(g, DaEntidade(g, teste::ConsultaOriginalOrgaoBimestre()));
    EXPECT_EQ(linhas(g, ConsultasOrgao(g).front()), original);
    EXPECT_NE(original.find("|99|"), std::string::npos);  // o órgão 99 do cliente

    segundaEntidade();
    inst.banco.insere("DESDIS", {{"FICHA", 200}, {"EMPRESA", 2}, {"PODER", "01"}, {"ORGAO", "01"},
                                 {"UNIDADE", "01"}, {"EXTRA", "N"}});
    EXPECT_EQ(linhas(g, ConsultasOrgao(g).front()), linhas(g, DaEntidade(g, teste::ConsultaOriginalOrgaoBimestre())));
}

// Outra entidade: os seus poderes e o seu órgão 99, com o CNPJ e o nome dela (a unidade
// 99/9999 dela aponta para ele); nada da entidade da instalação.
TEST_F(EntidadeEscolhida, OrgaoDeOutraEntidadeComOSeu99) {
    segundaEntidade();
    inst.banco.insere("TABPODER", {{"PODER", "06"}, {"NOME", "PODER LEGISLATIVO"}});
    inst.banco.insere("DESDIS", {{"FICHA", 200}, {"EMPRESA", 2}, {"PODER", "06"}, {"ORGAO", "01"},
                                 {"UNIDADE", "01"}, {"EXTRA", "N"}});
    escolhe("2");
    EXPECT_EQ(linhas(g, ConsultasOrgao(g).front()),
              "2|98765432000110|2017|06|PODER LEGISLATIVO|\n"
              "2|98765432000110|2017|99|CÂMARA MUNICIPAL|\n");
    Orgao(g);
    const std::string arquivo = inst.arquivo("", "Orgao.xml");
    EXPECT_NE(arquivo.find("<CodUndGestora>98765432000110</CodUndGestora>\r\n<CodigoUA>3500</CodigoUA>\r\n"
                           "<Bimestre>2</Bimestre>\r\n<Exercicio>2017</Exercicio>\r\n<CodOrgao>99</CodOrgao>\r\n"
                           "<Nome>CAMARA MUNICIPAL</Nome>"),
              std::string::npos)
        << arquivo;
}

class BalanceteReceitaDaEntidade : public EntidadeEscolhida {
protected:
    void SetUp() override {
        EntidadeEscolhida::SetUp();
        teste::insereCodigosReceita(inst.banco);
        teste::insereFichasReceita(inst.banco);
    }
    std::string gera(const std::function<std::vector<std::string>(const Gerador&)>& consultas) {
        BalanceteReceita(g, consultas);
        return inst.arquivo("", "BalanceteReceita.xml");
    }
};

// Base de uma entidade: o arquivo do texto original, byte a byte.
TEST_F(BalanceteReceitaDaEntidade, UmaEntidadeComoOTextoOriginal) {
    inst.banco.executa("DELETE FROM RECDIS WHERE EMPRESA <> 1");
    const std::string original = gera(teste::ConsultasOriginaisBalanceteReceita);
    EXPECT_NE(original.find("<CodRecVinculado>101000000</CodRecVinculado>"), std::string::npos);
    EXPECT_EQ(gera([](const Gerador& g) { return std::vector{ConsultaBalanceteReceita(g)}; }), original);
}

// Com o mesmo código em fichas de duas entidades, cada uma tem o vínculo da sua ficha: só
// vínculos que o RecursoVinculado.xml dela lista (ou o padrão).
TEST_F(BalanceteReceitaDaEntidade, VinculoEntreAsFichasDaEntidade) {
    segundaEntidade();
    inst.banco.insere("RECDIS", {{"FICHA", 9}, {"CODRE", teste::codigoReceita("1325.01")}, {"EMPRESA", 2},
                                 {"EXTRA", "N"}, {"VINGRUPO", "118"}, {"VINCODIGO", "000"}});
    const std::string registro = "<CodContaReceita>1325010000000000</CodContaReceita>";
    struct Caso {
        const char* entidade;
        std::set<std::string> vinculos;  // os das fichas da entidade, o padrão e o dos sintéticos
        const char* doCodigo;            // o vínculo de 1325.01
    };
    for (const Caso& c : {Caso{"1", {"000000000", "001000000", "101000000", "118000000"}, "101000000"},
                          Caso{"2", {"000000000", "001000000", "118000000"}, "118000000"}}) {
        SCOPED_TRACE(std::string("entidade ") + c.entidade);
        escolhe(c.entidade);
        const std::string arquivo = gera([](const Gerador& g) { return std::vector{ConsultaBalanceteReceita(g)}; });
        const std::string abre = "<CodRecVinculado>";
        for (auto p = arquivo.find(abre); p != std::string::npos; p = arquivo.find(abre, p + 1))
            EXPECT_EQ(c.vinculos.count(arquivo.substr(p + abre.size(), 9)), 1u) << arquivo.substr(p, 40);
        const auto doCodigo = arquivo.find(abre, arquivo.find(registro));
        EXPECT_EQ(arquivo.substr(doCodigo + abre.size(), 9), c.doCodigo);
        // O texto original (a primeira ficha de qualquer entidade) dá o mesmo só à entidade 1.
        const std::string original = gera(teste::ConsultasOriginaisBalanceteReceita);
        EXPECT_EQ(original == arquivo, std::string(c.entidade) == "1");
    }
}

}  // namespace
}  // namespace tceal

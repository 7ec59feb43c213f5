// AtivoPermanente.xml e BemVinculado.xml comparados com os arquivos esperados de
// tests/golden/patrimonio (escritos à mão por escreve_esperados.py): número do bem, empenho
// do exercício ou "0", primeiro vínculo pelo código, tipos de movimento, cada entidade só com
// os bens dos seus departamentos (a da instalação como o texto original numa base de uma
// entidade só) e o lugar dos dois arquivos na execução.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "arquivos_esperados.h"
#include "consultas_literais.h"
#include "generation/files/patrimonio.h"
#include "generation/periodo.h"
#include "instalacao_geracao.h"

namespace tceal {
namespace {

using teste::BancoTeste;
using teste::InstalacaoGeracao;

void insereBens(BancoTeste& b) {
    b.insere("TABEMPRESA", {{"EMPRESA", 2}, {"NOME", "CÂMARA MUNICIPAL"}, {"CGC", "98.765.432/0001-10"},
                            {"CODAUDESP", 35}, {"TIPO", 8}});
    b.insere("PT_CADPATD", {{"CODIGO_DES", 1}, {"EMPRESA_DES", 1}, {"PODER_DES", "02"}, {"ORGAO_DES", "03"},
                            {"UNIDADE_DES", "01"}});
    b.insere("PT_CADPATD", {{"CODIGO_DES", 2}, {"EMPRESA_DES", 2}, {"PODER_DES", "06"}, {"ORGAO_DES", "01"},
                            {"UNIDADE_DES", "01"}});
    b.insere("PT_CADPATS", {{"CODIGO_SET", 10}, {"NOSET_SET", "SETOR DE PATRIMÔNIO"}, {"CODIGO_DES_SET", 1}});
    b.insere("PT_CADPATS", {{"CODIGO_SET", 20}, {"NOSET_SET", "SECRETARIA DA CÂMARA"}, {"CODIGO_DES_SET", 2}});
    // Empenhos: 45 de março, 12 de 2016, 46 de fevereiro.
    b.insere("DESPES", {{"PKEMP", 1}, {"NEMPG", 45}, {"DATAE", "15/03/2017"}});
    b.insere("DESPES", {{"PKEMP", 2}, {"NEMPG", 12}, {"DATAE", "10/11/2016"}});
    b.insere("DESPES", {{"PKEMP", 4}, {"NEMPG", 46}, {"DATAE", "20/02/2017"}});
    struct Bem { int codigo; const char *grupo, *chapa, *descricao; };
    for (const Bem& p : {Bem{1, "0452", "000101", "MESA DE ESCRITÓRIO"}, Bem{2, "0010", "7", "CADEIRA"},
                         Bem{3, "0453", "9", "COMPUTADOR"}, Bem{4, "0454", "1", "VEÍCULO"}})
        b.insere("PT_CADPAT", {{"CODIGO_PAT", p.codigo}, {"CODIGO_GRU_PAT", p.grupo}, {"CHAPA_PAT", p.chapa},
                               {"DISCR_PAT", p.descricao}});
    // O computador tem dois vínculos: vale o de código 3 (empenho 46), não o de código 9.
    struct Vinculo { int codigo, bem, pkemp; };
    for (const Vinculo& v : {Vinculo{5, 1, 1}, Vinculo{6, 2, 2}, Vinculo{9, 3, 1}, Vinculo{3, 3, 4}})
        b.insere("PT_CADPAT_EMPEN", {{"CODIGO_PTE", v.codigo}, {"CODIGO_PAT_PTE", v.bem}, {"PKEMP_PTE", v.pkemp}});
    struct Movimento {
        int bem, setor;
        const char *data, *tipo;
        esquema::ValorCampo depreciacao;
        const char* valor;
        esquema::ValorCampo percentual;
        const char* conta;
    };
    for (const Movimento& m : {Movimento{1, 10, "10/03/2017", "A", nullptr, "1500,00", nullptr, "12311010100000000"},
                               Movimento{2, 10, "20/03/2017", "R", "S", "35,50", "10", "12311010100000000"},
                               Movimento{3, 10, "05/04/2017", "R", nullptr, "200,00", "2,5", "12311010100000000"},
                               Movimento{1, 10, "30/04/2017", "R", "N", "10,00", nullptr, "12311010100000000"},
                               Movimento{4, 20, "25/04/2017", "B", nullptr, "800,00", nullptr, "12311020100000000"},
                               Movimento{1, 10, "15/04/2017", "T", nullptr, "5,00", nullptr, "12311010100000000"},
                               Movimento{2, 10, "01/05/2017", "A", nullptr, "9,00", nullptr, "12311010100000000"}})
        b.insere("PT_MOVBEM", {{"CODIGO_PAT_MOV", m.bem}, {"CODIGO_SET_MOV", m.setor}, {"DATA_MOV", m.data},
                               {"TIPO_MOV", m.tipo}, {"DEPRECIACAO_MOV", m.depreciacao}, {"VALOR_MOV", m.valor},
                               {"PERCENTUAL_MOV", m.percentual}, {"CODIGO_CPL_MOV", m.conta}});
}

class PatrimonioTeste : public testing::Test {
protected:
    InstalacaoGeracao inst;
    Gerador g{inst.banco.conexao(), inst.ui};

    void SetUp() override {
        insereBens(inst.banco);
        const Periodo p = PeriodoDoBimestre("02", 2017);
        g.Bim = "02", g.Ano = "2017", g.Entidade = "1", g.Tipo_Arq = "02º Bimestre";
        g.Mes1 = p.Mes1, g.Mes2 = p.Mes2, g.dtini = p.dtini, g.dtfim = p.dtfim;
        g.Caminho = inst.saida.string() + "/";
    }
};

// Cada entidade com os movimentos dos bens dos seus departamentos: a prefeitura os quatro
// dela, a câmara o seu; nenhum problema no log.
TEST_F(PatrimonioTeste, ArquivosComoOsEsperadosSemLog) {
    struct Entidade { const char *codigo, *esperados, *registros; };
    for (const Entidade& e : {Entidade{"1", "patrimonio", "4"}, Entidade{"2", "patrimonio/camara", "1"}}) {
        g.Entidade = e.codigo;
        struct Arquivo { const char *nome, *elemento; void (*gera)(Gerador&); };
        for (const Arquivo& a : {Arquivo{"AtivoPermanente.xml", "AtivoPermanente", AtivoPermanente},
                                 Arquivo{"BemVinculado.xml", "BemVinculado", BemVinculado}}) {
            SCOPED_TRACE(std::string(a.nome) + ", entidade " + e.codigo);
            a.gera(g);
            const std::string feito = inst.arquivo("", a.nome), esperado = teste::esperado(e.esperados, a.nome);
            ASSERT_FALSE(esperado.empty()) << a.nome;
            // Sem ORDER BY: registros como conjunto.
            EXPECT_EQ(teste::registros(feito, a.elemento), teste::registros(esperado, a.elemento)) << a.nome;
            EXPECT_EQ(inst.ui.linhas.back().registros, e.registros) << a.nome;
        }
    }
    EXPECT_FALSE(g.CdsLogAberto);
    EXPECT_EQ(g.ErroTipoGeral, "");
}

// Numa base de uma entidade só, a da instalação tem as linhas do texto original (sem filtro).
TEST_F(PatrimonioTeste, UmaEntidadeComoOTextoOriginal) {
    inst.banco.executa("UPDATE PT_CADPATD SET EMPRESA_DES = 1");
    inst.banco.executa("DELETE FROM TABEMPRESA WHERE EMPRESA = 2");
    auto linhas = [&](const ConsultaEnviada& consulta) {
        g.SQL(consulta);
        std::string r;
        for (g.CdsGeral.primeiro(); !g.CdsGeral.fim(); g.CdsGeral.proximo()) {
            for (const Campo& c : g.CdsGeral.campos()) r += g.CdsGeral.texto(c.nome) + "|";
            r += "\n";
        }
        return r;
    };
    const std::string ativo = linhas(NaBase(teste::ConsultaOriginalAtivoPermanente(g)));
    EXPECT_EQ(std::count(ativo.begin(), ativo.end(), '\n'), 5);
    EXPECT_EQ(linhas(ConsultasAtivoPermanente(g).front()), ativo);
    EXPECT_EQ(linhas(ConsultasBemVinculado(g).front()), linhas(NaBase(teste::ConsultaOriginalBemVinculado(g))));
}

// A execução: os dois arquivos só nos períodos, depois das extraorçamentárias.
TEST(PatrimonioExecucao, SoNosPeriodosDepoisDasExtraorcamentarias) {
    InstalacaoGeracao inst;
    insereBens(inst.banco);
    const std::vector<std::string> nossos = {"RecDespExtraOrcamentarias.xml", "AtivoPermanente.xml",
                                             "BemVinculado.xml"};
    inst.gera(inst.escolhas("00 - ORÇAMENTO"));
    for (const std::string& a : nossos) EXPECT_FALSE(inst.existe("ORC_INICIAL", a)) << a;
    inst.ui = {};
    inst.ui.respostas = {true, true};
    inst.gera(inst.escolhas("02 - BIMESTRE"));
    EXPECT_EQ(InstalacaoGeracao::nomes(inst.linhasDe(nossos)), nossos);
    EXPECT_EQ(teste::registros(inst.arquivo("BIM022017", "BemVinculado.xml"), "BemVinculado").size(), 4u + 1);
}

}  // namespace
}  // namespace tceal

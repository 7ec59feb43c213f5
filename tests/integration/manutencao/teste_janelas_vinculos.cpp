// As janelas da classificação de vínculos, das publicações e das receitas de dedução sobre
// um banco real: as regras de cada uma (desdobra, "XX", "XXX", linhas do Tribunal, só Tipo e
// Finalidade), o código do vínculo calculado pelo banco, a ordem das publicações, a consulta
// das deduções, e o que as janelas gravam saindo nos arquivos da geração seguinte.
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "data/consulta.h"
#include "generation/files/publicacoes.h"
#include "generation/files/tesouraria.h"
#include "generation/periodo.h"
#include "instalacao_geracao.h"
#include "maintenance/janela_manutencao.h"
#include "maintenance/janelas_tribunal.h"

namespace tceal {
namespace {

using teste::InstalacaoGeracao;

// Fixture for the maintenance-window tests; each test gets a fresh installation whose database
// SetUp seeds, so rows inserted or deleted by one test never reach another.
class JanelasVinculos : public testing::Test {
protected:
    InstalacaoGeracao inst;
    // Answers handed out in order, one per list the window opens; when the queue is empty the hook
    // returns an empty optional, which the windows treat as the user closing the list without
    // choosing.
    std::deque<std::optional<LinhaEscolhida>> respostas;
    // listas records the name of each list opened and rotulos the label passed with it, so tests
    // can check which list a button or key used and how it titled the current row.
    std::vector<std::string> listas, rotulos;

    void SetUp() override {
        // Grupos: 0010 desdobra, 0020 não. Subgrupos de 0010: 00 do Tribunal, XX, 05 que não
        // desdobra, 10 do município.
        struct G { const char *grupo, *desdobra; };
        for (const G& g : {G{"0010", "S"}, G{"0020", "N"}})
            inst.banco.insere("VIDEZ_GRUPO", {{"GRUPO", g.grupo}, {"DESCRICAO", "GRUPO"}, {"TCE", "S"},
                                              {"DESDOBRA", g.desdobra}});
        struct S { const char *sub, *tce, *desdobra; };
        for (const S& s : {S{"00", "S", "S"}, S{"XX", "S", "S"}, S{"05", "S", "N"}, S{"10", "N", "S"}})
            inst.banco.insere("VIDEZ_SUBGRUPO", {{"GRUPO", "0010"}, {"SUBGRUPO", s.sub}, {"DESCRICAO", "SUB"},
                                                 {"TCE", s.tce}, {"DESDOBRA", s.desdobra}});
        // The only vínculo row: the Tribunal's generic one, under 0010/00 with desdobro "XXX"; the
        // Tribunal-vínculo test edits it, and the product test's refused answer mirrors it.
        inst.banco.insere("VIDEZ_VINCULO", {{"GRUPO", "0010"}, {"SUBGRUPO", "00"}, {"DESDOBRO", "XXX"},
                                            {"DESCRICAO", "GENÉRICO"}, {"TIPO", "03 - Municipal"}, {"TCE", "S"},
                                            {"ANO", 2017}});
        // Two codes, of which only 001/000 is referenced by the DESCON account below; the
        // product-vínculo test expects its window to show a single row.
        inst.banco.insere("VINCODIGO", {{"VINGRUPO", "001"}, {"VINCODIGO", "000"}, {"VINCODIGONOME", "ORDINÁRIO"}});
        inst.banco.insere("VINCODIGO", {{"VINGRUPO", "002"}, {"VINCODIGO", "000"}, {"VINCODIGONOME", "SEM USO"}});
        // Account 10 points at vínculo code 001/000, so the Tribunal vínculo the product window
        // gives that code comes out as this account's CodRecVinculado in ContaDisponibilidade.
        inst.banco.insere("DESCON", {{"CONTA", "10"}, {"EMPRESA", 1}, {"BANCO", "001"}, {"AGENCIA", "1234"},
                                     {"BALCO", "311201"}, {"BALCO_TCE", "11111190100000000"}, {"TIPO_AL", "2"},
                                     {"CLASS_AL", "1"}, {"VINGRUPO", "001"}, {"VINCODIGO", "000"}});
    }

    // The list hook is installed before abre() so that any list opened from then on is answered
    // from the queue instead of the real UI.
    std::unique_ptr<JanelaManutencao> abre(DeclaracaoJanela d) {
        auto j = std::make_unique<JanelaManutencao>(std::move(d), inst.banco.conexao(), inst.ui);
        j->defineAbreLista([this](const ListaEscolha& l, const std::string& rotulo) {
            listas.push_back(l.lista);
            rotulos.push_back(rotulo);
            std::optional<LinhaEscolhida> r;
            // Comma operator: copy the front answer, then drop it; only runs when an answer is
            // queued.
            if (!respostas.empty()) r = respostas.front(), respostas.pop_front();
            return r;
        });
        j->abre();
        return j;
    }

    // Returns the first column of the first row as text; with no row it returns a marker that
    // fails any expected value rather than throwing.
    std::string valor(const std::string& sql) {
        Consulta q(inst.banco.conexao(), sql);
        q.abre();
        return q.proximo() ? q.texto(0) : "<sem linha>";
    }

    // Drains the fake UI's messages as "title: text" and clears them, so each call sees only what
    // was shown since the previous call.
    std::vector<std::string> mensagens() {
        std::vector<std::string> r;
        for (const auto& m : inst.ui.mensagens) r.push_back(m.titulo + ": " + m.texto);
        inst.ui.mensagens.clear();
        return r;
    }

    // Moves the cursor row by row until the field matches and leaves it there; if nothing matches,
    // FAIL() records the failure and returns from this helper, and the test carries on from the
    // last row.
    static void vaiA(JanelaManutencao& j, const std::string& campo, const std::string& valor) {
        for (int i = 0; i < j.linhas(); ++i) {
            j.dados().vaiPara(i);
            if (j.textoCampo(campo) == valor) return;
        }
        FAIL() << "sem " << campo << " = " << valor;
    }

    // Generator for bimester bim of 2017, entity 1, with months and dates taken from
    // PeriodoDoBimestre and files written under inst.saida with a trailing slash.
    Gerador gerador(const std::string& bim) {
        Gerador g{inst.banco.conexao(), inst.ui};
        const Periodo p = PeriodoDoBimestre(bim, 2017);
        g.Bim = bim, g.Ano = "2017", g.Entidade = "1", g.Tipo_Arq = bim + "º Bimestre";
        g.Mes1 = p.Mes1, g.Mes2 = p.Mes2, g.dtini = p.dtini, g.dtfim = p.dtfim;
        g.Caminho = inst.saida.string() + "/";
        return g;
    }
};

// Rows shaped as a list would return them, carrying only the columns the windows read from the
// choice.
LinhaEscolhida grupo(const char* codigo, const char* desdobra) { return {{"GRUPO", codigo}, {"DESDOBRA", desdobra}}; }
LinhaEscolhida subgrupo(const char* sub, const char* desdobra) {
    return {{"GRUPO", "0010"}, {"SUBGRUPO", sub}, {"DESDOBRA", desdobra}};
}

TEST_F(JanelasVinculos, SubgrupoNovoSoEmGrupoQueDesdobra) {
    auto j = abre(DeclaracaoCadSubGrupo());
    j->incluir();
    EXPECT_EQ(j->textoCampo("TCE"), "N");
    EXPECT_EQ(j->textoCampo("DESDOBRA"), "S");
    // One answer for each of the three BtnGrupo presses: a group that does not split is refused,
    // an empty code counts as no choice, and 0010 is accepted.
    respostas = {grupo("0020", "N"), grupo("", "S"), grupo("0010", "S")};
    EXPECT_FALSE(j->botaoLista("BtnGrupo"));
    EXPECT_EQ(mensagens(), std::vector<std::string>{"Atenção: Não é permitido criar Subgrupo para este Grupo!!!"});
    EXPECT_EQ(j->textoCampo("GRUPO"), "");
    EXPECT_FALSE(j->botaoLista("BtnGrupo"));  // nada escolhido: nada muda, nada se diz
    EXPECT_TRUE(mensagens().empty());
    EXPECT_TRUE(j->botaoLista("BtnGrupo"));
    // All three presses opened the same group list, including the refused and empty ones.
    EXPECT_EQ(listas, std::vector<std::string>(3, "TFrmLocGrupo"));
    j->defineCampo("SUBGRUPO", "20");
    // SUBGRUPO is filled but DESCRICAO is empty, so confirm refuses with the required-field
    // message and nothing is written.
    EXPECT_FALSE(j->confirmar());
    EXPECT_EQ(mensagens(), std::vector<std::string>{"Atenção: Campo \"Descrição\" não pode ser vazio!!!"});
    j->defineCampo("DESCRICAO", "SAÚDE DO MUNICÍPIO");
    ASSERT_TRUE(j->confirmar());
    // One concatenated value checks TCE "N", DESDOBRA "S" and the description together.
    EXPECT_EQ(valor("SELECT TCE || DESDOBRA || DESCRICAO FROM VIDEZ_SUBGRUPO WHERE SUBGRUPO = '20'"),
              "NSSAÚDE DO MUNICÍPIO");
}

TEST_F(JanelasVinculos, SubgruposDoTribunalNemAlteramNemSaem) {
    auto j = abre(DeclaracaoCadSubGrupo());
    vaiA(*j, "SUBGRUPO", "00");
    // Subgroup 00 has TCE "S", so alterar shows the error and never enters edit mode; delete is
    // refused without asking anything.
    j->alterar();
    EXPECT_FALSE(j->emEdicao());
    EXPECT_FALSE(j->excluir());
    EXPECT_EQ(mensagens(), (std::vector<std::string>{
                               "Erro: Desdobro não pode ser alterado, pois foi definido pelo TCE/AL!!!",
                               "Erro: Exclusão não permitida!!!\rSubGrupo definido pelo TCE!!!"}));
    EXPECT_TRUE(inst.ui.perguntas.empty());

    // O do município sai depois do Sim; com Não, fica.
    vaiA(*j, "SUBGRUPO", "10");
    // Municipal subgroup 10: delete asks for confirmation; with no answer queued in the fake UI it
    // counts as No, and the row is still there.
    EXPECT_FALSE(j->excluir());
    EXPECT_EQ(inst.ui.perguntas, std::vector<std::string>{"Aviso: Deseja realmente excluir o Registro?"});
    EXPECT_EQ(valor("SELECT COUNT(*) FROM VIDEZ_SUBGRUPO WHERE SUBGRUPO = '10'"), "1");
    // Queues Yes for the next confirmation question.
    inst.ui.respostas = {true};
    EXPECT_TRUE(j->excluir());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM VIDEZ_SUBGRUPO WHERE SUBGRUPO = '10'"), "0");
}

// Um subgrupo que já existe: o banco recusa a chave; a explicação do erro vem antes da
// mensagem da janela, e nada fica gravado.
TEST_F(JanelasVinculos, ChaveRepetidaExplicadaERecusada) {
    auto j = abre(DeclaracaoCadSubGrupo());
    j->incluir();
    j->defineCampo("GRUPO", "0010");
    j->defineCampo("SUBGRUPO", "10");
    j->defineCampo("DESCRICAO", "OUTRO");
    EXPECT_FALSE(j->confirmar());
    auto m = mensagens();
    // At least two messages: the database explanation(s) first, the window's generic save error
    // last.
    ASSERT_GE(m.size(), 2u);
    EXPECT_EQ(m.back(), "Erro: Erro ao Gravar o Registro!!!");
    // The window stays in edit mode so the user can correct the key.
    EXPECT_TRUE(j->emEdicao());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM VIDEZ_SUBGRUPO WHERE SUBGRUPO = '10'"), "1");
}

TEST_F(JanelasVinculos, VinculoNovoPedeSubgrupoQueDesdobraEMostraOCodigoCalculado) {
    auto j = abre(DeclaracaoCadVinculo());
    j->incluir();
    EXPECT_EQ(j->textoCampo("TCE"), "N");
    // "Não desdobra" vem antes do "XX", seja qual for o código.
    respostas = {subgrupo("XX", "N"), subgrupo("XX", "S"), subgrupo("10", "S")};
    // First answer: subgroup XX marked as not splitting is refused with the splitting message;
    // second: XX that splits is refused as a subgroup not permitted.
    EXPECT_FALSE(j->botaoLista("BtnSubGrupo"));
    EXPECT_FALSE(j->botaoLista("BtnSubGrupo"));
    EXPECT_EQ(mensagens(), (std::vector<std::string>{
                               "Atenção: Não é Permitido Desdobrar este Grupo/Subgrupo!!!",
                               "Atenção: SubGrupo não Permitido!!!\rCrie um novo Subgrupo para o Grupo selecionado!!!"}));
    EXPECT_EQ(j->textoCampo("SUBGRUPO"), "");
    EXPECT_TRUE(j->botaoLista("BtnSubGrupo"));
    // The accepted answer fills both fields: group "0010" plus subgroup "10" gives "001010".
    EXPECT_EQ(j->textoCampo("GRUPO") + j->textoCampo("SUBGRUPO"), "001010");
    j->defineCampo("DESDOBRO", "001");
    j->defineCampo("DESCRICAO", "CONVÊNIO MUNICIPAL");
    // TIPO is still empty: confirm refuses, and focus moves to TIPO.
    EXPECT_FALSE(j->confirmar());
    EXPECT_EQ(mensagens(), std::vector<std::string>{"Atenção: Campo \"Tipo\" não pode ser vazio!!!"});
    EXPECT_EQ(inst.ui.focos.back(), "TIPO");
    j->defineCampo("TIPO", "03 - Municipal");
    ASSERT_TRUE(j->confirmar());
    // O banco compôs o código; a linha relida o mostra sem reabrir a janela.
    EXPECT_EQ(j->textoCampo("VINCULO_TCE"), "001010001");
    EXPECT_EQ(j->textoCampo("DESCRICAO"), "CONVÊNIO MUNICIPAL");
    // COALESCE turns the null ANO into 0, so "0N" means a new user vínculo has no year and is not
    // marked as the Tribunal's.
    EXPECT_EQ(valor("SELECT COALESCE(ANO, 0) || TCE FROM VIDEZ_VINCULO WHERE DESDOBRO = '001'"), "0N");
}

TEST_F(JanelasVinculos, VinculoDoTribunalSoMudaTipoEFinalidade) {
    auto j = abre(DeclaracaoCadVinculo());
    vaiA(*j, "DESDOBRO", "XXX");
    // Unlike the subgroup window, alterar on a Tribunal vínculo still enters edit mode, but shows
    // the error, locks these five controls and focuses TIPO.
    j->alterar();
    EXPECT_TRUE(j->emEdicao());
    EXPECT_EQ(mensagens(), std::vector<std::string>{
                               "Erro: Vínculo definido pelo TCE/AL!!!\rSó poderá ser alterado o Tipo e a Finalidade!!!"});
    EXPECT_EQ(inst.ui.focos.back(), "TIPO");
    EXPECT_EQ(j->travados(), (std::vector<std::string>{"GRUPO", "SUBGRUPO", "DESDOBRO", "DESCRICAO", "BtnSubGrupo"}));
    // A locked field ignores the new value; the final SELECT still shows "GENÉRICO".
    j->defineCampo("DESCRICAO", "OUTRA");  // travado: não muda
    j->defineCampo("FINALIDADE", "Aplicação livre");
    j->defineCampo("TIPO", "");
    EXPECT_FALSE(j->confirmar());
    EXPECT_EQ(mensagens(), std::vector<std::string>{"Atenção: Campo \"Tipo\" não pode ser vazio!!!"});
    j->defineCampo("TIPO", "01 - Federal");
    ASSERT_TRUE(j->confirmar());
    // VIDEZ_VINCULO holds only the SetUp row in this test, so the unfiltered SELECT reads it.
    EXPECT_EQ(valor("SELECT DESCRICAO || '/' || FINALIDADE || '/' || TIPO FROM VIDEZ_VINCULO"),
              "GENÉRICO/Aplicação livre/01 - Federal");
    EXPECT_FALSE(j->excluir());
    EXPECT_EQ(mensagens(), std::vector<std::string>{"Erro: Exclusão não permitida!!!\rVínculo definido pelo TCE!!!"});
}

// O vínculo do produto recebe um vínculo do Tribunal que não seja desdobro "XXX"; o que a
// janela grava sai como CodRecVinculado na geração seguinte.
TEST_F(JanelasVinculos, VinculoDoProdutoSemXxxSaiNosArquivos) {
    auto j = abre(DeclaracaoVinculo());
    // Column 3 carries the "(F2)" hint only while editing; it is dropped again after confirm.
    ASSERT_EQ(j->linhas(), 1);  // 002/000 não é usado por ficha nem conta
    j->alterar();
    EXPECT_EQ(j->tituloColuna(3), "Vinculo TCE (F2)");
    respostas = {LinhaEscolhida{{"VINCULO_TCE", "00100XXX"}, {"DESDOBRO", "XXX"}},
                 LinhaEscolhida{{"VINCULO_TCE", "001010001"}, {"DESDOBRO", "001"}}};
    // F2 opens the vínculo list; the first answer, with desdobro "XXX", is refused and leaves the
    // field unchanged, the second is accepted.
    EXPECT_FALSE(j->tecla(2));
    EXPECT_EQ(mensagens(), std::vector<std::string>{"Atenção: Não é permitido a utilização de vinculo com desdobro "
                                                    "'XXX', efetue o desdobramento do mesmo!!!"});
    EXPECT_TRUE(j->tecla(2));
    ASSERT_TRUE(j->confirmar());
    EXPECT_EQ(j->tituloColuna(3), "Vinculo TCE");
    EXPECT_EQ(listas, std::vector<std::string>(2, "TFrmListaVinculo"));

    // A bimester-02 generation run after the save shows the window's value reaching the output
    // file.
    Gerador g = gerador("02");
    ContaDisponibilidade(g);
    EXPECT_NE(inst.arquivo("", "ContaDisponibilidade.xml").find("<CodRecVinculado>001010001</CodRecVinculado>"),
              std::string::npos);
}

TEST_F(JanelasVinculos, PublicacoesEmOrdemSemDataRecusadaESaemNaDeclaracao) {
    inst.banco.insere("VIDEZ_PUBL", {{"TIPO", "RGF"}, {"BIMESTRE", "1"}, {"EXERCICIO", "2017"},
                                     {"DATA", "30/03/2017"}, {"LOCAL", "MURAL"}});
    inst.banco.insere("VIDEZ_PUBL", {{"TIPO", "RREO"}, {"BIMESTRE", "1"}, {"EXERCICIO", "2017"},
                                     {"DATA", "30/03/2017"}, {"LOCAL", "MURAL"}});
    auto j = abre(DeclaracaoPublicacao());
    // Rows were inserted RGF then RREO, but the window lists RREO first, so its order is not
    // insertion order.
    EXPECT_EQ(j->texto(0, 0) + "," + j->texto(1, 0), "RREO,RGF");
    j->incluir();
    j->defineCampo("TIPO", "RGF");
    j->defineCampo("BIMESTRE", "2");
    j->defineCampo("EXERCICIO", "2017");
    j->defineCampo("LOCAL", "DIÁRIO OFICIAL");
    // DATA is empty: confirm refuses, focuses DATA, and the table still holds only the two seeded
    // rows.
    EXPECT_FALSE(j->confirmar());
    EXPECT_EQ(mensagens(), std::vector<std::string>{"Atenção: Campo \"Data Publicação\" não pode ser vazio!!!"});
    EXPECT_EQ(inst.ui.focos.back(), "DATA");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM VIDEZ_PUBL"), "2");
    j->defineCampo("DATA", "31/05/2017");
    j->defineCampo("TEXTO", "Publicado no Diário & no mural.");
    ASSERT_TRUE(j->confirmar());

    Gerador g = gerador("02");
    // The location was typed as "DIÁRIO OFICIAL" but the RGF declaration carries it without the
    // accent.
    DeclaracaoPublicacaoRGF(g);
    const std::string rgf = inst.arquivo("", "DeclaracaoPublicacaoRGF.xml");
    EXPECT_NE(rgf.find("<LocalDeclaracaoPublicacaoRGF>DIARIO OFICIAL</LocalDeclaracaoPublicacaoRGF>"), std::string::npos)
        << rgf;
    EXPECT_NE(rgf.find("<DataDeclaracaoPublicacaoRGF>31/05/2017</DataDeclaracaoPublicacaoRGF>"), std::string::npos);
}

TEST_F(JanelasVinculos, DeducoesSoDoOrcamentoEDe9510ComOCodigoComPontos) {
    struct R { const char* codre; const char* extra; };
    // Two revenues: ficha 1 not extra-budget ("N") and ficha 2 extra-budget ("S").
    for (const R& r : {R{"1718.01.02", "N"}, R{"1718.01.03", "S"}}) {
        inst.banco.insere("RECTAB", {{"CODRE", r.codre}, {"NOMRE", "COTA-PARTE FPM"}, {"TIPO", "A"}, {"NIVEL", 7},
                                     {"VALIDO", "S"}});
        inst.banco.insere("RECDIS", {{"FICHA", r.extra[0] == 'N' ? 1 : 2}, {"EMPRESA", 1}, {"CODRE", r.codre},
                                     {"EXTRA", r.extra}});
    }
    struct D { const char* ref; int ficha; const char* codre; };
    // Of these three deductions only 9510.01 should appear: 9520.01 is not a 9510 reference, and
    // 9510.02 belongs to the extra-budget ficha 2.
    for (const D& d : {D{"9510.01", 1, "1718.01.02"}, D{"9520.01", 1, "1718.01.02"}, D{"9510.02", 2, "1718.01.03"}})
        inst.banco.insere("RECORC_DEDUCOES", {{"CODRE_REF", d.ref}, {"FICHA", d.ficha}, {"CODRE", d.codre}});
    auto j = abre(DeclaracaoReceitaDed());
    ASSERT_EQ(j->linhas(), 1);
    EXPECT_EQ(j->textoCampo("CODRE_REF"), "9510.01");
    EXPECT_EQ(j->tituloJanela().substr(0, 12), "TCE-AL (Vrs.");
    EXPECT_EQ(j->cor(0, 4, true), (Rgb{247, 222, 156}));  // sem cores de código
    j->alterar();
    EXPECT_EQ(j->tituloColuna(4), "Código TCE (F2)");
    // The F2 list is labelled with the deducted revenue's code and name, checked through rotulos.
    respostas = {LinhaEscolhida{{"Codigo", "9172.01.01.02.06.00.00"}}};
    ASSERT_TRUE(j->tecla(2));
    EXPECT_EQ(rotulos, std::vector<std::string>{"1718.01.02 - COTA-PARTE FPM"});
    // Cancel discards the chosen code and restores the plain column titles; the second pass
    // repeats the choice and confirms it to check it is stored.
    j->cancelar();
    EXPECT_EQ(j->tituloColuna(3), "Nível");
    EXPECT_EQ(j->tituloColuna(4), "Código TCE");
    j->alterar();
    respostas = {LinhaEscolhida{{"Codigo", "9172.01.01.02.06.00.00"}}};
    ASSERT_TRUE(j->tecla(2));
    ASSERT_TRUE(j->confirmar());
    EXPECT_EQ(valor("SELECT COD_TCE FROM RECORC_DEDUCOES WHERE CODRE_REF = '9510.01'"), "9172.01.01.02.06.00.00");
}

}  // namespace
}  // namespace tceal

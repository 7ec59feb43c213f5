// A moldura das janelas de manutenção sobre um banco real: confirmar, cancelar, excluir,
// recusas (inclusive a linha mudada por outra conexão), campos obrigatórios, listas de
// escolha, e as quatro janelas declaradas (entidades, unidades, contas e extras).
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "data/consulta.h"
#include "data/transacao.h"
#include "generation/files/tesouraria.h"
#include "generation/periodo.h"
#include "instalacao_geracao.h"
#include "maintenance/janela_manutencao.h"
#include "maintenance/janelas_tribunal.h"

namespace tceal {
namespace {

using teste::InstalacaoGeracao;

class JanelasManutencao : public testing::Test {
protected:
    InstalacaoGeracao inst;
    // A queued nullopt answers an identifier list as cancelled. An empty queue does the same.
    std::deque<std::optional<std::string>> escolhas;  // respostas das listas de identificadores
    std::deque<std::optional<LinhaEscolhida>> linhas;  // respostas das outras listas
    // Each opened list recorded as "name number", in opening order.
    std::vector<std::string> listasAbertas;           // "TFrmLocIdentificador 0"...
    std::vector<std::string> rotulos;

    void SetUp() override {
        // Unidades: 02/02/01 com dotação, 03/03/01 só no PPA, 04/04/01 só com ficha extra,
        // 05/05/01 sem nada (01/01/01 vem da instalação, com dotação).
        struct U { const char *poder, *codlo, *nome; };
        for (const U& u : {U{"02", "02.02.01", "GABINETE DO PREFEITO"}, U{"03", "03.03.01", "OBRAS"},
                           U{"04", "04.04.01", "FUNDO EXTRA"}, U{"05", "05.05.01", "SEM LINHAS"}})
            inst.banco.insere("TABUNIDADE", {{"PODER", u.poder}, {"ORGAO", u.poder}, {"UNIDADE", "01"},
                                             {"CODLO", u.codlo}, {"NOME", u.nome}});
        // Gives the installation's PODER '01' unit the code 01.01.01 so it sorts with the others.
        inst.banco.executa("UPDATE TABUNIDADE SET CODLO = '01.01.01' WHERE PODER = '01'");
        inst.banco.insere("DESDIS", {{"FICHA", 101}, {"EMPRESA", 1}, {"PODER", "02"}, {"ORGAO", "02"},
                                     {"UNIDADE", "01"}, {"EXTRA", "N"}});
        inst.banco.insere("DESDIS", {{"FICHA", 102}, {"EMPRESA", 1}, {"PODER", "04"}, {"ORGAO", "04"},
                                     {"UNIDADE", "01"}, {"EXTRA", "S"}});
        inst.banco.insere("PPA_ACOES", {{"CODACAO", 1}, {"PODER", "03"}, {"ORGAO", "03"}, {"UNIDADE", "01"}});
        // Conta 10 has tipo 1 and no classification; conta 20 has neither. The color and list
        // tests rely on these states.
        inst.banco.insere("DESCON", {{"CONTA", "10"}, {"EMPRESA", 1}, {"BANCO", "001"}, {"RECUR", "CAIXA"},
                                     {"TIPO_AL", "1"}, {"CLASS_AL", nullptr}});
        inst.banco.insere("DESCON", {{"CONTA", "20"}, {"EMPRESA", 1}, {"BANCO", "104"}, {"AGENCIA", "0987"},
                                     {"RECUR", "MOVIMENTO"}});
        inst.banco.insere("EXTRA", {{"EXTRA", 1}, {"EMPRESA", 1}, {"DESCRICAO", "INSS"}, {"TIPO_TCE", 3}});
        inst.banco.insere("EXTRA", {{"EXTRA", 2}, {"EMPRESA", 1}, {"DESCRICAO", "REPASSE"}, {"TIPO_TCE", nullptr}});
    }

    // Opens a maintenance window whose list callback records every opening before answering.
    // Identifier lists take the next entry of escolhas, wrapped as the "Identificador" column, and
    // always consume it. Other lists take the next entry of linhas.
    std::unique_ptr<JanelaManutencao> abre(DeclaracaoJanela d) {
        auto j = std::make_unique<JanelaManutencao>(std::move(d), inst.banco.conexao(), inst.ui);
        j->defineAbreLista([this](const ListaEscolha& l, const std::string& rotulo) {
            listasAbertas.push_back(l.lista + " " + std::to_string(l.numero));
            rotulos.push_back(rotulo);
            std::optional<LinhaEscolhida> r;
            if (l.lista != "TFrmLocIdentificador") {
                if (!linhas.empty()) r = linhas.front(), linhas.pop_front();
            } else if (!escolhas.empty()) {
                if (escolhas.front()) r = LinhaEscolhida{{"Identificador", *escolhas.front()}};
                escolhas.pop_front();
            }
            return r;
        });
        j->abre();
        return j;
    }

    // First column of the first row as text, or "<sem linha>" when the query returns nothing.
    std::string valor(const std::string& sql) {
        Consulta q(inst.banco.conexao(), sql);
        q.abre();
        return q.proximo() ? q.texto(0) : "<sem linha>";
    }

    // Linear search by cell text. On a miss it records a non-fatal failure and returns 0, so the
    // test continues on row 0.
    static int linhaDe(const JanelaManutencao& j, int coluna, const std::string& texto) {
        for (int i = 0; i < j.linhas(); ++i)
            if (j.texto(i, coluna) == texto) return i;
        ADD_FAILURE() << "sem a linha " << texto;
        return 0;
    }

    // Joins title and text as "Título: texto" for compact comparisons.
    std::vector<std::string> mensagens() const {
        std::vector<std::string> r;
        for (const auto& m : inst.ui.mensagens) r.push_back(m.titulo + ": " + m.texto);
        return r;
    }
};

std::vector<std::string> colunaToda(const JanelaManutencao& j, int coluna) {
    std::vector<std::string> r;
    for (int i = 0; i < j.linhas(); ++i) r.push_back(j.texto(i, coluna));
    return r;
}

TEST_F(JanelasManutencao, UnidadesSoComDotacaoOuAcaoDoPpa) {
    auto j = abre(DeclaracaoUnidOrc());
    // 04.04.01 (only an extra ficha) and 05.05.01 (nothing) are left out; 03.03.01 enters through
    // the PPA action.
    EXPECT_EQ(colunaToda(*j, 0), (std::vector<std::string>{"01.01.01", "02.02.01", "03.03.01"}));
    EXPECT_EQ(j->tituloJanela(), "TCE/AL (Vrs. 8.0.0.1)");
    EXPECT_FALSE(j->emEdicao());
}

TEST_F(JanelasManutencao, ConfirmarSemAlteracaoVoltaANavegacao) {
    auto j = abre(DeclaracaoUnidOrc());
    j->alterar();
    EXPECT_TRUE(j->emEdicao());
    EXPECT_TRUE(j->confirmar());
    EXPECT_FALSE(j->emEdicao());
    EXPECT_FALSE(j->transacaoAtiva());
    EXPECT_TRUE(inst.ui.mensagens.empty());
    // The installation's value 3 stays, since nothing was changed.
    EXPECT_EQ(valor("SELECT CODAUDESP FROM TABUNIDADE WHERE PODER = '01'"), "3");
}

TEST_F(JanelasManutencao, DuasLinhasGravadasJuntas) {
    auto j = abre(DeclaracaoUnidOrc());
    j->alterar();
    // "07" is consumed by the F2 on row 1 and "12" by the one on row 2.
    escolhas = {"07", "12"};
    ASSERT_TRUE(j->vaiPara(1));
    EXPECT_TRUE(j->tecla(2));
    EXPECT_EQ(j->texto(1, 2), "7");  // "07" da lista vira o inteiro 7
    EXPECT_EQ(listasAbertas, std::vector<std::string>{"TFrmLocIdentificador 0"});
    ASSERT_TRUE(j->vaiPara(2));
    EXPECT_TRUE(j->tecla(2));
    // Nada vai ao banco antes de confirmar.
    EXPECT_EQ(valor("SELECT COALESCE(CODAUDESP, -1) FROM TABUNIDADE WHERE PODER = '02'"), "-1");
    // Both rows are written in a single confirmation.
    ASSERT_TRUE(j->confirmar());
    EXPECT_EQ(valor("SELECT CODAUDESP FROM TABUNIDADE WHERE PODER = '02'"), "7");
    EXPECT_EQ(valor("SELECT CODAUDESP FROM TABUNIDADE WHERE PODER = '03'"), "12");
}

// A conta 20 muda por outra conexão depois da leitura: a gravação das duas contas é
// recusada inteira, a janela continua em edição com as alterações, e Cancelar as descarta.
TEST_F(JanelasManutencao, LinhaMudadaPorOutraConexaoRecusaTudo) {
    auto j = abre(DeclaracaoContaBancaria());
    j->alterar();
    // "9" goes to conta 10's classification (F3) and "2" to conta 20's tipo (F2), in that order.
    escolhas = {"9", "2"};
    ASSERT_TRUE(j->vaiPara(linhaDe(*j, 2, "10")));
    EXPECT_TRUE(j->tecla(3));  // classificação da conta 10
    ASSERT_TRUE(j->vaiPara(linhaDe(*j, 2, "20")));
    EXPECT_TRUE(j->tecla(2));  // tipo da conta 20
    {
        // A separate connection commits before Confirmar. It changes only RECUR, a column the
        // window did not edit, and that alone is enough for this window to refuse.
        ConexaoFirebird outra(inst.banco.parametros());
        Transacao t(outra);
        t.executa("UPDATE DESCON SET RECUR = 'MOVIMENTO 2' WHERE CONTA = '20'");
        t.confirma();
    }
    EXPECT_FALSE(j->confirmar());
    EXPECT_EQ(mensagens(), std::vector<std::string>{"Erro: Erro ao Gravar"});
    EXPECT_EQ(inst.ui.mensagens.back().icone, Icone::Erro);
    EXPECT_TRUE(j->emEdicao());
    EXPECT_FALSE(j->transacaoAtiva());
    // Both pending changes survive the refused write.
    EXPECT_EQ(j->dados().quantidadeAlteracoes(), 2);
    EXPECT_EQ(valor("SELECT COALESCE(CLASS_AL, '-') FROM DESCON WHERE CONTA = '10'"), "-");
    EXPECT_EQ(valor("SELECT COALESCE(TIPO_AL, '-') FROM DESCON WHERE CONTA = '20'"), "-");
    j->cancelar();
    EXPECT_FALSE(j->emEdicao());
    EXPECT_EQ(j->dados().quantidadeAlteracoes(), 0);
    // Cancelar also restores conta 10's classification cell to empty.
    EXPECT_EQ(j->texto(linhaDe(*j, 2, "10"), 7), "");
    EXPECT_EQ(valor("SELECT RECUR FROM DESCON WHERE CONTA = '20'"), "MOVIMENTO 2");
}

TEST_F(JanelasManutencao, ContaBancariaGuardaOsCodigosDasListas) {
    auto j = abre(DeclaracaoContaBancaria());
    // Column titles switch between browsing and editing, the editing ones showing the key.
    EXPECT_EQ(j->tituloColuna(7), "Class. SICAP");
    EXPECT_FALSE(j->tecla(2));  // fora de edição as teclas não fazem nada
    EXPECT_TRUE(listasAbertas.empty());
    j->alterar();
    EXPECT_EQ(j->tituloColuna(6), "Tipo SICAP(F2)");
    EXPECT_EQ(j->tituloColuna(7), "Classif. SICAP(F3)");
    escolhas = {"9", "3"};
    int conta20 = linhaDe(*j, 2, "20");
    ASSERT_TRUE(j->vaiPara(conta20));
    EXPECT_TRUE(j->tecla(2));  // "Outros"
    EXPECT_TRUE(j->tecla(3));  // "RPPS"
    // On the bank-account window F2 opens list 1 and F3 list 2; on the units window F2 opened list
    // 0.
    EXPECT_EQ(listasAbertas, (std::vector<std::string>{"TFrmLocIdentificador 1", "TFrmLocIdentificador 2"}));
    ASSERT_TRUE(j->confirmar());
    EXPECT_EQ(j->tituloColuna(6), "Tipo SICAP");
    EXPECT_EQ(j->tituloColuna(7), "Classif. SICAP");
    // The tipo "9" and the classification "3" concatenated.
    EXPECT_EQ(valor("SELECT TIPO_AL || CLASS_AL FROM DESCON WHERE CONTA = '20'"), "93");
}

TEST_F(JanelasManutencao, ListaCanceladaNaoMexeNaLinha) {
    auto j = abre(DeclaracaoExtra());
    j->alterar();
    // With the current row out of edit, a cancelled list must not put it back into edit.
    j->dados().cancel();  // a linha corrente fora de edição, como depois de sair dela
    escolhas = {std::nullopt};
    EXPECT_FALSE(j->tecla(2));
    EXPECT_FALSE(j->dados().emEdicao());
    EXPECT_FALSE(j->tecla(3));  // a janela das extras não tem F3
    EXPECT_EQ(listasAbertas.size(), 1u);
    // Row 0's tipo keeps its seeded value 3.
    EXPECT_EQ(j->texto(0, 4), "3");
}

TEST_F(JanelasManutencao, IdentificadorForaDeUmADozeERecusadoEVazioAceito) {
    // Each code runs on a fresh window with the message list cleared.
    for (const char* codigo : {"13", "14"}) {
        SCOPED_TRACE(codigo);
        inst.ui.mensagens.clear();
        auto j = abre(DeclaracaoUnidOrc());
        j->alterar();
        escolhas = {codigo};
        ASSERT_TRUE(j->tecla(2));
        EXPECT_FALSE(j->confirmar());
        EXPECT_EQ(mensagens(), std::vector<std::string>{"Atenção: Identificador Inválido!"});
        EXPECT_EQ(inst.ui.mensagens.back().icone, Icone::Aviso);
        // A linha continua em edição e a transação do Confirmar fica para o próximo.
        EXPECT_TRUE(j->dados().emEdicao());
        // The transaction opened by Confirmar stays active after the refusal.
        EXPECT_TRUE(j->transacaoAtiva());
        EXPECT_FALSE(j->vaiPara(1));  // sair da linha também confere
        j->cancelar();
        EXPECT_FALSE(j->transacaoAtiva());
        EXPECT_EQ(valor("SELECT CODAUDESP FROM TABUNIDADE WHERE PODER = '01'"), "3");
    }
    auto j = abre(DeclaracaoUnidOrc());
    j->alterar();
    // An empty identifier is accepted and stored as NULL, checked through COALESCE giving -1.
    ASSERT_TRUE(j->defineTexto(0, 2, ""));
    ASSERT_TRUE(j->confirmar());
    EXPECT_EQ(valor("SELECT COALESCE(CODAUDESP, -1) FROM TABUNIDADE WHERE PODER = '01'"), "-1");
}

TEST_F(JanelasManutencao, CelulasDeCodigoPintadasPeloPreenchimento) {
    auto j = abre(DeclaracaoContaBancaria());
    int conta10 = linhaDe(*j, 2, "10");  // tipo 1, sem classificação
    // Column 6 is filled and column 7 empty on conta 10; the third argument changes the color of
    // both.
    EXPECT_EQ(j->cor(conta10, 6, false), (Rgb{192, 220, 192}));
    EXPECT_EQ(j->cor(conta10, 7, false), (Rgb{255, 128, 128}));
    EXPECT_EQ(j->cor(conta10, 6, true), (Rgb{255, 182, 108}));
    EXPECT_EQ(j->cor(conta10, 7, true), (Rgb{255, 0, 0}));
    // Rows 0 and 1 have different background colors in column 0.
    EXPECT_EQ(j->cor(0, 0, false), (Rgb{239, 239, 230}));
    EXPECT_EQ(j->cor(1, 0, false), (Rgb{247, 247, 239}));
}

// A ficha extra de tipo 7 escolhido na janela sai como classificação "07" no arquivo das
// extraorçamentárias.
TEST_F(JanelasManutencao, TipoSeteDaExtraSaiComoZeroSete) {
    auto j = abre(DeclaracaoExtra());
    j->alterar();
    escolhas = {"7"};
    // Extra 2 starts with TIPO_TCE NULL and gets 7 from the list.
    ASSERT_TRUE(j->vaiPara(linhaDe(*j, 1, "2")));
    ASSERT_TRUE(j->tecla(2));
    ASSERT_TRUE(j->confirmar());
    EXPECT_EQ(valor("SELECT TIPO_TCE FROM EXTRA WHERE EXTRA = 2"), "7");

    // Makes extra 2 reach the file: a credit CONPLA_TCE account, that account set on every extra,
    // and a March lançamento on ficha 600 pointing at extra 2.
    inst.banco.insere("CONPLA_TCE", {{"BALCO", "21881010100000000"}, {"D_C", "C"}});
    inst.banco.executa("UPDATE EXTRA SET BALCO_TCE = '21881010100000000'");
    inst.banco.insere("RECDIS", {{"FICHA", 600}, {"EMPRESA", 1}, {"EXTRA", "S"}, {"FICHA_EXTRA", 2}});
    inst.banco.insere("RECEIT", {{"NLANC", 501}, {"FICHA", 600}, {"VAREC", "200,00"}, {"DTLAN", "05/03/2017"},
                                 {"CONTA", "20"}, {"CHEQUE", "X"}});
    // Same generator setup as TesourariaTeste, for bimester 02 of 2017.
    Gerador g{inst.banco.conexao(), inst.ui};
    const Periodo p = PeriodoDoBimestre("02", 2017);
    g.Bim = "02", g.Ano = "2017", g.Entidade = "1", g.Tipo_Arq = "02º Bimestre";
    g.Mes1 = p.Mes1, g.Mes2 = p.Mes2, g.dtini = p.dtini, g.dtfim = p.dtfim;
    g.Caminho = inst.saida.string() + "/";
    RecDespExtraOrcamentarias(g);
    EXPECT_NE(inst.arquivo("", "RecDespExtraOrcamentarias.xml").find("<Classificacao>07</Classificacao>"),
              std::string::npos);
}

// A janela das entidades: a grade sempre editável, "&OK" grava e diz que salvou; uma linha
// que outra conexão mudou depois da leitura não é dada por salva.
TEST_F(JanelasManutencao, EntidadesGravamNoOkERecusaNaoESucesso) {
    auto j = abre(DeclaracaoUnidadeGestora());
    // This window opens already in edit and has no list on F2.
    EXPECT_TRUE(j->emEdicao());
    EXPECT_FALSE(j->tecla(2));
    ASSERT_TRUE(j->defineTexto(0, 2, "12"));
    EXPECT_FALSE(j->defineTexto(0, 1, "OUTRO NOME"));  // só o código se edita
    ASSERT_TRUE(j->gravaGradeLivre());
    EXPECT_EQ(mensagens(), std::vector<std::string>{"TCE-AL: Alteração Salva Com Sucesso!"});
    EXPECT_EQ(valor("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 1"), "12");

    inst.ui.mensagens.clear();
    ASSERT_TRUE(j->defineTexto(0, 2, "5"));
    // Executed through the test's own connection, after the window read 12, so the write of 5 is
    // refused.
    inst.banco.executa("UPDATE TABEMPRESA SET CODAUDESP = 99 WHERE EMPRESA = 1");
    EXPECT_FALSE(j->gravaGradeLivre());
    EXPECT_EQ(mensagens(), std::vector<std::string>{"Erro: Erro ao Gravar"});
    EXPECT_EQ(valor("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 1"), "99");
    // The refused change stays pending for the next attempt.
    EXPECT_EQ(j->dados().quantidadeAlteracoes(), 1);
    // Mudar outra coluna da mesma linha não impede: só o código alterado entra na condição.
    inst.banco.executa("UPDATE TABEMPRESA SET CODAUDESP = 12, NOME = 'PREFEITURA' WHERE EMPRESA = 1");
    inst.ui.mensagens.clear();
    // The code is back at 12, the value the window read, so the write goes through. It writes 5
    // and keeps the other connection's NOME.
    EXPECT_TRUE(j->gravaGradeLivre());
    EXPECT_EQ(valor("SELECT NOME || '/' || CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 1"), "PREFEITURA/5");
}

// Both windows are destroyed with pending edits; the values 7 and 3 seeded by the installation
// remain.
TEST_F(JanelasManutencao, FecharSemGravarNaoEscreve) {
    {
        auto j = abre(DeclaracaoUnidadeGestora());
        ASSERT_TRUE(j->defineTexto(0, 2, "11"));
    }
    {
        auto j = abre(DeclaracaoUnidOrc());
        j->alterar();
        escolhas = {"05"};
        ASSERT_TRUE(j->tecla(2));
    }
    EXPECT_EQ(valor("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 1"), "7");
    EXPECT_EQ(valor("SELECT CODAUDESP FROM TABUNIDADE WHERE PODER = '01'"), "3");
}

// Uma janela de campos de detalhe declarada só para o teste, sobre as entidades: campos
// obrigatórios na ordem, inclusão e exclusão com a pergunta.
DeclaracaoJanela declaracaoDeCampos() {
    // Edited in fields, with insertion and deletion enabled and two grid columns.
    DeclaracaoJanela d;
    d.nome = "TFrmTeste";
    d.sql = "SELECT * FROM TABEMPRESA ORDER BY EMPRESA";
    d.tabela = "TABEMPRESA";
    d.chaves = {"EMPRESA"};
    d.edicao = EdicaoJanela::EmCampos;
    d.mostraIncluir = d.mostraExcluir = d.permiteInclusao = true;
    d.colunas.resize(2);
    d.colunas[0].campo = "EMPRESA", d.colunas[1].campo = "NOME";
    // Checked in this order; only the first empty one is reported, and focus moves to its field.
    d.obrigatorios = {{"EMPRESA", "Código"}, {"NOME", "Nome"}, {"CGC", "CNPJ"}};
    d.campoFoco = "EMPRESA";
    return d;
}

TEST_F(JanelasManutencao, ObrigatoriosAvisamSoOPrimeiroVazio) {
    auto j = abre(declaracaoDeCampos());
    j->incluir();
    // incluir moves focus to campoFoco.
    EXPECT_EQ(inst.ui.focos, std::vector<std::string>{"EMPRESA"});
    EXPECT_FALSE(j->confirmar());
    EXPECT_EQ(mensagens(), std::vector<std::string>{"Atenção: Campo \"Código\" não pode ser vazio!!!"});
    EXPECT_EQ(inst.ui.focos.back(), "EMPRESA");
    j->dados().defineInteiro("EMPRESA", 5);
    // Only spaces counts as empty.
    j->dados().define("NOME", "   ");
    EXPECT_FALSE(j->confirmar());
    EXPECT_EQ(mensagens().back(), "Atenção: Campo \"Nome\" não pode ser vazio!!!");
    EXPECT_EQ(inst.ui.focos.back(), "NOME");
    j->dados().define("NOME", "FUNDO");
    j->dados().define("CGC", "1");
    EXPECT_TRUE(j->confirmar());
    EXPECT_EQ(valor("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 5"), "FUNDO");
}

TEST_F(JanelasManutencao, ExcluirPerguntaERecusaVoltaALinha) {
    auto j = abre(declaracaoDeCampos());
    EXPECT_FALSE(j->excluir());  // respondido Não
    // With no answers queued the question gets Não; the question text is recorded.
    EXPECT_EQ(inst.ui.perguntas, std::vector<std::string>{"Aviso: Deseja realmente excluir o Registro?"});
    EXPECT_EQ(valor("SELECT COUNT(*) FROM TABEMPRESA"), "1");

    inst.ui.respostas = {true};
    // The row is deleted under the window, so the delete finds nothing. The row stays in the grid
    // with no pending changes.
    inst.banco.executa("DELETE FROM TABEMPRESA");  // outro já excluiu: nenhuma linha achada
    EXPECT_FALSE(j->excluir());
    EXPECT_EQ(mensagens(), std::vector<std::string>{"Erro: Erro ao Excluir o Registro!!!"});
    EXPECT_EQ(j->linhas(), 1);
    EXPECT_EQ(j->dados().quantidadeAlteracoes(), 0);

    // Puts row 1 back so the next delete finds it.
    inst.banco.insere("TABEMPRESA", {{"EMPRESA", 1}, {"NOME", "PREFEITURA MUNICIPAL"}});
    inst.ui.respostas = {true};
    EXPECT_TRUE(j->excluir());
    EXPECT_EQ(j->linhas(), 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM TABEMPRESA"), "0");
    inst.ui.mensagens.clear();
    // With no rows left, excluir and alterar each show an error and do not enter edit.
    EXPECT_FALSE(j->excluir());
    j->alterar();
    EXPECT_EQ(mensagens(), (std::vector<std::string>{"Erro: Não há registros para Excluir!!!",
                                                     "Erro: Não há registros para Alterar!!!"}));
    EXPECT_FALSE(j->emEdicao());
}

}  // namespace
}  // namespace tceal

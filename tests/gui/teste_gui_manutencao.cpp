// Janelas de manutenção (Qt Test, sem tela): cada uma aberta pelo seu botão da janela
// principal, Alterar, F2/F3 respondidos pelo roteiro, Confirmar e o banco com a mudança; Esc
// nos dois modos; teclas fora de edição; títulos; cor da célula de código vazia; a lista de
// identificadores e a janela das entidades.
#include <functional>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/janela_principal.h"
#include "data/consulta.h"
#include "instalacao_gui.h"
#include "maintenance/faixa_titulo.h"
#include "maintenance/grade_manutencao.h"
#include "maintenance/janela_base.h"
#include "maintenance/janela_entidade.h"
#include "maintenance/janela_manutencao.h"
#include "maintenance/janelas_tribunal.h"
#include "maintenance/lista_escolha.h"

using namespace tceal;
using namespace tceal::gui;
using teste::CaixasMostradas;
using teste::InstalacaoGui;

namespace {

// Seeds the rows the three maintenance windows edit. Account 10 has TIPO_AL 2 and no CLASS_AL, and
// extra 1 has no TIPO_TCE, which is why COALESCE later reads 0 for it.
void insereDados(InstalacaoGui& inst) {
    inst.banco.insere("TABUNIDADE", {{"PODER", "02"}, {"ORGAO", "02"}, {"UNIDADE", "01"}, {"CODLO", "02.02.01"},
                                     {"NOME", "GABINETE DO PREFEITO"}});
    inst.banco.insere("DESDIS", {{"FICHA", 1}, {"EMPRESA", 1}, {"PODER", "02"}, {"ORGAO", "02"}, {"UNIDADE", "01"},
                                 {"EXTRA", "N"}});
    inst.banco.insere("DESCON", {{"CONTA", "10"}, {"EMPRESA", 1}, {"BANCO", "001"}, {"RECUR", "MOVIMENTO"},
                                 {"TIPO_AL", "2"}});
    inst.banco.insere("EXTRA", {{"EXTRA", 1}, {"EMPRESA", 1}, {"DESCRICAO", "INSS RETIDO"}});
}

// Runs a query that returns a single value and gives that value back as text.
std::string valor(InstalacaoGui& inst, const std::string& sql) { return inst.banco.valor(sql); }

// Finds a tool button by object name; it returns null if no such button exists.
QToolButton* botao(QWidget* janela, const char* nome) {
    return janela->findChild<QToolButton*>(QString::fromLatin1(nome));
}

QTableView* grade(QWidget* janela) { return janela->findChild<QTableView*>(QStringLiteral("DBGrid1")); }

// Reads the header from the model, so it shows the titles as changed by entering or leaving edit
// mode.
QString titulo(QWidget* janela, int coluna) {
    return grade(janela)->model()->headerData(coluna, Qt::Horizontal).toString();
}

// A janela modal aberta pelo botão recebe as ações quando o seu laço começa; depois dele o
// teste segue.
void comAJanelaModal(const std::function<void(QWidget*)>& acoes) {
    // Must be called before the click that opens the dialog, because the click blocks inside the
    // dialog's exec loop. That loop runs this zero-delay timer, so the active modal widget is the
    // new dialog. If the actions leave the dialog open, it is rejected so exec returns and the
    // test does not hang. The cast assumes the modal widget is a QDialog.
    QTimer::singleShot(0, [acoes] {
        QWidget* janela = QApplication::activeModalWidget();
        if (!janela) {
            QFAIL("nenhuma janela modal");
            return;
        }
        acoes(janela);
        if (janela->isVisible()) static_cast<QDialog*>(janela)->reject();
    });
}

// Cor de fundo pintada numa célula, lida da imagem da grade (longe do texto).
QColor corPintada(QTableView* g, int linha, int coluna) {
    // Grabs the painted viewport and samples a point 3 pixels inside the cell's top-right corner,
    // clear of the grid lines.
    QImage imagem = g->viewport()->grab().toImage();
    QRect r = g->visualRect(g->model()->index(linha, coluna));
    return imagem.pixelColor(r.right() - 3, r.top() + 3);
}

}  // namespace

class TesteJanelasManutencao : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test and resets the list script, both the queued answers and the record of
    // requests. This lets pedidas() counts start from zero.
    void init() { listas::limpa(); }
    void cadaJanelaDoSeuBotaoAteOBanco_data();
    void cadaJanelaDoSeuBotaoAteOBanco();
    void entidadesGravamNoOk();
    void escFechaNaNavegacaoECancelaNaEdicao();
    void teclasForaDeEdicaoNaoFazemNadaETitulosVoltam();
    void celulaDeCodigoVaziaNormalESelecionada();
    void listaDeIdentificadoresDevolveALinhaEscolhida();
    void camposDeDetalheNavegamPelasTeclasESeguemOsModos();
};

namespace {

// Uma janela de campos de detalhe só para o teste: dois campos declarados e uma caixa
// simples acrescentada.
class JanelaDeCampos : public JanelaBase {
public:
    // NOME and CGC are found by the object names taken from the declared details. busca is added
    // to the body after construction and is not declared, so it checks that plain boxes are also
    // cleared when entering edit mode.
    QLineEdit *nome, *cnpj, *busca;
    explicit JanelaDeCampos(ContextoGui contexto) : JanelaBase(declaracao(), contexto) {
        nome = findChild<QLineEdit*>(QStringLiteral("NOME"));
        cnpj = findChild<QLineEdit*>(QStringLiteral("CGC"));
        busca = new QLineEdit(this);
        corpo()->addWidget(busca);
    }
    static DeclaracaoJanela declaracao() {
        DeclaracaoJanela d;
        d.nome = "TFrmTeste";
        d.sql = "SELECT * FROM TABEMPRESA ORDER BY EMPRESA";
        d.tabela = "TABEMPRESA";
        d.chaves = {"EMPRESA"};
        // EmCampos makes editing happen in the detail fields instead of in the grid.
        d.edicao = EdicaoJanela::EmCampos;
        d.colunas = {ColunaMostrada("NOME", "Nome")};
        d.detalhes = {Detalhe("NOME", "Nome", 30), Detalhe("CGC", "CNPJ", 18)};
        return d;
    }
};

}  // namespace

void TesteJanelasManutencao::camposDeDetalheNavegamPelasTeclasESeguemOsModos() {
    InstalacaoGui inst;
    JanelaDeCampos janela(inst.contexto());
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    QVERIFY(!janela.nome->isEnabled());
    janela.busca->setText(QStringLiteral("x"));
    // Typing into busca first lets the test see that Alterar clears it.
    botao(&janela, "BtnAlterar")->click();
    QVERIFY(janela.nome->isEnabled() && janela.cnpj->isEnabled());
    QVERIFY(janela.busca->text().isEmpty());  // edição simples: limpa nos dois modos
    QCOMPARE(janela.nome->text(), QStringLiteral("PREFEITURA MUNICIPAL"));  // a linha corrente
    QVERIFY(!grade(&janela)->isEnabled());    // a linha em edição não muda até confirmar
    janela.nome->setFocus();
    // Return and Down move focus to the next field, and Up moves it back. Escape cancels the edit
    // and returns to browsing with the grid enabled.
    QTest::keyClick(janela.nome, Qt::Key_Return);
    QVERIFY(janela.cnpj->hasFocus());
    QTest::keyClick(janela.cnpj, Qt::Key_Up);
    QVERIFY(janela.nome->hasFocus());
    QTest::keyClick(janela.nome, Qt::Key_Down);
    QVERIFY(janela.cnpj->hasFocus());
    QTest::keyClick(janela.cnpj, Qt::Key_Escape);
    QVERIFY(!janela.nucleo().emEdicao() && !janela.nome->isEnabled() && grade(&janela)->isEnabled());
}

void TesteJanelasManutencao::cadaJanelaDoSeuBotaoAteOBanco_data() {
    QTest::addColumn<QString>("nomeBotao");
    // Each row gives the main-window button, the answers queued for the F2 and F3 lists, a query
    // and the expected value. For contas, answer 9 for TIPO_AL and 3 for CLASS_AL are joined by
    // the query into "93". For unidades, the answer "07" reads back as 7.
    QTest::addColumn<QStringList>("respostas");  // F2 e, quando há, F3
    QTest::addColumn<QString>("consulta");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("unidades") << "BtnTipoUnidOrcam" << QStringList{"07"}
                              << "SELECT CODAUDESP FROM TABUNIDADE WHERE PODER = '02'" << "7";
    QTest::newRow("contas") << "BtnTipoContaBanc" << QStringList{"9", "3"}
                            << "SELECT TIPO_AL || CLASS_AL FROM DESCON WHERE CONTA = '10'" << "93";
    QTest::newRow("extras") << "BtnTipoFichaExtra" << QStringList{"7"}
                            << "SELECT TIPO_TCE FROM EXTRA WHERE EXTRA = 1" << "7";
}

void TesteJanelasManutencao::cadaJanelaDoSeuBotaoAteOBanco() {
    QFETCH(QString, nomeBotao);
    QFETCH(QStringList, respostas);
    QFETCH(QString, consulta);
    QFETCH(QString, esperado);
    InstalacaoGui inst;
    insereDados(inst);
    JanelaPrincipal principal(inst.contexto());
    principal.show();
    // QTRY_VERIFY keeps processing events until the main window reports it is initialized, or
    // times out.
    QTRY_VERIFY(principal.inicializada());
    // Answers are queued before the dialog opens, because F2 and F3 read them while the dialog's
    // loop is running.
    for (const QString& r : respostas) listas::respondeProxima(r.toStdString());
    bool fez = false;
    comAJanelaModal([&](QWidget* janela) {
        QVERIFY(janela->windowTitle().startsWith(QStringLiteral("TCE/AL (Vrs. 8.0")));
        QVERIFY(!botao(janela, "BtnOk")->isEnabled());
        botao(janela, "BtnAlterar")->click();
        QVERIFY(botao(janela, "BtnOk")->isEnabled() && !botao(janela, "BtnSair")->isEnabled());
        QCOMPARE(janela->focusWidget(), static_cast<QWidget*>(grade(janela)));  // F2 vai à grade
        QTest::keyClick(grade(janela), Qt::Key_F2);
        if (respostas.size() > 1) QTest::keyClick(grade(janela), Qt::Key_F3);
        botao(janela, "BtnOk")->click();
        // After Confirm, OK is disabled and Alterar is enabled again, which means the window is
        // back in browse mode.
        QVERIFY(!botao(janela, "BtnOk")->isEnabled() && botao(janela, "BtnAlterar")->isEnabled());
        fez = true;
    });
    botao(&principal, nomeBotao.toLatin1().constData())->click();
    QVERIFY(fez);
    // One list request per queued answer shows that each key opened exactly one list.
    QCOMPARE(int(listas::pedidas().size()), int(respostas.size()));
    QCOMPARE(QString::fromStdString(valor(inst, consulta.toStdString())), esperado);
    QCOMPARE(CaixasMostradas(), std::vector<std::string>{});
}

void TesteJanelasManutencao::entidadesGravamNoOk() {
    InstalacaoGui inst;
    JanelaPrincipal principal(inst.contexto());
    principal.show();
    QTRY_VERIFY(principal.inicializada());
    bool fez = false;
    comAJanelaModal([&](QWidget* janela) {
        QCOMPARE(janela->windowTitle(), QStringLiteral("Relacionamento das Entidades Contábeis (KOVA - SICAP)"));
        QTableView* g = grade(janela);
        QCOMPARE(g->model()->rowCount(), 2);
        // Empresa 2 (a câmara) vem primeiro, como o banco a devolve? Procura pela coluna.
        int linha = g->model()->index(0, 0).data().toString() == QLatin1String("1") ? 0 : 1;
        // Column 2 is the code that is saved to CODAUDESP.
        QVERIFY(g->model()->setData(g->model()->index(linha, 2), QStringLiteral("11")));
        janela->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        fez = true;
    });
    botao(&principal, "BtnUnidadeGestora")->click();
    QVERIFY(fez);
    QCOMPARE(valor(inst, "SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 1"), std::string("11"));
    QCOMPARE(CaixasMostradas(), std::vector<std::string>{"TCE-AL: Alteração Salva Com Sucesso!"});

    // "&Voltar" depois de editar não grava.
    comAJanelaModal([&](QWidget* janela) {
        grade(janela)->model()->setData(grade(janela)->model()->index(0, 2), QStringLiteral("3"));
        janela->findChild<QPushButton*>(QStringLiteral("btncancelar"))->click();
    });
    // Reopening after Voltar must leave the saved 11 unchanged.
    botao(&principal, "BtnUnidadeGestora")->click();
    QCOMPARE(valor(inst, "SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 1"), std::string("11"));
}

void TesteJanelasManutencao::escFechaNaNavegacaoECancelaNaEdicao() {
    InstalacaoGui inst;
    insereDados(inst);
    JanelaBase janela(DeclaracaoExtra(), inst.contexto());
    janela.show();
    botao(&janela, "BtnAlterar")->click();
    listas::respondeProxima("5");
    // F2 writes the queued answer "5" into column 4 of the first row.
    QTest::keyClick(grade(&janela), Qt::Key_F2);
    QCOMPARE(grade(&janela)->model()->index(0, 4).data().toString(), QStringLiteral("5"));
    QTest::keyClick(grade(&janela), Qt::Key_Escape);  // cancela, não fecha
    QVERIFY(janela.isVisible());
    QVERIFY(!janela.nucleo().emEdicao());
    QVERIFY(botao(&janela, "BtnSair")->isEnabled());
    QCOMPARE(grade(&janela)->model()->index(0, 4).data().toString(), QString());
    // Outside edit mode Escape rejects the dialog. The database keeps a null TIPO_TCE, which
    // COALESCE reads as 0.
    QTest::keyClick(grade(&janela), Qt::Key_Escape);  // fecha
    QVERIFY(!janela.isVisible());
    QCOMPARE(janela.result(), int(QDialog::Rejected));
    QCOMPARE(valor(inst, "SELECT COALESCE(TIPO_TCE, 0) FROM EXTRA WHERE EXTRA = 1"), std::string("0"));
}

void TesteJanelasManutencao::teclasForaDeEdicaoNaoFazemNadaETitulosVoltam() {
    InstalacaoGui inst;
    insereDados(inst);
    JanelaBase janela(DeclaracaoContaBancaria(), inst.contexto());
    janela.show();
    QCOMPARE(janela.faixa()->texto(), QStringLiteral("   Classificação da Conta Bancária"));
    // Outside edit mode F2 and F3 open no list, so no requests are recorded.
    QTest::keyClick(grade(&janela), Qt::Key_F2);
    QTest::keyClick(grade(&janela), Qt::Key_F3);
    QVERIFY(listas::pedidas().empty());
    QCOMPARE(titulo(&janela, 7), QStringLiteral("Class. SICAP"));
    botao(&janela, "BtnAlterar")->click();
    // In edit mode the titles gain the key hints; cancelling removes them again.
    QCOMPARE(titulo(&janela, 6), QStringLiteral("Tipo SICAP(F2)"));
    QCOMPARE(titulo(&janela, 7), QStringLiteral("Classif. SICAP(F3)"));
    botao(&janela, "BtnCancel")->click();
    QCOMPARE(titulo(&janela, 6), QStringLiteral("Tipo SICAP"));
    QCOMPARE(titulo(&janela, 7), QStringLiteral("Classif. SICAP"));

    // Nas extras F3 não tem lista.
    JanelaBase extras(DeclaracaoExtra(), inst.contexto());
    extras.show();
    botao(&extras, "BtnAlterar")->click();
    QTest::keyClick(grade(&extras), Qt::Key_F3);
    QVERIFY(listas::pedidas().empty());
}

void TesteJanelasManutencao::celulaDeCodigoVaziaNormalESelecionada() {
    InstalacaoGui inst;
    insereDados(inst);
    // Account 20 has no TIPO_AL, so its type cell (row 1, column 6) is empty.
    inst.banco.insere("DESCON", {{"CONTA", "20"}, {"EMPRESA", 1}, {"BANCO", "104"}, {"RECUR", "APLICACAO"}});
    JanelaBase janela(DeclaracaoContaBancaria(), inst.contexto());
    janela.resize(1100, 400);
    janela.show();
    // Waiting for exposure makes sure the grab reads painted pixels.
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    QTableView* g = grade(&janela);
    g->setCurrentIndex(g->model()->index(0, 0));  // a conta 10, linha inteira selecionada
    QCOMPARE(g->model()->index(0, 2).data().toString(), QStringLiteral("10"));
    // The expected colours are: selected and filled (255,182,108), selected and empty (255,0,0),
    // empty and not selected (255,128,128), and plain background (247,247,239).
    QCOMPARE(corPintada(g, 0, 6), QColor(255, 182, 108));  // tipo preenchido, selecionada
    QCOMPARE(corPintada(g, 0, 7), QColor(255, 0, 0));      // classificação vazia, selecionada
    QCOMPARE(corPintada(g, 1, 6), QColor(255, 128, 128));  // vazia
    QCOMPARE(corPintada(g, 1, 0), QColor(247, 247, 239));  // linha par
}

void TesteJanelasManutencao::listaDeIdentificadoresDevolveALinhaEscolhida() {
    InstalacaoGui inst;
    JanelaLista lista(DeclaracaoDaLista("TFrmLocIdentificador", 0), inst.contexto());
    lista.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lista));
    QCOMPARE(lista.findChild<FaixaTitulo*>()->texto(), QStringLiteral("   Identificador da Unidade Executora"));
    QTableView* g = lista.grade();
    // The identifier list has 14 rows. Before any choice, the chosen row is the first one, "01".
    QCOMPARE(g->model()->rowCount(), 14);
    QCOMPARE(g->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Identificador"));
    QCOMPARE(lista.escolhida()["Identificador"], std::string("01"));
    QRect r = g->visualRect(g->model()->index(6, 1));
    // Um duplo clique de verdade: o primeiro clique, e o segundo como duplo.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(lista.result(), int(QDialog::Accepted));
    QCOMPARE(lista.escolhida()["Identificador"], std::string("07"));

    // Declared with 3 instead of 0, the same list form shows different descriptions. Escape
    // rejects it.
    JanelaLista extras(DeclaracaoDaLista("TFrmLocIdentificador", 3), inst.contexto());
    extras.show();
    QTest::keyClick(&extras, Qt::Key_Escape);
    QCOMPARE(extras.result(), int(QDialog::Rejected));
    QCOMPARE(extras.grade()->model()->index(6, 1).data().toString(), QStringLiteral("Interferências Financeiras"));
}

// Same runner as the generator tests. The .moc include supplies the meta-object code for the
// Q_OBJECT class.
QTEST_MAIN(TesteJanelasManutencao)
#include "teste_gui_manutencao.moc"

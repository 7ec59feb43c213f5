// Janelas da classificação de vínculos, das publicações e das deduções (Qt Test, sem tela):
// abertas pelos botões da janela principal (a das deduções, oculta no produto, direto), uma
// inclusão ou alteração gravada de ponta a ponta, listas respondidas pelo roteiro, o painel
// do texto só em edição, títulos de volta depois de Cancelar e o "&Novo" da lista de
// subgrupos.
#include <functional>
#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/janela_principal.h"
#include "data/consulta.h"
#include "generation/campo_data.h"
#include "instalacao_gui.h"
#include "maintenance/abre_manutencao.h"
#include "maintenance/janela_base.h"
#include "maintenance/janela_manutencao.h"
#include "maintenance/lista_escolha.h"

using namespace tceal;
using namespace tceal::gui;
using teste::CaixasMostradas;
using teste::InstalacaoGui;

namespace {

// Seeds the minimum classification the vínculo windows need: group 0010, its subgroup 00, the
// vínculo code 001/000 and a DESCON account of company 1 pointing at it. Later checks rely on
// these exact rows, such as the single VINCODIGO row that gets a VINCULO_TCE and the one subgroup
// the list shows first.
void insereClassificacao(InstalacaoGui& inst) {
    inst.banco.insere("VIDEZ_GRUPO", {{"GRUPO", "0010"}, {"DESCRICAO", "ORDINÁRIOS"}, {"TCE", "S"}, {"DESDOBRA", "S"}});
    inst.banco.insere("VIDEZ_SUBGRUPO", {{"GRUPO", "0010"}, {"SUBGRUPO", "00"}, {"DESCRICAO", "GERAL"}, {"TCE", "S"},
                                         {"DESDOBRA", "S"}});
    inst.banco.insere("VINCODIGO", {{"VINGRUPO", "001"}, {"VINCODIGO", "000"}, {"VINCODIGONOME", "ORDINÁRIO"}});
    inst.banco.insere("DESCON", {{"CONTA", "10"}, {"EMPRESA", 1}, {"VINGRUPO", "001"}, {"VINCODIGO", "000"}});
}

// Reads the first column of the first row as text. With no row it returns the marker "<sem
// linha>", so a missing record fails the QCOMPARE with a readable value instead of stopping the
// test.
std::string valor(InstalacaoGui& inst, const std::string& sql) {
    Consulta q(inst.banco.conexao(), sql);
    q.abre();
    return q.proximo() ? q.texto(0) : "<sem linha>";
}

// Looks up a descendant by objectName and returns null when the name is absent. Callers
// dereference the result directly, so every name used must exist in the window.
template <class T>
T* filho(QWidget* w, const char* nome) {
    return w->findChild<T*>(QString::fromLatin1(nome));
}

QToolButton* botao(QWidget* w, const char* nome) { return filho<QToolButton>(w, nome); }
// In every window these tests open, the grid is found by the object name DBGrid1.
QTableView* grade(QWidget* w) { return filho<QTableView>(w, "DBGrid1"); }

// Clears the field first so it ends up holding exactly texto rather than texto appended to the old
// value. keyClicks sends real key events, so the editor's input handlers run just as they would
// for a user.
void digita(QWidget* janela, const char* campo, const QString& texto) {
    auto* e = filho<QLineEdit>(janela, campo);
    e->clear();
    QTest::keyClicks(e, texto);
}

// The actions must be queued before the click that opens the dialog, because exec blocks that
// click until the dialog closes. The zero-delay timer then fires inside the dialog's own event
// loop. If no modal window is active the actions never run, and the caller's fez flag stays false.
// Afterwards the dialog is rejected if it is still open, so exec returns and the test can go on.
void comAJanelaModal(const std::function<void(QWidget*)>& acoes) {
    QTimer::singleShot(0, [acoes] {
        QWidget* janela = QApplication::activeModalWidget();
        if (!janela) return;
        acoes(janela);
        // Assumes the active modal widget is a QDialog.
        if (janela->isVisible()) static_cast<QDialog*>(janela)->reject();
    });
}

// A janela principal aberta, para os botões de "Parâmetros".
struct Principal {
    JanelaPrincipal janela;
    // Waits until the main window reports itself initialized, so the parameter buttons are only
    // clicked after setup is finished.
    explicit Principal(InstalacaoGui& inst) : janela(inst.contexto()) {
        janela.show();
        QTRY_VERIFY(janela.inicializada());
    }
};

}  // namespace

class TesteJanelasVinculos : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test slot. It clears the queued list answers and the record of lists
    // requested, so none of them leak from one test into the next.
    void init() { listas::limpa(); }
    void cadastroDeVinculoInclui();
    void vinculoDoProdutoAlteraEVoltaOTitulo();
    void publicacaoComOPainelDoTexto();
    void deducoesDiretoPelaFabrica();
    void novoDaListaDeSubgruposCadastraERele();
};

void TesteJanelasVinculos::cadastroDeVinculoInclui() {
    InstalacaoGui inst;
    insereClassificacao(inst);
    Principal p(inst);
    // The answer is queued before the window opens. It is consumed by the subgroup picker that
    // BtnSubGrupo opens, and it fills GRUPO, SUBGRUPO and DESDOBRA.
    listas::respondeLinha(LinhaEscolhida{{"GRUPO", "0010"}, {"SUBGRUPO", "00"}, {"DESDOBRA", "S"}});
    bool fez = false;
    comAJanelaModal([&](QWidget* j) {
        // In browse mode the key field and the subgroup button are disabled. Only BtnIncluir
        // enables them.
        QVERIFY(!filho<QLineEdit>(j, "GRUPO")->isEnabled());
        QVERIFY(!botao(j, "BtnSubGrupo")->isEnabled());
        botao(j, "BtnIncluir")->click();
        // Focus can only be checked while the dialog is the active window, so an inactive window
        // is accepted.
        QVERIFY(filho<QLineEdit>(j, "GRUPO")->hasFocus() || !j->isActiveWindow());
        QVERIFY(botao(j, "BtnSubGrupo")->isEnabled());
        botao(j, "BtnSubGrupo")->click();
        QCOMPARE(filho<QLineEdit>(j, "SUBGRUPO")->text(), QStringLiteral("00"));
        digita(j, "DESDOBRO", QStringLiteral("007"));
        digita(j, "DESCRICAO", QStringLiteral("CONVÊNIO"));
        auto* tipo = filho<QComboBox>(j, "TIPO");
        // setCurrentIndex only emits currentIndexChanged. The window reacts to textActivated,
        // which Qt emits only for user choices, so the test emits it by hand with the text of
        // index 2.
        QCOMPARE(tipo->count(), 3);
        tipo->setCurrentIndex(2);
        emit tipo->textActivated(tipo->currentText());
        botao(j, "BtnOk")->click();
        // Confirming leaves edit mode. That is the point where the saved row is read back into the
        // fields and the grid.
        QVERIFY(!static_cast<JanelaBase*>(j)->nucleo().emEdicao());
        // A linha relida mostra o código que o banco compôs.
        QCOMPARE(filho<QLineEdit>(j, "DESDOBRO")->text(), QStringLiteral("007"));
        // Column 0 of the grid's current row holds the full code, 001000007, which ends in the
        // desdobro 007 typed above.
        QCOMPARE(grade(j)->model()->index(grade(j)->currentIndex().row(), 0).data().toString(),
                 QStringLiteral("001000007"));
        fez = true;
    });
    botao(&p.janela, "BtnCadVinculo")->click();
    QVERIFY(fez);
    // The only list requested during the whole flow was the subgroup picker.
    QCOMPARE(listas::pedidas(), std::vector<std::string>{"TFrmLocSubGrupo 0"});
    // The stored TIPO is the combo text chosen at index 2, and TCE reads N.
    QCOMPARE(valor(inst, "SELECT DESCRICAO || '/' || TIPO || '/' || TCE FROM VIDEZ_VINCULO WHERE DESDOBRO = '007'"),
             std::string("CONVÊNIO/03 - Municipal/N"));
    // An empty list proves no message box appeared at any step.
    QCOMPARE(CaixasMostradas(), std::vector<std::string>{});
}

void TesteJanelasVinculos::vinculoDoProdutoAlteraEVoltaOTitulo() {
    InstalacaoGui inst;
    insereClassificacao(inst);
    Principal p(inst);
    listas::respondeLinha(LinhaEscolhida{{"VINCULO_TCE", "001000000"}, {"DESDOBRO", "000"}});
    bool fez = false;
    comAJanelaModal([&](QWidget* j) {
        // Header of grid column 3. While editing, the header carries the " (F2)" hint for the
        // picker.
        auto titulo = [j] { return grade(j)->model()->headerData(3, Qt::Horizontal).toString(); };
        botao(j, "BtnAlterar")->click();
        QCOMPARE(titulo(), QStringLiteral("Vinculo TCE (F2)"));
        // F2 on the grid opens the picker, which takes the queued answer holding VINCULO_TCE
        // 001000000.
        QTest::keyClick(grade(j), Qt::Key_F2);
        botao(j, "BtnOk")->click();
        QCOMPARE(titulo(), QStringLiteral("Vinculo TCE"));
        botao(j, "BtnAlterar")->click();
        // Alterar followed by Cancel must also put the plain header back, just as Ok does.
        botao(j, "BtnCancel")->click();
        QCOMPARE(titulo(), QStringLiteral("Vinculo TCE"));
        fez = true;
    });
    botao(&p.janela, "BtnVinculoTCEAL")->click();
    QVERIFY(fez);
    // The single seeded VINCODIGO row received the value chosen through F2.
    QCOMPARE(valor(inst, "SELECT VINCULO_TCE FROM VINCODIGO"), std::string("001000000"));
}

// Needs no seeded data. The text button is enabled only in edit mode, and the pnTexto panel opens
// with btntexto and closes with btnpntexto.
void TesteJanelasVinculos::publicacaoComOPainelDoTexto() {
    InstalacaoGui inst;
    Principal p(inst);
    bool fez = false;
    comAJanelaModal([&](QWidget* j) {
        auto* texto = filho<QPushButton>(j, "btntexto");
        auto* painel = filho<QWidget>(j, "pnTexto");
        QVERIFY(!texto->isEnabled());
        QVERIFY(!filho<QPushButton>(j, "btnpntexto")->isEnabled());
        botao(j, "BtnIncluir")->click();
        QVERIFY(texto->isEnabled());
        auto* tipo = filho<QComboBox>(j, "TIPO");
        // As with the other combos, textActivated is emitted by hand after the index changes.
        tipo->setCurrentIndex(1);
        emit tipo->textActivated(tipo->currentText());
        digita(j, "BIMESTRE", QStringLiteral("2"));
        digita(j, "EXERCICIO", QStringLiteral("2017"));
        // The date field is filled through defineTexto instead of key clicks.
        filho<CampoData>(j, "DATA")->defineTexto(QStringLiteral("31/05/2017"));
        digita(j, "LOCAL", QStringLiteral("DIÁRIO OFICIAL"));
        texto->click();
        QVERIFY(painel->isVisible());
        auto* memo = filho<QPlainTextEdit>(j, "TEXTO");
        QVERIFY(memo->isEnabled());
        QTest::keyClicks(memo, QStringLiteral("Publicado."));
        filho<QPushButton>(j, "btnpntexto")->click();
        QVERIFY(!painel->isVisible());
        botao(j, "BtnOk")->click();
        QVERIFY(!texto->isEnabled());
        fez = true;
    });
    botao(&p.janela, "BtnPublRGFRREO")->click();
    QVERIFY(fez);
    QCOMPARE(CaixasMostradas(), std::vector<std::string>{});
    // The concatenation shows each field as stored: TIPO holds the combo text of index 1, followed
    // by bimestre 2 and the exercise, DATA comes back in year-month-day form, and TEXTO holds the
    // memo typed in the panel.
    QCOMPARE(valor(inst, "SELECT TIPO || BIMESTRE || EXERCICIO || ' ' || DATA || ' ' || LOCAL || ' ' || TEXTO "
                         "FROM VIDEZ_PUBL"),
             std::string("RREO22017 2017-05-31 DIÁRIO OFICIAL Publicado."));
}

// Opens the deductions window straight from the factory with its button name, no main window
// involved. The seeded revenue 1718.01 is distributed to ficha 1 of company 1, and one deduction
// row refers to it.
void TesteJanelasVinculos::deducoesDiretoPelaFabrica() {
    InstalacaoGui inst;
    inst.banco.insere("RECTAB", {{"CODRE", "1718.01"}, {"NOMRE", "FPM"}, {"TIPO", "A"}, {"NIVEL", 5}, {"VALIDO", "S"}});
    inst.banco.insere("RECDIS", {{"FICHA", 1}, {"EMPRESA", 1}, {"CODRE", "1718.01"}, {"EXTRA", "N"}});
    inst.banco.insere("RECORC_DEDUCOES", {{"CODRE_REF", "9510.01"}, {"FICHA", 1}, {"CODRE", "1718.01"}});
    // The dialog has no parent, so unique_ptr owns it and deletes it at the end of the test.
    std::unique_ptr<QDialog> j(CriaJanelaManutencao(QStringLiteral("BtnReceitasDeduc"), inst.contexto(), nullptr));
    j->show();
    QVERIFY(j->windowTitle().startsWith(QStringLiteral("TCE-AL (Vrs. ")));
    botao(j.get(), "BtnAlterar")->click();
    // Queued after Alterar and just before F2, because F2 is what asks the list for an answer.
    listas::respondeLinha(LinhaEscolhida{{"Codigo", "9172.01.01.02.06.00.00"}});
    QTest::keyClick(grade(j.get()), Qt::Key_F2);
    // The list's label for the deduction is formed from the revenue's CODRE and NOMRE taken from
    // RECTAB.
    QCOMPARE(listas::rotulos(), std::vector<std::string>{"1718.01 - FPM"});
    QCOMPARE(grade(j.get())->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Código TCE (F2)"));
    botao(j.get(), "BtnOk")->click();
    QCOMPARE(grade(j.get())->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Código TCE"));
    // The Codigo picked in the list is saved into COD_TCE of the only deduction row.
    QCOMPARE(valor(inst, "SELECT COD_TCE FROM RECORC_DEDUCOES"), std::string("9172.01.01.02.06.00.00"));
}

// A lista de subgrupos de verdade: "&Novo" abre o cadastro, e o subgrupo incluído já está na
// lista quando o cadastro fecha.
void TesteJanelasVinculos::novoDaListaDeSubgruposCadastraERele() {
    InstalacaoGui inst;
    insereClassificacao(inst);
    // A real list window built from the TFrmLocSubGrupo declaration. At first it shows the one
    // seeded subgroup.
    JanelaLista lista(DeclaracaoDaLista("TFrmLocSubGrupo"), inst.contexto());
    lista.show();
    QCOMPARE(lista.grade()->model()->rowCount(), 1);
    // Answers the group picker that BtnGrupo opens inside the subgroup form.
    listas::respondeLinha(LinhaEscolhida{{"GRUPO", "0010"}, {"DESDOBRA", "S"}});
    comAJanelaModal([&](QWidget* j) {
        QCOMPARE(j->objectName(), QStringLiteral("TFrmCadSubGrupo"));
        botao(j, "BtnIncluir")->click();
        botao(j, "BtnGrupo")->click();
        digita(j, "SUBGRUPO", QStringLiteral("10"));
        digita(j, "DESCRICAO", QStringLiteral("DO MUNICÍPIO"));
        botao(j, "BtnOk")->click();
    });
    // BtnNovo opens TFrmCadSubGrupo modally. When the form closes, the list must have re-read the
    // table, so row 1 holds the new subgroup 10 in column 1.
    filho<QPushButton>(&lista, "BtnNovo")->click();
    QCOMPARE(lista.grade()->model()->rowCount(), 2);
    QCOMPARE(lista.grade()->model()->index(1, 1).data().toString(), QStringLiteral("10"));
    QCOMPARE(CaixasMostradas(), std::vector<std::string>{});
}

// QTEST_MAIN creates the QApplication and runs each private slot, with init before every one. The
// .moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TesteJanelasVinculos)
#include "teste_gui_vinculos.moc"

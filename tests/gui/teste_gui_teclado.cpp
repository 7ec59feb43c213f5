// O programa no teclado e em português (Qt Test, sem tela, LANG=C): o campo de data digitado
// (com e sem as barras, a data impossível recusada com o foco no campo, Tab que sai, o
// calendário no exercício), os diálogos padrão do Qt em português, Enter na lista de escolha,
// F3 sem lista e F2 com o editor da célula aberto, a linha incluída à vista na grade e a
// publicação incluída só pelo teclado até o banco.
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "app/perfil_brasileiro.h"
#include "generation/campo_data.h"
#include "generation/janela_gerador.h"
#include "instalacao_gui.h"
#include "maintenance/janela_base.h"
#include "maintenance/janela_manutencao.h"
#include "maintenance/janelas_tribunal.h"
#include "maintenance/lista_escolha.h"
#include "report/previa_log.h"

using namespace tceal;
using namespace tceal::gui;
using teste::CaixasMostradas;
using teste::InstalacaoGui;

namespace {

template <class W>
W* filho(QWidget* w, const char* nome) {
    return w->findChild<W*>(QString::fromLatin1(nome));
}

QToolButton* botao(QWidget* w, const char* nome) { return filho<QToolButton>(w, nome); }
QTableView* grade(QWidget* w) { return filho<QTableView>(w, "DBGrid1"); }

const std::string kConversao =
    "Atenção: Data ou Número Inválido.\n Verifique se os dados digitados estão dentro da faixa permitida! O seguinte "
    "Erro Ocorreu:";

// A janela do gerador na prestação de contas, com as duas datas à vista.
struct JanelaDatas {
    explicit JanelaDatas(InstalacaoGui& inst) : w(inst.contexto()) {
        w.resize(1100, 760);
        w.show();
        activa = QTest::qWaitForWindowActive(&w);
        filho<QComboBox>(&w, "CbRef")->setCurrentIndex(8);
        filho<QLineEdit>(&w, "EdtLocal")->setText(QString::fromStdString(inst.saida.string() + "/"));
        ini = filho<CampoData>(&w, "EvDataIni");
        fim = filho<CampoData>(&w, "EvDataFim");
    }
    JanelaGerador w;
    bool activa = false;
    CampoData* ini;
    CampoData* fim;
};

}  // namespace

class TesteTeclado : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(AdotaPerfilBrasileiro(*qApp)); }
    void init() { listas::limpa(); }
    void campoDeDataDigitado_data();
    void campoDeDataDigitado();
    void datasDigitadasChegamAGeracao();
    void calendarioAbreNoExercicio();
    void dialogosPadraoEmPortugues();
    void previaCabeNaTela();
    void enterNaListaDevolveALinhaDestacada();
    void f3SemListaNaoFechaOEditorEF2AbreALista();
    void linhaIncluidaAVistaNaGrade();
    void publicacaoIncluidaPeloTeclado();
};

void TesteTeclado::campoDeDataDigitado_data() {
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("texto");    // o que o campo devolve
    QTest::addColumn<bool>("sai");         // Tab passa ao campo seguinte
    QTest::addColumn<QString>("mensagem"); // a caixa, quando recusa
    QTest::newRow("com as barras") << "28/07/2017" << "28/07/2017" << true << "";
    QTest::newRow("sem as barras") << "28072017" << "28/07/2017" << true << "";
    QTest::newRow("vazio") << "" << "" << true << "";
    QTest::newRow("impossível") << "31/02/2017" << "31/02/2017" << false << "'31/02/2017' não é uma data válida";
    QTest::newRow("incompleta") << "2807" << "28/07/" << false << "'28/07/' não é uma data válida";
}

// Digita no campo inicial e aperta Tab: a data vale e o foco vai ao campo final, ou a caixa
// de conversão aparece e o foco fica.
void TesteTeclado::campoDeDataDigitado() {
    QFETCH(QString, digitado);
    QFETCH(QString, texto);
    QFETCH(bool, sai);
    QFETCH(QString, mensagem);
    InstalacaoGui inst;
    JanelaDatas g(inst);
    QVERIFY(g.activa);
    g.ini->setFocus();
    QTRY_VERIFY(g.ini->edicao()->hasFocus());
    QTest::keyClicks(g.ini->edicao(), digitado);
    QCOMPARE(g.ini->texto(), texto);
    QTest::keyClick(g.ini->edicao(), Qt::Key_Tab);
    if (sai) {
        QTRY_VERIFY(g.fim->edicao()->hasFocus());
        QCOMPARE(CaixasMostradas(), std::vector<std::string>{});
    } else {
        QCOMPARE(CaixasMostradas(), std::vector<std::string>{kConversao + mensagem.toStdString()});
        QVERIFY(g.ini->edicao()->hasFocus());
        QCOMPARE(g.ini->texto(), texto);  // nada se perde
        // Sair pelo mouse também é recusado, e o foco volta.
        caixas::limpaRegistro();
        g.fim->edicao()->setFocus(Qt::MouseFocusReason);
        QCOMPARE(CaixasMostradas().size(), std::size_t(1));
        QTRY_VERIFY(g.ini->edicao()->hasFocus());
    }
    // Apagar tudo deixa o campo vazio, e então ele sai.
    g.ini->edicao()->selectAll();
    QTest::keyClick(g.ini->edicao(), Qt::Key_Delete);
    QCOMPARE(g.ini->texto(), QString());
    QVERIFY(g.ini->valida());
}

// As duas datas digitadas (uma com barras, outra sem) chegam à geração: a final, de outro
// exercício, é a que a geração recusa.
void TesteTeclado::datasDigitadasChegamAGeracao() {
    InstalacaoGui inst;
    JanelaDatas g(inst);
    QVERIFY(g.activa);
    g.ini->setFocus();
    QTest::keyClicks(g.ini->edicao(), QStringLiteral("15/03/2017"));
    QTest::keyClick(g.ini->edicao(), Qt::Key_Tab);
    QTRY_VERIFY(g.fim->edicao()->hasFocus());
    QTest::keyClicks(g.fim->edicao(), QStringLiteral("20052018"));
    filho<QPushButton>(&g.w, "RzBitBtn1")->click();
    QCOMPARE(CaixasMostradas(), std::vector<std::string>{"Geração Interrompida!!!: Data Final fora do Exercício Corrente!"});
}

void TesteTeclado::calendarioAbreNoExercicio() {
    InstalacaoGui inst;
    JanelaDatas g(inst);
    QVERIFY(g.activa);
    // Vazio: o mês de hoje no exercício da instalação (2017), em português.
    g.ini->botaoCalendario()->click();
    QCalendarWidget* c = g.ini->calendario();
    QVERIFY(c && c->isVisible());
    QCOMPARE(c->yearShown(), 2017);
    QCOMPARE(c->monthShown(), QDate::currentDate().month());
    QCOMPARE(c->locale().monthName(12), QStringLiteral("dezembro"));
    // Um dia escolhido vai ao campo.
    emit c->activated(QDate(2017, 12, 29));
    QVERIFY(!c->isVisible());
    QCOMPARE(g.ini->texto(), QStringLiteral("29/12/2017"));
    // Com data digitada, abre nela (Alt+seta para baixo).
    g.fim->setFocus();
    QTest::keyClicks(g.fim->edicao(), QStringLiteral("28072017"));
    QTest::keyClick(g.fim->edicao(), Qt::Key_Down, Qt::AltModifier);
    QVERIFY(g.fim->calendario()->isVisible());
    QCOMPARE(g.fim->calendario()->monthShown(), 7);
    QCOMPARE(g.fim->calendario()->selectedDate(), QDate(2017, 7, 28));
    g.fim->calendario()->hide();
}

// Com LANG=C (o ambiente do teste), os textos do próprio Qt vêm em português.
void TesteTeclado::dialogosPadraoEmPortugues() {
    QMessageBox caixa(QMessageBox::Question, QStringLiteral("Atenção"), QStringLiteral("?"),
                      QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(caixa.button(QMessageBox::Yes)->text(), QStringLiteral("&Sim"));
    QCOMPARE(caixa.button(QMessageBox::No)->text(), QStringLiteral("&Não"));
    QDialogButtonBox botoes(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    QCOMPARE(botoes.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
    QVERIFY(botoes.button(QDialogButtonBox::Save)->text() != QStringLiteral("Save"));
    // A escolha de pasta, a gravação do PDF e a prévia de impressão.
    for (auto [contexto, texto] : {std::pair{"QFileDialog", "Look in:"}, std::pair{"QFileDialog", "New Folder"},
                                   std::pair{"QFileDialog", "File &name:"}, std::pair{"QPrintPreviewDialog", "Print"}})
        QVERIFY2(QCoreApplication::translate(contexto, texto) != QLatin1String(texto), texto);
    QCOMPARE(QLocale().monthName(7), QStringLiteral("julho"));
}

// Numa tela de 1366 x 768 (menos o painel), a prévia cabe inteira; numa grande, 900 x 1000.
void TesteTeclado::previaCabeNaTela() {
    const QRect pequena(0, 0, 1366, 740);
    const QRect r = GeometriaDaPrevia(pequena);
    QVERIFY(pequena.contains(r));
    QVERIFY(r.top() >= 30);  // a barra de título também fica na tela
    QCOMPARE(GeometriaDaPrevia(QRect(0, 0, 1920, 1200)).size(), QSize(900, 1000));
}

void TesteTeclado::enterNaListaDevolveALinhaDestacada() {
    InstalacaoGui inst;
    for (int tecla : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        JanelaLista lista(DeclaracaoDaLista("TFrmLocIdentificador", 3), inst.contexto());
        lista.show();
        QVERIFY(QTest::qWaitForWindowActive(&lista));
        for (int i = 0; i < 6; ++i) QTest::keyClick(lista.grade(), Qt::Key_Down);
        QTest::keyClick(lista.grade(), Qt::Key(tecla));
        QCOMPARE(lista.result(), int(QDialog::Accepted));
        QCOMPARE(lista.escolhida()["Identificador"], std::string("7"));
    }
}

// "Tipo Ficha Extra" em edição, com o editor da célula do código aberto e algo digitado: F3
// (sem lista nesta janela) não faz nada; F2 abre a lista na mesma linha, o código escolhido
// vai à célula e a grade fica com o foco.
void TesteTeclado::f3SemListaNaoFechaOEditorEF2AbreALista() {
    InstalacaoGui inst;
    inst.banco.insere("EXTRA", {{"EXTRA", 1}, {"EMPRESA", 1}, {"DESCRICAO", "INSS RETIDO"}});
    inst.banco.insere("EXTRA", {{"EXTRA", 2}, {"EMPRESA", 1}, {"DESCRICAO", "ISS RETIDO"}});
    JanelaBase janela(DeclaracaoExtra(), inst.contexto());
    janela.show();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    botao(&janela, "BtnAlterar")->click();
    QTableView* g = grade(&janela);
    g->setCurrentIndex(g->model()->index(1, 4));
    QTest::keyClick(g, Qt::Key_5);  // abre o editor com o que se digita
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor && editor->parentWidget() == g->viewport());
    QCOMPARE(editor->text(), QStringLiteral("5"));
    QTest::keyClick(editor, Qt::Key_F3);
    QVERIFY(listas::pedidas().empty());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(editor));
    QCOMPARE(editor->text(), QStringLiteral("5"));
    listas::respondeProxima("7");
    QTest::keyClick(editor, Qt::Key_F2);
    QCOMPARE(listas::pedidas(), std::vector<std::string>{"TFrmLocIdentificador 3"});
    QCOMPARE(g->model()->index(1, 4).data().toString(), QStringLiteral("7"));
    QVERIFY(g->hasFocus());
    botao(&janela, "BtnOk")->click();
    QCOMPARE(inst.banco.valor("SELECT COALESCE(TIPO_TCE, 0) || '/' || COALESCE((SELECT TIPO_TCE FROM EXTRA "
                              "WHERE EXTRA = 1), 0) FROM EXTRA WHERE EXTRA = 2"),
             std::string("7/0"));
}

// "&Inserir" no cadastro de vínculos: a linha nova aparece no fim da grade, corrente e
// marcada como nova, com o que se digita; Cancelar a tira.
void TesteTeclado::linhaIncluidaAVistaNaGrade() {
    InstalacaoGui inst;  // um vínculo do Tribunal, 001000000
    JanelaBase janela(DeclaracaoCadVinculo(), inst.contexto());
    janela.show();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    QTableView* g = grade(&janela);
    const int antes = g->model()->rowCount();
    botao(&janela, "BtnIncluir")->click();
    QCOMPARE(g->model()->rowCount(), antes + 1);
    QCOMPARE(g->currentIndex().row(), antes);
    QCOMPARE(g->model()->headerData(antes, Qt::Vertical).toString(), QStringLiteral("*"));
    QCOMPARE(g->model()->headerData(0, Qt::Vertical).toString(), QString());  // o vínculo do Tribunal não
    auto* descricao = filho<QLineEdit>(&janela, "DESCRICAO");
    QTest::keyClicks(descricao, QStringLiteral("CONVÊNIO"));
    QCOMPARE(g->model()->index(antes, 1).data().toString(), QStringLiteral("CONVÊNIO"));
    QCOMPARE(g->model()->index(0, 1).data().toString(), QStringLiteral("RECURSOS ORDINARIOS"));
    botao(&janela, "BtnCancel")->click();
    QCOMPARE(g->model()->rowCount(), antes);
}

// Uma publicação incluída só pelo teclado (Enter passa de campo em campo, a data digitada sem
// as barras) chega ao banco com a data.
void TesteTeclado::publicacaoIncluidaPeloTeclado() {
    InstalacaoGui inst;
    JanelaBase janela(DeclaracaoPublicacao(), inst.contexto());
    janela.show();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    botao(&janela, "BtnIncluir")->click();
    auto escreve = [](const QString& texto) {
        QTest::keyClicks(QApplication::focusWidget(), texto);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(filho<QComboBox>(&janela, "TIPO")));
    escreve(QStringLiteral("R"));  // a busca da lista: "RGF"
    QCOMPARE(filho<QComboBox>(&janela, "TIPO")->currentText(), QStringLiteral("RGF"));
    escreve(QStringLiteral("2"));
    escreve(QStringLiteral("2017"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(filho<CampoData>(&janela, "DATA")->edicao()));
    escreve(QStringLiteral("31052017"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(filho<QLineEdit>(&janela, "LOCAL")));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("DIÁRIO OFICIAL"));
    botao(&janela, "BtnOk")->click();
    QCOMPARE(CaixasMostradas(), std::vector<std::string>{});
    QCOMPARE(inst.banco.valor("SELECT TIPO || BIMESTRE || EXERCICIO || ' ' || DATA || ' ' || LOCAL FROM VIDEZ_PUBL"),
             std::string("RGF22017 2017-05-31 DIÁRIO OFICIAL"));
}

QTEST_MAIN(TesteTeclado)
#include "teste_gui_teclado.moc"

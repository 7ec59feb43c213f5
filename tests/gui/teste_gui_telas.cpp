// Telas de amostra sobre a instalação de demonstração: a janela principal, a janela do
// gerador depois de gerar o 2º bimestre, as datas da prestação de contas com o calendário, a
// primeira página do log impresso e as janelas de manutenção em edição (e a inclusão de um
// vínculo), em PNG na pasta screenshots/ da compilação (e o log em PDF).
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "app/caixas.h"
#include "app/perfil_brasileiro.h"
#include "app/interacao_janela.h"
#include "app/janela_principal.h"
#include "app/ritmo.h"
#include "config/pasta_configuracao.h"
#include "cria_demo.h"
#include "data/tdm.h"
#include "data/transacao.h"
#include "dataset/pacote_dados.h"
#include "generation/campo_data.h"
#include "generation/log_erros.h"
#include "maintenance/janela_base.h"
#include "maintenance/janela_entidade.h"
#include "maintenance/janela_publicacao.h"
#include "maintenance/janelas_tribunal.h"
#include "maintenance/lista_escolha.h"
#include "pasta_temporaria.h"
#include "report/rel_log.h"

using namespace tceal;
using namespace tceal::gui;

class TesteTelas : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void telasDaDemonstracao();

private:
    void janelasDeManutencao(ContextoGui contexto);
    // Output path inside TCEAL_TELAS_DIR, a directory name fixed at compile time.
    QString arquivo(const char* nome) const { return QDir(QStringLiteral(TCEAL_TELAS_DIR)).filePath(QString::fromLatin1(nome)); }
};

void TesteTelas::initTestCase() {
    // Creates the output directory, since grab().save fails when the directory is missing. The
    // scripted boxes keep the run from blocking on dialogs.
    QDir().mkpath(QStringLiteral(TCEAL_TELAS_DIR));
    AdotaPerfilBrasileiro(*qApp);
    caixas::ligaRoteiro();
    Ritmo::defineIntervalo(0);
}

void TesteTelas::telasDaDemonstracao() {
    teste::PastaTemporaria pasta;
    // Builds the demonstration installation in the temporary folder. Pointing the program folder
    // there lets JanelaPrincipal find its configuration.
    demo::criaDemo(pasta.caminho(), 1);
    DefinePastaPrograma(pasta.caminho());
    const QString saida = QString::fromStdString((pasta.caminho() / "SAIDA").string());
    QDir().mkpath(saida);

    InteracaoJanela ui;
    TDM dm(ui);
    JanelaPrincipal janela({dm, ui, false});
    janela.resize(1400, 860);
    janela.show();
    QTRY_VERIFY(janela.inicializada());
    QVERIFY(caixas::mostradas().empty());
    // Gives the event loop time to paint before grab. The same pause precedes each capture.
    QTest::qWait(50);
    QVERIFY(janela.grab().save(arquivo("janela_principal.png")));

    // Alguns problemas nos dados, para o log de erros ter o que mostrar.
    {
        // Nulls some fields inside a transaction and commits, so the generation has errors to log.
        // The block ends the transaction before the generator runs.
        Transacao t(dm.Conexao);
        t.executa("UPDATE TABPROGRAMA SET OBJETIVO = NULL, PUBLICO = NULL");
        t.executa("UPDATE NOTA SET AUTORIZANF = NULL");
        t.confirma();
    }
    janela.findChild<QToolButton*>(QStringLiteral("BtnGeradorXML"))->click();
    QVERIFY(janela.filha());
    QWidget* gerador = janela.filha()->widget();
    gerador->findChild<QComboBox*>(QStringLiteral("CbRef"))->setCurrentIndex(2);
    gerador->findChild<QLineEdit*>(QStringLiteral("EdtLocal"))->setText(saida + QLatin1Char('/'));
    gerador->findChild<QPushButton*>(QStringLiteral("RzBitBtn1"))->click();
    // More than ten generated files are listed, and exactly one box has been recorded since the
    // start.
    QVERIFY(gerador->findChild<QTreeWidget*>(QStringLiteral("lstArqs"))->topLevelItemCount() > 10);
    QCOMPARE(caixas::mostradas().size(), std::size_t(1));
    QTest::qWait(50);
    QVERIFY(janela.grab().save(arquivo("janela_gerador.png")));

    // A prestação de contas: a data inicial digitada, o calendário da final aberto.
    gerador->findChild<QComboBox*>(QStringLiteral("CbRef"))->setCurrentIndex(8);
    auto* inicial = gerador->findChild<CampoData*>(QStringLiteral("EvDataIni"));
    auto* final = gerador->findChild<CampoData*>(QStringLiteral("EvDataFim"));
    // The date is typed without slashes, as the field accepts both forms.
    QTest::keyClicks(inicial->edicao(), QStringLiteral("01012017"));
    final->abreCalendario();
    QTest::qWait(50);
    QVERIFY(janela.grab().save(arquivo("janela_gerador_datas.png")));
    QVERIFY(final->calendario()->grab().save(arquivo("calendario.png")));
    final->calendario()->hide();

    // The generation above wrote the error log. It is read back and paged at 110 dpi for the image
    // and exported to PDF.
    QVERIFY(std::filesystem::exists(ArquivoLogErros()));
    RelLog rel(LePacoteDados(ArquivoLogErros()));
    auto paginas = rel.paginas(110);
    QVERIFY(!paginas.empty());
    QVERIFY(paginas.front().save(arquivo("log_impresso.png")));
    QVERIFY(rel.exportaPdf(arquivo("log_impresso.pdf")));
    // Closes the generator child before the maintenance windows reuse the same connection.
    janela.filha()->close();
    janelasDeManutencao({dm, ui, false});
    // Closes the connection before the program folder is reset and the temporary folder is
    // deleted.
    dm.Conexao.fecha();
    DefinePastaPrograma({});
}

// Cada janela de manutenção em edição, com a sua lista de escolha aberta por cima (a das
// entidades não tem lista nem modos).
void TesteTelas::janelasDeManutencao(ContextoGui contexto) {
    // One capture: the window's declaration, the list name and number passed to DeclaracaoDaLista,
    // and the PNG file name.
    struct Caso {
        DeclaracaoJanela declaracao;
        const char* lista;
        int numero;
        const char* arquivo;
    };
    const Caso casos[] = {{DeclaracaoUnidOrc(), "TFrmLocIdentificador", 0, "janela_unidades.png"},
                          {DeclaracaoContaBancaria(), "TFrmLocIdentificador", 2, "janela_contas.png"},
                          {DeclaracaoExtra(), "TFrmLocIdentificador", 3, "janela_extras.png"},
                          {DeclaracaoCadSubGrupo(), "TFrmLocGrupo", 0, "janela_subgrupos.png"},
                          {DeclaracaoCadVinculo(), "TFrmLocSubGrupo", 0, "janela_cad_vinculos.png"},
                          {DeclaracaoVinculo(), "TFrmListaVinculo", 0, "janela_vinculos.png"},
                          {DeclaracaoReceitaDed(), "TFrmListaReceitaDeducao", 0, "janela_deducoes.png"}};
    for (const Caso& c : casos) {
        JanelaBase janela(c.declaracao, contexto);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        janela.findChild<QToolButton*>(QStringLiteral("BtnAlterar"))->click();
        // The list is parented to the window, and Qt::Widget turns it into a child widget. That
        // way grab of the window includes it, placed 24 px from the right edge and 150 px down.
        JanelaLista lista(DeclaracaoDaLista(c.lista, c.numero), contexto, "1718.01 - FPM", &janela);
        lista.setWindowFlags(Qt::Widget);
        lista.move(janela.width() - lista.width() - 24, 150);
        lista.show();
        QTest::qWait(50);
        QVERIFY(janela.grab().save(arquivo(c.arquivo)));
    }
    {
        // Scoped so this window is destroyed before the next one. Cancel at the end discards the
        // new row.
        JanelaBase vinculos(DeclaracaoCadVinculo(), contexto);
        vinculos.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vinculos));
        vinculos.findChild<QToolButton*>(QStringLiteral("BtnIncluir"))->click();
        QTest::keyClicks(vinculos.findChild<QLineEdit*>(QStringLiteral("DESCRICAO")), QStringLiteral("CONVÊNIO NOVO"));
        QTest::qWait(50);
        QVERIFY(vinculos.grab().save(arquivo("janela_cad_vinculos_inclusao.png")));
        vinculos.findChild<QToolButton*>(QStringLiteral("BtnCancel"))->click();
    }
    JanelaPublicacao publicacoes(contexto);
    publicacoes.show();
    QVERIFY(QTest::qWaitForWindowExposed(&publicacoes));
    publicacoes.findChild<QToolButton*>(QStringLiteral("BtnAlterar"))->click();
    QTest::qWait(50);
    QVERIFY(publicacoes.grab().save(arquivo("janela_publicacoes.png")));
    // A second capture after btntexto changes what the window shows.
    publicacoes.findChild<QPushButton*>(QStringLiteral("btntexto"))->click();
    QTest::qWait(50);
    QVERIFY(publicacoes.grab().save(arquivo("janela_publicacoes_texto.png")));

    // Entities are captured as opened, with no edit mode and no list.
    JanelaEntidade entidades(contexto);
    entidades.show();
    QVERIFY(QTest::qWaitForWindowExposed(&entidades));
    QTest::qWait(50);
    QVERIFY(entidades.grab().save(arquivo("janela_entidades.png")));
}

QTEST_MAIN(TesteTelas)
#include "teste_gui_telas.moc"

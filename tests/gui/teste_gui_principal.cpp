// Janela principal: início sem KOVA.INI, início sem base, início com a importação dos vínculos, título com
// "design", "Sair" e "Log de Erros". As caixas são respondidas pelo roteiro.
#include <cstdlib>

#include <QLabel>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "app/janela_principal.h"
#include "data/consulta.h"
#include "esquema/instalacao.h"
#include "generation/janela_gerador.h"
#include "generation/log_erros.h"
#include "instalacao_gui.h"
#include "pasta_temporaria.h"

using namespace tceal;
using namespace tceal::gui;
using teste::CaixasMostradas;
using teste::InstalacaoGui;

namespace {

// Counts rows with COUNT(*). The text is appended as is after FROM, so a caller can add a WHERE
// clause, as the 2017 link count does. The query returns exactly one row, so the code reads column
// 0 without checking.
long long contaLinhas(ConexaoFirebird& c, const std::string& tabela) {
    Consulta q(c, "SELECT COUNT(*) FROM " + tabela);
    q.abre();
    q.proximo();
    return q.inteiro(0);
}

// Looks up the QLabel by object name. When it is absent, it returns "<sem name>" instead of
// dereferencing null, so a failed QCOMPARE names the missing label.
QString textoDe(QWidget& janela, const char* nome) {
    auto* l = janela.findChild<QLabel*>(QString::fromLatin1(nome));
    return l ? l->text() : QStringLiteral("<sem %1>").arg(QString::fromLatin1(nome));
}

// Fails with the button's object name as the message when no QToolButton has that name; otherwise
// clicks it synchronously.
void clica(QWidget& janela, const char* botao) {
    auto* b = janela.findChild<QToolButton*>(QString::fromLatin1(botao));
    QVERIFY2(b, botao);
    b->click();
}

// A janela principal sobre a pasta do programa definida, que a faz terminar já no início
// (sem KOVA.INI, sem a base): pede o encerramento uma vez, termina e não fica visível.
void iniciaETermina() {
    // The script must be on before the window is built, because the startup boxes appear during
    // show. Clearing the register leaves only this start's boxes for the caller to compare.
    caixas::ligaRoteiro();
    caixas::limpaRegistro();
    InteracaoJanela ui;
    TDM dm(ui);
    JanelaPrincipal janela({dm, ui, false});
    // The spy is attached before show because the shutdown request is emitted during the startup
    // that show triggers.
    QSignalSpy encerrou(&janela, &JanelaPrincipal::encerramentoPedido);
    janela.show();
    // The startup runs from the event loop after show, so the test polls until it reports
    // finished. A count of exactly 1 shows that shutdown was requested only once.
    QTRY_VERIFY(janela.inicializada());
    QCOMPARE(encerrou.count(), 1);
    QVERIFY(janela.encerrada());
    QVERIFY(!janela.isVisible());
}

}  // namespace

class TesteJanelaPrincipal : public QObject {
    Q_OBJECT
private slots:
    void semKovaDizOndeProcurouEComoInstalar();
    void baseAusenteMostraAMensagemETermina();
    void inicioPreencheASituacaoEImportaOsVinculos();
    void inicioSemOsArquivosDosVinculosAvisa();
    void argumentoDesignNoTitulo();
    void sairFechaAFilhaDepoisPergunta();
    void logDeErrosAntesDeQualquerGeracao();
    void logDeErrosComArquivoAbreAPrevia();
    void parametrosHabilitadosEReceitasOculto();
};

// O programa recém-instalado, numa pasta sem KOVA.INI: não um erro de conexão, mas onde
// procurou, como fazer a instalação e como criar a demonstração ali; e termina.
void TesteJanelaPrincipal::semKovaDizOndeProcurouEComoInstalar() {
    // A fresh empty directory with no ini file, which drives the first branch of the startup.
    teste::PastaTemporaria pasta;
    DefinePastaPrograma(pasta.caminho());
    iniciaETermina();
    const std::string p = pasta.caminho().string();
    // The expected text embeds the temporary path p three times. With p = "/tmp/a", the file is
    // reported as "/tmp/a/" followed by the file name, and the demo command ends with "--pasta
    // /tmp/a".
    QCOMPARE(CaixasMostradas(),
             std::vector<std::string>{
                 "Atenção: Arquivo de configuração não encontrado: " + p + "/KOVA.INI\nPasta do programa: " + p +
                 " (a dada com --pasta).\n\nSem ele não se sabe onde está a base de dados do exercício. Copie o "
                 "KOVA.INI da instalação do KOVA para essa pasta (criando-a, se preciso) ou indique a pasta do "
                 "programa com --pasta, e tente de novo.\n\nPara conhecer o programa com o município de "
                 "demonstração, crie-o nessa pasta com:\ntceal-cria-demo --pasta " + p});
    QCOMPARE(caixas::mostradas().back().icone, Icone::Aviso);
    // Resets to an empty path so later tests do not point at this folder, which is deleted when
    // pasta leaves scope.
    DefinePastaPrograma({});
}

void TesteJanelaPrincipal::baseAusenteMostraAMensagemETermina() {
    teste::PastaTemporaria pasta;
    // Writes a configuration for exercise 2017 without creating the database file, so the
    // connection fails.
    esquema::preparaInstalacao(pasta.caminho(), 2017);  // KOVA.INI sem a base
    DefinePastaPrograma(pasta.caminho());
    iniciaETermina();
    const auto mostradas = CaixasMostradas();
    QVERIFY(!mostradas.empty());
    // A mensagem do produto e, nas linhas de baixo, o motivo, o KOVA.INI e o caminho da base.
    const std::string& texto = mostradas.back();
    QVERIFY2(texto.starts_with("Erro: Erro ao Conectar com a Base de Dados!\nO Módulo será Finalizado!!\n\nNão foi "
                               "possível abrir o arquivo da base de dados"),
             texto.c_str());
    // The path must be the one built from the folder, the year directory and the year file name,
    // not just any path.
    QVERIFY2(texto.find("\nBase de dados: " + (pasta.caminho() / "ARQ2017" / "KOVA2017.FDB").string()) !=
                 std::string::npos,
             texto.c_str());
    QCOMPARE(caixas::mostradas().back().icone, Icone::Erro);
    DefinePastaPrograma({});
}

void TesteJanelaPrincipal::inicioPreencheASituacaoEImportaOsVinculos() {
    // vinculosDoAno = false leaves the link tables empty for the year. The startup must then
    // import the packages that GravaPacotesVinculos writes into the tabdef folder.
    InstalacaoGui inst({.vinculosDoAno = false});
    teste::GravaPacotesVinculos(inst.tabdef());
    JanelaPrincipal janela(inst.contexto());
    janela.show();
    QTRY_VERIFY(janela.inicializada());
    // No box at all: the import ran silently.
    QCOMPARE(CaixasMostradas(), std::vector<std::string>{});
    QCOMPARE(textoDe(janela, "lblAno"), QStringLiteral("SICAP 2017"));
    QCOMPARE(textoDe(janela, "Exerc"), QStringLiteral("Ex: 2017"));
    QCOMPARE(textoDe(janela, "Scliente"), QStringLiteral("MUNICÍPIO DE TESTE"));
    QVERIFY(textoDe(janela, "VRS").startsWith(QStringLiteral("Vrs: 8.0")));
    QCOMPARE(janela.windowTitle(), QStringLiteral("FrmPrincipalVERIZ2014"));
    // After the import: 2 groups and 4 links for 2017. The extra WHERE rides along in contaLinhas.
    QCOMPARE(contaLinhas(inst.banco.conexao(), "VIDEZ_GRUPO"), 2LL);
    QCOMPARE(contaLinhas(inst.banco.conexao(), "VIDEZ_VINCULO WHERE ANO = 2017"), 4LL);
    // PCenter is the panel shown while no child window is open.
    QVERIFY(janela.findChild<QWidget*>(QStringLiteral("PCenter"))->isVisible());
}

void TesteJanelaPrincipal::inicioSemOsArquivosDosVinculosAvisa() {
    // No package files written here, so the startup reports one error and keeps running.
    InstalacaoGui inst({.vinculosDoAno = false});
    JanelaPrincipal janela(inst.contexto());
    janela.show();
    QTRY_VERIFY(janela.inicializada());
    QCOMPARE(CaixasMostradas(),
             std::vector<std::string>{"Erro: Efetue a atualização dos Arquivos Auxiliares do TABDEF(AUXTD8)!"});
    QVERIFY(janela.isVisible());  // o programa segue sem a classificação
}

void TesteJanelaPrincipal::argumentoDesignNoTitulo() {
    InstalacaoGui inst;
    // contexto(true) is checked without show, so the " (Debug)" suffix is set in the constructor,
    // not during startup.
    JanelaPrincipal janela(inst.contexto(true));
    QCOMPARE(janela.windowTitle(), QStringLiteral("FrmPrincipalVERIZ2014 (Debug)"));
}

void TesteJanelaPrincipal::sairFechaAFilhaDepoisPergunta() {
    InstalacaoGui inst;
    JanelaPrincipal janela(inst.contexto());
    janela.resize(1280, 800);
    janela.show();
    QTRY_VERIFY(janela.inicializada());
    // Opening the generator creates the MDI child and hides PCenter.
    clica(janela, "BtnGeradorXML");
    QVERIFY(janela.filha());
    QVERIFY(janela.filha()->widget()->inherits("tceal::gui::JanelaGerador"));
    QVERIFY(!janela.findChild<QWidget*>(QStringLiteral("PCenter"))->isVisible());

    // While a child is open, Sair closes only the child and asks nothing, so the box register
    // stays empty.
    clica(janela, "BtnSair");  // fecha só a janela do gerador
    QTRY_VERIFY(!janela.filha());
    QVERIFY(caixas::mostradas().empty());
    QTRY_VERIFY(janela.findChild<QWidget*>(QStringLiteral("PCenter"))->isVisible());

    // The next question is scripted to "no", so the window must remain visible.
    caixas::respondeProxima(false);
    clica(janela, "BtnSair");
    QCOMPARE(CaixasMostradas(), std::vector<std::string>{"Atenção: Deseja Finalizar o Módulo TCE/AL?"});
    QVERIFY(caixas::mostradas().back().pergunta);
    QVERIFY(janela.isVisible());

    // With "yes", the same click hides the main window.
    caixas::respondeProxima(true);
    clica(janela, "BtnSair");
    QVERIFY(!janela.isVisible());
}

void TesteJanelaPrincipal::logDeErrosAntesDeQualquerGeracao() {
    InstalacaoGui inst;
    JanelaPrincipal janela(inst.contexto());
    janela.show();
    QTRY_VERIFY(janela.inicializada());
    // The installation has no log file yet, so an information box appears and the preview counter
    // stays at 0.
    clica(janela, "BtnLogErros");
    QCOMPARE(CaixasMostradas(), std::vector<std::string>{"Atenção: Não há registros de Log!"});
    QCOMPARE(caixas::mostradas().back().icone, Icone::Informacao);
    QCOMPARE(PreviasMostradas(), 0);
}

void TesteJanelaPrincipal::logDeErrosComArquivoAbreAPrevia() {
    InstalacaoGui inst;
    // Builds a one-record log and writes it to the installation's log path before the window
    // exists.
    Dataset log = CriaCdsLog();
    log.append();
    log.define("ARQUIVO", "Orgao.XML");
    log.define("TIPOERRO", "Impeditivo");
    log.define("PROBLEMA", "Órgão sem código");
    log.define("CORRECAO", "Informe o código");
    log.post();
    GravaPacoteDados(log, inst.logErros());
    JanelaPrincipal janela(inst.contexto());
    janela.show();
    QTRY_VERIFY(janela.inicializada());
    clica(janela, "BtnLogErros");
    // With a log file, the preview opens with no box. PreviasMostradas is cumulative, hence 1 here
    // and 2 below.
    QVERIFY(caixas::mostradas().empty());
    QCOMPARE(PreviasMostradas(), 1);

    // A última geração não conseguiu substituir o log: o aviso vem antes da prévia.
    const std::filesystem::path estado = std::filesystem::path(inst.banco.pasta()) / "ESTADO";
    ::setenv("XDG_STATE_HOME", estado.c_str(), 1);
    // XDG_STATE_HOME points into the test's database folder only around the mark and the click
    // that reads it. It is unset right after so nothing else uses that folder.
    MarcaLogAnterior("sistema de arquivos somente leitura");
    clica(janela, "BtnLogErros");
    ::unsetenv("XDG_STATE_HOME");
    // The register was empty before the click, so the single box is the warning about the older
    // log. The preview count rising to 2 shows the preview still opened after it.
    QCOMPARE(caixas::mostradas().size(), std::size_t(1));
    QCOMPARE(caixas::mostradas()[0].titulo, QStringLiteral("Atenção"));
    QVERIFY(caixas::mostradas()[0].texto.startsWith(QString::fromStdString(
        "O log guardado em " + inst.logErros().string() + " é o de uma geração anterior")));
    QCOMPARE(PreviasMostradas(), 2);
}

void TesteJanelaPrincipal::parametrosHabilitadosEReceitasOculto() {
    InstalacaoGui inst;
    JanelaPrincipal janela(inst.contexto());
    // Checked without show: isEnabled and isHidden reflect the state the constructor set, not
    // on-screen visibility.
    for (const char* nome : {"BtnUnidadeGestora", "BtnTipoUnidOrcam", "BtnTipoContaBanc", "BtnTipoFichaExtra",
                             "BtnCadVinculo", "BtnVinculoTCEAL", "BtnPublRGFRREO"})
        QVERIFY2(janela.findChild<QToolButton*>(QString::fromLatin1(nome))->isEnabled(), nome);
    QVERIFY(janela.findChild<QToolButton*>(QStringLiteral("BtnReceitasDeduc"))->isHidden());
}

QTEST_MAIN(TesteJanelaPrincipal)
#include "teste_gui_principal.moc"

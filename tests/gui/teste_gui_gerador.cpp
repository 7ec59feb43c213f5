// Janela do gerador: o que mostra ao abrir, as datas da prestação de contas, a escolha de
// pasta, o relatório de exigibilidades, uma geração inteira do 2º bimestre, o cancelamento
// e o fechamento recusado durante a geração. As caixas e a escolha de pasta são respondidas
// pelo roteiro.
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "config/ini.h"
#include "generation/campo_data.h"
#include "generation/janela_gerador.h"
#include "generation/tabela_geradores.h"
#include "disco_pequeno.h"
#include "instalacao_gui.h"

using namespace tceal;
using namespace tceal::gui;
using teste::CaixasMostradas;
using teste::InstalacaoGui;

namespace {

// Looks up a descendant widget of type W by object name, searching the whole child tree. It
// returns null when no widget matches both the type and the name. The name is converted as
// Latin-1, so only ASCII object names work here.
template <class W>
W* filho(QWidget& janela, const char* nome) {
    return janela.findChild<W*>(QString::fromLatin1(nome));
}

// Arquivos de um período na ordem da geração.
int arquivosDoPeriodo() {
    // Counts the rows of TabelaGeradores whose referencias is anything other than Orcamento. A
    // complete bimester generation is expected to add one list row per such entry, so several
    // tests compare the list length with this count.
    int n = 0;
    for (const LinhaGerador& l : TabelaGeradores())
        if (l.referencias != Referencias::Orcamento) ++n;
    return n;
}

// Um empenho de 15/03/2017 num contrato de 700000,00, da entidade 1.
void insereEmpenhoDeContrato(InstalacaoGui& inst) {
    // The rows are linked by their shared keys. DESPES reaches DESDIS through FICHA 100, DESFOR
    // through CODIF 1, VINCODIGO through VINGRUPO/VINCODIGO and CONTRATOS through CONTRATO C700.
    // DESDIS carries EMPRESA 1. Money values use a decimal comma, as in "1000,00".
    inst.banco.insere("DESDIS", {{"FICHA", 100}, {"EMPRESA", 1}, {"EXTRA", "N"}});
    inst.banco.insere("DESFOR", {{"CODIF", 1}, {"CODTIP", "01"}, {"INSMF", "98.765.432/0001-10"}});
    inst.banco.insere("VINCODIGO", {{"VINGRUPO", "001"}, {"VINCODIGO", "100"}, {"VINCULO_TCE", "010000000"}});
    inst.banco.insere("CONTRATOS", {{"CODIGO", "C700"}, {"ANO", 2017}, {"VALCON", "700000,00"}});
    inst.banco.insere("DESPES", {{"PKEMP", 1}, {"FICHA", 100}, {"NEMPG", 123}, {"DATAE", "15/03/2017"},
                                 {"VADEM", "1000,00"}, {"CATEC", "3.3.90.39.00"}, {"VINGRUPO", "001"},
                                 {"VINCODIGO", "100"}, {"CODIF", 1}, {"CONTRATO", "C700"}});
}

// Builds the generator window from the installation context and shows it, so that isVisible and
// isHidden checks reflect the real layout. The fixed size gives layout-dependent checks, such as
// the entity combo widths of 625 and 417, the same basis on every run.
struct Janela {
    explicit Janela(InstalacaoGui& inst) : w(inst.contexto()) {
        w.resize(1100, 760);
        w.show();
    }
    // The reference is chosen by combo position, not by code. Index 7 is the dotted separator, so
    // index 8 is "07 - PRESTAÇÃO DE CONTAS". The folder text is only stored in the field here; it
    // is not checked until a button is clicked.
    void escolhe(int referencia, const std::string& local) {
        filho<QComboBox>(w, "CbRef")->setCurrentIndex(referencia);
        filho<QLineEdit>(w, "EdtLocal")->setText(QString::fromStdString(local));
    }
    // The click returns only after the generation has ended. Events queued during the run, such as
    // the cancel clicks scheduled by some tests, are delivered inside the click. That is why every
    // test checks its results right after this call.
    void gera() { filho<QPushButton>(w, "RzBitBtn1")->click(); }
    QTreeWidget* lista() { return filho<QTreeWidget>(w, "lstArqs"); }
    JanelaGerador w;
};

}  // namespace

// Each private slot is one test, and QTest runs them in order. Every test builds its own
// InstalacaoGui, so no database, folder or box registry is shared between tests.
class TesteJanelaGerador : public QObject {
    Q_OBJECT
private slots:
    void aoAbrirMostraAsEscolhas();
    void lembraAsEscolhasDoAno();
    void exigibilidadeSoNoTerceiroESextoBimestres();
    void exigibilidadeDoTerceiroBimestre();
    void exigibilidadeNaoGravada();
    void cancelarOExigibilidade();
    void datasDaPrestacaoDeContas();
    void pastaInexistenteAbreAEscolha();
    void geracaoDoSegundoBimestre();
    void cancelarNoMeioDaGeracao();
    void naoFechaDuranteAGeracao();
    void erroNumGeradorPassaPeloTratador();
    void conferirRemessa();
};

void TesteJanelaGerador::aoAbrirMostraAsEscolhas() {
    InstalacaoGui inst;
    Janela j(inst);
    QCOMPARE(j.w.windowTitle(), QStringLiteral("TCE-AL (8.0.0.1)"));
    auto* ref = filho<QComboBox>(j.w, "CbRef");
    // The combo has nine entries: references 00 to 06 at indices 0 to 6, the separator at 7, and
    // 07 at 8.
    QCOMPARE(ref->count(), 9);
    QCOMPARE(ref->itemText(0), QStringLiteral("00 - ORÇAMENTO"));
    QCOMPARE(ref->itemText(7), QStringLiteral("..................................."));
    QCOMPARE(ref->itemText(8), QStringLiteral("07 - PRESTAÇÃO DE CONTAS"));
    // An index of -1 means no reference is chosen yet. That is why the date panel is hidden and
    // the exigibility button is disabled right after opening.
    QCOMPARE(ref->currentIndex(), -1);
    auto* ent = filho<QComboBox>(j.w, "CbEnt");
    QCOMPARE(ent->count(), 2);
    QCOMPARE(ent->itemText(0), QStringLiteral("00002 - CÂMARA MUNICIPAL"));  // pelo nome
    QCOMPARE(ent->currentText(), QStringLiteral("00001 - PREFEITURA MUNICIPAL"));  // a da instalação
    QCOMPARE(ent->width(), 625);
    QVERIFY(filho<QWidget>(j.w, "pnlData")->isHidden());
    QVERIFY(!filho<QPushButton>(j.w, "BtnExigibilidade")->isEnabled());
    QCOMPARE(filho<QPushButton>(j.w, "RzBitBtn1")->text(), QStringLiteral("&Gerar Arquivos"));
    QCOMPARE(filho<QPushButton>(j.w, "RzBitBtn2")->text(), QStringLiteral("Cancela&r"));
    QStringList colunas;
    for (int c = 0; c < j.lista()->columnCount(); ++c) colunas << j.lista()->headerItem()->text(c);
    QCOMPARE(colunas, (QStringList{"Arquivo", "Status", "Tipo de Arquivo", "Registros", "Data", "Tamanho"}));
}

// Writes the saved choices into ARQ2017/TCEALPARAM.INI, section VODRA, before the window opens.
// CAMINHO comes back as the folder field text. Unidade 0 selects combo index 0, which is the
// Câmara because entities are sorted by name, instead of the installation's own entity.
void TesteJanelaGerador::lembraAsEscolhasDoAno() {
    InstalacaoGui inst;
    auto ini = std::filesystem::path(inst.banco.pasta()) / "ARQ2017" / "TCEALPARAM.INI";
    grava(ini, "VODRA", "CAMINHO", "/tmp/REMESSA/");
    grava(ini, "VODRA", "Unidade", "0");
    Janela j(inst);
    QCOMPARE(filho<QLineEdit>(j.w, "EdtLocal")->text(), QStringLiteral("/tmp/REMESSA/"));
    QCOMPARE(filho<QComboBox>(j.w, "CbEnt")->currentIndex(), 0);
}

// Steps through all nine indices, including the separator. The button must be enabled only for
// indices 3 and 6. For example, index 2 gives false and index 3 gives true.
void TesteJanelaGerador::exigibilidadeSoNoTerceiroESextoBimestres() {
    InstalacaoGui inst;
    Janela j(inst);
    auto* botao = filho<QPushButton>(j.w, "BtnExigibilidade");
    for (int i = 0; i < 9; ++i) {
        filho<QComboBox>(j.w, "CbRef")->setCurrentIndex(i);
        QCOMPARE(botao->isEnabled(), i == 3 || i == 6);
    }
}

// Pasta vazia, pasta inexistente (abre a escolha) e o relatório do 1º semestre inteiro, com
// um empenho de contrato acima de 650000, direto na pasta escolhida.
void TesteJanelaGerador::exigibilidadeDoTerceiroBimestre() {
    InstalacaoGui inst;
    insereEmpenhoDeContrato(inst);
    Janela j(inst);
    auto* botao = filho<QPushButton>(j.w, "BtnExigibilidade");
    // A folder made only of spaces counts as not given. The window shows one warning with the
    // Aviso icon and generates nothing.
    j.escolhe(3, "  ");
    botao->click();
    QCOMPARE(CaixasMostradas(), std::vector<std::string>{"Atenção: Local onde o Arquivo será gerado deve ser informado!"});
    QCOMPARE(caixas::mostradas()[0].icone, Icone::Aviso);

    caixas::limpaRegistro();
    // Sets a folder that does not exist and queues the answer the folder chooser will give. The
    // window warns, then opens the chooser with the title checked below. This first attempt
    // creates no rows and writes nothing.
    j.escolhe(3, (inst.saida / "NAO_EXISTE").string());
    caixas::escolheProximaPasta(QString::fromStdString(inst.saida.string()));
    botao->click();
    QCOMPARE(CaixasMostradas(), std::vector<std::string>{"Atenção: Local onde o Arquivo será gerado Inexistente!"});
    QCOMPARE(caixas::pastasPedidas(), std::vector<QString>{QStringLiteral("Selecione onde o Arquivo será Gerado")});
    QCOMPARE(j.lista()->topLevelItemCount(), 0);
    QVERIFY(std::filesystem::is_empty(inst.saida));

    caixas::limpaRegistro();  // a pasta escolhida ficou no campo
    botao->click();
    QCOMPARE(CaixasMostradas(), std::vector<std::string>{"OK: Arquivos gerados com sucesso!"});
    QCOMPARE(j.lista()->topLevelItemCount(), 1);
    QTreeWidgetItem* item = j.lista()->topLevelItem(0);
    QCOMPARE(item->text(0), QStringLiteral("RelExigibilidades.xml"));
    QCOMPARE(item->text(1), QStringLiteral("Arquivo Gerado com Sucesso"));
    QCOMPARE(item->text(2), QStringLiteral("03º Bimestre"));
    // Columns follow the header order checked on opening: 0 Arquivo, 1 Status, 2 Tipo de Arquivo,
    // 3 Registros, 5 Tamanho.
    QCOMPARE(item->text(3), QStringLiteral("1"));
    QVERIFY(item->text(5).endsWith(QStringLiteral(" Kb")));
    QVERIFY(std::filesystem::exists(inst.saida / "RelExigibilidades.xml"));
    // A successful report shows no preview and writes no error log. After the click returns, the
    // generate button is enabled again and gerando() is false.
    QCOMPARE(PreviasMostradas(), 0);
    QVERIFY(!std::filesystem::exists(inst.logErros()));
    QVERIFY(filho<QPushButton>(j.w, "RzBitBtn1")->isEnabled());
    QVERIFY(!j.w.gerando());
}

// Pasta somente leitura: a linha diz "Arquivo não Gravado", a caixa diz qual arquivo não foi
// gravado, nenhuma diz sucesso, e nada fica na pasta.
void TesteJanelaGerador::exigibilidadeNaoGravada() {
    InstalacaoGui inst;
    insereEmpenhoDeContrato(inst);
    const std::filesystem::path pasta = inst.saida / "LEITURA";
    // Mounts a 64k tmpfs on the folder. The test is skipped when the mount is not allowed, and the
    // mount must be read-only so that writing the XML fails.
    teste::DiscoPequeno disco(pasta, "64k");
    if (!disco.disponivel()) QSKIP("sem permissão para montar tmpfs");
    QVERIFY(disco.somenteLeitura());
    Janela j(inst);
    j.escolhe(3, pasta.string() + "/");
    filho<QPushButton>(j.w, "BtnExigibilidade")->click();
    // Exactly two boxes are expected: first the generator's own error, then the summary. The
    // summary repeats the folder exactly as typed, including its trailing slash.
    const std::vector<std::string> caixas = CaixasMostradas();
    QCOMPARE(caixas.size(), std::size_t(2));
    QVERIFY(caixas[0].starts_with("TCE-AL: Ocorreu um erro ao gerar o arquivo XML para RelExigibilidades!"));
    QCOMPARE(caixas[1], "Erro: Arquivos não gravados!\nNão foi possível gravar RelExigibilidades.xml.\nA pasta " +
                            pasta.string() + "/ ficou como estava.");
    QCOMPARE(j.lista()->topLevelItemCount(), 1);
    QCOMPARE(j.lista()->topLevelItem(0)->text(1), QStringLiteral("Arquivo não Gravado"));
    QVERIFY(!std::filesystem::exists(pasta / "RelExigibilidades.xml"));
    QVERIFY(!j.w.gerando());
}

// "Conferir Remessa": a remessa da referência e da entidade escolhidas conferida, com a
// conferência do período que falha entre os impeditivos, e o log impresso dos problemas. A
// pasta escolhida, o log de erros e as escolhas guardadas ficam como estavam.
void TesteJanelaGerador::conferirRemessa() {
    InstalacaoGui inst;
    // A revenue ficha of entity 1 with one entry of value 10 dated 15/03/2017, which is inside the
    // 2nd bimester chosen below.
    inst.banco.insere("RECDIS", {{"FICHA", 1}, {"EMPRESA", 1}, {"CODRE", "11120201"}, {"EXTRA", "N"}});
    inst.banco.insere("RECEIT", {{"NLANC", 1}, {"FICHA", 1}, {"DTLAN", "15/03/2017"}, {"VAREC", "10"}});
    Janela j(inst);
    QCOMPARE(filho<QPushButton>(j.w, "BtnConferir")->text(), QStringLiteral("Conferir Remessa"));
    j.escolhe(2, inst.saida.string() + "/");
    filho<QPushButton>(j.w, "BtnConferir")->click();
    const std::vector<std::string> caixas = CaixasMostradas();
    QCOMPARE(caixas.size(), std::size_t(1));
    QVERIFY(caixas[0].starts_with("Erro: Remessa conferida com "));
    QVERIFY(caixas[0].ends_with(" problemas, há impeditivos!"));
    // One preview is expected: the printed log of problems. The list gets one row per generated
    // file even though conferring writes nothing to the chosen folder.
    QCOMPARE(PreviasMostradas(), 1);
    QCOMPARE(j.lista()->topLevelItemCount(), arquivosDoPeriodo());  // a geração da conferência
    QVERIFY(std::filesystem::is_empty(inst.saida));
    QVERIFY(!std::filesystem::exists(inst.logErros()));
    // The INI must still be absent, so conferring did not store the reference, folder or entity
    // choices.
    QVERIFY(!std::filesystem::exists(std::filesystem::path(inst.banco.pasta()) / "ARQ2017" / "TCEALPARAM.INI"));
    QVERIFY(filho<QPushButton>(j.w, "RzBitBtn1")->isEnabled());
    QVERIFY(filho<QPushButton>(j.w, "BtnConferir")->isEnabled());
    QVERIFY(!j.w.gerando());
}

// Durante o relatório os controles seguem habilitados; "Cancela&r" interrompe o relatório
// (sem arquivo) em vez de fechar a janela.
void TesteJanelaGerador::cancelarOExigibilidade() {
    InstalacaoGui inst;
    insereEmpenhoDeContrato(inst);
    Janela j(inst);
    auto* cancelar = filho<QPushButton>(j.w, "RzBitBtn2");
    // linhaCriada carries the file name of each new list row. The click is queued with
    // singleShot(0) rather than made directly, so it arrives through the event loop while the
    // report is running. Using the button as context ties the connection to the button's lifetime.
    QObject::connect(&j.w, &JanelaGerador::linhaCriada, cancelar, [cancelar](const QString& arquivo) {
        if (arquivo == QStringLiteral("RelExigibilidades.xml")) QTimer::singleShot(0, cancelar, &QPushButton::click);
    });
    j.escolhe(3, inst.saida.string() + "/");
    filho<QPushButton>(j.w, "BtnExigibilidade")->click();
    // The cancel ends with this single warning. No file is written, and the window stays open
    // instead of closing.
    QCOMPARE(CaixasMostradas(), std::vector<std::string>{"Atenção: Geração dos Arquivos!"});
    QVERIFY(std::filesystem::is_empty(inst.saida));
    QVERIFY(j.w.isVisible());
    QVERIFY(!j.w.gerando());
}

// Index 8 shows the date panel and narrows the entity combo from 625 to 417. Each case must stop
// generation with its own message and add no rows. For example, in the last case 21/05/2017 comes
// after 20/05/2017, so the message says the start date is later than the end date.
void TesteJanelaGerador::datasDaPrestacaoDeContas() {
    InstalacaoGui inst;
    Janela j(inst);
    j.escolhe(8, inst.saida.string() + "/");
    QVERIFY(filho<QWidget>(j.w, "pnlData")->isVisible());
    QCOMPARE(filho<QComboBox>(j.w, "CbEnt")->width(), 417);
    auto* ini = filho<CampoData>(j.w, "EvDataIni");
    auto* fim = filho<CampoData>(j.w, "EvDataFim");
    struct Caso {
        const char* inicial;
        const char* final;
        const char* esperado;
    };
    for (auto c : {Caso{"", "20/05/2017", "Geração Interrompida!!!: É necessário informar uma data Inicial!"},
                   Caso{"15/03/2017", "", "Geração Interrompida!!!: É necessário informar uma data Final!"},
                   Caso{"15/03/2016", "20/05/2017", "Geração Interrompida!!!: Data Inicial fora do Exercício Corrente!"},
                   Caso{"15/03/2017", "20/05/2018", "Geração Interrompida!!!: Data Final fora do Exercício Corrente!"},
                   Caso{"21/05/2017", "20/05/2017",
                        "Geração Interrompida!!!: Data Inicial não pode ser maior que a Data Final!"}}) {
        // The registry is cleared before each case, so each comparison sees only the box raised by
        // that case.
        caixas::limpaRegistro();
        ini->defineTexto(QString::fromLatin1(c.inicial));
        fim->defineTexto(QString::fromLatin1(c.final));
        j.gera();
        QCOMPARE(CaixasMostradas(), std::vector<std::string>{c.esperado});
        QCOMPARE(j.lista()->topLevelItemCount(), 0);
    }
    // Going back to a bimester hides the panel again and restores the combo width to 625.
    filho<QComboBox>(j.w, "CbRef")->setCurrentIndex(2);
    QVERIFY(filho<QWidget>(j.w, "pnlData")->isHidden());
    QCOMPARE(filho<QComboBox>(j.w, "CbEnt")->width(), 625);
}

void TesteJanelaGerador::pastaInexistenteAbreAEscolha() {
    InstalacaoGui inst;
    Janela j(inst);
    j.escolhe(2, (inst.saida / "NAO_EXISTE").string());
    caixas::escolheProximaPasta(QString::fromStdString(inst.saida.string()));
    j.gera();
    QCOMPARE(CaixasMostradas(), std::vector<std::string>{"Atenção: Local onde o Arquivo será gerado Inexistente!"});
    QCOMPARE(caixas::pastasPedidas(), std::vector<QString>{QStringLiteral("Selecione onde o Arquivo será Gerado")});
    // The chosen folder is stored with a "/" added at the end.
    QCOMPARE(filho<QLineEdit>(j.w, "EdtLocal")->text(), QString::fromStdString(inst.saida.string() + "/"));

    caixas::limpaRegistro();  // o botão da pasta, desistindo: nada muda
    // No answer is queued now, so the chooser returns nothing and the field keeps its value. The
    // size of 1 counts only requests made since the registry was cleared.
    filho<QToolButton>(j.w, "sb")->click();
    QCOMPARE(caixas::pastasPedidas().size(), std::size_t(1));
    QCOMPARE(filho<QLineEdit>(j.w, "EdtLocal")->text(), QString::fromStdString(inst.saida.string() + "/"));
}

void TesteJanelaGerador::geracaoDoSegundoBimestre() {
    InstalacaoGui inst;
    Janela j(inst);
    j.escolhe(2, inst.saida.string() + "/");
    j.gera();
    QCOMPARE(j.lista()->topLevelItemCount(), arquivosDoPeriodo());
    for (int i = 0; i < j.lista()->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = j.lista()->topLevelItem(i);
        // Every status begins with "Arquivo ", whatever the outcome. The file name is passed as
        // the failure message to show which row failed.
        QVERIFY2(item->text(1).startsWith(QStringLiteral("Arquivo ")), qPrintable(item->text(0)));
        QVERIFY(!item->icon(0).isNull());
        QVERIFY(item->text(5).endsWith(QStringLiteral(" Kb")));
        QVERIFY(j.lista()->itemWidget(item, 1) == nullptr);  // barra escondida no fim do arquivo
    }
    // Quando a caixa do fim aparece (o roteiro a registra na hora), nenhuma barra de arquivo
    // ainda cobre o texto da situação.
    for (auto* pb : j.lista()->findChildren<QProgressBar*>(QStringLiteral("pb"))) QVERIFY(!pb->isVisible());
    // linha moves forward only for entries that are not Orcamento, so it stays aligned with the
    // list rows. Entries with numero above 10 are labelled as the bimester; the rest are labelled
    // "Relacional".
    int linha = 0;
    for (const LinhaGerador& l : TabelaGeradores()) {
        if (l.referencias == Referencias::Orcamento) continue;
        QTreeWidgetItem* item = j.lista()->topLevelItem(linha++);
        QCOMPARE(item->text(0), QString::fromUtf8(l.arquivo));
        QCOMPARE(item->text(2), l.numero > 10 ? QStringLiteral("02º Bimestre") : QStringLiteral("Relacional"));
    }
    const auto mostradas = CaixasMostradas();
    QCOMPARE(mostradas.size(), std::size_t(1));
    // Any of the three outcomes is accepted, because the validation result depends on the seeded
    // data. A preview is shown only when the outcome is not OK.
    QVERIFY(mostradas[0] == "OK: Arquivos gerados com sucesso!" ||
            mostradas[0] == "Atenção: Arquivos gerados com erros Indicativos!" ||
            mostradas[0] == "Erro: Arquivos gerados com erros Impeditivos!");
    QCOMPARE(PreviasMostradas(), mostradas[0].starts_with("OK") ? 0 : 1);
    // The generated files go into a BIM022017 subfolder of the chosen folder, not into the folder
    // itself.
    QVERIFY(std::filesystem::exists(inst.saida / "BIM022017" / "Orgao.xml"));
    QVERIFY(filho<QPushButton>(j.w, "RzBitBtn1")->isEnabled());
    QVERIFY(filho<QComboBox>(j.w, "CbRef")->isEnabled());
    auto* p3 = filho<QProgressBar>(j.w, "p3");
    // The overall bar has a fixed maximum of 27, so its value is capped there. For example, 30
    // files would leave it at 27, while 20 files would leave it at 20.
    QCOMPARE(p3->maximum(), 27);
    QCOMPARE(p3->value(), std::min(arquivosDoPeriodo(), 27));  // a barra pode chegar ao fim antes
    QVERIFY(!j.w.gerando());
}

void TesteJanelaGerador::cancelarNoMeioDaGeracao() {
    InstalacaoGui inst;
    Janela j(inst);
    auto* cancelar = filho<QPushButton>(j.w, "RzBitBtn2");
    // O clique chega pela fila de eventos, como o do usuário, no meio de Funcao.xml.
    auto clique = QObject::connect(&j.w, &JanelaGerador::linhaCriada, cancelar, [cancelar](const QString& arquivo) {
        if (arquivo == QStringLiteral("Funcao.xml")) QTimer::singleShot(0, cancelar, &QPushButton::click);
    });
    j.escolhe(2, inst.saida.string() + "/");
    j.gera();
    QCOMPARE(CaixasMostradas(), std::vector<std::string>{"Atenção: Geração dos Arquivos!"});
    // Cancelling stops with fewer rows than a full run. There is no error log and no preview, and
    // the window stays visible.
    QVERIFY(j.lista()->topLevelItemCount() < arquivosDoPeriodo());
    QVERIFY(!std::filesystem::exists(inst.logErros()));
    QCOMPARE(PreviasMostradas(), 0);
    QVERIFY(filho<QPushButton>(j.w, "RzBitBtn1")->isEnabled());
    QVERIFY(j.w.isVisible());

    // A próxima geração corre inteira.
    QObject::disconnect(clique);
    caixas::limpaRegistro();
    j.gera();
    QCOMPARE(j.lista()->topLevelItemCount(), arquivosDoPeriodo());
    // A full run shows exactly one box: its final summary.
    QCOMPARE(caixas::mostradas().size(), std::size_t(1));
}

void TesteJanelaGerador::naoFechaDuranteAGeracao() {
    InstalacaoGui inst;
    Janela j(inst);
    // Starting with true makes the check fail if the handler never ran. close() returns false when
    // the window refuses to close during a generation, and the generation then goes on to every
    // row.
    bool fechou = true;
    QObject::connect(&j.w, &JanelaGerador::linhaCriada, &j.w, [&](const QString& arquivo) {
        if (arquivo == QStringLiteral("Funcao.xml")) fechou = j.w.close();
    });
    j.escolhe(2, inst.saida.string() + "/");
    j.gera();
    QVERIFY(!fechou);
    QCOMPARE(j.lista()->topLevelItemCount(), arquivosDoPeriodo());
    // Sem geração, "Cancela&r" fecha a janela.
    filho<QPushButton>(j.w, "RzBitBtn2")->click();
    QVERIFY(!j.w.isVisible());
}

void TesteJanelaGerador::erroNumGeradorPassaPeloTratador() {
    InstalacaoGui inst;
    // Dropping OBJETIVO makes one generator's query fail. The error must reach the application
    // handler as "ERRO DE ESTRUTURA" naming the column. No summary box follows, and the controls
    // are enabled again afterwards.
    inst.banco.executa("ALTER TABLE TABPROGRAMA DROP OBJETIVO");
    Janela j(inst);
    j.escolhe(2, inst.saida.string() + "/");
    j.gera();
    // Só a mensagem do tratador da aplicação: a geração que falhou não diz que terminou bem.
    const auto& mostradas = caixas::mostradas();
    QCOMPARE(mostradas.size(), std::size_t(1));
    QCOMPARE(mostradas[0].titulo, QStringLiteral("ERRO DE ESTRUTURA"));
    QVERIFY(mostradas[0].texto.contains(QStringLiteral("OBJETIVO")));
    QVERIFY(filho<QPushButton>(j.w, "RzBitBtn1")->isEnabled());
    QVERIFY(!j.w.gerando());
}

// QTEST_MAIN creates the QApplication and runs the slots. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TesteJanelaGerador)
#include "teste_gui_gerador.moc"

// O log de erros impresso: páginas por arquivo e o PDF exportado, lido com pdftotext.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "app/caixas.h"
#include "generation/log_erros.h"
#include "report/rel_log.h"

using namespace tceal;
using namespace tceal::gui;

namespace {

// Appends one record, sets the four log fields by name and posts it. Each call adds a row to the
// dataset.
void registro(Dataset& log, const char* arquivo, const char* tipo, const std::string& problema, const char* correcao) {
    log.append();
    log.define("ARQUIVO", arquivo);
    log.define("TIPOERRO", tipo);
    log.define("PROBLEMA", problema);
    log.define("CORRECAO", correcao);
    log.post();
}

// Two records for one file and one for another, so the report must produce exactly two pages.
Dataset logDeExemplo() {
    Dataset log = CriaCdsLog();
    registro(log, "Orgao.XML", "Impeditivo", "Órgão 01 sem código do Tribunal", "Informe o código na Unidade Gestora");
    registro(log, "Orgao.XML", "Indicativo", "Nome do órgão 02 com mais de 50 caracteres", "Abrevie o nome");
    // The problem text holds a carriage return. The PDF test looks for both halves separately.
    registro(log, "Credor.xml", "Impeditivo", "CPF inválido: 111.111.111-11\rCredor 15", "Corrija o CPF do credor");
    return log;
}

// -layout keeps columns, and "-" sends the text to stdout. A timeout (30 s), a missing tool or a
// nonzero exit yields an empty string, which the caller checks.
QString pdfParaTexto(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

class TesteRelLog : public QObject {
    Q_OBJECT
private slots:
    void umaPaginaPorArquivo();
    void pdfTemOsTextosDoLog();
    void logLongoContinuaNaPaginaSeguinte();
};

void TesteRelLog::umaPaginaPorArquivo() {
    RelLog rel(logDeExemplo());
    auto paginas = rel.paginas(60);
    QCOMPARE(int(paginas.size()), 2);
    // A4 width at 60 dpi: 210 / 25.4 * 60 = 496.06, truncated to 496 pixels.
    QCOMPARE(paginas[0].width(), int(210 / 25.4 * 60));
    // Há vermelho (Problema) e azul (Solução) na primeira página.
    bool vermelho = false, azul = false;
    // Scans every pixel of the first page. A strong channel above 150 with the other two below 80
    // counts as red or blue.
    for (int y = 0; y < paginas[0].height(); ++y)
        for (int x = 0; x < paginas[0].width(); ++x) {
            QColor c = paginas[0].pixelColor(x, y);
            vermelho |= c.red() > 150 && c.green() < 80 && c.blue() < 80;
            azul |= c.blue() > 150 && c.red() < 80 && c.green() < 80;
        }
    QVERIFY(vermelho);
    QVERIFY(azul);
}

void TesteRelLog::pdfTemOsTextosDoLog() {
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("log.pdf"));
    QVERIFY(RelLog(logDeExemplo()).exportaPdf(pdf));
    const QString texto = pdfParaTexto(pdf);
    QVERIFY2(!texto.isEmpty(), "pdftotext não leu o PDF");
    QCOMPARE(texto.count(QStringLiteral("Log de Erros da Geração de Arquivos do TCE/AL")), 2);
    // pdftotext ends each page with a form feed, so two of them mean two pages.
    QCOMPARE(texto.count(QLatin1Char('\f')), 2);  // uma página por arquivo
    for (const char* t : {"Arquivo:", "Orgao.XML", "Credor.xml", "Tipo de Erro:", "Impeditivo", "Indicativo",
                          "Problema", "Solução", "Órgão 01 sem código do Tribunal", "Informe o código na Unidade Gestora",
                          "CPF inválido: 111.111.111-11", "Credor 15"})
        QVERIFY2(texto.contains(QString::fromUtf8(t)), t);
    // Credor.xml começa na segunda página.
    const QString segunda = texto.section(QLatin1Char('\f'), 1, 1);
    // Section 1 between form feeds is the second page, which must hold only the second file.
    QVERIFY(segunda.contains(QStringLiteral("Credor.xml")));
    QVERIFY(!segunda.contains(QStringLiteral("Orgao.XML")));
}

void TesteRelLog::logLongoContinuaNaPaginaSeguinte() {
    Dataset log = CriaCdsLog();
    for (int i = 0; i < 60; ++i)
        registro(log, "Empenho.xml", "Indicativo", "Empenho " + std::to_string(i) + " sem histórico detalhado",
                 "Complete o histórico do empenho");
    // 60 records of one file, drawn at 40 dpi, must overflow a single page.
    auto paginas = RelLog(log).paginas(40);
    QVERIFY(paginas.size() >= 2);
}

QTEST_MAIN(TesteRelLog)
#include "teste_gui_rel_log.moc"

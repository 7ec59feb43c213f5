// gera-icones: grava o ícone do programa (o mesmo da janela principal) nos tamanhos do tema
// de ícones, em PASTA/<n>x<n>/apps/tceal.png.
//   gera-icones PASTA
#include <cstdio>

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>

#include "app/imagens.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: gera-icones PASTA\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");  // nenhuma tela: só desenha
    // Sem os avisos do ambiente (XDG_RUNTIME_DIR numa compilação): o que importa é gravar.
    qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
        if (tipo == QtCriticalMsg || tipo == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(texto));
    });
    QGuiApplication app(argc, argv);
    for (int tamanho : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString pasta = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(tamanho);
        QPixmap figura = tceal::gui::imagens::figura(tceal::gui::imagens::Figura::Programa, tamanho);
        if (!QDir().mkpath(pasta) || !figura.save(pasta + QStringLiteral("/tceal.png"), "PNG")) {
            std::fprintf(stderr, "gera-icones: não foi possível gravar em %s\n", qPrintable(pasta));
            return 1;
        }
    }
    return 0;
}

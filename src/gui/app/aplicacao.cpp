#include "app/aplicacao.h"

#include "app/excecao.h"
#include "app/perfil_brasileiro.h"

namespace tceal::gui {

Aplicacao::Aplicacao(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("TCE-AL"));
    // A entrada do menu (tceal.desktop): o ambiente liga a janela a ela e ao seu ícone.
    setDesktopFileName(QStringLiteral("tceal"));
    AdotaPerfilBrasileiro(*this);
}

bool Aplicacao::notify(QObject* destino, QEvent* evento) {
    try {
        return QApplication::notify(destino, evento);
    } catch (...) {
        MostraExcecao(activeWindow(), std::current_exception());
    }
    return false;
}

}  // namespace tceal::gui

#pragma once
// O objeto da aplicação: toda exceção que escapa de um evento termina aqui e é mostrada
// (MostraExcecao) em vez de derrubar o programa.
#include <QApplication>

namespace tceal::gui {

class Aplicacao : public QApplication {
public:
    Aplicacao(int& argc, char** argv);
    bool notify(QObject* destino, QEvent* evento) override;
};

}  // namespace tceal::gui

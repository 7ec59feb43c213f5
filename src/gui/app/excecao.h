#pragma once
// Tratamento de uma exceção que escapou de um evento das janelas: o tratador da aplicação
// (errors/) a traduz nas mensagens em português do produto, mostradas em caixas, e o
// programa segue (ou termina, quando a resposta manda).
#include <exception>

class QWidget;

namespace tceal::gui {

void MostraExcecao(QWidget* pai, std::exception_ptr e);

}  // namespace tceal::gui

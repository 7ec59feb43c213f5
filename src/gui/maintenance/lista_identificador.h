#pragma once
// TFrmLocIdentificador: a lista de escolha das listas fixas de códigos do Tribunal, aberta
// pela janela que a usa com o número da lista. Duplo clique ou "&Confirmar" devolvem a linha
// escolhida; "Cancela&r" ou Esc, nada.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>

#include "maintenance/listas_identificador.h"

class QTableView;

namespace tceal::gui {

class JanelaLocIdentificador : public QDialog {
    Q_OBJECT
public:
    JanelaLocIdentificador(int numero, QWidget* pai = nullptr);
    // O Identificador da linha corrente.
    std::string escolhido() const;
    QTableView* grade() const { return grade_; }

private:
    ListaIdentificador lista_;
    QTableView* grade_;
};

// Abre a lista modal e devolve o código escolhido. Com o roteiro das caixas ligado (testes)
// não abre: anota o número e responde com a próxima resposta combinada (nada quando não há).
std::optional<std::string> EscolheIdentificador(QWidget* pai, int numero);

namespace listas {
void respondeProxima(std::optional<std::string> codigo);
std::vector<int>& pedidas();
void limpa();
}  // namespace listas

}  // namespace tceal::gui

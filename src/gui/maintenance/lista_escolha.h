#pragma once
// As listas de escolha das janelas de manutenção (TFrmLocIdentificador, TFrmLocGrupo,
// TFrmLocSubGrupo, TFrmListaVinculo, TFrmListaReceitaDeducao), uma janela só montada da
// declaração da lista. Enter, duplo clique ou "&Confirmar" devolvem a linha corrente; "Cancela&r"
// ou Esc, nada. A de subgrupos tem "&Novo", que abre o cadastro de subgrupos e relê a lista.
#include <optional>
#include <string>
#include <vector>

#include <QDialog>

#include "app/contexto.h"
#include "dataset/dataset.h"
#include "maintenance/listas_escolha.h"

class QTableView;
class QStandardItemModel;

namespace tceal::gui {

class JanelaLista : public QDialog {
    Q_OBJECT
public:
    JanelaLista(DeclaracaoLista lista, ContextoGui contexto, const std::string& rotulo = {}, QWidget* pai = nullptr);
    // A linha corrente (vazia quando a lista não tem linhas).
    LinhaEscolhida escolhida() const;
    QTableView* grade() const { return grade_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void carrega();
    void novo();

    DeclaracaoLista lista_;
    ContextoGui ctx_;
    Dataset dados_;
    QStandardItemModel* modelo_;
    QTableView* grade_;
};

// Abre a lista modal e devolve a linha escolhida. Com o roteiro das caixas ligado (testes)
// não abre: anota "lista número" e responde com a próxima resposta combinada (nada quando
// não há).
std::optional<LinhaEscolhida> EscolheDaLista(QWidget* pai, ContextoGui contexto, const ListaEscolha& lista,
                                            const std::string& rotulo);

namespace listas {
// O código de uma lista de identificadores (campo "Identificador").
void respondeProxima(std::optional<std::string> codigo);
void respondeLinha(std::optional<LinhaEscolhida> linha);
std::vector<std::string>& pedidas();
std::vector<std::string>& rotulos();
void limpa();
}  // namespace listas

}  // namespace tceal::gui

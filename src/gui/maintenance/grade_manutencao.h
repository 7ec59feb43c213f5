#pragma once
// A grade das janelas de manutenção: um modelo sobre a moldura do núcleo (textos, títulos,
// cores, edição na célula) e a vista com os dois conjuntos de opções (navegação: a linha
// inteira selecionada; edição: a célula), que repassa F2 e F3 e a troca de linha.
#include <exception>
#include <functional>

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>

#include "maintenance/cores_grade.h"

namespace tceal {
class JanelaManutencao;
}

namespace tceal::gui {

class ModeloGrade : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloGrade(JanelaManutencao& janela, QObject* pai = nullptr);

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& i, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation o, int papel) const override;
    Qt::ItemFlags flags(const QModelIndex& i) const override;
    bool setData(const QModelIndex& i, const QVariant& valor, int papel) override;

    // O núcleo mudou (modo, linhas, títulos): tudo se redesenha.
    void atualiza();

signals:
    // Uma exceção do núcleo ao gravar a célula, para o tratador da aplicação.
    void falhou(std::exception_ptr e);

private:
    JanelaManutencao& janela_;
};

// Pinta o fundo de cada célula pela cor que a função dá (selecionada: o estado de
// selecionada ou com foco), texto preto.
class DelegadoCores : public QStyledItemDelegate {
    Q_OBJECT
public:
    using Cor = std::function<Rgb(int linha, int coluna, bool selecionada)>;
    DelegadoCores(Cor cor, QObject* pai = nullptr);
    void paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& i) const override;

private:
    Cor cor_;
};

class GradeManutencao : public QTableView {
    Q_OBJECT
public:
    explicit GradeManutencao(QWidget* pai = nullptr);
    // Conjunto de opções de edição (células editáveis) ou de navegação (linha inteira).
    void opcoesDeEdicao(bool edicao);
    // O editor aberto numa célula grava o que tem e fecha.
    void encerraEdicaoDaCelula();

signals:
    void teclaFuncao(int f);

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace tceal::gui

#pragma once
// lstArqs: a lista de situação dos arquivos, uma linha por arquivo, com as colunas
// "Arquivo", "Status", "Tipo de Arquivo", "Registros", "Data" e "Tamanho", a figura de estado
// e a barra de progresso do arquivo corrente sobre a célula de situação.
#include <QTreeWidget>

#include "interacao.h"

class QProgressBar;

namespace tceal::gui {

class ListaStatus : public QTreeWidget {
    Q_OBJECT
public:
    explicit ListaStatus(QWidget* pai = nullptr);

    void limpa();
    int nova(const LinhaStatus& linha);
    void completa(int numero, const LinhaStatus& linha);

    // Barra da linha: mostrada com as partes, avançada (o valor só vai para a tela em
    // atualizaBarra, chamada no ritmo das mensagens) e escondida.
    void mostraBarra(int numero, int partes);
    void avanca() { ++valor_; }
    void escondeBarra(int numero);
    void atualizaBarra();
    QProgressBar* barra() const { return barra_; }

private:
    void preenche(QTreeWidgetItem* item, const LinhaStatus& linha);
    QProgressBar* barra_ = nullptr;
    int linhaBarra_ = -1;
    int valor_ = 0;
};

// Barra verde-azulada com degradê e porcentagem, como a geral.
void EstiloBarra(QProgressBar* barra);

}  // namespace tceal::gui

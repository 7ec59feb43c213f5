#pragma once
// PnTitulo: a faixa de título das janelas de manutenção, 29 pixels de altura, degradê
// horizontal do verde-azulado escuro ao claro e o texto em negrito de 15 pontos à esquerda.
#include <QColor>
#include <QWidget>

namespace tceal::gui {

class FaixaTitulo : public QWidget {
    Q_OBJECT
public:
    explicit FaixaTitulo(const QString& texto, QWidget* pai = nullptr, QColor corTexto = Qt::white);
    void defineTexto(const QString& texto);
    QString texto() const { return texto_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString texto_;
    QColor corTexto_;
};

// O degradê dos títulos das grades (de RGB(83,166,167) a RGB(64,128,128)) com o texto
// branco, em folha de estilo (a fonte é a da grade), e a cor de fundo das janelas.
QString EstiloTitulosGrade();
extern const QColor kCorJanelaManutencao;

}  // namespace tceal::gui

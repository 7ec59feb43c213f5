#pragma once
// Campo de data que pode ficar vazio (as datas da prestação de contas começam em branco).
#include <QDateEdit>

namespace tceal::gui {

class CampoData : public QDateEdit {
    Q_OBJECT
public:
    explicit CampoData(QWidget* pai = nullptr);
    // "dd/mm/yyyy", ou vazio quando não há data.
    QString texto() const;
    void defineTexto(const QString& ddmmaaaa);  // vazio limpa
    void limpa();
};

}  // namespace tceal::gui

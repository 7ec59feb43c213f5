#pragma once
// TFLuntoEntidade: o código do Tribunal de cada entidade, numa grade sempre editável, com
// "&OK" (grava) e "&Voltar" (fecha sem gravar; também Esc).
#include <memory>

#include <QDialog>

#include "app/contexto.h"
#include "maintenance/janela_base.h"

namespace tceal {
class JanelaManutencao;
}

namespace tceal::gui {

class GradeManutencao;
class ModeloGrade;

class JanelaEntidade : public QDialog {
    Q_OBJECT
public:
    explicit JanelaEntidade(ContextoGui contexto, QWidget* pai = nullptr);
    ~JanelaEntidade() override;

    JanelaManutencao& nucleo() { return *nucleo_; }
    GradeManutencao* grade() const { return grade_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ok();

    InteracaoManutencao ui_;
    std::unique_ptr<JanelaManutencao> nucleo_;
    GradeManutencao* grade_;
    ModeloGrade* modelo_;
};

}  // namespace tceal::gui

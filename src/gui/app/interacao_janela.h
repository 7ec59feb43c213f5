#pragma once
// A interação do núcleo fora da geração (conexões, importação de vínculos): mensagens e
// perguntas em caixas da janela e o pedido de fim do programa guardado para quem o espera.
#include "app/ritmo.h"
#include "interacao.h"

class QWidget;

namespace tceal::gui {

class InteracaoJanela : public Interacao {
public:
    void definePai(QWidget* pai) { pai_ = pai; }

    void mensagem(const std::string& titulo, const std::string& texto, Icone icone) override;
    bool pergunta(const std::string& titulo, const std::string& texto) override;
    void encerraPrograma() override { encerrar_ = true; }
    void processaMensagens() override { ritmo_.processa(); }

    bool pediuEncerramento() const { return encerrar_; }

private:
    QWidget* pai_ = nullptr;
    bool encerrar_ = false;
    Ritmo ritmo_;
};

}  // namespace tceal::gui

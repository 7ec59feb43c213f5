#pragma once
// Caixas de mensagem, perguntas Sim/Não e a escolha de pasta do programa. Todas passam por
// aqui, para que os testes as respondam sem laço modal: com o roteiro ligado nenhuma caixa
// aparece; cada uma é registrada e respondida pela próxima resposta combinada (Não e
// "desistiu" quando não há nenhuma).
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "interacao.h"

class QWidget;

namespace tceal::gui {

struct CaixaMostrada {
    QString titulo;
    QString texto;  // com "\n" no lugar dos "\r" do programa
    Icone icone = Icone::Nenhum;
    bool pergunta = false;
};

// Os textos do programa usam "\r" como quebra de linha.
QString TextoNaTela(const std::string& texto);

namespace caixas {

void mensagem(QWidget* pai, const std::string& titulo, const std::string& texto, Icone icone);
// naoPreSelecionado: o botão Não já vem escolhido.
bool pergunta(QWidget* pai, const std::string& titulo, const std::string& texto, bool naoPreSelecionado = false);
std::optional<QString> escolhePasta(QWidget* pai, const QString& titulo, const QString& inicial = {});

// Ganchos de teste.
void ligaRoteiro(bool ligado = true);
bool roteiroLigado();
void respondeProxima(bool sim);
void escolheProximaPasta(std::optional<QString> pasta);
std::vector<CaixaMostrada>& mostradas();
std::vector<QString>& pastasPedidas();
void limpaRegistro();

}  // namespace caixas
}  // namespace tceal::gui

#include "app/excecao.h"

#include <QCoreApplication>

#include "app/interacao_janela.h"
#include "errors/app_exception.h"
#include "errors/tratador_aplicacao.h"

namespace tceal::gui {

void MostraExcecao(QWidget* pai, std::exception_ptr e) {
    InteracaoJanela ui;
    ui.definePai(pai);
    // Antes da primeira leitura do KOVA.INI o tratador ainda não existe: o texto vai como veio.
    if (!TratadorInstalado()) {
        ui.mensagem("Erro", MensagemDaExcecao(e), Icone::Erro);
        return;
    }
    // O que a tradução cala (um código do motor que nenhuma tabela conhece) sai como veio, como
    // na linha de comando: falha nenhuma passa sem mensagem.
    if (ExcecaoDaAplicacao(e, ui) == 0) ui.mensagem("Erro", MensagemDaExcecao(e), Icone::Erro);
    if (ui.pediuEncerramento()) QCoreApplication::exit(1);
}

}  // namespace tceal::gui

#pragma once
// SIGTERM, SIGINT e SIGHUP fecham o programa: uma geração em andamento é cancelada (como o
// botão Cancelar) e o laço de eventos termina, sem perguntas. Os sinais ficam bloqueados em
// todas as linhas de execução (as do motor embutido do Firebird também, que nascem depois) e
// chegam ao laço de eventos por um signalfd: nenhum tratador assíncrono interrompe o motor.
namespace tceal::gui {

// Primeira coisa de main(), antes de nascer qualquer outra linha de execução.
void BloqueiaSinais();

// Depois de criada a aplicação: os sinais bloqueados passam a fechar o programa.
void ObservaSinais();

}  // namespace tceal::gui

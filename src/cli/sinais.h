#pragma once
// SIGINT (Ctrl+C), SIGTERM e SIGHUP cancelam a geração, como o botão Cancelar da janela.
namespace tceal::cli {

// Bloqueia os três sinais nesta linha de execução (e nas que nascerem dela, as do motor
// embutido do Firebird também) e os espera numa linha de execução própria, que liga o
// cancelamento. Chamar antes de carregar o motor: assim ele não os toma para si (derrubaria
// as conexões) e nenhum tratador assíncrono interrompe uma chamada do motor.
void CancelaPorSinal();

// Algum desses sinais chegou.
bool SinalRecebido();

}  // namespace tceal::cli

#pragma once
// SIGINT (Ctrl+C), SIGTERM e SIGHUP cancelam a geração, como o botão Cancelar da janela.
namespace tceal::cli {

// Bloqueia os três sinais nesta linha de execução (e nas que nascerem dela, as do motor
// embutido do Firebird também) e os espera numa linha de execução própria, que liga o
// cancelamento. Chamar antes de carregar o motor: assim ele não os toma para si (derrubaria
// as conexões) e nenhum tratador assíncrono interrompe uma chamada do motor.
void CancelaPorSinal();

// SIGPIPE ignorado: uma saída padrão fechada (tceal gerar ... | head -1, um paginador que
// sai antes do fim) não derruba a geração no meio; ela vai até o fim e sai com a sua saída
// de sempre. Chamar no início de main.
void IgnoraSaidaFechada();

// Algum desses sinais chegou.
bool SinalRecebido();

}  // namespace tceal::cli

#pragma once
// Conexão que um pedido de cancelamento (Ctrl+C, SIGTERM) interrompe. O cliente do Firebird não
// tem como desistir de uma conexão em andamento (um servidor que aceita a conexão e não
// responde prende a chamada até o seu tempo-limite): a chamada roda numa linha de execução
// própria e quem a pediu volta assim que o pedido chega. O anexo que chegar depois é solto.
#include <functional>

#include "erros.h"

namespace Firebird {
class IAttachment;
}

namespace tceal {

// A conexão foi cancelada antes de o banco responder.
class ConexaoCancelada : public Erro {
public:
    ConexaoCancelada() : Erro("Conexão com a base de dados cancelada.") {}
};

// O pedido que as conexões consultam (a cada 50 ms) enquanto esperam o banco; nulo desliga
// (a conexão espera o motor na própria linha de execução, como sempre).
void DefinePedidoCancelamentoConexao(std::function<bool()> pedido);

// Roda `anexa` e devolve o anexo. Com pedido definido, roda numa linha de execução própria e
// lança ConexaoCancelada quando o pedido chega antes; `solta` recebe então o anexo que vier
// depois. Os erros de `anexa` (ErroBanco) chegam a quem chamou como vieram.
Firebird::IAttachment* AnexaCancelavel(std::function<Firebird::IAttachment*()> anexa,
                                       std::function<void(Firebird::IAttachment*)> solta);

}  // namespace tceal

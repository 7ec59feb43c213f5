#pragma once
// A conferência da remessa dentro da própria geração: depois do último gerador e antes de os
// arquivos irem para a pasta da execução, a preparação é conferida com as mesmas regras de
// "tceal conferir". Os problemas entram no log de erros da geração depois dos dos geradores,
// cada um sob o seu arquivo, e as linhas desses arquivos na lista de situação passam a dizer
// o pior tipo; a mensagem final e a saída seguem o pior problema de todos.
#include <string>

namespace tceal {

class Gerador;

// Confere g.PastaGravacao. A remessa do bimestre anterior, para a continuidade, é procurada
// em saidaAnterior quando dada, senão ao lado da preparação (a pasta de saída). false quando
// cancelada no meio (nada entra no log).
bool ConfereRemessaDaExecucao(Gerador& g, const std::string& saidaAnterior = {});

}  // namespace tceal

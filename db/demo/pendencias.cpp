// Pendências que as janelas de "Parâmetros" corrigem: uma unidade orçamentária sem o
// identificador do Tribunal, uma conta bancária sem tipo nem classificação e uma ficha extra
// sem tipo. A remessa da demonstração as mostra no log de erros, com o botão que as resolve.
#include "data/transacao.h"
#include "demo.h"

namespace tceal::demo {

void criaPendencias(Contexto& c) {
    c.t.executa("UPDATE TABUNIDADE SET CODAUDESP = NULL WHERE CODLO = '04.04.01'");
    c.t.executa("UPDATE DESCON SET TIPO_AL = NULL, CLASS_AL = NULL WHERE CONTA = '5'");
    c.t.executa("UPDATE EXTRA SET TIPO_TCE = NULL WHERE EXTRA = 1");
}

}  // namespace tceal::demo

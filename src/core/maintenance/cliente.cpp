/*
 * Reads clnt1 and mexer from the first cadcli row; with no row, Cliente keeps its default values.
 */
#include "maintenance/cliente.h"

#include "data/consulta.h"

namespace tceal {

Cliente LeCliente(ConexaoFirebird& conexao) {
    Consulta q(conexao, "select clnt1,mexer from cadcli");
    q.abre();
    Cliente c;
    if (q.proximo()) {
        c.nome = q.texto("CLNT1");
        c.exercicio = q.texto("MEXER");
    }
    return c;
}

}  // namespace tceal

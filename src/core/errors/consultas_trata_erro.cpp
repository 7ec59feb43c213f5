#include "errors/consultas_trata_erro.h"

#include "config/pasta_configuracao.h"
#include "data/conexao_firebird.h"
#include "data/consulta.h"
#include "data/testa_conexao.h"
#include "errors/texto_erro.h"

namespace tceal {

namespace {

// Banco contábil do exercício (CaminhoBase("B") + "KOVA" + Ano + ".FDB"), biblioteca da chave
// DLL ou "fbclient.dll", usuário e senha da conexão principal.
ParametrosConexao parametrosBancoContabil() {
    return ParametrosTesteConexao("KOVA" + LeKova("Ano") + ".FDB", "B");
}

}  // namespace

std::string LeParametroContas(const std::string& parametro) {
    ConexaoFirebird conexao(parametrosBancoContabil());
    Consulta q(conexao, "SELECT A.* FROM CONFIG_KOVA A WHERE A.modulo = 'CONTAS' AND A.parametro = '" + parametro +
                            "' ");
    q.abre();
    return q.proximo() ? erros::Apara(q.texto("VALOR")) : std::string();
}

BloqueioBanco LeBloqueioBanco() {
    ConexaoFirebird conexao(parametrosBancoContabil());
    Consulta q(conexao, "SELECT BLOQBANCO, BLOQNOME, BLOQMSG FROM CADCLI");
    q.abre();
    if (!q.proximo()) return {};
    return {q.texto("BLOQBANCO"), q.texto("BLOQNOME"), q.texto("BLOQMSG")};
}

}  // namespace tceal

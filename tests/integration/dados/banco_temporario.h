#pragma once
// Banco Firebird embutido criado numa pasta temporária para um teste, com o esquema que o
// teste manda executar comando a comando.
#include <string>
#include <vector>

#include "data/conexao_firebird.h"
#include "data/transacao.h"
#include "pasta_temporaria.h"

namespace tceal::teste {

class BancoTemporario {
public:
    explicit BancoTemporario(const std::vector<std::string>& esquema = {},
                             const std::string& nomeArquivo = "TESTE.FDB") {
        caminho_ = (pasta_.caminho() / nomeArquivo).string();
        criaBanco(caminho_);
        if (esquema.empty()) return;
        ConexaoFirebird conexao(parametros());
        // Cada comando confirmado na hora: o INSERT seguinte já vê a tabela criada.
        for (const std::string& comando : esquema) {
            Transacao t(conexao);
            t.executa(comando);
            t.confirma();
        }
    }

    const std::string& caminho() const { return caminho_; }
    const PastaTemporaria& pasta() const { return pasta_; }

    ParametrosConexao parametros() const {
        ParametrosConexao p;
        p.banco = caminho_;
        return p;
    }

private:
    PastaTemporaria pasta_;
    std::string caminho_;
};

}  // namespace tceal::teste

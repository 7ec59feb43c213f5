#pragma once
// Banco embutido de um benchmark: criado numa pasta temporária com os comandos dados (cada
// um confirmado na hora) e apagado no fim do processo.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/conexao_firebird.h"
#include "data/transacao.h"

namespace tceal::bench {

struct BancoBench {
    std::filesystem::path pasta;
    std::string caminho;

    BancoBench(const std::string& nome, const std::vector<std::string>& comandos) {
        pasta = std::filesystem::temp_directory_path() / ("tceal-bench-" + nome + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(pasta);
        caminho = (pasta / (nome + ".FDB")).string();
        criaBanco(caminho);
        ConexaoFirebird c;
        c.parametros().banco = caminho;
        for (const std::string& comando : comandos) {
            Transacao t(c);
            t.executa(comando);
            t.confirma();
        }
    }
    ~BancoBench() {
        std::error_code ignorado;
        std::filesystem::remove_all(pasta, ignorado);
    }
};

}  // namespace tceal::bench

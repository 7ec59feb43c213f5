#pragma once
// A interação dos benchmarks: mensagens em stderr, toda pergunta respondida Sim.
#include <cstdio>
#include <string>

#include "interacao.h"

namespace tceal::bench {

struct InteracaoMuda : Interacao {
    void mensagem(const std::string& t, const std::string& m, Icone) override {
        std::fprintf(stderr, "%s: %s\n", t.c_str(), m.c_str());
    }
    bool pergunta(const std::string&, const std::string&) override { return true; }
    void encerraPrograma() override {}
};

}  // namespace tceal::bench

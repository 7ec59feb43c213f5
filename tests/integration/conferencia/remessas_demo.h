#pragma once
// As remessas da demonstração (escala 1) para os testes da conferência: a instalação é
// montada uma vez por processo, numa pasta temporária, e cada referência é gerada uma vez.
#include <filesystem>
#include <map>
#include <string>

#include "config/pasta_configuracao.h"
#include "cria_demo.h"
#include "data/tdm.h"
#include "generation/execucao.h"
#include "generation/gerador.h"
#include "interacao_gravada.h"
#include "pasta_temporaria.h"

namespace tceal::teste {

class RemessasDemo {
public:
    static RemessasDemo& instancia() {
        static RemessasDemo r;
        return r;
    }

    const std::filesystem::path& instalacao() const { return pasta_.caminho(); }

    // A pasta da remessa da referência ("00", "02", "07": o ano inteiro).
    std::filesystem::path remessa(const std::string& rr) {
        auto achada = remessas_.find(rr);
        if (achada != remessas_.end()) return achada->second;
        DefinePastaPrograma(pasta_.caminho());
        InteracaoGravada ui;
        ui.respostas = {true, true};  // conferências do período que falhem: prosseguir
        TDM dm(ui);
        dm.Conexao.abre();
        Gerador g(dm.Conexao, ui);
        g.ConexaoEventos = &dm.ConexaoPCASP, g.cdsEventos = &dm.cdsEventos;
        EscolhasGeracao e;
        for (const char* item : kReferencias)
            if (std::string(item).starts_with(rr)) e.referencia = item;
        e.entidade = "00001 - PREFEITURA";
        e.local = (pasta_.caminho() / "SAIDA").string() + "/";
        if (rr == "07") e.dataInicial = "01/01/2017", e.dataFinal = "31/12/2017";
        ExecutaGeracao(g, e);
        DefinePastaPrograma({});
        return remessas_[rr] = pasta_.caminho() / "SAIDA" / g.Pasta.substr(0, g.Pasta.size() - 1);
    }

private:
    RemessasDemo() {
        demo::criaDemo(pasta_.caminho(), 1);
        std::filesystem::create_directory(pasta_.caminho() / "SAIDA");
    }
    PastaTemporaria pasta_;
    std::map<std::string, std::filesystem::path> remessas_;
};

}  // namespace tceal::teste

#pragma once
// As remessas da demonstração (escala 1) para os testes da conferência: a instalação é
// montada uma vez por processo, numa pasta temporária, e cada referência é gerada uma vez.
// GeraRemessaDemo gera numa instalação qualquer (a de um teste que muda a base).
#include <filesystem>
#include <map>
#include <string>

#include "config/pasta_configuracao.h"
#include "cria_demo.h"
#include "data/tdm.h"
#include "generation/execucao.h"
#include "generation/gerador.h"
#include "generation/periodo.h"
#include "interacao_gravada.h"
#include "pasta_temporaria.h"

namespace tceal::teste {

// Gera a remessa da referência ("00", "02", "07": o ano inteiro) e da entidade da instalação
// na pasta de saída; devolve a pasta da remessa (saida/BIM022017, saida/ORC_INICIAL).
inline std::filesystem::path GeraRemessaDemo(const std::filesystem::path& instalacao,
                                             const std::filesystem::path& saida, const std::string& rr,
                                             int entidade = 1) {
    std::filesystem::create_directories(saida);
    DefinePastaPrograma(instalacao);
    InteracaoGravada ui;
    ui.respostas = {true, true};  // conferências do período que falhem: prosseguir
    TDM dm(ui);
    dm.Conexao.abre();
    Gerador g(dm.Conexao, ui);
    g.ConexaoEventos = &dm.ConexaoPCASP, g.cdsEventos = &dm.cdsEventos;
    EscolhasGeracao e;
    for (const char* item : kReferencias)
        if (std::string(item).starts_with(rr)) e.referencia = item;
    e.entidade = "0000" + std::to_string(entidade) + " - ENTIDADE";
    e.local = saida.string() + "/";
    if (rr == "07") e.dataInicial = "01/01/2017", e.dataFinal = "31/12/2017";
    ExecutaGeracao(g, e);
    DefinePastaPrograma({});
    return saida / g.Pasta.substr(0, g.Pasta.size() - 1);
}

class RemessasDemo {
public:
    static RemessasDemo& instancia() {
        static RemessasDemo r;
        return r;
    }

    const std::filesystem::path& instalacao() const { return pasta_.caminho(); }

    // A pasta da remessa da referência e da entidade, gerada uma vez; as remessas de uma
    // entidade ficam juntas, numa pasta de saída só dela (SAIDA, SAIDA2, ...), como o
    // usuário as grava: cada bimestre ao lado do anterior.
    std::filesystem::path remessa(const std::string& rr, int entidade = 1) {
        const std::string chave = rr + "/" + std::to_string(entidade);
        auto achada = remessas_.find(chave);
        if (achada != remessas_.end()) return achada->second;
        const std::string saida = entidade == 1 ? std::string("SAIDA") : "SAIDA" + std::to_string(entidade);
        return remessas_[chave] = GeraRemessaDemo(pasta_.caminho(), pasta_.caminho() / saida, rr, entidade);
    }

private:
    RemessasDemo() { demo::criaDemo(pasta_.caminho(), 1); }
    PastaTemporaria pasta_;
    std::map<std::string, std::filesystem::path> remessas_;
};

}  // namespace tceal::teste

#include "conferencia/conferencia_geracao.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "conferencia/problemas_conferencia.h"
#include "conferencia/sobras_conferencia.h"
#include "erros.h"
#include "generation/cancelamento.h"
#include "generation/gerador.h"

namespace tceal {

namespace fs = std::filesystem;

namespace {

// Pasta só deste processo (mkdtemp, modo 0700, com o PID no nome) na pasta temporária do sistema; sai com tudo
// o que tiver quando o objeto acaba.
class PastaPrivada {
public:
    PastaPrivada() {
        const fs::path temporaria = fs::temp_directory_path();
        RemoveSobrasConferencia(temporaria);
        std::string modelo = ModeloPastaConferencia(temporaria);
        if (!::mkdtemp(modelo.data()))
            throw Erro("Não foi possível criar a pasta temporária da conferência: " +
                       std::string(std::strerror(errno)));
        caminho_ = modelo;
    }
    ~PastaPrivada() {
        std::error_code ignorado;
        fs::remove_all(caminho_, ignorado);
    }
    PastaPrivada(const PastaPrivada&) = delete;
    PastaPrivada& operator=(const PastaPrivada&) = delete;
    const fs::path& caminho() const { return caminho_; }

private:
    fs::path caminho_;
};

void acrescentaLogDaGeracao(Gerador& g, ProblemasConferencia& problemas) {
    Dataset& log = g.CdsLog;
    for (log.primeiro(); !log.fim(); log.proximo())
        problemas.acrescenta(log.texto("ARQUIVO"), log.texto("TIPOERRO"), log.texto("PROBLEMA"), log.texto("CORRECAO"));
}

}  // namespace

FimGeracao ConfereGeracao(Gerador& g, EscolhasGeracao e, ProblemasConferencia& problemas) {
    PastaPrivada pasta;
    if (!e.local.empty()) e.saidaAnterior = ComSeparador(e.local);
    e.local = pasta.caminho().string() + "/";
    e.conferencia = true;
    const FimGeracao fim = ExecutaGeracao(g, e);
    if (fim != FimGeracao::Sucesso && fim != FimGeracao::Indicativos && fim != FimGeracao::Impeditivos) return fim;
    // O log da geração já traz, depois dos problemas dos geradores, os da conferência da
    // remessa que ela gravou.
    acrescentaLogDaGeracao(g, problemas);
    return fim;
}

}  // namespace tceal

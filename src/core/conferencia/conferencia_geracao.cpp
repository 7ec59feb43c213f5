#include "conferencia/conferencia_geracao.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "conferencia/confere_continuidade.h"
#include "conferencia/confere_pasta.h"
#include "config/caminho_base.h"
#include "conferencia/problemas_conferencia.h"
#include "erros.h"
#include "generation/cancelamento.h"
#include "generation/gerador.h"

namespace tceal {

namespace fs = std::filesystem;

namespace {

// Pasta só deste processo (mkdtemp, modo 0700) na pasta temporária do sistema; sai com tudo
// o que tiver quando o objeto acaba.
class PastaPrivada {
public:
    PastaPrivada() {
        std::string modelo = (fs::temp_directory_path() / "tceal-conferir-XXXXXX").string();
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

// A remessa do bimestre anterior na pasta de saída escolhida, como a geração a grava
// (a pasta digitada seguida de BIM<p-1><ano>); vazia quando não há.
fs::path anteriorNaSaida(const std::string& saida, const fs::path& gerada) {
    const std::string nome = NomeDaPastaAnterior(gerada);
    if (saida.empty() || nome.empty()) return {};
    const fs::path anterior = CaminhoNativo(saida + nome);
    return fs::is_directory(anterior) ? anterior : fs::path();
}

}  // namespace

FimGeracao ConfereGeracao(Gerador& g, EscolhasGeracao e, ProblemasConferencia& problemas) {
    PastaPrivada pasta;
    const std::string saida = e.local;
    e.local = pasta.caminho().string() + "/";
    e.conferencia = true;
    const FimGeracao fim = ExecutaGeracao(g, e);
    if (fim != FimGeracao::Sucesso && fim != FimGeracao::Indicativos && fim != FimGeracao::Impeditivos) return fim;
    acrescentaLogDaGeracao(g, problemas);
    const fs::path gerada = pasta.caminho() / g.Pasta.substr(0, g.Pasta.size() - 1);
    if (!ConferePasta(gerada, problemas, anteriorNaSaida(saida, gerada), false)) return FimGeracao::Cancelada;
    return fim;
}

}  // namespace tceal

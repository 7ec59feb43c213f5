#include "generation/exigibilidade.h"

#include <filesystem>
#include <stdexcept>

#include "dataset/pacote_dados.h"
#include "errors/contexto_erro.h"
#include "generation/cancelamento.h"
#include "generation/contexto_gerador.h"
#include "generation/files/exigibilidades.h"
#include "generation/gerador.h"
#include "generation/log_erros.h"

namespace tceal {

namespace {

// O log guardado da última geração, para os problemas do relatório se somarem a ele. Um
// arquivo que não se lê (corrompido) não impede o relatório: o log recomeça vazio.
void carregaLogGuardado(Gerador& g) {
    if (!std::filesystem::exists(ArquivoLogErros())) return;
    try {
        g.CdsLog = LePacoteDados(ArquivoLogErros());
        g.CdsLogAberto = true;
    } catch (const std::exception&) {
        g.CdsLog = CriaCdsLog();
    }
}

}  // namespace

FimGeracao ExecutaExigibilidade(Gerador& g, const EscolhasGeracao& e) {
    if (!LocalValido(g.interacao(), e.local)) return FimGeracao::Interrompida;
    g.Caminho = ComSeparador(e.local);
    LeEscolhas(g, e);
    if (g.Bim != "03" && g.Bim != "06")
        throw std::invalid_argument("Relatório de exigibilidades só no 3º e no 6º bimestre (referência " + g.Bim + ")");
    g.Tipo_Arq = g.Bim + "º Bimestre";
    ComecaGeracao();
    g.Erro = g.ErroGeral = false;
    g.ErroTipoGeral.clear();
    g.NaoGravados.clear();
    carregaLogGuardado(g);

    try {
        RelExigibilidades(g);
    } catch (...) {
        RelancaComContexto(ContextoDoGerador("RelExigibilidades.xml", g.CdsGeral, std::current_exception()));
    }
    if (CancelaGeracao) return FimGeracao::Cancelada;
    // Arquivo não gravado: a pasta ficou como estava, e o log guardado também.
    if (!g.NaoGravados.empty()) return AvisaNaoGravados(g);
    if (!g.ErroGeral) return FimGeracao::Sucesso;
    GravaPacoteDados(g.CdsLog, ArquivoLogErros());
    return g.ErroTipoGeral == "I" ? FimGeracao::Indicativos : FimGeracao::Impeditivos;
}

}  // namespace tceal

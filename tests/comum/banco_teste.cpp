/*
 * Builds a test installation in a temporary folder by copying schema model databases that are
 * created once per process, then opens Firebird connections to the copies. modelos() keeps the
 * models in a function-local static with one once_flag each, so the first test that needs a model
 * creates it and later tests, including concurrent ones, reuse the file. BancoTeste opens the main
 * connection in its constructor and the events connection only on first use. Inserts and commands
 * each run in their own transaction, committed at once.
 */
#include "banco_teste.h"

#include <mutex>

#include "data/consulta.h"
#include "data/transacao.h"
#include "erros.h"
#include "esquema/esquema.h"
#include "esquema/instalacao.h"

namespace tceal::teste {

namespace {

// Os modelos do processo: criados na primeira vez que um teste pede, apagados no fim.
struct Modelos {
    // pasta is declared before the paths, so it is built first and the paths can be derived from
    // it.
    PastaTemporaria pasta;
    std::filesystem::path kova = pasta.caminho() / "MODELO_KOVA.FDB";
    std::filesystem::path eventos = pasta.caminho() / "MODELO_TCE_PCASP.FDB";
    std::once_flag kovaPronto, eventosPronto;
};

Modelos& modelos() {
    // Created on the first call and destroyed at program exit, together with its folder object.
    static Modelos m;
    return m;
}

const std::filesystem::path& modeloKova() {
    Modelos& m = modelos();
    // call_once runs the creation once even with concurrent callers; if the creation throws, the
    // flag stays unset and the next call tries again.
    std::call_once(m.kovaPronto, [&] { esquema::criaComEsquema(m.kova.string(), esquema::textoKova()); });
    return m.kova;
}

const std::filesystem::path& modeloEventos() {
    Modelos& m = modelos();
    std::call_once(m.eventosPronto,
                   [&] { esquema::criaComEsquema(m.eventos.string(), esquema::textoEventos()); });
    return m.eventos;
}

ParametrosConexao parametrosDe(const std::filesystem::path& caminho) {
    ParametrosConexao p;
    // Only the database path is set; every other field keeps the ParametrosConexao defaults.
    p.banco = caminho.string();
    return p;
}

}  // namespace

BancoTeste::BancoTeste(OpcoesBancoTeste opcoes)
    : caminho_(esquema::caminhoBaseContabil(pasta_.caminho(), opcoes.ano)) {
    // Runs before the copies, whose targets are paths inside this installation.
    esquema::preparaInstalacao(pasta_.caminho(), opcoes.ano);
    // copy_file with default options throws if the target file already exists.
    std::filesystem::copy_file(modeloKova(), caminho_);
    if (opcoes.catalogoEventos) {
        caminhoEventos_ = esquema::caminhoCatalogoEventos(pasta_.caminho());
        std::filesystem::copy_file(modeloEventos(), caminhoEventos_);
    }
    // The connection opens only after the copied file is in place.
    conexao_ = std::make_unique<ConexaoFirebird>(parametros());
}

// As conexões fecham antes de a pasta ser apagada (ordem inversa dos membros).
BancoTeste::~BancoTeste() = default;

ParametrosConexao BancoTeste::parametros() const { return parametrosDe(caminho_); }

ParametrosConexao BancoTeste::parametrosEventos() const { return parametrosDe(caminhoEventos_); }

ConexaoFirebird& BancoTeste::conexaoEventos() {
    // Without catalogoEventos the path stays empty, and asking for this connection throws Erro.
    if (caminhoEventos_.empty())
        throw Erro("BancoTeste sem catálogo de eventos: use OpcoesBancoTeste::catalogoEventos");
    // Opened on first use and reused by later calls.
    if (!conexaoEventos_) conexaoEventos_ = std::make_unique<ConexaoFirebird>(parametrosEventos());
    return *conexaoEventos_;
}

void BancoTeste::insereEm(ConexaoFirebird& conexao, std::string_view tabela,
                          std::initializer_list<Campo> campos) {
    // Each insert gets its own transaction; if esquema::insere throws, confirma is never reached.
    Transacao t(conexao);
    esquema::insere(t, tabela, campos);
    t.confirma();
}

void BancoTeste::insere(std::string_view tabela, std::initializer_list<Campo> campos) {
    insereEm(*conexao_, tabela, campos);
}

void BancoTeste::insereEvento(std::initializer_list<Campo> campos) {
    insereEm(conexaoEventos(), "EVENTO", campos);
}

std::string BancoTeste::valor(std::string_view sql) {
    Consulta q(*conexao_, sql);
    q.abre();
    // Only column 0 of the first row is read; a query with no rows returns the marker text instead
    // of throwing.
    return q.proximo() ? q.texto(0) : "<sem linha>";
}

void BancoTeste::executa(std::string_view sql) {
    Transacao t(*conexao_);
    t.executa(sql);
    t.confirma();
}

}  // namespace tceal::teste

#include "cria_demo.h"

#include <chrono>

#include "data/conexao_firebird.h"
#include "data/consulta.h"
#include "data/transacao.h"
#include "demo.h"
#include "esquema/esquema.h"
#include "esquema/instalacao.h"

namespace tceal::demo {

namespace {

ParametrosConexao parametros(const std::filesystem::path& caminho) {
    ParametrosConexao p;
    p.banco = caminho.string();
    return p;
}

// Todas as famílias numa transação só; o plano de contas por último.
void criaBaseContabil(ConexaoFirebird& conexao, int escala) {
    Transacao t(conexao);
    Contexto c(t, escala);
    criaEntidades(c);
    criaClassificacao(c);
    criaVinculos(c);
    criaSaldosDeAbertura(c);
    criaOrcamentoDespesa(c);
    criaPlanejamento(c);
    criaAlteracoesOrcamentarias(c);
    criaTesouraria(c);
    criaCodigosReceita(c);
    criaFichasReceita(c);
    criaArrecadacao(c);
    criaFornecedores(c);
    criaExecucaoDespesa(c);
    criaTransferencias(c);
    criaPatrimonio(c);
    criaPublicacoes(c);
    criaPlanoDeContas(c);
    t.confirma();
}

std::map<std::string, std::int64_t> contaLinhas(ConexaoFirebird& conexao) {
    std::map<std::string, std::int64_t> linhas;
    std::vector<std::string> tabelas;
    {
        Consulta q(conexao, "SELECT TRIM(RDB$RELATION_NAME) AS NOME FROM RDB$RELATIONS "
                            "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL");
        q.abre();
        while (q.proximo()) tabelas.push_back(q.texto("NOME"));
    }
    for (const std::string& tabela : tabelas) {
        Consulta q(conexao, "SELECT COUNT(*) AS N FROM " + tabela);
        q.abre();
        q.proximo();
        linhas[tabela] = q.inteiro("N");
    }
    return linhas;
}

}  // namespace

ResumoDemo criaDemo(const std::filesystem::path& pasta, int escala) {
    auto inicio = std::chrono::steady_clock::now();
    esquema::preparaInstalacao(pasta, Ano);
    std::filesystem::path kova = esquema::caminhoBaseContabil(pasta, Ano);
    std::filesystem::path eventos = esquema::caminhoCatalogoEventos(pasta);
    esquema::criaComEsquema(kova.string(), esquema::textoKova());
    esquema::criaComEsquema(eventos.string(), esquema::textoEventos());
    ResumoDemo resumo;
    {
        ConexaoFirebird conexao(parametros(kova));
        criaBaseContabil(conexao, escala);
        resumo.linhas = contaLinhas(conexao);
    }
    {
        ConexaoFirebird conexao(parametros(eventos));
        Transacao t(conexao);
        criaCatalogoEventos(t);
        t.confirma();
    }
    // A carga dispensa a escrita forçada; a instalação entregue volta a tê-la.
    esquema::escritaForcada(kova.string(), true);
    esquema::escritaForcada(eventos.string(), true);
    resumo.segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    return resumo;
}

}  // namespace tceal::demo

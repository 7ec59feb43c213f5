// As consultas que "tceal sql" lista são as que a geração manda: numa geração real sobre a
// demonstração, em cada referência, cada comando que chega ao banco está na lista do arquivo
// que se gerava (ou na da preparação), cada consulta da lista chegou ao banco, e os arquivos
// listados são os da lista de situação, na mesma ordem.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/pasta_configuracao.h"
#include "cria_demo.h"
#include "data/conexao_firebird.h"
#include "dataset/dataset.h"
#include "esquema/instalacao.h"
#include "generation/cancelamento.h"
#include "generation/consultas_geracao.h"
#include "generation/execucao.h"
#include "generation/gerador.h"
#include "interacao_gravada.h"
#include "pasta_temporaria.h"

namespace tceal {
namespace {

namespace fs = std::filesystem;

struct Caso {
    const char* referencia;
    const char* entidade;
    const char* dataInicial;
    const char* dataFinal;
};

class ConsultasDaGeracaoTeste : public testing::Test {
protected:
    static inline teste::PastaTemporaria* pasta = nullptr;

    static void SetUpTestSuite() {
        pasta = new teste::PastaTemporaria;
        demo::criaDemo(pasta->caminho(), 1);
    }
    static void TearDownTestSuite() {
        delete pasta;
        pasta = nullptr;
    }
    void SetUp() override {
        DefinePastaPrograma(pasta->caminho());
        CancelaGeracao = false;
        conexao.parametros().banco = esquema::caminhoBaseContabil(pasta->caminho(), 2017).string();
        eventos.parametros().banco = esquema::caminhoCatalogoEventos(pasta->caminho()).string();
    }
    void TearDown() override { DefinePastaPrograma({}); }

    ConexaoFirebird conexao, eventos;
    Dataset catalogo{"cdsEventos"};

    static EscolhasGeracao escolhas(const Caso& c, const fs::path& saida) {
        EscolhasGeracao e;
        e.referencia = c.referencia;
        e.entidade = std::string("0000") + c.entidade + " - ENTIDADE";
        e.dataInicial = c.dataInicial;
        e.dataFinal = c.dataFinal;
        e.local = saida.string() + "/";
        return e;
    }

    // A lista, preparada como "tceal sql" a prepara.
    std::vector<ConsultasDoArquivo> lista(const EscolhasGeracao& e) {
        teste::InteracaoGravada ui;
        Gerador g(conexao, ui);
        EXPECT_TRUE(EscolhasDoPeriodoValidas(g, e));
        DefinePeriodo(g, e);
        return ConsultasDaGeracao(g);
    }
};

TEST_F(ConsultasDaGeracaoTeste, ListaEhOQueAGeracaoManda) {
    const Caso casos[] = {{"00 - ORÇAMENTO", "1", "", ""},      {"01 - BIMESTRE", "1", "", ""},
                          {"02 - BIMESTRE", "0", "", ""},       {"03 - BIMESTRE", "2", "", ""},
                          {"04 - BIMESTRE", "1", "", ""},       {"05 - BIMESTRE", "1", "", ""},
                          {"06 - BIMESTRE", "1", "", ""},       {"07 - PRESTAÇÃO DE CONTAS", "1", "15/03/2017", "20/10/2017"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.referencia) + ", entidade " + c.entidade);
        const fs::path saida = pasta->caminho() / ("SAIDA" + std::string(c.referencia, 2) + c.entidade);
        fs::create_directories(saida);
        const EscolhasGeracao e = escolhas(c, saida);

        // A geração, com cada comando anotado junto do arquivo que se gerava.
        teste::InteracaoGravada ui;
        for (int i = 0; i < 4; ++i) ui.respostas.push_back(true);  // conferências: prosseguir
        Gerador g(conexao, ui);
        g.ConexaoEventos = &eventos, g.cdsEventos = &catalogo;
        catalogo = Dataset{"cdsEventos"};  // cada geração lê o catálogo, como numa sessão nova
        std::map<std::string, std::set<std::string>> enviadas;
        std::set<std::string> todas, aoCatalogo;
        conexao.acompanhaComandos([&](std::string_view sql) {
            enviadas[g.Arquivo].insert(std::string(sql));
            todas.insert(std::string(sql));
        });
        // O catálogo vai uma vez, lido pelo primeiro gerador que o usa antes da sua linha.
        eventos.acompanhaComandos([&](std::string_view sql) {
            aoCatalogo.insert(std::string(sql));
            todas.insert(std::string(sql));
        });
        const FimGeracao fim = ExecutaGeracao(g, e);
        conexao.acompanhaComandos({});
        eventos.acompanhaComandos({});
        ASSERT_NE(fim, FimGeracao::Interrompida);
        ASSERT_NE(fim, FimGeracao::Cancelada);

        const std::vector<ConsultasDoArquivo> grupos = lista(e);
        ASSERT_FALSE(grupos.empty());
        ASSERT_EQ(grupos.front().arquivo, kPreparacao);
        std::map<std::string, std::set<std::string>> listadas;
        std::set<std::string> listadasAoCatalogo;
        for (const ConsultasDoArquivo& grupo : grupos)
            for (const ConsultaEnviada& consulta : grupo.consultas) {
                (consulta.base.empty() ? listadas[grupo.arquivo] : listadasAoCatalogo).insert(consulta.sql);
                EXPECT_TRUE(todas.count(consulta.sql)) << grupo.arquivo << " lista e a geração não mandou:\n"
                                                       << consulta.sql;
            }
        const std::set<std::string>& preparacao = listadas[kPreparacao];
        for (const auto& [arquivo, comandos] : enviadas)
            for (const std::string& sql : comandos)
                EXPECT_TRUE(preparacao.count(sql) || (listadas.count(arquivo) && listadas.at(arquivo).count(sql)))
                    << "a geração mandou em \"" << arquivo << "\" e a lista não tem:\n"
                    << sql;

        for (const std::string& sql : aoCatalogo)
            EXPECT_TRUE(listadasAoCatalogo.count(sql)) << "o catálogo recebeu e a lista não tem:\n" << sql;

        std::vector<std::string> arquivosListados, arquivosGerados;
        for (std::size_t i = 1; i < grupos.size(); ++i) arquivosListados.push_back(grupos[i].arquivo);
        for (const LinhaStatus& linha : ui.linhas) arquivosGerados.push_back(linha.arquivo);
        EXPECT_EQ(arquivosListados, arquivosGerados);
    }
}

}  // namespace
}  // namespace tceal

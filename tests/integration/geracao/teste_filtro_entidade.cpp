// O filtro de entidade dentro das consultas escreve o mesmo que o texto original lido
// inteiro e filtrado na memória (a referência): a geração inteira de cada referência, em
// cada entidade da demonstração, deixa os mesmos arquivos, byte a byte, a mesma lista de
// situação e o mesmo LOG_VIDEZ.XML; na escala 1 e numa escala pequena com os dados de borda
// (os dos balancetes, da receita e dos lançamentos do razão).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "arquivos_teste.h"
#include "bordas_balancetes.h"
#include "bordas_eventos.h"
#include "bordas_receita.h"
#include "config/pasta_configuracao.h"
#include "cria_demo.h"
#include "data/conexao_firebird.h"
#include "data/transacao.h"
#include "dataset/dataset.h"
#include "esquema/instalacao.h"
#include "generation/cancelamento.h"
#include "generation/execucao.h"
#include "generation/gerador.h"
#include "interacao_gravada.h"
#include "pasta_temporaria.h"

namespace tceal {
namespace {

namespace fs = std::filesystem;

struct Caso {
    const char* referencia;
    const char* dataInicial;
    const char* dataFinal;
};

// O orçamento, um bimestre do meio, o último (o do relatório de exigibilidades) e a prestação
// de contas do ano inteiro e de um trecho que não começa nem termina com um bimestre.
const Caso kCasos[] = {{"00 - ORÇAMENTO", "", ""},
                       {"02 - BIMESTRE", "", ""},
                       {"06 - BIMESTRE", "", ""},
                       {"07 - PRESTAÇÃO DE CONTAS", "01/01/2017", "31/12/2017"},
                       {"07 - PRESTAÇÃO DE CONTAS", "15/03/2017", "20/10/2017"}};

class FiltroDeEntidade : public testing::Test {
protected:
    teste::PastaTemporaria pasta;
    ConexaoFirebird conexao, eventos;

    void SetUp() override { CancelaGeracao = false; }
    void TearDown() override { DefinePastaPrograma({}); }

    void monta(int escala, bool bordas) {
        demo::criaDemo(pasta.caminho(), escala);
        DefinePastaPrograma(pasta.caminho());
        conexao.parametros().banco = esquema::caminhoBaseContabil(pasta.caminho(), 2017).string();
        eventos.parametros().banco = esquema::caminhoCatalogoEventos(pasta.caminho()).string();
        if (!bordas) return;
        Transacao t(conexao);
        teste::InsereBordasBalancetes(t);
        teste::InsereBordasReceita(t);
        teste::InsereBordasEventos(t);
        t.confirma();
    }

    // A geração inteira numa pasta própria: os arquivos gravados, o log guardado e o fim.
    teste::Retrato gera(const Caso& c, const std::string& entidade, bool naMemoria, int& registros) {
        const fs::path saida = pasta.caminho() / (naMemoria ? "MEMORIA" : "CONSULTA");
        fs::remove_all(saida);
        fs::create_directories(saida);
        EscolhasGeracao e;
        e.referencia = c.referencia;
        e.entidade = "0000" + entidade + " - ENTIDADE";
        e.dataInicial = c.dataInicial, e.dataFinal = c.dataFinal;
        e.local = saida.string() + "/";
        teste::InteracaoGravada ui;
        for (int i = 0; i < 4; ++i) ui.respostas.push_back(true);  // conferências: prosseguir
        Gerador g(conexao, ui);
        Dataset catalogo{"cdsEventos"};
        g.ConexaoEventos = &eventos, g.cdsEventos = &catalogo;
        g.FiltroNaMemoria = naMemoria;
        const FimGeracao fim = ExecutaGeracao(g, e);
        teste::Retrato r = teste::RetratoDe(saida);
        r["LOG_VIDEZ.XML"] = teste::LeArquivo(pasta.caminho() / "LOG_VIDEZ.XML");
        r["fim"] = std::to_string(int(fim));
        registros = 0;
        for (const LinhaStatus& l : ui.linhas) {
            registros += std::atoi(l.registros.c_str());
            r["situacao"] += l.arquivo + "|" + l.status + "|" + l.registros + "|" + l.tamanho + "\n";
        }
        return r;
    }

    void comparaTudo() {
        for (const Caso& c : kCasos)
            for (const char* entidade : {"1", "2", "3"}) {
                SCOPED_TRACE(std::string(c.referencia) + " " + c.dataInicial + ", entidade " + entidade);
                int naConsulta = 0, naMemoria = 0;
                const teste::Retrato a = gera(c, entidade, false, naConsulta);
                const teste::Retrato b = gera(c, entidade, true, naMemoria);
                EXPECT_GT(naConsulta, 0);
                EXPECT_EQ(naConsulta, naMemoria);
                ASSERT_EQ(a.size(), b.size());
                for (const auto& [nome, conteudo] : b) {
                    auto i = a.find(nome);
                    ASSERT_NE(i, a.end()) << nome;
                    EXPECT_TRUE(i->second == conteudo) << nome << " difere";
                }
            }
    }
};

TEST_F(FiltroDeEntidade, MesmosArquivosNaDemonstracao) {
    monta(1, false);
    comparaTudo();
}

TEST_F(FiltroDeEntidade, MesmosArquivosComDadosDeBorda) {
    monta(3, true);
    comparaTudo();
}

}  // namespace
}  // namespace tceal

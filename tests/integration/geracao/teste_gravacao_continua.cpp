// Gravação contínua: os arquivos gravados registro a registro saem byte a byte iguais aos
// gravados do leiaute inteiro no fim (o caminho da cópia de depuração, "design"), com a
// mesma linha da lista; cancelada no meio, não deixa nem o arquivo nem o temporário.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "arquivos_teste.h"
#include "cria_demo.h"
#include "data/conexao_firebird.h"
#include "dataset/carrega_consulta.h"
#include "dataset/dataset.h"
#include "esquema/instalacao.h"
#include "generation/cancelamento.h"
#include "generation/execucao.h"
#include "generation/files/contabeis.h"
#include "generation/files/empenhos.h"
#include "generation/files/liquidacoes.h"
#include "generation/files/registros.h"
#include "generation/gerador.h"
#include "generation/periodo.h"
#include "interacao_gravada.h"
#include "pasta_temporaria.h"

namespace tceal {
namespace {

namespace fs = std::filesystem;

// A generator to exercise: the file it writes and the function that writes it into a configured
// Gerador.
struct Caso {
    const char* arquivo;
    void (*gera)(Gerador&);
};

const Caso kCasos[] = {{"ProjAtividade.xml", ProjAtiv},
                       {"Empenho.xml", Empenhos},
                       {"Liquidacao.xml", Liquidacao},
                       {"EventosContabeis.xml", EventosContabeis}};

// The demo database at scale 1 is built once per suite in a shared temporary folder. The static
// pointer is deleted in TearDownTestSuite, which removes the folder.
class GravacaoContinua : public testing::Test {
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
    // Each test clears the global cancel flag, then points the two connections at the suite's 2017
    // accounting base and events catalog.
    void SetUp() override {
        CancelaGeracao = false;
        conexao.parametros().banco = esquema::caminhoBaseContabil(pasta->caminho(), 2017).string();
        eventos.parametros().banco = esquema::caminhoCatalogoEventos(pasta->caminho()).string();
        // As cópias de depuração ("design") vão para a pasta temporária do teste.
        ::setenv("TMPDIR", pasta->caminho().c_str(), 1);
    }
    // Restores the temporary folder variable and clears the cancel flag, so later suites are not
    // affected.
    void TearDown() override {
        ::unsetenv("TMPDIR");
        CancelaGeracao = false;
    }

    ConexaoFirebird conexao, eventos;
    // The events catalog dataset is shared by every generation within one test.
    Dataset catalogo{"cdsEventos"};

    // Gera o arquivo numa pasta própria; devolve a pasta.
    fs::path gera(const Caso& c, const std::string& nomePasta, bool design, teste::InteracaoGravada& ui) {
        // Each call empties and recreates its folder, so a snapshot sees only what this generation
        // wrote.
        const fs::path saida = pasta->caminho() / nomePasta;
        fs::remove_all(saida);
        fs::create_directories(saida);
        Gerador g(conexao, ui);
        g.Caminho = saida.string() + "/";
        // The generator is configured directly for the sixth bimester of 2017 on entity 1, without
        // going through the choices screen.
        const Periodo p = PeriodoDoBimestre("06", 2017);
        g.Bim = "06", g.Ano = "2017", g.Entidade = "1", g.Tipo_Arq = "06º Bimestre";
        g.Mes1 = p.Mes1, g.Mes2 = p.Mes2, g.dtini = p.dtini, g.dtfim = p.dtfim;
        g.ConexaoEventos = &eventos, g.cdsEventos = &catalogo;
        // With design set, the whole layout is written at the end. Without it, records are written
        // as they are produced, which is the path being compared.
        g.design = design;
        c.gera(g);
        return saida;
    }
};

TEST_F(GravacaoContinua, MesmosBytesEMesmaLinhaQueOLeiauteInteiro) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.arquivo);
        teste::InteracaoGravada continua, inteira;
        const teste::Retrato a = teste::RetratoDe(gera(c, "CONTINUA", false, continua));
        const teste::Retrato b = teste::RetratoDe(gera(c, "INTEIRA", true, inteira));
        // Exactly one file is expected. More than three records ensures the continuous path
        // actually wrote several records before closing.
        ASSERT_EQ(a.size(), 1u);
        EXPECT_TRUE(a == b);
        ASSERT_EQ(continua.linhas.size(), 1u);
        ASSERT_EQ(inteira.linhas.size(), 1u);
        EXPECT_GT(std::atoi(continua.linhas[0].registros.c_str()), 3) << "poucos registros para o teste";
        EXPECT_EQ(continua.linhas[0].registros, inteira.linhas[0].registros);
        EXPECT_EQ(continua.linhas[0].tamanho, inteira.linhas[0].tamanho);
        EXPECT_EQ(continua.linhas[0].status, inteira.linhas[0].status);
    }
}

// Cancelling on the third record must leave the folder empty and the single status line without a
// status. The flag is cleared at the end of each iteration, so the next file runs normally.
TEST_F(GravacaoContinua, CanceladaNoMeioNaoDeixaArquivoNemTemporario) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.arquivo);
        teste::InteracaoGravada ui;
        int registros = 0;
        ui.aCadaRegistro = [&](const std::string&) {
            if (++registros == 3) CancelaGeracao = true;
        };
        const fs::path saida = gera(c, "CANCELADA", false, ui);
        EXPECT_TRUE(teste::RetratoDe(saida).empty());
        ASSERT_EQ(ui.linhas.size(), 1u);
        EXPECT_EQ(ui.linhas[0].status, "");
        CancelaGeracao = false;
    }
}

}  // namespace
}  // namespace tceal

// Receita.xml e ReceitaArrecadada.xml de uma geração do 2º bimestre, comparados com os
// arquivos escritos à mão em tests/golden/receita (esperados.py).
#include <gtest/gtest.h>

#include "arquivos_esperados.h"
#include "dataset/dataset.h"
#include "dataset/pacote_dados.h"
#include "generation/files/receita.h"
#include "instalacao_geracao.h"
#include "receitas_teste.h"

namespace tceal {
namespace {

using teste::InstalacaoGeracao;

class ReceitaTeste : public testing::Test {
protected:
    InstalacaoGeracao inst;

    void SetUp() override {
        teste::insereReceitas(inst.banco);
        inst.ui.respostas = {true, true};  // a receita não está no diário: prossegue
        inst.gera(inst.escolhas("02 - BIMESTRE"));
    }
    const LinhaStatus& linha(const std::string& arquivo) {
        for (const LinhaStatus& l : inst.ui.linhas)
            if (l.arquivo == arquivo) return l;
        throw std::runtime_error("sem linha para " + arquivo);
    }
};

TEST_F(ReceitaTeste, MesesPorNivelComOsCodigosEfetivos) {
    EXPECT_EQ(inst.arquivo("BIM022017", "Receita.xml"), teste::esperado("receita/bimestre02", "Receita.xml"));
}

TEST_F(ReceitaTeste, DeducoesSemFichaDeduzidaSaoImpeditivas) {
    // Dois lançamentos de dedução até abril sem FICHADEDUZ (8 e 9); o de maio e o que tem a
    // ficha não entram. O arquivo sai assim mesmo.
    EXPECT_EQ(linha("Receita.xml").status, "Arquivo com Erros Impeditivos");
    Dataset log = LePacoteDados(inst.logErros());
    std::vector<std::string> problemas;
    for (log.primeiro(); !log.fim(); log.proximo()) {
        if (log.texto("ARQUIVO") != "Receita.xml") continue;  // os outros arquivos da geração têm os seus
        EXPECT_EQ(log.texto("TIPOERRO"), "Impeditivo");
        EXPECT_EQ(log.texto("CORRECAO"),
                  "Entre no Módulo Contas, clique no botão \"Receitas/Lançamento\" e efetue o acerto.");
        problemas.push_back(log.texto("PROBLEMA"));
    }
    std::sort(problemas.begin(), problemas.end());
    EXPECT_EQ(problemas, (std::vector<std::string>{
                             "Lançamento da Receita de Dedução com Problema, Nº Lanc. 8, sem informação de "
                             "Retenção da Ficha de Receita!!!",
                             "Lançamento da Receita de Dedução com Problema, Nº Lanc. 9, sem informação de "
                             "Retenção da Ficha de Receita!!!"}));
}

TEST_F(ReceitaTeste, ArrecadacaoDoPeriodo) {
    // Os lançamentos de uma mesma ficha não têm ordem entre si: registros comparados como conjunto.
    EXPECT_EQ(teste::registros(inst.arquivo("BIM022017", "ReceitaArrecadada.xml"), "ReceitaArrecadada"),
              teste::registros(teste::esperado("receita/bimestre02", "ReceitaArrecadada.xml"), "ReceitaArrecadada"));
    EXPECT_EQ(linha("ReceitaArrecadada.xml").registros, "6");
}

TEST(ReceitaOrcamento, OrcamentoInicialNaoTemArquivosDeReceita) {
    InstalacaoGeracao inst;
    teste::insereReceitas(inst.banco);
    inst.gera(inst.escolhas("00 - ORÇAMENTO"));
    for (const char* arquivo : {"Receita.xml", "ReceitaArrecadada.xml", "BalanceteReceita.xml",
                                "BalanceteDespesa.xml", "BalanceteVerificacao.xml"})
        EXPECT_FALSE(inst.existe("ORC_INICIAL", arquivo)) << arquivo;
}

TEST(TemContaAnalitica, PrefixoDoNivelSobreOsAnaliticos) {
    const std::vector<std::string> analiticos = {"1112.02.01.00.00.00.00.00", "1325.01.00.00.00.00.00.00",
                                                 "9517.21.00.00.00.00.00.00"};
    struct Caso { const char* codigo; int nivel; bool tem; };
    for (const Caso& c : {Caso{"1000.00.00.00.00.00.00.00", 1, true}, Caso{"1120.00.00.00.00.00.00.00", 3, false},
                          Caso{"1112.00.00.00.00.00.00.00", 4, true}, Caso{"1112.02.00.00.00.00.00.00", 5, true},
                          Caso{"1112.03.00.00.00.00.00.00", 5, false}, Caso{"1325.01.00.00.00.00.00.00", 5, true},
                          Caso{"1325.01.01.00.00.00.00.00", 6, false}, Caso{"9500.00.00.00.00.00.00.00", 2, true},
                          Caso{"9600.00.00.00.00.00.00.00", 2, false}, Caso{"9999.99.99.99.99.99.99.99", 1, true}})
        EXPECT_EQ(TemContaAnalitica(analiticos, c.codigo, c.nivel), c.tem) << c.codigo << " nível " << c.nivel;
}

}  // namespace
}  // namespace tceal

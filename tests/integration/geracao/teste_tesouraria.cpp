// Contas de disponibilidade, transferências e extraorçamentárias comparadas com os arquivos
// esperados de tests/golden/tesouraria (escritos à mão por escreve_esperados.py), com os
// problemas do log, o filtro de entidade e o lugar dos três arquivos na execução.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "arquivos_esperados.h"
#include "generation/files/tesouraria.h"
#include "generation/periodo.h"
#include "instalacao_geracao.h"
#include "erros.h"

namespace tceal {
namespace {

using teste::BancoTeste;
using teste::InstalacaoGeracao;

// One DESCON row. balco is the product's account and balcoTce the Tribunal's. Bank, agency, XML
// account, tipo and classe are ValorCampo so they can be NULL.
struct Conta {
    const char *conta, *balco, *balcoTce;
    int empresa;
    esquema::ValorCampo banco, agencia, contaXml, tipo, classe;
    const char *vingrupo, *vincodigo;
};

void insereContas(BancoTeste& b) {
    b.insere("TABEMPRESA", {{"EMPRESA", 2}, {"NOME", "CÂMARA MUNICIPAL"}, {"CGC", "98.765.432/0001-10"},
                            {"CODAUDESP", 35}, {"TIPO", 8}});
    // Link 001/000 has a Tribunal code; 001/001 has VINCULO_TCE NULL. Conta 20 uses the latter.
    b.insere("VINCODIGO", {{"VINGRUPO", "001"}, {"VINCODIGO", "000"}, {"VINCULO_TCE", "101002000"}});
    b.insere("VINCODIGO", {{"VINGRUPO", "001"}, {"VINCODIGO", "001"}, {"VINCULO_TCE", nullptr}});
    // Entity 1 owns contas 10 to 40. Conta 30 lacks tipo and classe, which gives the two
    // impeditive problems expected later. Conta 40 points at link 999/999, which VINCODIGO does
    // not have. Conta 50 is the chamber's. ContaDisponibilidade is expected to write three records
    // for entity 1 and four for all entities.
    const Conta contas[] = {
        {"10", "311101", "11111010100000000", 1, nullptr, nullptr, nullptr, "1", "1", "001", "000"},
        {"20", "311201", "1111119", 1, "1", "1234-5", "12345-6", "2", "3", "001", "001"},
        {"30", "311202", "11111190100000000", 1, "104", "0987", nullptr, nullptr, nullptr, "001", "000"},
        {"40", "311203", "11111190100000000", 1, "001", "1234", "40", "2", "1", "999", "999"},
        {"50", "311201", "11111190100000000", 2, "001", "AG 77", "777-7", "2", "1", "001", "000"}};
    for (const Conta& c : contas)
        b.insere("DESCON", {{"CONTA", c.conta}, {"EMPRESA", c.empresa}, {"BANCO", c.banco}, {"AGENCIA", c.agencia},
                            {"BALCO", c.balco}, {"BALCO_TCE", c.balcoTce}, {"CONTA_XML", c.contaXml},
                            {"TIPO_AL", c.tipo}, {"CLASS_AL", c.classe}, {"VINGRUPO", c.vingrupo},
                            {"VINCODIGO", c.vincodigo}});
}

void insereTransferencias(BancoTeste& b) {
    struct T { const char *origem, *destino, *data, *valor; };
    // Two identical transfers 20→30 on 10/03, two 30→10 on different days, one from the chamber's
    // conta 50, and one in May, outside the second bimester. All entities gives four records.
    for (const T& t : {T{"20", "30", "10/03/2017", "100,00"}, T{"20", "30", "10/03/2017", "50,00"},
                       T{"30", "10", "12/03/2017", "70,00"}, T{"30", "10", "13/03/2017", "70,00"},
                       T{"50", "20", "15/03/2017", "999,00"}, T{"20", "30", "05/05/2017", "1,00"}})
        b.insere("TRANSFERENCIA",
                 {{"CONTAORIGEM", t.origem}, {"CONTADESTINO", t.destino}, {"DTLAN", t.data}, {"VALOR", t.valor}});
}

// Fichas extras: 1 credora de tipo 3, 2 devedora de tipo 12, 3 credora sem tipo.
void insereExtras(BancoTeste& b) {
    b.insere("CONPLA_TCE", {{"BALCO", "21881010100000000"}, {"D_C", "C"}});
    b.insere("CONPLA_TCE", {{"BALCO", "11351010100000000"}, {"D_C", "D"}});
    // Extra 1 maps to a credit account with tipo 3, extra 2 to a debit account with tipo 12, and
    // extra 3 to the credit account with TIPO_TCE NULL.
    b.insere("EXTRA", {{"EXTRA", 1}, {"BALCO_TCE", "21881010100000000"}, {"TIPO_TCE", 3}});
    b.insere("EXTRA", {{"EXTRA", 2}, {"BALCO_TCE", "11351010100000000"}, {"TIPO_TCE", 12}});
    b.insere("EXTRA", {{"EXTRA", 3}, {"BALCO_TCE", "21881010100000000"}, {"TIPO_TCE", nullptr}});
    // Despesa: fichas 500 (extra 2), 501 (extra 3) e 502 (não extra).
    struct F { int ficha; const char* extra; int fichaExtra; };
    for (const F& f : {F{500, "S", 2}, F{501, "S", 3}, F{502, "N", 1}}) {
        b.insere("DESDIS", {{"FICHA", f.ficha}, {"EMPRESA", 1}, {"EXTRA", f.extra}, {"FICHA_EXTRA", f.fichaExtra}});
        // PKEMP is ficha − 499, so 500→1, 501→2 and 502→3. The payments below refer to fichas
        // through these keys.
        b.insere("DESPES", {{"PKEMP", f.ficha - 499}, {"FICHA", f.ficha}});
    }
    struct P {
        int id, pkemp, seq;
        const char *data, *valor, *conta;
        esquema::ValorCampo cheque;
        const char* tipo;
    };
    // Payments 1 and 2 (seq 77, negative values) go through extra 2. Seq 78 (pkemp 2, ficha 501,
    // extra 3 without tipo) is the "Empenho: 78" problem. Seq 79 is on a non-extra ficha, and seq
    // 80 falls in May.
    for (const P& p : {P{1, 1, 77, "10/03/2017", "-100,00", "20", nullptr, "1"},
                       P{2, 1, 77, "11/03/2017", "-50,00", "20", nullptr, "1"},
                       P{3, 2, 78, "20/04/2017", "80,00", "10", "000123", "2"},
                       P{4, 3, 79, "20/04/2017", "10,00", "20", nullptr, "1"},
                       P{5, 1, 80, "02/05/2017", "10,00", "20", nullptr, "1"}})
        b.insere("RATEIO_PAGAMENTO", {{"ID", p.id}, {"EMPRESA", 1}, {"PKEMP", p.pkemp}, {"ORDPGSEQ", p.seq},
                                      {"DTLAN", p.data}, {"VALOR", p.valor}, {"CONTA", p.conta}, {"CHEQN", p.cheque},
                                      {"TIPODOCFINAN", p.tipo}});
    // Receita: fichas 600 (extra 1), 601 (extra 3) e 602 (extra 1, da câmara).
    struct R { int ficha, empresa, fichaExtra; };
    for (const R& r : {R{600, 1, 1}, R{601, 1, 3}, R{602, 2, 1}})
        b.insere("RECDIS", {{"FICHA", r.ficha}, {"EMPRESA", r.empresa}, {"EXTRA", "S"}, {"FICHA_EXTRA", r.fichaExtra}});
    struct L { int nlanc, ficha; const char *valor, *data, *conta; esquema::ValorCampo tipo; };
    // Lançamento 502 is on ficha 601, extra 3 without tipo: the "Receita: 502" problem. 503
    // belongs to the chamber's ficha, and 504 has value zero.
    for (const L& l : {L{501, 600, "200,00", "05/03/2017", "20", nullptr},
                       L{502, 601, "-30,00", "06/03/2017", "30", "2"},
                       L{503, 602, "40,00", "06/03/2017", "50", nullptr},
                       L{504, 600, "0,00", "07/03/2017", "20", nullptr}})
        b.insere("RECEIT", {{"NLANC", l.nlanc}, {"FICHA", l.ficha}, {"VAREC", l.valor}, {"DTLAN", l.data},
                            {"CONTA", l.conta}, {"CHEQUE", "X"}, {"TIPODOCFINAN", l.tipo}});
}

class TesourariaTeste : public testing::Test {
protected:
    InstalacaoGeracao inst;
    // Built after inst because members are initialized in declaration order. Moving this member
    // above inst would hand Gerador an unconstructed connection and UI.
    Gerador g{inst.banco.conexao(), inst.ui};

    void SetUp() override {
        insereContas(inst.banco);
        insereTransferencias(inst.banco);
        insereExtras(inst.banco);
        // The period of bimester "02" of 2017 supplies the months and dates. The comma-separated
        // assignments below are ordinary sequenced assignments.
        const Periodo p = PeriodoDoBimestre("02", 2017);
        g.Bim = "02", g.Ano = "2017", g.Entidade = "1", g.Tipo_Arq = "02º Bimestre";
        g.Mes1 = p.Mes1, g.Mes2 = p.Mes2, g.dtini = p.dtini, g.dtfim = p.dtfim;
        // Files go straight into the output root, which is why gerado passes an empty folder.
        g.Caminho = inst.saida.string() + "/";
    }
    std::string gerado(const std::string& nome) const { return inst.arquivo("", nome); }
    // Walks g.CdsLog from the first row as "ARQUIVO | TIPOERRO | PROBLEMA | CORRECAO". The log
    // accumulates across generator calls, which is why its size is checked after each one.
    std::vector<std::string> log() {
        std::vector<std::string> linhas;
        for (g.CdsLog.primeiro(); !g.CdsLog.fim(); g.CdsLog.proximo())
            linhas.push_back(g.CdsLog.texto("ARQUIVO") + " | " + g.CdsLog.texto("TIPOERRO") + " | " +
                             g.CdsLog.texto("PROBLEMA") + " | " + g.CdsLog.texto("CORRECAO"));
        return linhas;
    }
};

struct Arquivo {
    const char* nome;
    void (*gera)(Gerador&);
    bool ordenado;  // a consulta tem ORDER BY; sem ele os registros comparam como conjunto
};

TEST_F(TesourariaTeste, ArquivosComoOsEsperados) {
    for (const Arquivo& a : {Arquivo{"ContaDisponibilidade.xml", ContaDisponibilidade, false},
                             Arquivo{"Transferencias.xml", Transferencias, false},
                             Arquivo{"RecDespExtraOrcamentarias.xml", RecDespExtraOrcamentarias, true}}) {
        a.gera(g);
        const std::string feito = gerado(a.nome), esperado = teste::esperado("tesouraria", a.nome);
        // An empty golden text means the expected file was not found; stopping here avoids
        // comparing against nothing.
        ASSERT_FALSE(esperado.empty()) << a.nome;
        // Drops the ".xml" suffix (4 characters), so "Transferencias.xml" gives the element name
        // "Transferencias".
        const std::string elemento = std::string(a.nome).substr(0, std::string(a.nome).size() - 4);
        if (a.ordenado)
            EXPECT_EQ(feito, esperado) << a.nome;
        else
            EXPECT_EQ(teste::registros(feito, elemento), teste::registros(esperado, elemento)) << a.nome;
    }
}

TEST_F(TesourariaTeste, TipoEClassificacaoQueFaltamSaoImpeditivos) {
    const std::string conta = "Clique no botão \"Tipo Conta Banc.\" no Módulo Gerador e informe!!!";
    const std::string extra = "Clique no botão \"Tipo Extra\" no Módulo Gerador e informe!!!";
    ContaDisponibilidade(g);
    const std::string arquivo = "ContaDisponibilidade.xml | Impeditivo | ";
    EXPECT_EQ(log(), (std::vector<std::string>{
                         arquivo + "Tipo (TCE) da Conta Bancária não Informado (Conta: 30) | " + conta,
                         arquivo + "Classificação (TCE) da Conta Bancária não Informado (Conta: 30) | " + conta}));
    // Three records of entity 1 are written even though conta 30 has impeditive problems.
    EXPECT_EQ(inst.ui.linhas.back().registros, "3");
    RecDespExtraOrcamentarias(g);
    const std::vector<std::string> linhas = log();
    // Two problems from ContaDisponibilidade plus two from RecDespExtraOrcamentarias.
    ASSERT_EQ(linhas.size(), 4u);
    EXPECT_EQ(linhas[2], "RecDespExtraOrcamentarias.xml | Impeditivo | Classificação (TCE) da Ficha Extra não "
                         "Informado (Empenho: 78) | " + extra);
    EXPECT_EQ(linhas[3], "RecDespExtraOrcamentarias.xml | Impeditivo | Classificação (TCE) da Ficha Extra não "
                         "Informado (Receita: 502) | " + extra);
    // After an impeditive problem the generator's overall error type is "E".
    EXPECT_EQ(g.ErroTipoGeral, "E");
    Transferencias(g);
    // Transferencias adds no problem of its own.
    EXPECT_EQ(log().size(), 4u);
}

// Todas as entidades: a conta e a transferência da câmara entram, com o CNPJ, o código e o
// nome dela.
TEST_F(TesourariaTeste, TodasAsEntidadesIncluemACamara) {
    g.Entidade = "0";
    ContaDisponibilidade(g);
    // registros() devolve os registros e, por último, o resto do arquivo.
    EXPECT_EQ(teste::registros(gerado("ContaDisponibilidade.xml"), "ContaDisponibilidade").size(), 4u + 1);
    Transferencias(g);
    const std::string t = gerado("Transferencias.xml");
    EXPECT_EQ(teste::registros(t, "Transferencias").size(), 4u + 1);
    // The chamber's CGC "98.765.432/0001-10" appears as digits only, followed directly by its UA
    // code.
    EXPECT_NE(t.find("<CodUndGestora>98765432000110</CodUndGestora>\r\n<CodigoUA>3500</CodigoUA>"),
              std::string::npos);
    // Agency "AG 77" of conta 50 comes out as "00077" in the transfer.
    EXPECT_NE(t.find("<CodAgenciaBancoContaDebitada>00077</CodAgenciaBancoContaDebitada>"), std::string::npos);
    EXPECT_NE(t.find("<TitularContaBancariaCreditada>CAMARA MUNICIPAL</TitularContaBancariaCreditada>"),
              std::string::npos);
}

// Banco que não é número inteiro: a conversão falha e a geração termina no tratador.
TEST_F(TesourariaTeste, BancoQueNaoENumeroInterrompe) {
    // Conta 60 has BANCO "X1". Its conversion throws ErroConversao out of ContaDisponibilidade.
    inst.banco.insere("DESCON", {{"CONTA", "60"}, {"EMPRESA", 1}, {"BANCO", "X1"}, {"AGENCIA", "1"},
                                 {"BALCO", "311205"}, {"BALCO_TCE", "1"}, {"TIPO_AL", "2"}, {"CLASS_AL", "1"},
                                 {"VINGRUPO", "001"}, {"VINCODIGO", "000"}});
    EXPECT_THROW(ContaDisponibilidade(g), ErroConversao);
    // The exception leaves no partial ContaDisponibilidade.xml in the output folder.
    EXPECT_FALSE(std::filesystem::exists(inst.saida / "ContaDisponibilidade.xml"));
}

// A execução: os três arquivos só nos períodos, depois dos pagamentos, nesta ordem.
TEST(TesourariaExecucao, SoNosPeriodosDepoisDosPagamentos) {
    // Its own installation with only the contas, to check when and in what order the full
    // generation runs these files.
    InstalacaoGeracao inst;
    insereContas(inst.banco);
    const std::vector<std::string> nossos = {"PagamentoFinanceiro.xml", "ContaDisponibilidade.xml",
                                             "Transferencias.xml", "RecDespExtraOrcamentarias.xml"};
    inst.gera(inst.escolhas("00 - ORÇAMENTO"));
    // The budget generation produces none of the four files.
    for (const std::string& a : nossos) EXPECT_FALSE(inst.existe("ORC_INICIAL", a)) << a;
    // The UI is reset so status lines and answers from the first run do not carry into the second.
    inst.ui = {};
    inst.ui.respostas = {true, true};
    inst.gera(inst.escolhas("02 - BIMESTRE"));
    // linhasDe keeps the status lines of these files in run order, and they must match the listed
    // order exactly.
    EXPECT_EQ(InstalacaoGeracao::nomes(inst.linhasDe(nossos)), nossos);
    EXPECT_TRUE(inst.existe("BIM022017", "ContaDisponibilidade.xml"));
}

}  // namespace
}  // namespace tceal

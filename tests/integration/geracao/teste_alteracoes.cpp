// Leis do orçamento e alterações orçamentárias sobre uma base real: os arquivos esperados
// (tests/golden/alteracoes, escritos por escreve_esperados.py a partir das regras dos
// leiautes) contra os gerados, o vínculo vazio do Tribunal no log, todas as entidades e as
// referências em que os arquivos saem.
#include <gtest/gtest.h>

#include <algorithm>

#include "arquivos_esperados.h"
#include "generation/files/alteracoes.h"
#include "generation/periodo.h"
#include "instalacao_geracao.h"

namespace tceal {
namespace {

using teste::BancoTeste;
using teste::InstalacaoGeracao;

// Mirrors the DESDIS columns one to one. A null credito is written as a NULL CREDITO column.
struct Ficha {
    int ficha, empresa;
    const char *poder, *orgao, *unidade, *funcao, *subfuncao, *programa, *projativ;
    const char *categoria, *grupo, *modalidade, *elemento, *desdobro, *dotac, *credito, *vingrupo, *vincodigo;
};

// 200: dotação com vínculo mapeado; 201: sem dotação, sem mapeamento; 202: crédito
// extraordinário, mapeamento de vínculo nulo; 203: mapeamento de vínculo vazio; 400: câmara.
void insereFichas(BancoTeste& b) {
    // Entity 2 is the câmara of ficha 400. TodasAsEntidades expects its CGC as CodUndGestora
    // followed by CodigoUA 8000 for CODAUDESP 8.
    b.insere("TABEMPRESA", {{"EMPRESA", 2}, {"NOME", "CÂMARA"}, {"CGC", "11111111000111"}, {"CODAUDESP", 8}});
    for (const Ficha& f : {Ficha{200, 1, "02", "03", "01", "04", "122", "0002", "2001", "3", "3", "90", "39", "00",
                                 "1000,00", nullptr, "001", "100"},
                           Ficha{201, 1, "05", "03", "02", "10", "301", "0005", "1002", "3", "1", "90", "11", "00",
                                 "0,00", nullptr, "002", "200"},
                           Ficha{202, 1, "02", "03", "01", "04", "122", "0002", "2001", "3", "3", "90", "39", "01",
                                 "500,00", "EX", "003", "300"},
                           Ficha{203, 1, "02", "03", "01", "04", "122", "0002", "2001", "3", "3", "90", "39", "00",
                                 "100,00", nullptr, "004", "400"},
                           Ficha{400, 2, "02", "03", "01", "04", "122", "0002", "2001", "3", "3", "90", "39", "00",
                                 "100,00", nullptr, "001", "100"}})
        b.insere("DESDIS", {{"FICHA", f.ficha}, {"EMPRESA", f.empresa}, {"EXTRA", "N"}, {"PODER", f.poder},
                            {"ORGAO", f.orgao}, {"UNIDADE", f.unidade}, {"FUNCAO", f.funcao},
                            {"SUBFUNCAO", f.subfuncao}, {"PROGRAMA", f.programa}, {"PROJATIV", f.projativ},
                            {"CATEGORIA", f.categoria}, {"GRUPO", f.grupo}, {"MODALIDADE", f.modalidade},
                            {"ELEMENTO", f.elemento}, {"DESDOBRO", f.desdobro}, {"DOTAC", f.dotac},
                            {"CREDITO", f.credito ? teste::ValorCampo(f.credito) : nullptr},
                            {"VINGRUPO", f.vingrupo}, {"VINCODIGO", f.vincodigo}});
    // Only 001.100 maps to a real code. Ficha 201's 002.200 has no row at all.
    b.insere("VINCODIGO", {{"VINGRUPO", "001"}, {"VINCODIGO", "100"}, {"VINCULO_TCE", "010000000"}});
    b.insere("VINCODIGO", {{"VINGRUPO", "003"}, {"VINCODIGO", "300"}, {"VINCULO_TCE", nullptr}});
    // The empty-text mapping for ficha 203. VinculoVazioDoTribunalEImpeditivo expects the "Vinculo
    // 004.400" problem from it.
    b.insere("VINCODIGO", {{"VINGRUPO", "004"}, {"VINCODIGO", "400"}, {"VINCULO_TCE", ""}});
}

// datapub is a ValorCampo rather than a char pointer so a decree can have a NULL publication date
// (decree 123456).
struct Decreto {
    const char *decreto, *dtlan;
    teste::ValorCampo datapub;
    const char *lei, *dtlei, *historico;
};

// IE holds a different small number on most rows; the golden files decide how each value is
// reported.
struct Alteracao {
    int nlanc, ficha;
    const char *decreto, *dtlan, *valor;
    int ie;
};

// Decretos: 12 e 14 autorizados pela LOA (1500/2016 de 2016); 13 por uma lei de mesmo número
// de 2015; 123456 sem publicação; 20 com a lei às 14h30; 30 de maio; 40 do ano seguinte.
void insereAlteracoes(BancoTeste& b) {
    for (const Decreto& d :
         {Decreto{"12", "10/01/2017", "11/01/2017", "1500/2016", "15/12/2016", "SUPLEMENTAÇÃO"},
          Decreto{"123456", "15/03/2017", nullptr, "1520/2017", "01/03/2017", "DECRETO SEM PUBLICAÇÃO"},
          Decreto{"20", "20/04/2017", "21/04/2017", "1525/2017", "18/04/2017 14:30:00",
                  "CRÉDITO & SUPLEMENTAÇÃO, DOTAÇÃO"},
          Decreto{"13", "20/03/2017", "21/03/2017", "1500/2016", "10/12/2015", "LEI ANTIGA"},
          Decreto{"14", "25/03/2017", "26/03/2017", "1500/2016", "15/12/2016", "PELA LOA"},
          Decreto{"30", "05/05/2017", "06/05/2017", "1530/2017", "02/05/2017", "MAIO"},
          Decreto{"40", "10/01/2018", "11/01/2018", "1600/2018", "05/01/2018", "ANO SEGUINTE"}})
        b.insere("CADDECRETO", {{"DECRETO", d.decreto}, {"DTLAN", d.dtlan}, {"DATAPUB", d.datapub},
                                {"LEI", d.lei}, {"DTLEI", d.dtlei}, {"HISTORICO", d.historico}});
    // Counted through April 2017, entity 1 has twelve alterations: 1–8 and 12–15, minus 9 (ficha
    // 400, entity 2). Alteration 10 (May) and alteration 11 (2018) come later.
    // PeriodosSeguintesRepetemAsAlteracoes relies on these counts.
    for (const Alteracao& a :
         {Alteracao{1, 200, "12", "10/01/2017", "100,00", 3}, Alteracao{2, 201, "12", "10/01/2017", "50,00", 2},
          Alteracao{3, 202, "123456", "15/03/2017", "70,00", 1},
          Alteracao{4, 200, "123456", "15/03/2017", "-30,00", 1}, Alteracao{5, 201, "20", "20/04/2017", "25,50", 4},
          Alteracao{6, 203, "20", "20/04/2017", "10,00", 8}, Alteracao{7, 201, "20", "20/04/2017", "5,00", 7},
          Alteracao{8, 200, "13", "20/03/2017", "12,34", 2}, Alteracao{9, 400, "20", "20/04/2017", "40,00", 5},
          Alteracao{10, 200, "30", "05/05/2017", "1,00", 1}, Alteracao{11, 200, "40", "10/01/2018", "9,00", 3},
          Alteracao{12, 201, "13", "20/03/2017", "3,00", 5}, Alteracao{13, 201, "13", "20/03/2017", "4,00", 1},
          Alteracao{14, 200, "13", "20/03/2017", "6,00", 4}, Alteracao{15, 200, "14", "25/03/2017", "2,00", 3}})
        b.insere("DESALD", {{"NLANC", a.nlanc}, {"FICHA", a.ficha}, {"DECRETO", a.decreto}, {"DTLAN", a.dtlan},
                            {"VALOR", a.valor}, {"IE", a.ie}});
}

void insereLeis(BancoTeste& b) {
    // PERCE is stored as text with a decimal comma. PercentualDeCreditoAdicional later overwrites
    // it with numeric literals.
    b.insere("PARAMORC", {{"LEI", "1500/2016"}, {"DTLEI", "15/12/2016"}, {"DTPUBLICACAO", "16/12/2016"},
                          {"PERCE", "12,50"}});
    b.insere("PPA_CADASTRO", {{"CODLEI", 1}, {"MODULO", "PPA"}, {"LEI", "1400/2013"}, {"DTLEI", "10/12/2013"},
                              {"DTPUBL", "11/12/2013"}});
    b.insere("PPA_CADASTRO", {{"CODLEI", 2}, {"MODULO", "LDO"}, {"LEI", "1480/2016"}, {"DTLEI", "30/06/2016"},
                              {"DTPUBL", "01/07/2016"}});
    // Two ALT laws, inserted out of date order (March before February). JUSTIFICA carries a CR-LF
    // line break.
    b.insere("PPA_CADASTRO", {{"CODLEI", 3}, {"MODULO", "ALT"}, {"LEI", "1510/2017"}, {"DTLEI", "01/03/2017"},
                              {"DTPUBL", "02/03/2017"}, {"DTINIALT", "10/03/2017"},
                              {"JUSTIFICA", "REVISÃO DO PLANO\r\nMETAS"}});
    b.insere("PPA_CADASTRO", {{"CODLEI", 4}, {"MODULO", "ALT"}, {"LEI", "1505/2017"}, {"DTLEI", "01/02/2017"},
                              {"DTPUBL", "02/02/2017"}, {"DTINIALT", "10/02/2017"}, {"JUSTIFICA", "FEVEREIRO"}});
}

using Geracao = void (*)(Gerador&);

// One golden-file comparison: the output folder under alteracoes/, the bimester, the file name and
// the generator that writes it.
struct Caso {
    const char* pasta;
    const char* bim;
    const char* arquivo;
    Geracao gera;
    bool ordenado;  // ORDER BY na consulta; sem ele os registros comparam como conjunto
};

// The same file name appears under bimestre01 and bimestre02, so each case's folder picks its
// golden file. Only AlteracoesLeis is compared as a set.
const Caso kCasos[] = {
    {"orcamento00", "00", "LeisOrcamentarias.xml", LeisOrcamentarias, true},
    {"bimestre02", "02", "AlteracoesLeis.xml", AlteracoesLeis, false},
    {"bimestre01", "01", "AlteracaoOrcamentaria.xml", AlteracaoOrcamentaria, true},
    {"bimestre01", "01", "DecretoAltOrcamentaria.xml", DecretoAltOrcamentaria, true},
    {"bimestre02", "02", "AlteracaoOrcamentaria.xml", AlteracaoOrcamentaria, true},
    {"bimestre02", "02", "DecretoAltOrcamentaria.xml", DecretoAltOrcamentaria, true},
};

class AlteracoesTeste : public testing::Test {
protected:
    InstalacaoGeracao inst;
    // Built from inst's connection and ui, so it depends on inst being declared, and thus
    // constructed, first.
    Gerador g{inst.banco.conexao(), inst.ui};

    void SetUp() override {
        insereFichas(inst.banco);
        insereAlteracoes(inst.banco);
        insereLeis(inst.banco);
    }
    // O que a execução prepara antes dos geradores.
    void referencia(const std::string& bim, const std::string& entidade = "1") {
        g.Bim = bim;
        g.Ano = "2017";
        g.Entidade = entidade;
        if (bim != "00") {
            Periodo p = PeriodoDoBimestre(bim, 2017);
            g.Mes1 = p.Mes1, g.Mes2 = p.Mes2, g.dtini = p.dtini, g.dtfim = p.dtfim;
        }
        g.Tipo_Arq = bim == "00" ? "Orçamento" : bim + "º Bimestre";
        g.Caminho = inst.saida.string() + "/";
    }
    // Reads a generated file from the output root, which matches Caminho.
    std::string gerado(const char* nome) const { return inst.arquivo("", nome); }
};

TEST_F(AlteracoesTeste, ArquivosComoOsEsperados) {
    // Every case reuses the same Gerador, so referencia must run before each generator to
    // overwrite the previous case's fields.
    for (const Caso& c : kCasos) {
        referencia(c.bim);
        c.gera(g);
        const std::string feito = gerado(c.arquivo), esperado = teste::esperado(std::string("alteracoes/") + c.pasta,
                                                                                c.arquivo);
        // Stops the test if the golden file is missing or empty, so an empty generated file can
        // never pass by matching an empty expectation.
        ASSERT_FALSE(esperado.empty()) << c.pasta << "/" << c.arquivo;
        if (c.ordenado) {
            EXPECT_EQ(feito, esperado) << c.pasta << "/" << c.arquivo;
        } else {
            // The record element is the file name minus ".xml": "AlteracoesLeis.xml" gives
            // "AlteracoesLeis".
            const std::string elemento = std::string(c.arquivo).substr(0, std::string(c.arquivo).size() - 4);
            EXPECT_EQ(teste::registros(feito, elemento), teste::registros(esperado, elemento)) << c.arquivo;
        }
    }
}

// O mapeamento de vínculo com texto vazio: registro com o vínculo vazio e um problema
// impeditivo em cada arquivo de alteração; o mapeamento nulo e a falta dele não dão log.
TEST_F(AlteracoesTeste, VinculoVazioDoTribunalEImpeditivo) {
    referencia("02");
    AlteracaoOrcamentaria(g);
    DecretoAltOrcamentaria(g);
    std::vector<std::string> achados;
    // Walks the log cursor from the first row to the end, one line per problem with file,
    // severity, problem and correction.
    for (g.CdsLog.primeiro(); !g.CdsLog.fim(); g.CdsLog.proximo())
        achados.push_back(g.CdsLog.texto("ARQUIVO") + " | " + g.CdsLog.texto("TIPOERRO") + " | " +
                          g.CdsLog.texto("PROBLEMA") + " | " + g.CdsLog.texto("CORRECAO"));
    const std::string resto = " | Impeditivo | Vinculo 004.400 sem informação do vinculo do TCE/AL!!! | Entre no "
                              "Módulo TCE/AL, clique no botão \"Classif.Vinculo\" e efetue o acerto.";
    EXPECT_EQ(achados, (std::vector<std::string>{"AlteracaoOrcamentaria.xml" + resto,
                                                 "DecretoAltOrcamentaria.xml" + resto}));
    // The last UI line belongs to DecretoAltOrcamentaria, the second generator run. Its 12 records
    // are entity 1's twelve alterations through April.
    EXPECT_EQ(inst.ui.linhas.back().status, "Arquivo com Erros Impeditivos");
    EXPECT_EQ(inst.ui.linhas.back().registros, "12");
}

// Todas as entidades: os decretos de cada entidade que tocam (o 20 duas vezes) e nenhuma
// lei do plano (o ramo do plano procura a entidade 0); as alterações da câmara entram.
TEST_F(AlteracoesTeste, TodasAsEntidades) {
    // Entity "0" selects all entities.
    referencia("02", "0");
    AlteracoesLeis(g);
    const std::string leis = gerado("AlteracoesLeis.xml");
    // The five decree rows are 123456, 13, 14 and 20 for entity 1, plus 20 again for entity 2.
    // Decree 12 (January) falls outside March–April. As in the other size checks, the expected
    // size is one above the record count.
    EXPECT_EQ(teste::registros(leis, "AlteracoesLeis").size(), 4u + 1u);
    // No law of the plan appears, so no LeiAlterada 1 element is written.
    EXPECT_EQ(leis.find("<LeiAlterada>1</LeiAlterada>"), std::string::npos);
    EXPECT_NE(leis.find("<CodUndGestora>11111111000111</CodUndGestora>\r\n<CodigoUA>8000</CodigoUA>"),
              std::string::npos);
    DecretoAltOrcamentaria(g);
    // Entity 1's twelve alterations through April plus alteration 9 of entity 2.
    EXPECT_EQ(teste::registros(gerado("DecretoAltOrcamentaria.xml"), "DecretoAltOrcamentaria").size(), 13u + 1u);
}

// Uma alteração do 1º bimestre volta em todos os períodos seguintes; a de maio entra no 3º.
TEST_F(AlteracoesTeste, PeriodosSeguintesRepetemAsAlteracoes) {
    // Counts are cumulative from January. For "01" only alterations 1 and 2 (10/01) count. For
    // "02" there are twelve, as seen at insereAlteracoes. For "03" alteration 10 (May) adds one,
    // and "06" stays at 13 because alteration 11 is from 2018.
    for (auto [bim, quantos] : {std::pair{"01", 2u}, {"02", 12u}, {"03", 13u}, {"06", 13u}}) {
        referencia(bim);
        AlteracaoOrcamentaria(g);
        const std::string feito = gerado("AlteracaoOrcamentaria.xml");
        EXPECT_EQ(teste::registros(feito, "AlteracaoOrcamentaria").size(), quantos + 1) << bim;
        // bim[1] is the bimester digit ("02" gives "2"). CodOrgao 02 and CodUndOrcamentaria 0301
        // match PODER 02, ORGAO 03 and UNIDADE 01 of fichas 200, 202 and 203.
        EXPECT_NE(feito.find("<Bimestre>" + std::string(1, bim[1]) + "</Bimestre>\r\n<Exercicio>2017</Exercicio>\r\n"
                             "<CodOrgao>02</CodOrgao>\r\n<CodUndOrcamentaria>0301</CodUndOrcamentaria>"),
                  std::string::npos)
            << bim;
    }
}

// Sem leis do plano nem parâmetros do orçamento: um registro com os elementos vazios.
TEST_F(AlteracoesTeste, LeisQueFaltamSaemVazias) {
    // Removes every PPA/LDO/ALT law and the budget parameters, so LeisOrcamentarias has no source
    // row for any law.
    inst.banco.executa("DELETE FROM PPA_CADASTRO");
    inst.banco.executa("DELETE FROM PARAMORC");
    referencia("00");
    LeisOrcamentarias(g);
    const std::string feito = gerado("LeisOrcamentarias.xml");
    EXPECT_EQ(teste::registros(feito, "LeisOrcamentarias").size(), 2u);
    for (const char* vazio : {"<NumLeiPPA></NumLeiPPA>", "<DataLeiPPA></DataLeiPPA>", "<NumLDO></NumLDO>",
                              "<DataPubLDO></DataPubLDO>", "<NumLOA></NumLOA>", "<DataPubLOA></DataPubLOA>",
                              "<PercCreditoAdicional></PercCreditoAdicional>"})
        EXPECT_NE(feito.find(vazio), std::string::npos) << vazio;
    // Unlike the elements above, this percentage comes out as 0, not empty.
    EXPECT_NE(feito.find("<PercOpCreditoExterno>0</PercOpCreditoExterno>"), std::string::npos);
}

// Na execução: LeisOrcamentarias só no orçamento inicial; os outros três só nos períodos,
// cada um no seu lugar da ordem.
TEST_F(AlteracoesTeste, ReferenciasEOrdemNaExecucao) {
    // The budget choice writes into ORC_INICIAL, and only LeisOrcamentarias may appear there.
    inst.gera(inst.escolhas("00 - ORÇAMENTO"));
    EXPECT_TRUE(inst.existe("ORC_INICIAL", "LeisOrcamentarias.xml"));
    for (const char* a : {"AlteracoesLeis.xml", "AlteracaoOrcamentaria.xml", "DecretoAltOrcamentaria.xml"})
        EXPECT_FALSE(inst.existe("ORC_INICIAL", a)) << a;
    // Clears the lines and answers left by the first run before the second one.
    inst.ui = {};
    inst.ui.respostas = {true, true};  // as conferências do diário falham: prosseguir
    inst.gera(inst.escolhas("02 - BIMESTRE"));
    EXPECT_FALSE(inst.existe("BIM022017", "LeisOrcamentarias.xml"));
    std::vector<std::string> vistos;
    // "Alterac" matches both AlteracoesLeis and AlteracaoOrcamentaria, and "Decreto" matches
    // DecretoAltOrcamentaria. The UI lines keep generation order, so the vector checks that order.
    for (const auto& l : inst.ui.linhas)
        if (l.arquivo.find("Alterac") != std::string::npos || l.arquivo.find("Decreto") != std::string::npos)
            vistos.push_back(l.arquivo);
    EXPECT_EQ(vistos, (std::vector<std::string>{"AlteracoesLeis.xml", "AlteracaoOrcamentaria.xml",
                                                "DecretoAltOrcamentaria.xml"}));
}

// Um decreto do último dia do período às 15h entra no período (a data, não o instante, é
// comparada) e não no seguinte; a publicação com hora sai como data.
TEST_F(AlteracoesTeste, DecretoComHoraNoUltimoDiaDoPeriodo) {
    // 30/04 is the last day of bimester 02 (March–April). All three dates carry a time, but the
    // expected output shows only dd/mm/yyyy.
    inst.banco.insere("CADDECRETO", {{"DECRETO", "50"}, {"DTLAN", "30/04/2017 15:00:00"},
                                     {"DATAPUB", "30/04/2017 09:15:00"}, {"LEI", "1550/2017"},
                                     {"DTLEI", "20/04/2017 10:00:00"}, {"HISTORICO", "DE TARDE"}});
    // The alteration's own date has no time; it links decree 50 to ficha 200 of entity 1.
    inst.banco.insere("DESALD", {{"NLANC", 50}, {"FICHA", 200}, {"DECRETO", "50"}, {"DTLAN", "30/04/2017"},
                                 {"VALOR", "7,00"}, {"IE", 3}});
    // listado is true for "02" and false for "03", so the decree must appear in its own bimester
    // only.
    for (auto [bim, listado] : {std::pair{"02", true}, {"03", false}}) {
        referencia(bim);
        AlteracoesLeis(g);
        const std::string leis = gerado("AlteracoesLeis.xml");
        EXPECT_EQ(leis.find("<NumDocumentoAlteracao>50</NumDocumentoAlteracao>\r\n"
                            "<DataDocumentoAlteracao>30/04/2017</DataDocumentoAlteracao>\r\n"
                            "<DataPublicacaoDocumentoAlteracao>30/04/2017</DataPublicacaoDocumentoAlteracao>") !=
                      std::string::npos,
                  listado)
            << bim;
    }
    referencia("02");
    AlteracaoOrcamentaria(g);
    EXPECT_NE(gerado("AlteracaoOrcamentaria.xml").find("<NumDocAlteracao>50</NumDocAlteracao>\r\n"
                                                       "<DataDocAlteracao>30/04/2017</DataDocAlteracao>\r\n"
                                                       "<DataPubDocAlteracao>30/04/2017</DataPubDocAlteracao>"),
              std::string::npos);
}

// O percentual de créditos adicionais com ponto decimal, sem zeros à direita, no tamanho do
// campo (quatro caracteres).
TEST_F(AlteracoesTeste, PercentualDeCreditoAdicional) {
    // Each pair is the stored PERCE and the text expected in the file. It shows rounding to four
    // characters: 12.25 gives "12.3" and 100.50 gives "101".
    struct Caso { const char* perce; const char* escrito; };
    for (auto c : {Caso{"12.50", "12.5"}, Caso{"5.00", "5"}, Caso{"0.75", "0.75"}, Caso{"12.25", "12.3"},
                   Caso{"100.00", "100"}, Caso{"100.50", "101"}}) {
        // No WHERE clause: this rewrites PERCE on every PARAMORC row, and insereLeis inserts only
        // one. Each iteration overwrites the previous value.
        inst.banco.executa(std::string("UPDATE PARAMORC SET PERCE = ") + c.perce);
        referencia("00");
        LeisOrcamentarias(g);
        EXPECT_NE(gerado("LeisOrcamentarias.xml")
                      .find(std::string("<PercCreditoAdicional>") + c.escrito + "</PercCreditoAdicional>"),
                  std::string::npos)
            << c.perce;
    }
}

}  // namespace
}  // namespace tceal

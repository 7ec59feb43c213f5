// Relatório de exigibilidades (botão "Gerar Exigibilidade") sobre uma base real: os arquivos
// esperados dos dois semestres (tests/golden/exigibilidades, escritos por
// escreve_esperados.py a partir das regras do leiaute), qualquer que seja a entidade
// escolhida; o CNPJ ausente no log, somado ao log guardado; sem dados; cancelamento; pasta.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "arquivos_esperados.h"
#include "dataset/pacote_dados.h"
#include "disco_pequeno.h"
#include "generation/exigibilidade.h"
#include "generation/log_erros.h"
#include "instalacao_geracao.h"

namespace tceal {
namespace {

namespace fs = std::filesystem;
using teste::BancoTeste;
using teste::InstalacaoGeracao;
using teste::ValorCampo;

const char* const kArquivo = "RelExigibilidades.xml";

// Entidades 2 (câmara) e 3 (fundo sem CNPJ) além da 1; credores com CNPJ e CPF pontuados;
// vínculo com e sem código do Tribunal; contratos de 700000,00, 650000,00 e 650000,01.
void insereCadastros(BancoTeste& b) {
    // Entity 2 has a punctuated CGC and CODAUDESP 8, so the second generation loop in the first
    // test also runs the report for an entity that has a CNPJ.
    b.insere("TABEMPRESA", {{"EMPRESA", 2}, {"NOME", "CÂMARA MUNICIPAL"}, {"CGC", "11.111.111/0001-11"},
                            {"CODAUDESP", 8}});
    // Entity 3 has no CGC; the record on its fiscal line is what puts the impeditive "CNPJ não foi
    // encontrado" problems into the log in CnpjAusenteSomaAoLogGuardado.
    b.insere("TABEMPRESA", {{"EMPRESA", 3}, {"NOME", "FUNDO MUNICIPAL"}, {"CODAUDESP", 9}});
    // DESDIS ties fichas 200 and 300 to entities 2 and 3; ficha 100, used by most empenhos, gets
    // no row here.
    b.insere("DESDIS", {{"FICHA", 200}, {"EMPRESA", 2}, {"EXTRA", "N"}});
    b.insere("DESDIS", {{"FICHA", 300}, {"EMPRESA", 3}, {"EXTRA", "N"}});
    // Creditor 1 is typed "01" with a punctuated CNPJ and creditor 2 is typed "02" with a
    // punctuated CPF, so both document shapes reach the report.
    b.insere("DESFOR", {{"CODIF", 1}, {"CODTIP", "01"}, {"INSMF", "98.765.432/0001-10"}});
    b.insere("DESFOR", {{"CODIF", 2}, {"CODTIP", "02"}, {"INSMF", "123.456.789-09"}});
    // Group 001/100 carries a Tribunal code and group 002/200 has none; empenhos 3 and 8 use the
    // one without.
    b.insere("VINCODIGO", {{"VINGRUPO", "001"}, {"VINCODIGO", "100"}, {"VINCULO_TCE", "010000000"}});
    b.insere("VINCODIGO", {{"VINGRUPO", "002"}, {"VINCODIGO", "200"}});
    // Contract values are comma-decimal text: C650 and C651 differ by one cent around 650000,00,
    // and C700 is well above it.
    for (auto [codigo, valor] : {std::pair{"C700", "700000,00"}, std::pair{"C650", "650000,00"},
                                 std::pair{"C651", "650000,01"}})
        b.insere("CONTRATOS", {{"CODIGO", codigo}, {"ANO", 2017}, {"VALCON", valor}});
}

// One DESPES row. Dates are dd/mm/yyyy text, amounts are comma-decimal text, and codif and
// contrato point at the creditor and contract rows inserted by insereCadastros.
struct Empenho {
    int pkemp, ficha, nempg;
    const char *datae, *vadem, *catec, *vingrupo, *vincodigo;
    int codif;
    const char* contrato;
};

// One VIEWLIQ row, keyed by the empenho and its liquidation number.
struct Liquidacao {
    int pkemp, numsub;
    const char *datae, *vadem;
};

// A payment order. It is linked to liquidation numliq of empenho pkemp through the suborder
// number, and ordpg becomes both ORDPG and ORDPGSEQ.
struct Ordem {
    int pkemp, numliq, subordem, ordpg;
    const char *datae, *valor;
};

// Os casos de cada empenho estão em escreve_esperados.py.
void insereMovimento(BancoTeste& b) {
    // Empenhos 1 and 2 are identical apart from their key and number. Empenho 8 is dated
    // 31/12/2017, the last day of the year. Empenho 6 is the only one on ficha 300, which belongs
    // to the entity without a CNPJ.
    for (const Empenho& e : {Empenho{1, 100, 123, "15/03/2017", "1000,00", "3.3.90.39.00", "001", "100", 1, "C700"},
                             Empenho{2, 100, 124, "15/03/2017", "1000,00", "3.3.90.39.00", "001", "100", 1, "C700"},
                             Empenho{3, 100, 200, "10/02/2017", "5000,00", "4.4.90.51.00", "002", "200", 2, "C651"},
                             Empenho{4, 200, 7, "30/06/2017", "800,00", "3.3.90.30.00", "001", "100", 1, "C700"},
                             Empenho{5, 100, 50, "20/01/2017", "900,00", "3.3.90.39.00", "001", "100", 1, "C650"},
                             Empenho{6, 300, 9, "05/05/2017", "300,00", "3.3.90.39.00", "001", "100", 1, "C700"},
                             Empenho{7, 100, 300, "10/07/2017", "2500,00", "3.3.90.39.00", "001", "100", 1, "C700"},
                             Empenho{8, 200, 8, "31/12/2017", "1234,56", "3.1.90.11.00", "002", "200", 2, "C651"}})
        b.insere("DESPES", {{"PKEMP", e.pkemp}, {"FICHA", e.ficha}, {"NEMPG", e.nempg}, {"DATAE", e.datae},
                            {"VADEM", e.vadem}, {"CATEC", e.catec}, {"VINGRUPO", e.vingrupo},
                            {"VINCODIGO", e.vincodigo}, {"CODIF", e.codif}, {"CONTRATO", e.contrato}});
    // The liquidations cross the semester boundary. For example, empenho 3 has liquidations on
    // 20/02, 10/04 and 20/05, which fall in the first semester, and one on 05/08, which falls in
    // the second.
    for (const Liquidacao& l : {Liquidacao{2, 1, "10/07/2017", "1000,00"}, Liquidacao{3, 1, "20/02/2017", "3000,00"},
                                Liquidacao{3, 2, "10/04/2017", "2000,00"}, Liquidacao{3, 3, "05/08/2017", "500,00"},
                                Liquidacao{3, 4, "20/05/2017", "700,00"}, Liquidacao{4, 1, "30/06/2017", "800,00"},
                                Liquidacao{6, 1, "06/05/2017", "100,00"}, Liquidacao{6, 2, "07/05/2017", "200,00"},
                                Liquidacao{7, 1, "15/08/2017", "1500,00"}, Liquidacao{7, 2, "01/12/2017", "1000,00"}})
        b.insere("VIEWLIQ", {{"PKEMP", l.pkemp}, {"NUMSUB", l.numsub}, {"DATAE", l.datae}, {"VADEM", l.vadem}});
    // Order 703 is dated 02/01/2018, after the end of the year. Empenho 7's second liquidation is
    // paid by two orders, 600,00 and 400,00.
    for (const Ordem& o : {Ordem{3, 1, 11, 501, "25/02/2017", "1000,00"}, Ordem{3, 1, 12, 502, "01/03/2017", "2000,00"},
                           Ordem{3, 2, 13, 503, "15/07/2017", "2000,00"}, Ordem{4, 1, 11, 601, "30/06/2017", "800,00"},
                           Ordem{7, 1, 11, 701, "20/08/2017", "1500,00"}, Ordem{7, 2, 12, 702, "31/12/2017", "600,00"},
                           Ordem{7, 2, 13, 703, "02/01/2018", "400,00"}}) {
        // Each order needs three rows: DESSUB links the suborder to the liquidation, SUBORD links
        // it to the order number, and ORDPAG holds the order itself, always for entity 1.
        b.insere("DESSUB", {{"PKEMP", o.pkemp}, {"NUMSUB", o.subordem}, {"NUMLIQ", o.numliq}});
        b.insere("SUBORD", {{"PKEMP", o.pkemp}, {"NUMSUB", o.subordem}, {"ORDPG", o.ordpg}});
        b.insere("ORDPAG", {{"ORDPG", o.ordpg}, {"ORDPGSEQ", o.ordpg}, {"EMPRESA", 1}, {"COMP", "S"},
                            {"DATAE", o.datae}, {"VALOR", o.valor}});
    }
}

class ExigibilidadeTeste : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each TEST_F, so each test starts from its own
    // installation, database, output folder and recorded interaction.
    InstalacaoGeracao inst;

    // Takes the choices the installation makes for the reference and overrides only the entity. It
    // builds a Gerador on the installation's connection and recorded UI for each call, so each
    // call runs as a separate click.
    FimGeracao gera(const char* referencia, const char* entidade = "00001 - PREFEITURA MUNICIPAL") {
        EscolhasGeracao e = inst.escolhas(referencia);
        e.entidade = entidade;
        Gerador g(inst.banco.conexao(), inst.ui);
        return ExecutaExigibilidade(g, e);
    }
    // Reads the report file through the installation, for comparison against the golden files.
    std::string gerado() const { return inst.arquivo("", kArquivo); }
};

// Registros comparados como conjunto só dentro de uma mesma data de empenho (a consulta
// ordena só por ela).
std::vector<std::string> porData(const std::string& xml) {
    // Splits the XML into its RelExigibilidades records grouped by DataEmpenho. Records with the
    // same date are then compared regardless of order, while the groups themselves keep their
    // order.
    return teste::registrosPorGrupo(xml, "RelExigibilidades", "DataEmpenho");
}

// One semester run: the reference, the golden subfolder, the expected end, the record count shown
// on the status line, and its status text.
struct Caso {
    const char* referencia;
    const char* esperado;
    FimGeracao fim;
    int registros;
    const char* status;
};

TEST_F(ExigibilidadeTeste, SemestresComoOsEsperadosQualquerQueSejaAEntidade) {
    insereCadastros(inst.banco);
    insereMovimento(inst.banco);
    // "03 - BIMESTRE" is checked against golden folder semestre1 and "06 - BIMESTRE" against
    // semestre2. Only the first semester ends with impeditive errors.
    for (const Caso& c : {Caso{"03 - BIMESTRE", "semestre1", FimGeracao::Impeditivos, 7, "Arquivo com Erros Impeditivos"},
                          Caso{"06 - BIMESTRE", "semestre2", FimGeracao::Sucesso, 3, "Arquivo Gerado com Sucesso"}}) {
        const std::string esperado = teste::esperado("exigibilidades/" + std::string(c.esperado), kArquivo);
        // The same golden file serves both entities, so the choice of entity must not change the
        // report.
        for (const char* entidade : {"00001 - PREFEITURA MUNICIPAL", "00002 - CÂMARA MUNICIPAL"}) {
            SCOPED_TRACE(std::string(c.referencia) + " / " + entidade);
            // The recorded interaction is cleared before each run, so the counts of lines and
            // messages below cover that run only.
            inst.ui = {};
            EXPECT_EQ(gera(c.referencia, entidade), c.fim);
            EXPECT_EQ(porData(gerado()), porData(esperado));
            ASSERT_EQ(inst.ui.linhas.size(), 1u);
            const LinhaStatus& l = inst.ui.linhas[0];
            EXPECT_EQ(l.arquivo, kArquivo);
            EXPECT_EQ(l.status, c.status);
            // The file type comes from the reference's first two characters; for example, "06 -
            // BIMESTRE" gives "06º Bimestre".
            EXPECT_EQ(l.tipoArquivo, std::string(c.referencia).substr(0, 2) + "º Bimestre");
            EXPECT_EQ(l.registros, std::to_string(c.registros));
            ASSERT_EQ(inst.ui.mensagens.size(), 1u);
            // Even the run that ends with impeditive errors shows only the informational "OK"
            // message.
            EXPECT_EQ(inst.ui.mensagens[0].titulo, "OK");
            EXPECT_EQ(inst.ui.mensagens[0].texto, "Arquivos gerados com sucesso!");
            EXPECT_EQ(inst.ui.mensagens[0].icone, Icone::Informacao);
            EXPECT_TRUE(inst.ui.controles.empty()) << "os controles não são desabilitados";
            // No log window is opened, even when impeditive problems were logged.
            EXPECT_EQ(inst.ui.logsMostrados, 0);
        }
    }
    // Direto na pasta escolhida: nenhuma subpasta de período.
    for (const auto& e : fs::directory_iterator(inst.saida)) EXPECT_FALSE(e.is_directory()) << e.path();
}

// O fundo sem CNPJ: um problema impeditivo por registro, somados ao log guardado, que
// continua com os registros anteriores; um relatório sem problemas não toca no log.
TEST_F(ExigibilidadeTeste, CnpjAusenteSomaAoLogGuardado) {
    // A stored log with one indicative row for another file is written before generating; the
    // report must append to it rather than replace it.
    insereCadastros(inst.banco);
    insereMovimento(inst.banco);
    Dataset anterior = CriaCdsLog();
    anterior.append();
    anterior.define("ARQUIVO", "InfoRemessa.xml");
    anterior.define("TIPOERRO", "Indicativo");
    anterior.define("PROBLEMA", "problema anterior");
    anterior.post();
    GravaPacoteDados(anterior, inst.logErros());

    EXPECT_EQ(gera("03 - BIMESTRE"), FimGeracao::Impeditivos);
    Dataset log = LePacoteDados(inst.logErros());
    // Three rows: the stored one plus two impeditive rows added by this run.
    ASSERT_EQ(log.quantidade(), 3);
    log.primeiro();
    EXPECT_EQ(log.texto("PROBLEMA"), "problema anterior");
    // Starts at the second row, so every row the report added is checked.
    for (log.proximo(); !log.fim(); log.proximo()) {
        EXPECT_EQ(log.texto("ARQUIVO"), kArquivo);
        EXPECT_EQ(log.texto("TIPOERRO"), "Impeditivo");
        EXPECT_EQ(log.texto("PROBLEMA"), "O Campo CNPJ não foi encontrado!, Inválido!!!");
        EXPECT_EQ(log.texto("CORRECAO"), "Entre no Módulo Contas, em \"Paramêtros\", \"Sistema\" acesse \"Informações "
                                         "da Entidade\"> Clique em Alterar e Selecione o Campo \"Minha Entidade é\"!");
    }
    // The second semester has no problems, so the log file must keep its exact byte size and row
    // count.
    auto tamanho = fs::file_size(inst.logErros());
    EXPECT_EQ(gera("06 - BIMESTRE"), FimGeracao::Sucesso);
    EXPECT_EQ(fs::file_size(inst.logErros()), tamanho);
    EXPECT_EQ(LePacoteDados(inst.logErros()).quantidade(), 3);
}

// With only the base installation and no movement, the report still succeeds and writes the
// "vazio" golden file, which has only the envelope.
TEST_F(ExigibilidadeTeste, SemDadosSoOEnvelope) {
    EXPECT_EQ(gera("06 - BIMESTRE"), FimGeracao::Sucesso);
    EXPECT_EQ(gerado(), teste::esperado("exigibilidades/vazio", kArquivo));
    ASSERT_EQ(inst.ui.mensagens.size(), 1u);
    EXPECT_EQ(inst.ui.mensagens[0].titulo, "OK");
    EXPECT_EQ(inst.ui.mensagens[0].texto, "Não existe dados há ser gerados!");
    EXPECT_EQ(inst.ui.mensagens[0].icone, Icone::Informacao);
    ASSERT_EQ(inst.ui.linhas.size(), 1u);
    // The status line reports zero records, and the run creates no log file.
    EXPECT_EQ(inst.ui.linhas[0].status, "Arquivo sem Registros");
    EXPECT_EQ(inst.ui.linhas[0].registros, "0");
    EXPECT_FALSE(fs::exists(inst.logErros()));
}

// Cancelar no meio: nenhum arquivo com o nome (nem o de antes), nenhuma mensagem, log intocado.
// Cancelado no meio: o relatório anterior fica como estava (só um relatório completo o
// substitui), sem temporário, mensagem nem log.
TEST_F(ExigibilidadeTeste, CanceladoNoMeioNaoDeixaArquivo) {
    insereCadastros(inst.banco);
    insereMovimento(inst.banco);
    // A previous report with the same name must survive the cancellation unchanged.
    std::ofstream(inst.saida / kArquivo) << "relatório anterior";
    int registros = 0;
    // Counts each record reported to the UI and sets the global CancelaGeracao flag on the second
    // one.
    inst.ui.aCadaRegistro = [&](const std::string&) {
        if (++registros == 2) CancelaGeracao = true;
    };
    EXPECT_EQ(gera("03 - BIMESTRE"), FimGeracao::Cancelada);
    // Exactly two records were reported, so generation stopped right after the flag was raised.
    EXPECT_EQ(registros, 2);
    std::ifstream anterior(inst.saida / kArquivo);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(anterior), {}), "relatório anterior");
    EXPECT_TRUE(inst.ui.mensagens.empty());
    EXPECT_FALSE(fs::exists(inst.logErros()));
    // Anything other than the old report left in the folder, such as a temporary file, fails the
    // test.
    for (const auto& e : fs::directory_iterator(inst.saida))
        if (e.path().filename() != kArquivo) ADD_FAILURE() << "sobrou " << e.path();

    // O cancelamento anterior não impede o próximo relatório.
    inst.ui.aCadaRegistro = nullptr;
    // This test does not clear CancelaGeracao itself. The second run must therefore complete
    // despite the flag raised above, and it must replace the old file.
    EXPECT_EQ(gera("03 - BIMESTRE"), FimGeracao::Impeditivos);
    EXPECT_TRUE(fs::exists(inst.saida / kArquivo));
}

// Pasta somente leitura e disco cheio de verdade: o arquivo não existe, a linha diz
// "Arquivo não Gravado", a mensagem diz qual arquivo e que a pasta ficou como estava, e
// nenhuma diz sucesso; o log guardado não muda.
TEST_F(ExigibilidadeTeste, ArquivoNaoGravadoNaoDizSucesso) {
    insereCadastros(inst.banco);
    insereMovimento(inst.banco);
    // The same checks run for a read-only folder and for a full disk, each on its own 64k tmpfs
    // mount.
    for (const bool somenteLeitura : {true, false}) {
        SCOPED_TRACE(somenteLeitura ? "somente leitura" : "disco cheio");
        const fs::path pasta = inst.saida / (somenteLeitura ? "LEITURA" : "CHEIO");
        teste::DiscoPequeno disco(pasta, "64k");
        // GTEST_SKIP skips the rest of the test, including the remaining case of the loop.
        if (!disco.disponivel()) GTEST_SKIP() << "sem permissão para montar tmpfs";
        if (somenteLeitura)
            ASSERT_TRUE(disco.somenteLeitura());
        else
            disco.enche(0);
        // A snapshot of the folder is taken before generating, so the check after the run can show
        // that nothing was created, changed or removed.
        const teste::Retrato antes = teste::RetratoDe(pasta);
        inst.ui = {};
        // The second semester normally succeeds with three records, so the only failure here is
        // the write itself.
        EscolhasGeracao e = inst.escolhas("06 - BIMESTRE");
        e.local = pasta.string() + "/";
        Gerador g(inst.banco.conexao(), inst.ui);
        EXPECT_EQ(ExecutaExigibilidade(g, e), FimGeracao::NaoGravada);
        EXPECT_EQ(teste::RetratoDe(pasta), antes);
        ASSERT_EQ(inst.ui.linhas.size(), 1u);
        EXPECT_EQ(inst.ui.linhas[0].status, "Arquivo não Gravado");
        EXPECT_EQ(inst.ui.linhas[0].imagem, 4);
        EXPECT_EQ(inst.ui.textoDe("OK"), "");
        // The message lines are joined with \r, and the folder appears with the trailing slash
        // added to e.local.
        EXPECT_EQ(inst.ui.textoDe("Erro"), "Arquivos não gravados!\rNão foi possível gravar RelExigibilidades.xml.\rA "
                                           "pasta " + pasta.string() + "/ ficou como estava.");
        EXPECT_FALSE(fs::exists(inst.logErros()));
    }
}

// Pasta vazia ou inexistente: a mensagem e nada gerado; sem a barra final, o arquivo vai
// para dentro da pasta.
TEST_F(ExigibilidadeTeste, PastaDeSaida) {
    EscolhasGeracao e = inst.escolhas("03 - BIMESTRE");
    Gerador g(inst.banco.conexao(), inst.ui);
    // A blank path, and then a path that does not exist, each stop the run before any status line
    // is added.
    e.local = "  ";
    EXPECT_EQ(ExecutaExigibilidade(g, e), FimGeracao::Interrompida);
    e.local = (inst.saida / "NAO_EXISTE").string();
    EXPECT_EQ(ExecutaExigibilidade(g, e), FimGeracao::Interrompida);
    ASSERT_EQ(inst.ui.mensagens.size(), 2u);
    EXPECT_EQ(inst.ui.mensagens[0].texto, "Local onde o Arquivo será gerado deve ser informado!");
    EXPECT_EQ(inst.ui.mensagens[1].texto, "Local onde o Arquivo será gerado Inexistente!");
    EXPECT_EQ(inst.ui.mensagens[1].titulo, "Atenção");
    // Across both failed calls, the field focus and the folder request are each recorded only
    // once.
    EXPECT_EQ(inst.ui.focos, std::vector<std::string>{"EdtLocal"});
    EXPECT_EQ(inst.ui.pastasPedidas, std::vector<std::string>{"Selecione onde o Arquivo será Gerado"});
    EXPECT_TRUE(inst.ui.linhas.empty());

    // Without a trailing slash, the file must still be written inside the folder, not beside it
    // under a joined name.
    e.local = inst.saida.string();
    EXPECT_EQ(ExecutaExigibilidade(g, e), FimGeracao::Sucesso);
    EXPECT_TRUE(fs::exists(inst.saida / kArquivo));
}

}  // namespace
}  // namespace tceal

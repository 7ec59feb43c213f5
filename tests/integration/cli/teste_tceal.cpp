// tceal de ponta a ponta: o executável sobre uma instalação com base real.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "dataset/pacote_dados.h"
#include "disco_pequeno.h"
#include "generation/log_erros.h"
#include "instalacao_geracao.h"
#include "arquivos_teste.h"

namespace tceal {
namespace {

namespace fs = std::filesystem;

struct Resultado {
    int saida;
    std::string texto;  // stdout
};

// Roda o tceal com stdin vazio (sem terminal) e stderr descartado, ou junto do stdout.
Resultado tceal(const std::string& argumentos, bool comErros = false, const std::string& ambiente = "") {
    std::string comando = (ambiente.empty() ? "" : "env " + ambiente + " ") + std::string(TCEAL_BIN) + " " + argumentos +
                          (comErros ? " </dev/null 2>&1" : " </dev/null 2>/dev/null");
    FILE* p = popen(comando.c_str(), "r");
    std::string texto;
    std::array<char, 4096> buf;
    while (std::fgets(buf.data(), int(buf.size()), p)) texto += buf.data();
    int estado = pclose(p);
    return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, texto};
}

class Tceal : public testing::Test {
protected:
    teste::InstalacaoGeracao inst;

    Resultado gerar(const std::string& referencia, const std::string& extra = "") {
        // O banco embutido não abre em dois processos ao mesmo tempo.
        inst.banco.conexao().fecha();
        return tceal("gerar --pasta " + inst.banco.pasta() + " --referencia " + referencia + " --entidade 1 --saida " +
                     inst.saida.string() + "/ " + extra);
    }
};

TEST_F(Tceal, GeraELista) {
    Resultado r = gerar("02");
    EXPECT_EQ(r.saida, 0) << r.texto;
    EXPECT_NE(r.texto.find("InfoRemessa.xml\tArquivo Gerado com Sucesso\t02º Bimestre\t1\t"), std::string::npos)
        << r.texto;
    EXPECT_TRUE(inst.existe("BIM022017", "InfoRemessa.xml"));
}

TEST_F(Tceal, SaidasDeProblemasEDeParada) {
    inst.banco.executa("UPDATE TABEMPRESA SET CGC = NULL");
    EXPECT_EQ(gerar("00").saida, 2);
    Resultado log = tceal("log --pasta " + inst.banco.pasta());
    EXPECT_EQ(log.saida, 0);
    EXPECT_EQ(log.texto, "InfoRemessa.xml\tImpeditivo\tO Campo CNPJ não foi encontrado!, Inválido!!!\tEntre no Módulo "
                         "Contas, em \"Paramêtros\", \"Sistema\" acesse \"Informações da Entidade\"> Clique em Alterar "
                         "e Selecione o Campo \"Minha Entidade é\"!\n");

    // Conferência que falha: sem terminal a resposta é Não, com --prosseguir é Sim.
    inst.banco.executa("UPDATE TABEMPRESA SET CGC = '12345678000195'");
    inst.banco.insere("RECDIS", {{"FICHA", 1}, {"EMPRESA", 1}, {"CODRE", "11120201"}, {"EXTRA", "N"}});
    inst.banco.insere("RECEIT", {{"NLANC", 1}, {"FICHA", 1}, {"DTLAN", "15/03/2017"}, {"VAREC", "10"}});
    EXPECT_EQ(gerar("02").saida, 3);
    EXPECT_FALSE(inst.existe("BIM022017", "InfoRemessa.xml"));
    EXPECT_EQ(gerar("02", "--prosseguir").saida, 0);
}

TEST_F(Tceal, ErrosDeUsoEDeConfiguracao) {
    inst.banco.conexao().fecha();
    for (const char* argumentos : {"", "desconhecido", "gerar --referencia 02", "gerar --pasta /tmp --referencia 99 "
                                                                               "--entidade 1 --saida /tmp"})
        EXPECT_EQ(tceal(argumentos).saida, 4) << argumentos;
    EXPECT_EQ(gerar("02", "--entidade-errada x").saida, 4);
    EXPECT_EQ(tceal("gerar --pasta " + inst.banco.pasta() + " --referencia 02 --entidade 77 --saida /tmp").saida, 4);
    EXPECT_EQ(tceal("exigibilidade --pasta " + inst.banco.pasta()).saida, 4);  // faltam as opções
    EXPECT_EQ(tceal("--version").saida, 0);
    EXPECT_EQ(tceal("--help").saida, 0);
}

// Sem --pasta, o tceal de uma compilação (fora de /usr, com gravação) usa a pasta do executável,
// e a mensagem do KOVA.INI que falta diz qual é e por quê.
TEST_F(Tceal, SemPastaAPastaDoExecutavel) {
    const std::string pasta = fs::path(TCEAL_BIN).parent_path().string();
    Resultado r = tceal("gerar --referencia 02 --entidade 1 --saida " + inst.saida.string(), true);
    EXPECT_EQ(r.saida, 4);
    EXPECT_NE(r.texto.find("Arquivo de configuração não encontrado: " + pasta + "/KOVA.INI\nPasta do programa: " +
                           pasta + " (a pasta do executável)."),
              std::string::npos)
        << r.texto;
    EXPECT_EQ(tceal("log", true).texto, "Não há log de erros em " + pasta + "/LOG_VIDEZ.XML\n");
}

// Um empenho de 15/03/2017 num contrato de 700000,00, da entidade 1.
void insereEmpenhoDeContrato(teste::BancoTeste& b) {
    b.insere("DESFOR", {{"CODIF", 1}, {"CODTIP", "01"}, {"INSMF", "98.765.432/0001-10"}});
    b.insere("VINCODIGO", {{"VINGRUPO", "001"}, {"VINCODIGO", "100"}, {"VINCULO_TCE", "010000000"}});
    b.insere("CONTRATOS", {{"CODIGO", "C700"}, {"ANO", 2017}, {"VALCON", "700000,00"}});
    b.insere("DESPES", {{"PKEMP", 1}, {"FICHA", 100}, {"NEMPG", 123}, {"DATAE", "15/03/2017"}, {"VADEM", "1000,00"},
                        {"CATEC", "3.3.90.39.00"}, {"VINGRUPO", "001"}, {"VINCODIGO", "100"}, {"CODIF", 1},
                        {"CONTRATO", "C700"}});
}

TEST_F(Tceal, Exigibilidade) {
    insereEmpenhoDeContrato(inst.banco);
    inst.banco.conexao().fecha();
    const std::string pasta = "exigibilidade --pasta " + inst.banco.pasta() + " --entidade 1";
    const std::string saida = " --saida " + inst.saida.string();  // sem a barra final

    Resultado r = tceal(pasta + " --referencia 03" + saida, true);
    EXPECT_EQ(r.saida, 0) << r.texto;
    EXPECT_NE(r.texto.find("OK: Arquivos gerados com sucesso!\n"), std::string::npos) << r.texto;
    EXPECT_NE(r.texto.find("RelExigibilidades.xml\tArquivo Gerado com Sucesso\t03º Bimestre\t1\t"), std::string::npos)
        << r.texto;
    EXPECT_TRUE(inst.existe("", "RelExigibilidades.xml"));

    r = tceal(pasta + " --referencia 06" + saida, true);  // nada no 2º semestre
    EXPECT_EQ(r.saida, 0) << r.texto;
    EXPECT_NE(r.texto.find("OK: Não existe dados há ser gerados!\n"), std::string::npos) << r.texto;
    EXPECT_NE(r.texto.find("RelExigibilidades.xml\tArquivo sem Registros\t06º Bimestre\t0\t"), std::string::npos)
        << r.texto;

    inst.banco.executa("UPDATE TABEMPRESA SET CGC = NULL");
    inst.banco.conexao().fecha();
    EXPECT_EQ(tceal(pasta + " --referencia 03" + saida).saida, 2);
    EXPECT_NE(tceal("log --pasta " + inst.banco.pasta()).texto.find("RelExigibilidades.xml\tImpeditivo\t"),
              std::string::npos);

    EXPECT_EQ(tceal(pasta + " --referencia 03 --saida " + inst.saida.string() + "/NAO_EXISTE").saida, 3);
    for (const char* rr : {"00", "04", "07", "3"}) {
        r = tceal(pasta + " --referencia " + rr + saida, true);
        EXPECT_EQ(r.saida, 4) << rr;
        EXPECT_NE(r.texto.find("(use 03 ou 06)"), std::string::npos) << r.texto;
    }
    EXPECT_EQ(tceal(pasta + " --referencia 03 --prosseguir" + saida).saida, 4);
    EXPECT_EQ(tceal("exigibilidade --pasta " + inst.banco.pasta() + " --entidade 77 --referencia 03" + saida).saida, 4);
    EXPECT_NE(tceal("--help").texto.find("tceal exigibilidade [--pasta DIR] --referencia 03|06 --entidade N --saida DIR"),
              std::string::npos);
}

// Um registro do log por linha: retorno, quebra de linha e tabulação de um valor saem
// como brancos.
TEST_F(Tceal, LogUmRegistroPorLinha) {
    Dataset log = CriaCdsLog();
    log.append();
    log.define("ARQUIVO", "Credor.xml");
    log.define("TIPOERRO", "Impeditivo");
    log.define("PROBLEMA", "Nome\tcom\r\nquebras");
    log.define("CORRECAO", "linha 1\rlinha 2\nfim");
    log.append();
    log.define("ARQUIVO", "Orgao.xml");
    log.define("TIPOERRO", "Indicativo");
    log.define("PROBLEMA", "simples");
    log.define("CORRECAO", "ok");
    log.post();
    GravaPacoteDados(log, inst.logErros());
    inst.banco.conexao().fecha();
    Resultado r = tceal("log --pasta " + inst.banco.pasta());
    EXPECT_EQ(r.saida, 0);
    EXPECT_EQ(r.texto, "Credor.xml\tImpeditivo\tNome com  quebras\tlinha 1 linha 2 fim\n"
                       "Orgao.xml\tIndicativo\tsimples\tok\n");
}

// Disco cheio: saída 2, e a pasta fica com os arquivos da geração anterior. Pasta somente
// leitura: saída 4, nada gerado.
TEST_F(Tceal, DiscoCheioEPastaSomenteLeitura) {
    teste::DiscoPequeno disco(inst.saida, "1m");
    if (!disco.disponivel()) GTEST_SKIP() << "sem permissão para montar tmpfs";
    ASSERT_EQ(gerar("02").saida, 0);
    const std::string anterior = inst.arquivo("BIM022017", "InfoRemessa.xml");
    disco.enche(48 * 1024);
    Resultado cheio = gerar("02");
    EXPECT_EQ(cheio.saida, 2) << cheio.texto;
    EXPECT_NE(cheio.texto.find("\tArquivo não Gravado\t"), std::string::npos) << cheio.texto;
    EXPECT_EQ(inst.arquivo("BIM022017", "InfoRemessa.xml"), anterior);

    ASSERT_TRUE(disco.somenteLeitura());
    Resultado leitura = gerar("02");
    EXPECT_EQ(leitura.saida, 4);
    EXPECT_EQ(leitura.texto, "");
}

// Pasta de dados com acentos no KOVA.INI: a base abre e a remessa sai.
TEST_F(Tceal, PastaDeDadosComAcento) {
    inst.banco.conexao().fecha();
    const std::filesystem::path pasta = inst.banco.pasta(), dados = pasta / "dados" / "ação";
    std::filesystem::create_directories(dados);
    for (const char* sub : {"ARQ2017", "TABDEF"}) std::filesystem::rename(pasta / sub, dados / sub);
    std::ofstream(pasta / "KOVA.INI", std::ios::binary | std::ios::trunc)
        << "[KOVA]\r\nAno=2017\r\nServidor=\r\nSO_Servidor=LINUX\r\nCaminho_Base_Dados=" << dados.string() << "/\r\n";
    Resultado r = gerar("02");
    EXPECT_EQ(r.saida, 0) << r.texto;
    EXPECT_TRUE(inst.existe("BIM022017", "InfoRemessa.xml"));
}

// tceal conferir sobre uma instalação cujas conferências do período falham: as falhas vêm
// como impeditivos junto dos problemas dos arquivos; nada vai para a pasta de saída, o log
// da última geração fica, nada sobra na pasta temporária.
TEST_F(Tceal, ConferirListaConferenciasEArquivosSemTocarEmNada) {
    inst.banco.insere("RECDIS", {{"FICHA", 1}, {"EMPRESA", 1}, {"CODRE", "11120201"}, {"EXTRA", "N"}});
    inst.banco.insere("RECEIT", {{"NLANC", 1}, {"FICHA", 1}, {"DTLAN", "15/03/2017"}, {"VAREC", "10"}});
    inst.banco.insere("ORDPAG", {{"ORDPG", 10}, {"COMP", "S"}, {"DTPAG", "10/04/2017"}, {"EMPRESA", 1}});
    // Um fornecedor sem endereço: problema impeditivo do Credor.xml.
    inst.banco.insere("DESFOR", {{"CODIF", 1}, {"CODTIP", "01"}, {"INSMF", "11.222.333/0001-81"}, {"NOME", "ACME"}});
    inst.banco.insere("DESPES", {{"PKEMP", 1}, {"FICHA", 100}, {"NEMPG", 123}, {"DATAE", "15/03/2017"},
                                 {"VADEM", "1000,00"}, {"CATEC", "3.3.90.39.00"}, {"CODIF", 1}});
    EXPECT_EQ(gerar("00").saida, 0);  // um log de erros anterior (vazio não há: gerar sem problemas o apaga)
    std::ofstream(inst.logErros()) << "log anterior";
    const auto saidaAntes = std::distance(fs::recursive_directory_iterator(inst.saida), {});
    teste::PastaTemporaria temporaria;

    inst.banco.conexao().fecha();
    Resultado r = tceal("conferir --pasta " + inst.banco.pasta() + " --referencia 02 --entidade 1", false,
                        "TMPDIR=" + temporaria.caminho().string());
    EXPECT_EQ(r.saida, 2) << r.texto;
    EXPECT_TRUE(r.texto.starts_with(
        "Conferências do período\tImpeditivo\tForam encontrados alguns pagamentos sem especificação do empenho!\t"
        "Entre no módulo contas, no menu \"Conta Corrente\" - \"6-Ordem de pagamento\" - \"6-Efetuar Rateio dos "
        "cheques p/ empenhos\"\n"
        "Conferências do período\tImpeditivo\tReceitas orçamentárias lançadas no periodo não estão atualizadas no "
        "diário Razão. Módulo contas: 10,00; módulo diário-SICAP: 0,00.\tEfetue novamente no diário razão os "
        "lançamentos de rotina do periodo! \n"))
        << r.texto;
    EXPECT_NE(r.texto.find("\nCredor.xml\tImpeditivo\tENDEREÇO do Fornecedor ACME (Cod:1) não pode ser vazio!!!\t"),
              std::string::npos)
        << r.texto;
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(inst.saida), {}), saidaAntes);
    EXPECT_EQ(teste::LeArquivo(inst.logErros()), "log anterior");
    EXPECT_TRUE(fs::is_empty(temporaria.caminho()));
}

// Uma pasta já gravada, sem banco; usos errados. O arquivo retirado falta na referência e,
// pelo registro ao lado da pasta, foi gravado pela geração.
TEST_F(Tceal, ConferirRemessaGravada) {
    inst.banco.executa("UPDATE TABEMPRESA SET CGC = NULL");
    gerar("00");
    Resultado r = tceal("conferir --remessa " + (inst.saida / "ORC_INICIAL").string());
    EXPECT_EQ(r.saida, 0) << r.texto;
    EXPECT_EQ(r.texto, "");
    // Nada achado: a linha em stderr, como a caixa da janela.
    r = tceal("conferir --remessa " + (inst.saida / "ORC_INICIAL").string(), true);
    EXPECT_EQ(r.texto, "OK: Remessa conferida sem problemas!\n");
    fs::remove(inst.saida / "ORC_INICIAL" / "Orgao.xml");
    r = tceal("conferir --remessa " + (inst.saida / "ORC_INICIAL").string());
    EXPECT_EQ(r.saida, 2);
    EXPECT_EQ(r.texto, "Orgao.xml\tImpeditivo\tOrgao.xml falta na remessa da referência 00.\t"
                       "Gere a remessa de novo numa só vez: arquivos de gerações diferentes não se completam.\n"
                       "Orgao.xml\tImpeditivo\tOrgao.xml foi gravado pela geração e não está mais na pasta.\t"
                       "Gere a remessa de novo; não altere os arquivos depois de gerados.\n");
    EXPECT_EQ(tceal("conferir --remessa " + (inst.saida / "NADA").string()).saida, 4);
    EXPECT_EQ(tceal("conferir --remessa " + inst.saida.string() + " --prosseguir").saida, 4);
    EXPECT_EQ(tceal("conferir --remessa " + inst.saida.string() + " --saida /tmp").saida, 4);
    EXPECT_EQ(tceal("conferir --pasta " + inst.banco.pasta() + " --referencia 02").saida, 4);  // falta a entidade
}

// Um veredito: o que a conferência da pasta acha, a geração já disse (no log, na linha do
// arquivo, na mensagem final e na saída). Uma unidade cujo órgão (poder) não tem nome em
// TABPODER sai sem o seu órgão em Orgao.xml.
TEST_F(Tceal, GerarDizOQueAConferenciaDaPastaDiz) {
    inst.banco.insere("TABUNIDADE", {{"PODER", "05"}, {"ORGAO", "01"}, {"UNIDADE", "01"}, {"NOME", "OBRAS"},
                                     {"CODAUDESP", 3}});
    inst.banco.insere("DESDIS", {{"FICHA", 101}, {"EMPRESA", 1}, {"PODER", "05"}, {"ORGAO", "01"},
                                 {"UNIDADE", "01"}, {"FUNCAO", "99"}, {"EXTRA", "N"}});
    inst.banco.conexao().fecha();
    Resultado gerado = tceal("gerar --pasta " + inst.banco.pasta() + " --referencia 02 --entidade 1 --saida " +
                                 inst.saida.string() + "/",
                             true);
    EXPECT_EQ(gerado.saida, 2) << gerado.texto;
    EXPECT_NE(gerado.texto.find("UndOrcamentaria.xml\tArquivo com Erros Impeditivos\t"), std::string::npos)
        << gerado.texto;
    EXPECT_NE(gerado.texto.find("Erro: Arquivos gerados com erros Impeditivos!"), std::string::npos) << gerado.texto;
    Resultado conferido = tceal("conferir --remessa " + (inst.saida / "BIM022017").string());
    EXPECT_EQ(conferido.saida, 2);
    const std::string problema = "UndOrcamentaria.xml\tImpeditivo\tUnidade 0101: o órgão 05 não está em Orgao.xml.\t";
    EXPECT_NE(conferido.texto.find(problema), std::string::npos) << conferido.texto;
    EXPECT_NE(tceal("log --pasta " + inst.banco.pasta()).texto.find(problema), std::string::npos);
}

// Relatório de exigibilidades numa pasta somente leitura e num disco cheio: saída 2, a linha
// "Arquivo não Gravado", nenhum "sucesso", nenhum arquivo.
TEST_F(Tceal, ExigibilidadeNaoGravadaSaiComErro) {
    insereEmpenhoDeContrato(inst.banco);
    inst.banco.conexao().fecha();
    for (const bool somenteLeitura : {true, false}) {
        const fs::path pasta = inst.saida / (somenteLeitura ? "LEITURA" : "CHEIO");
        teste::DiscoPequeno disco(pasta, "64k");
        if (!disco.disponivel()) GTEST_SKIP() << "sem permissão para montar tmpfs";
        if (somenteLeitura)
            ASSERT_TRUE(disco.somenteLeitura());
        else
            disco.enche(0);
        Resultado r = tceal("exigibilidade --pasta " + inst.banco.pasta() + " --entidade 1 --referencia 03 --saida " +
                                pasta.string(),
                            true);
        EXPECT_EQ(r.saida, 2) << r.texto;
        EXPECT_EQ(r.texto.find("sucesso"), std::string::npos) << r.texto;
        EXPECT_NE(r.texto.find("RelExigibilidades.xml\tArquivo não Gravado\t03º Bimestre\t1\t"), std::string::npos)
            << r.texto;
        EXPECT_NE(r.texto.find("Erro: Arquivos não gravados!"), std::string::npos) << r.texto;
        EXPECT_FALSE(fs::exists(pasta / "RelExigibilidades.xml"));
    }
}

// O log de uma geração anterior (a última não conseguiu substituí-lo): "tceal log" avisa
// antes e sai com erro.
TEST_F(Tceal, LogDeGeracaoAnteriorAvisaESaiComErro) {
    const fs::path estado = fs::path(inst.banco.pasta()) / "ESTADO";
    ::setenv("XDG_STATE_HOME", estado.c_str(), 1);
    Dataset log = CriaCdsLog();
    log.append();
    log.define("ARQUIVO", "Orgao.xml");
    log.define("TIPOERRO", "Indicativo");
    log.define("PROBLEMA", "antigo");
    log.define("CORRECAO", "ok");
    log.post();
    GravaPacoteDados(log, inst.logErros());
    MarcaLogAnterior("sistema de arquivos somente leitura");
    ::unsetenv("XDG_STATE_HOME");
    inst.banco.conexao().fecha();
    Resultado r = tceal("log --pasta " + inst.banco.pasta(), true, "XDG_STATE_HOME=" + estado.string());
    EXPECT_EQ(r.saida, 2) << r.texto;
    EXPECT_TRUE(r.texto.starts_with("Atenção: O log guardado em " + inst.logErros().string() +
                                    " é o de uma geração anterior: a geração de "))
        << r.texto;
    EXPECT_NE(r.texto.find("não conseguiu substituí-lo (sistema de arquivos somente leitura)."), std::string::npos)
        << r.texto;
    EXPECT_TRUE(r.texto.ends_with("Orgao.xml\tIndicativo\tantigo\tok\n")) << r.texto;
}

// --anterior: a remessa do bimestre anterior para a continuidade; a pasta que não é a anterior
// a esta é um problema indicativo; a que não existe, erro de uso.
TEST_F(Tceal, ConferirComARemessaAnterior) {
    for (const char* rr : {"00", "01", "02"}) EXPECT_EQ(gerar(rr).saida, 0) << rr;
    const std::string bim02 = (inst.saida / "BIM022017").string(), orcamento = (inst.saida / "ORC_INICIAL").string();
    Resultado r = tceal("conferir --remessa " + bim02 + " --anterior " + (inst.saida / "BIM012017").string());
    EXPECT_EQ(r.saida, 0) << r.texto;
    EXPECT_EQ(r.texto, "");
    r = tceal("conferir --remessa " + bim02 + " --anterior " + orcamento);
    EXPECT_EQ(r.saida, 1) << r.texto;
    EXPECT_TRUE(r.texto.starts_with("InfoRemessa.xml\tIndicativo\tA pasta " + orcamento +
                                    " não é a remessa do bimestre anterior a esta (a anterior a esta é a do "
                                    "bimestre 01 de 2017, unidade gestora "))
        << r.texto;
    EXPECT_EQ(std::count(r.texto.begin(), r.texto.end(), '\n'), 1) << r.texto;
    EXPECT_EQ(tceal("conferir --remessa " + bim02 + " --anterior " + (inst.saida / "NADA").string()).saida, 4);
}

// Os títulos dos grupos de "tceal sql" ("-- ==== Orgao.XML ===="), na ordem.
std::vector<std::string> gruposDoSql(const std::string& texto) {
    std::vector<std::string> grupos;
    std::istringstream linhas(texto);
    const std::string abre = "-- ==== ", fecha = " ====";
    for (std::string l; std::getline(linhas, l);)
        if (l.starts_with(abre) && l.ends_with(fecha))
            grupos.push_back(l.substr(abre.size(), l.size() - abre.size() - fecha.size()));
    return grupos;
}

// A primeira coluna das linhas de situação que "gerar" imprime.
std::vector<std::string> arquivosGerados(const std::string& texto) {
    std::vector<std::string> arquivos;
    std::istringstream linhas(texto);
    for (std::string l; std::getline(linhas, l);)
        if (l.find('\t') != std::string::npos) arquivos.push_back(l.substr(0, l.find('\t')));
    return arquivos;
}

// Cada referência lista a preparação e depois os arquivos que "gerar" gera, na mesma ordem,
// nenhum outro; com --arquivo, só as consultas dele, com o período preenchido.
TEST_F(Tceal, SqlListaOsArquivosDeCadaReferencia) {
    const std::string datas = " --data-inicial 15/03/2017 --data-final 20/10/2017";
    for (std::string rr : {"00", "01", "02", "03", "04", "05", "06", "07"}) {
        SCOPED_TRACE(rr);
        const std::string extra = rr == "07" ? datas : "";
        const Resultado gerado = gerar(rr, extra);
        ASSERT_LE(gerado.saida, 2) << gerado.texto;
        const Resultado r =
            tceal("sql --pasta " + inst.banco.pasta() + " --referencia " + rr + " --entidade 1" + extra);
        ASSERT_EQ(r.saida, 0) << r.texto;
        std::vector<std::string> grupos = gruposDoSql(r.texto);
        ASSERT_FALSE(grupos.empty());
        EXPECT_EQ(grupos.front(), "Preparação da geração");
        grupos.erase(grupos.begin());
        EXPECT_EQ(grupos, arquivosGerados(gerado.texto));
    }

    Resultado r = tceal("sql --pasta " + inst.banco.pasta() + " --referencia 02 --entidade 1 --arquivo credor.xml");
    EXPECT_EQ(r.saida, 0);
    EXPECT_EQ(gruposDoSql(r.texto), std::vector<std::string>{"Credor.xml"});
    EXPECT_NE(r.texto.find("B.DATAE <= '30.04.2017'"), std::string::npos) << r.texto;
    // A entidade vai no texto da consulta; o empenho é lido inteiro e filtrado na memória.
    EXPECT_NE(r.texto.find(") LINHAS WHERE LINHAS.EMPRESA = 1;"), std::string::npos) << r.texto;
    EXPECT_EQ(r.texto.find("-- filtro sobre as linhas lidas"), std::string::npos) << r.texto;
    r = tceal("sql --pasta " + inst.banco.pasta() + " --referencia 02 --entidade 1 --arquivo Empenho.xml");
    EXPECT_NE(r.texto.find("-- filtro sobre as linhas lidas: EMPRESA = '1'\n"), std::string::npos) << r.texto;
    r = tceal("sql --pasta " + inst.banco.pasta() + " --referencia 07 --entidade 1" + datas + " --arquivo Receita");
    EXPECT_EQ(gruposDoSql(r.texto), std::vector<std::string>{"Receita.xml"});
    EXPECT_NE(r.texto.find("(EXTRACT(MONTH FROM A.DTLAN)<= '10')"), std::string::npos) << r.texto;  // deduções
}

TEST_F(Tceal, SqlErrosDeUsoComoGerar) {
    inst.banco.conexao().fecha();
    const std::string base = "sql --pasta " + inst.banco.pasta() + " --entidade 1 --referencia ";
    struct Caso {
        std::string argumentos;
        int saida;
        const char* mensagem;
    };
    for (const Caso& c : {Caso{"sql --pasta " + inst.banco.pasta() + " --referencia 02", 4, "falta --entidade"},
                          Caso{base + "99", 4, "referência inválida: 99"},
                          Caso{base + "02 --saida /tmp", 4, "opção desconhecida: --saida"},
                          Caso{base + "02 --prosseguir", 4, "opção desconhecida: --prosseguir"},
                          Caso{base + "02 --arquivo Nada.xml", 4, "arquivo desconhecido: Nada.xml"},
                          Caso{base + "02 --arquivo Ppa.xml", 4, "o arquivo Ppa.xml não é gerado na referência 02"},
                          Caso{base + "07", 3, "É necessário informar uma data Inicial!"},
                          Caso{base + "07 --data-inicial 31/02/2017 --data-final 20/10/2017", 4, "data inválida"},
                          Caso{"sql --pasta " + inst.banco.pasta() + " --referencia 02 --entidade 77", 4,
                               "a entidade 77 não existe"},
                          Caso{"sql --pasta /nao/existe --referencia 02 --entidade 1", 4, "KOVA.INI"}}) {
        Resultado r = tceal(c.argumentos, true);
        EXPECT_EQ(r.saida, c.saida) << c.argumentos << "\n" << r.texto;
        EXPECT_NE(r.texto.find(c.mensagem), std::string::npos) << c.argumentos << "\n" << r.texto;
    }
}

}  // namespace
}  // namespace tceal

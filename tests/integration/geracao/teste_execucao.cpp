// A execução da geração sobre bases reais: validação das escolhas, conferências do período,
// pasta da execução, cancelamento, log de erros e mensagem final.
#include <gtest/gtest.h>

#include <algorithm>

#include "config/ini.h"
#include "dataset/pacote_dados.h"
#include "instalacao_geracao.h"

namespace tceal {
namespace {

using teste::InstalacaoGeracao;

TEST(ExecucaoEscolhas, CadaEscolhaInvalidaParaComASuaMensagem) {
    struct Caso {
        const char* referencia;
        const char* dataInicial;
        const char* dataFinal;
        const char* titulo;
        const char* texto;
    };
    const char* interrompida = "Geração Interrompida!!!";
    const std::string prestacao = "07 - PRESTAÇÃO DE CONTAS";
    for (auto c : {Caso{"", "", "", "Atenção", "Selecione o Bimestre de Referência!"},
                   Caso{"...................................", "", "", interrompida,
                        "Selecione uma Referência Válida para Geração dos Arquivos!"},
                   Caso{prestacao.c_str(), "", "20/05/2017", interrompida, "É necessário informar uma data Inicial!"},
                   Caso{prestacao.c_str(), "15/03/2017", "", interrompida, "É necessário informar uma data Final!"},
                   Caso{prestacao.c_str(), "15/03/2016", "20/05/2017", interrompida,
                        "Data Inicial fora do Exercício Corrente!"},
                   Caso{prestacao.c_str(), "15/03/2017", "20/05/2018", interrompida, "Data Final fora do Exercício Corrente!"},
                   Caso{prestacao.c_str(), "21/05/2017", "20/05/2017", interrompida,
                        "Data Inicial não pode ser maior que a Data Final!"}}) {
        InstalacaoGeracao inst;
        auto e = inst.escolhas(c.referencia);
        e.dataInicial = c.dataInicial;
        e.dataFinal = c.dataFinal;
        EXPECT_EQ(inst.gera(e), FimGeracao::Interrompida) << c.texto;
        ASSERT_EQ(inst.ui.mensagens.size(), 1u) << c.texto;
        EXPECT_EQ(inst.ui.mensagens[0].titulo, c.titulo);
        EXPECT_EQ(inst.ui.mensagens[0].texto, c.texto);
        EXPECT_TRUE(inst.ui.linhas.empty());
        EXPECT_TRUE(std::filesystem::is_empty(inst.saida));
    }
}

TEST(ExecucaoEscolhas, PastaEmBrancoOuInexistente) {
    InstalacaoGeracao inst;
    auto e = inst.escolhas("02 - BIMESTRE");
    e.local = "  ";
    EXPECT_EQ(inst.gera(e), FimGeracao::Interrompida);
    EXPECT_EQ(inst.ui.textoDe("Atenção"), "Local onde o Arquivo será gerado deve ser informado!");
    EXPECT_EQ(inst.ui.focos, std::vector<std::string>{"EdtLocal"});

    inst.ui.mensagens.clear();
    e.local = (inst.saida / "nao_existe").string();
    EXPECT_EQ(inst.gera(e), FimGeracao::Interrompida);
    EXPECT_EQ(inst.ui.textoDe("Atenção"), "Local onde o Arquivo será gerado Inexistente!");
    EXPECT_EQ(inst.ui.pastasPedidas, std::vector<std::string>{"Selecione onde o Arquivo será Gerado"});
}

TEST(ExecucaoConferencias, OrdemPagaSemRateioParaAntesDeGerar) {
    InstalacaoGeracao inst;
    inst.banco.insere("ORDPAG", {{"ORDPG", 10}, {"COMP", "S"}, {"DTPAG", "10/04/2017"}, {"EMPRESA", 1}});
    EXPECT_EQ(inst.gera(inst.escolhas("02 - BIMESTRE")), FimGeracao::Interrompida);
    EXPECT_EQ(inst.ui.textoDe("Geração Interrompida!!!"),
              "Foram encontrados alguns pagamentos sem especificação do empenho!\rEntre no módulo contas, no menu "
              "\"Conta Corrente\" - \"6-Ordem de pagamento\" - \"6-Efetuar Rateio dos cheques p/ empenhos\"");
    EXPECT_EQ(inst.ui.controles, (std::vector<bool>{false, true}));
    EXPECT_TRUE(std::filesystem::is_empty(inst.saida));
    // As escolhas já ficaram guardadas para o ano.
    ArquivoIni ini(std::filesystem::path(inst.banco.pasta()) / "ARQ2017" / "TCEALPARAM.INI");
    EXPECT_EQ(ini.le("vodra", "caminho"), inst.saida.string() + "/");
    EXPECT_EQ(ini.le("VODRA", "UNIDADE"), "0");

    // Uma ordem de maio (fora do período) ou com rateio não para o bimestre 02.
    inst.banco.executa("UPDATE ORDPAG SET DTPAG = '2017-05-10'");
    inst.ui = {};
    EXPECT_NE(inst.gera(inst.escolhas("02 - BIMESTRE")), FimGeracao::Interrompida);
}

TEST(ExecucaoConferencias, ReceitaForaDoDiarioPerguntaSeProssegue) {
    InstalacaoGeracao inst;
    inst.banco.insere("RECDIS", {{"FICHA", 1}, {"EMPRESA", 1}, {"CODRE", "11120201"}, {"EXTRA", "N"}});
    inst.banco.insere("RECEIT", {{"NLANC", 1}, {"FICHA", 1}, {"DTLAN", "15/03/2017"}, {"VAREC", "1234567,89"}});
    inst.banco.insere("CONDIA_TCE", {{"UG", 1}, {"DATAE", "15/03/2017"}, {"BALCO", "621200000"}, {"IE", 2},
                                     {"CREDI", "1234567,88"}, {"DEBIT", "0"}});

    EXPECT_EQ(inst.gera(inst.escolhas("02 - BIMESTRE")), FimGeracao::Interrompida);  // responde Não
    EXPECT_EQ(inst.ui.textoDe("Atenção"),
              "Receitas orçamentárias lançadas no periodo não estão atualizadas no diário Razão.\r"
              "Efetue novamente no diário razão os lançamentos de rotina do periodo! \r\r"
              "----------------TOTAL ORÇAMENTÁRIO DE RECEITAS---------------\r"
              "MÓDULO CONTAS           = 1.234.567,89\r"
              "MÓDULO DIÁRIO-SICAP = 1.234.567,88\r" + std::string(61, '-'));
    ASSERT_EQ(inst.ui.perguntas.size(), 1u);
    EXPECT_EQ(inst.ui.perguntas[0],
              "Confirmação: Se prosseguir estará gerando informações inconsistentes!\r\rDeseja Prosseguir?");
    EXPECT_TRUE(std::filesystem::is_empty(inst.saida));
    EXPECT_EQ(inst.ui.controles.back(), true);

    inst.ui = {};
    inst.ui.respostas = {true};
    EXPECT_NE(inst.gera(inst.escolhas("02 - BIMESTRE")), FimGeracao::Interrompida);
    EXPECT_TRUE(inst.existe("BIM022017", "InfoRemessa.xml"));

    // Um lançamento de IE 33 no diário não conta; acertado o centavo, não há pergunta.
    inst.banco.insere("CONDIA_TCE", {{"UG", 1}, {"DATAE", "16/03/2017"}, {"BALCO", "621300000"}, {"IE", 33},
                                     {"CREDI", "500"}, {"DEBIT", "0"}});
    inst.banco.insere("CONDIA_TCE", {{"UG", 1}, {"DATAE", "16/03/2017"}, {"BALCO", "621300000"}, {"IE", 2},
                                     {"CREDI", "0,01"}, {"DEBIT", "0"}});
    inst.ui = {};
    inst.gera(inst.escolhas("02 - BIMESTRE"));
    EXPECT_TRUE(inst.ui.perguntas.empty());
}

TEST(ExecucaoPastas, SubpastaDoPeriodoEDoOrcamento) {
    InstalacaoGeracao inst;
    auto e = inst.escolhas("02 - BIMESTRE");
    e.local = inst.saida.string();  // sem o separador final: a subpasta fica dentro dela
    inst.gera(e);
    EXPECT_TRUE(inst.existe("BIM022017", "Orgao.XML") || inst.existe("BIM022017", "Orgao.xml"));
    EXPECT_FALSE(std::filesystem::exists(inst.saida.string() + "BIM022017"));

    inst.gera(inst.escolhas("00 - ORÇAMENTO"));
    EXPECT_TRUE(inst.existe("ORC_INICIAL", "InfoRemessa.xml"));
    EXPECT_EQ(inst.ui.partesGerais, 14);

    auto p = inst.escolhas("07 - PRESTAÇÃO DE CONTAS");
    p.dataInicial = "15/03/2017";
    p.dataFinal = "20/05/2017";
    inst.gera(p);
    EXPECT_NE(inst.arquivo("BIM072017", "InfoRemessa.xml").find("<DataInicio>15/03/2017</DataInicio>\r\n"
                                                               "<DataFim>20/05/2017</DataFim>"),
              std::string::npos);
    EXPECT_EQ(inst.ui.linhas.back().tipoArquivo, "07º Bimestre");
    EXPECT_EQ(inst.ui.partesGerais, 27);
}

TEST(ExecucaoLinhas, ArquivoSemRegistrosEStatusDaLinha) {
    InstalacaoGeracao inst;
    EXPECT_EQ(inst.gera(inst.escolhas("02 - BIMESTRE")), FimGeracao::Sucesso);
    EXPECT_EQ(inst.ui.textoDe("OK"), "Arquivos gerados com sucesso!");
    // Sem despesa, as funções saem só com o envelope.
    EXPECT_EQ(inst.arquivo("BIM022017", "Funcao.xml"),
              "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Sicap>\r\n</Sicap>\r\n");
    const LinhaStatus* funcao = nullptr;
    for (const auto& l : inst.ui.linhas)
        if (l.arquivo == "Funcao.xml") funcao = &l;
    ASSERT_NE(funcao, nullptr);
    EXPECT_EQ(funcao->status, "Arquivo sem Registros");
    EXPECT_EQ(funcao->imagem, 2);
    EXPECT_EQ(funcao->registros, "0");
    EXPECT_EQ(funcao->tipoArquivo, "Relacional");
    EXPECT_EQ(funcao->tamanho, "0,063 Kb");  // 64 bytes: 62,5 arredonda para cima
    EXPECT_EQ(inst.ui.linhas.back().arquivo, "InfoRemessa.xml");
    EXPECT_EQ(inst.ui.linhas.back().status, "Arquivo Gerado com Sucesso");
    EXPECT_EQ(inst.ui.linhas.back().tipoArquivo, "02º Bimestre");
}

TEST(ExecucaoLog, ProblemaImpeditivoGuardaOLogEMostraAImpressao) {
    InstalacaoGeracao inst;
    inst.banco.executa("UPDATE TABEMPRESA SET CGC = NULL");
    Gerador janela(inst.banco.conexao(), inst.ui);  // a mesma janela para as duas gerações
    inst.ligaEventos(janela);
    EXPECT_EQ(ExecutaGeracao(janela, inst.escolhas("02 - BIMESTRE")), FimGeracao::Impeditivos);
    EXPECT_EQ(inst.ui.textoDe("Erro"), "Arquivos gerados com erros Impeditivos!");
    EXPECT_EQ(inst.ui.logsMostrados, 1);
    EXPECT_EQ(inst.ui.linhas.back().status, "Arquivo com Erros Impeditivos");
    EXPECT_EQ(inst.ui.linhas.back().imagem, 4);

    Dataset log = LePacoteDados(inst.logErros());
    ASSERT_EQ(log.quantidade(), 1);
    EXPECT_EQ(log.texto("ARQUIVO"), "InfoRemessa.xml");
    EXPECT_EQ(log.texto("TIPOERRO"), "Impeditivo");
    EXPECT_EQ(log.texto("PROBLEMA"), "O Campo CNPJ não foi encontrado!, Inválido!!!");

    // Corrigido, a geração seguinte na mesma janela substitui o log (vazio, mas guardado).
    inst.banco.executa("UPDATE TABEMPRESA SET CGC = '12345678000195'");
    inst.ui = {};
    EXPECT_EQ(ExecutaGeracao(janela, inst.escolhas("02 - BIMESTRE")), FimGeracao::Sucesso);
    EXPECT_EQ(inst.ui.logsMostrados, 0);
    EXPECT_EQ(LePacoteDados(inst.logErros()).quantidade(), 0);

    // Numa janela nova, sem problema nenhum, o log anterior é apagado e nenhum é gravado.
    EXPECT_EQ(inst.gera(inst.escolhas("02 - BIMESTRE")), FimGeracao::Sucesso);
    EXPECT_FALSE(std::filesystem::exists(inst.logErros()));
}

TEST(ExecucaoCancelamento, NoMeioDeUmArquivo) {
    InstalacaoGeracao inst;
    for (int p = 2; p <= 3; ++p)
        inst.banco.insere("TABPODER", {{"PODER", "0" + std::to_string(p)}, {"NOME", "PODER " + std::to_string(p)}});
    for (int p = 2; p <= 3; ++p)
        inst.banco.insere("DESDIS", {{"FICHA", p}, {"EMPRESA", 1}, {"PODER", "0" + std::to_string(p)},
                                     {"ORGAO", "01"}, {"UNIDADE", "01"}, {"EXTRA", "N"}});
    // Log de uma geração anterior: fica como estava.
    std::filesystem::copy_file(TCEAL_TESTES_DIR "/dados/pacotes/vazio.xml", inst.logErros());
    auto antes = std::filesystem::file_size(inst.logErros());

    inst.ui.aCadaRegistro = [&](const std::string& arquivo) {
        if (arquivo == "Orgao.XML") CancelaGeracao = true;
    };
    EXPECT_EQ(inst.gera(inst.escolhas("02 - BIMESTRE")), FimGeracao::Cancelada);
    EXPECT_FALSE(inst.existe("BIM022017", "Orgao.XML"));
    EXPECT_FALSE(inst.existe("BIM022017", "Orgao.xml"));
    EXPECT_TRUE(std::filesystem::is_empty(inst.saida / "BIM022017"));
    ASSERT_EQ(inst.ui.linhas.size(), 1u);  // nenhum arquivo depois ganha linha
    EXPECT_EQ(inst.ui.linhas[0].status, "");
    EXPECT_TRUE(inst.ui.mensagens.empty());
    EXPECT_EQ(std::filesystem::file_size(inst.logErros()), antes);
    EXPECT_EQ(inst.ui.controles.back(), true);

    // A geração seguinte é normal.
    inst.ui = {};
    EXPECT_EQ(inst.gera(inst.escolhas("02 - BIMESTRE")), FimGeracao::Sucesso);
    EXPECT_NE(inst.arquivo("BIM022017", "Orgao.xml").find("<CodOrgao>03</CodOrgao>"), std::string::npos);

    // Cancelar de novo no mesmo arquivo: a pasta fica como a geração anterior a deixou, com a
    // cópia anterior completa (gravada "Orgao.xml", aberta como "Orgao.XML"), e sem a
    // preparação da geração cancelada ao lado: só o registro da geração anterior.
    const std::string anterior = inst.arquivo("BIM022017", "Orgao.xml");
    inst.ui = {};
    inst.ui.aCadaRegistro = [&](const std::string& arquivo) {
        if (arquivo == "Orgao.XML") CancelaGeracao = true;
    };
    EXPECT_EQ(inst.gera(inst.escolhas("02 - BIMESTRE")), FimGeracao::Cancelada);
    EXPECT_EQ(inst.arquivo("BIM022017", "Orgao.xml"), anterior);
    std::vector<std::string> naSaida;
    for (const auto& e : std::filesystem::directory_iterator(inst.saida)) naSaida.push_back(e.path().filename());
    std::sort(naSaida.begin(), naSaida.end());
    EXPECT_EQ(naSaida, (std::vector<std::string>{"BIM022017", "BIM022017.registro.txt"}));
}

// Uma geração que falha no meio (uma coluna que some entre duas gerações) deixa a pasta da
// execução e o log guardado byte a byte como a geração anterior os deixou.
TEST(ExecucaoErro, ErroNumGeradorFechaAGeracaoESobe) {
    InstalacaoGeracao inst;
    inst.banco.executa("UPDATE TABUNIDADE SET CODAUDESP = NULL");  // problema antes da falha
    inst.banco.insere("TABFUNCAO", {{"FUNCAO", "99"}, {"NOME", "ENCARGOS"}});
    EXPECT_EQ(inst.gera(inst.escolhas("02 - BIMESTRE")), FimGeracao::Impeditivos);
    const teste::Retrato pasta = teste::RetratoDe(inst.saida);
    const std::string log = teste::LeArquivo(inst.logErros());
    ASSERT_NE(log.find("UndOrcamentaria.xml"), std::string::npos);

    inst.banco.executa("ALTER TABLE TABFUNCAO DROP NOME");
    inst.ui = {};
    EXPECT_THROW(inst.gera(inst.escolhas("02 - BIMESTRE")), std::exception);
    EXPECT_EQ(teste::RetratoDe(inst.saida), pasta);
    EXPECT_EQ(teste::LeArquivo(inst.logErros()), log);
    EXPECT_EQ(inst.ui.controles.back(), true);
    EXPECT_TRUE(inst.ui.mensagens.empty());  // nada de "Arquivos gerados com sucesso!" numa geração que falhou
    EXPECT_EQ(inst.ui.logsMostrados, 0);
    EXPECT_EQ(inst.ui.linhas.back().arquivo, "Funcao.xml");
    EXPECT_EQ(inst.ui.linhas.back().status, "");  // a linha do arquivo que falhou fica sem situação
}

// Cancelada depois do último gerador, durante a conferência da remessa: a pasta e o log
// ficam como estavam, byte a byte.
TEST(ExecucaoCancelamento, NaConferenciaDaRemessa) {
    InstalacaoGeracao inst;
    inst.banco.executa("UPDATE TABUNIDADE SET CODAUDESP = NULL");
    inst.gera(inst.escolhas("02 - BIMESTRE"));
    const teste::Retrato pasta = teste::RetratoDe(inst.saida);
    const std::string log = teste::LeArquivo(inst.logErros());
    ASSERT_FALSE(log.empty());

    inst.banco.executa("UPDATE TABUNIDADE SET CODAUDESP = 3");
    inst.ui = {};
    inst.ui.aCadaRegistro = [&](const std::string& arquivo) {
        if (arquivo == "InfoRemessa.xml") CancelaGeracao = true;  // o último arquivo
    };
    EXPECT_EQ(inst.gera(inst.escolhas("02 - BIMESTRE")), FimGeracao::Cancelada);
    EXPECT_EQ(teste::RetratoDe(inst.saida), pasta);
    EXPECT_EQ(teste::LeArquivo(inst.logErros()), log);
    EXPECT_TRUE(inst.ui.mensagens.empty());
}

// A geração confere a remessa que gravou: um problema que só a conferência acha (o órgão da
// unidade que Orgao.xml não declara) entra no log depois dos dos geradores, sob o seu
// arquivo, marca a linha dele e decide a mensagem final.
TEST(ExecucaoConferenciaDaRemessa, ProblemaDaConferenciaNoLogNaLinhaENaMensagem) {
    InstalacaoGeracao inst;
    // Uma ficha de um poder sem nome em TABPODER: a unidade sai, o órgão não.
    inst.banco.insere("TABUNIDADE", {{"PODER", "05"}, {"ORGAO", "01"}, {"UNIDADE", "01"}, {"NOME", "OBRAS"},
                                     {"CODAUDESP", 3}});
    inst.banco.insere("DESDIS", {{"FICHA", 101}, {"EMPRESA", 1}, {"PODER", "05"}, {"ORGAO", "01"},
                                 {"UNIDADE", "01"}, {"FUNCAO", "99"}, {"EXTRA", "N"}});
    inst.banco.executa("UPDATE TABEMPRESA SET CGC = NULL");  // um problema dos geradores, antes
    EXPECT_EQ(inst.gera(inst.escolhas("02 - BIMESTRE")), FimGeracao::Impeditivos);
    EXPECT_EQ(inst.ui.textoDe("Erro"), "Arquivos gerados com erros Impeditivos!");
    EXPECT_EQ(inst.ui.logsMostrados, 1);

    Dataset log = LePacoteDados(inst.logErros());
    std::vector<std::string> registros;
    for (log.primeiro(); !log.fim(); log.proximo())
        registros.push_back(log.texto("ARQUIVO") + "|" + log.texto("TIPOERRO") + "|" + log.texto("PROBLEMA"));
    ASSERT_FALSE(registros.empty());
    EXPECT_EQ(registros.front(), "InfoRemessa.xml|Impeditivo|O Campo CNPJ não foi encontrado!, Inválido!!!");
    const std::string daConferencia = "UndOrcamentaria.xml|Impeditivo|Unidade 0101: o órgão 05 não está em Orgao.xml.";
    EXPECT_NE(std::find(registros.begin() + 1, registros.end(), daConferencia), registros.end());
    const auto linhas = inst.linhasDe({"UndOrcamentaria.xml"});
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].status, "Arquivo com Erros Impeditivos");
    EXPECT_EQ(linhas[0].imagem, 4);
    // Os arquivos foram para a pasta da execução mesmo assim.
    EXPECT_TRUE(inst.existe("BIM022017", "UndOrcamentaria.xml"));
}

}  // namespace
}  // namespace tceal

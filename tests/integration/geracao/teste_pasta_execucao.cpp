// A pasta da execução sobre bases reais: os arquivos passam da preparação para a pasta só
// quando a geração termina normalmente, numa troca de pastas, e o registro ao lado diz o que
// foi gravado; falha, cancelamento, disco cheio e pasta somente leitura deixam a pasta como
// estava; sobras de execuções interrompidas saem.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

#include "dataset/pacote_dados.h"
#include "generation/log_erros.h"
#include "generation/registro_pasta.h"
#include "disco_pequeno.h"
#include "instalacao_geracao.h"
#include "arquivos_teste.h"

namespace tceal {
namespace {

namespace fs = std::filesystem;
using teste::InstalacaoGeracao;

pid_t processoTerminado();

bool bemFormado(const fs::path& arquivo) {
    return std::system(("xmllint --noout '" + arquivo.string() + "' 2>/dev/null").c_str()) == 0;
}

// Uma execução boa e, depois, um cancelamento no meio e uma falha num gerador: a pasta da
// execução fica byte a byte como a boa a deixou, sem preparação ao lado.
TEST(PastaExecucao, CancelamentoOuFalhaDeixamAPastaComoEstava) {
    InstalacaoGeracao inst;
    ASSERT_EQ(inst.gera(inst.escolhas("02 - BIMESTRE")), FimGeracao::Sucesso);
    std::ofstream(inst.saida / "BIM022017" / "Nota.txt") << "do usuário";
    const auto antes = teste::RetratoDe(inst.saida);

    inst.ui = {};
    inst.ui.aCadaRegistro = [&](const std::string& arquivo) {
        if (arquivo == "InfoRemessa.xml") CancelaGeracao = true;  // o último arquivo
    };
    EXPECT_EQ(inst.gera(inst.escolhas("02 - BIMESTRE")), FimGeracao::Cancelada);
    EXPECT_EQ(teste::RetratoDe(inst.saida), antes);

    inst.ui = {};
    inst.banco.executa("DROP TABLE TABFUNCAO");
    EXPECT_THROW(inst.gera(inst.escolhas("02 - BIMESTRE")), std::exception);
    EXPECT_EQ(teste::RetratoDe(inst.saida), antes);
}

// Uma execução normal substitui os seus arquivos (também o de nome em outra caixa) e não
// mexe nos que não grava (arquivos e subpastas do usuário). Ao lado da pasta fica só o
// registro, com nome, tamanho e SHA-256 de cada arquivo gravado, e nada mais.
TEST(PastaExecucao, ExecucaoNormalSubstituiSoOsSeusArquivos) {
    InstalacaoGeracao inst;
    fs::create_directories(inst.saida / "BIM022017" / "anexos");
    std::ofstream(inst.saida / "BIM022017" / "ORGAO.XML") << "antigo";
    std::ofstream(inst.saida / "BIM022017" / "Nota.txt") << "do usuário";
    std::ofstream(inst.saida / "BIM022017" / "anexos" / "ata.txt") << "ata";
    ASSERT_EQ(inst.gera(inst.escolhas("02 - BIMESTRE")), FimGeracao::Sucesso);
    EXPECT_FALSE(inst.existe("BIM022017", "ORGAO.XML"));
    EXPECT_EQ(inst.arquivo("BIM022017", "Orgao.xml").rfind("<?xml", 0), 0u);
    EXPECT_EQ(inst.arquivo("BIM022017", "Nota.txt"), "do usuário");
    EXPECT_EQ(inst.arquivo("BIM022017/anexos", "ata.txt"), "ata");
    auto arquivos = teste::RetratoDe(inst.saida);
    for (const auto& [nome, conteudo] : arquivos) EXPECT_EQ(nome.find("/."), std::string::npos) << nome;
    // a pasta, os 35 arquivos do período, a nota, a subpasta e a ata; o registro ao lado
    EXPECT_EQ(arquivos.size(), 1u + 35u + 1u + 2u + 1u);

    auto registro = LeRegistro(inst.saida / "BIM022017.registro.txt");
    ASSERT_TRUE(registro);
    ASSERT_EQ(registro->geracoes.size(), 1u);
    ASSERT_EQ(registro->geracoes[0].size(), 35u);
    for (const ArquivoRegistrado& a : registro->geracoes[0])
        EXPECT_EQ(a, RegistraArquivo(inst.saida / "BIM022017" / a.nome)) << a.nome;
    EXPECT_EQ(registro->geracoes[0][0].sha256.size(), 64u);
}

// Nada de uma execução fica ao lado da pasta além do registro, nem enquanto a mensagem final
// ou o log impresso esperam pelo usuário: a preparação sai antes deles, também numa
// execução cancelada. Uma pasta anterior posta de lado por uma troca que morreu no meio
// (sistema de arquivos sem a troca num passo) volta antes da execução.
TEST(PastaExecucao, AoLadoDaPastaSoORegistro) {
    InstalacaoGeracao inst;
    const std::string morto = std::to_string(processoTerminado());
    const fs::path deLado = inst.saida / (".BIM022017." + morto + ".4.anterior");
    fs::create_directory(deLado);
    std::ofstream(deLado / "Nota.txt") << "da geração anterior";
    auto aoLado = [&] {
        std::vector<std::string> r;
        for (const auto& e : fs::directory_iterator(inst.saida)) r.push_back(e.path().filename().string());
        std::sort(r.begin(), r.end());
        return r;
    };
    const std::vector<std::string> esperado{"BIM022017", "BIM022017.registro.txt"};
    int esperas = 0;
    for (bool problemas : {false, true}) {
        if (problemas) inst.banco.executa("UPDATE TABEMPRESA SET CGC = NULL");
        inst.ui = {};
        inst.ui.aCadaEspera = [&] {
            ++esperas;
            EXPECT_EQ(aoLado(), esperado);
        };
        EXPECT_EQ(inst.gera(inst.escolhas("02 - BIMESTRE")), problemas ? FimGeracao::Impeditivos : FimGeracao::Sucesso);
        EXPECT_EQ(aoLado(), esperado);
    }
    EXPECT_EQ(esperas, 3);  // sucesso; impeditivos e o log impresso
    EXPECT_EQ(inst.arquivo("BIM022017", "Nota.txt"), "da geração anterior");

    inst.ui = {};
    inst.ui.aCadaRegistro = [&](const std::string& arquivo) {
        if (arquivo == "InfoRemessa.xml") CancelaGeracao = true;
    };
    EXPECT_EQ(inst.gera(inst.escolhas("02 - BIMESTRE")), FimGeracao::Cancelada);
    EXPECT_EQ(aoLado(), esperado);
}

// Disco cheio de verdade: os arquivos que não couberam têm a sua situação e a figura de
// impeditivo, a geração diz que não gravou e a pasta fica com os arquivos da anterior.
TEST(PastaExecucao, DiscoCheioNaoGravaNadaEDizQuaisArquivos) {
    InstalacaoGeracao inst;
    teste::DiscoPequeno disco(inst.saida, "1m");
    if (!disco.disponivel()) GTEST_SKIP() << "sem permissão para montar tmpfs";
    ASSERT_EQ(inst.gera(inst.escolhas("02 - BIMESTRE")), FimGeracao::Sucesso);
    disco.enche(48 * 1024);  // cabem uns poucos arquivos
    const auto antes = teste::RetratoDe(inst.saida);

    inst.ui = {};
    EXPECT_EQ(inst.gera(inst.escolhas("02 - BIMESTRE")), FimGeracao::NaoGravada);
    int naoGravados = 0, gravados = 0;
    for (const LinhaStatus& l : inst.ui.linhas) {
        if (l.status == "Arquivo não Gravado") {
            ++naoGravados;
            EXPECT_EQ(l.imagem, 4);
        } else {
            ++gravados;
        }
    }
    EXPECT_GT(naoGravados, 0);
    EXPECT_GT(gravados, 0);
    const std::string fim = inst.ui.textoDe("Erro");
    EXPECT_EQ(fim.rfind("Arquivos não gravados!\rNão foi possível gravar ", 0), 0u) << fim;
    EXPECT_NE(fim.find("InfoRemessa.xml"), std::string::npos) << fim;
    EXPECT_TRUE(fim.ends_with("/BIM022017/ ficou como estava.")) << fim;
    EXPECT_EQ(inst.ui.textoDe("OK"), "");
    EXPECT_EQ(teste::RetratoDe(inst.saida), antes);
}

// Pasta da execução somente leitura: a geração para antes do primeiro arquivo e diz onde
// não pôde gravar.
TEST(PastaExecucao, SomenteLeituraParaAntesDeGerar) {
    InstalacaoGeracao inst;
    teste::DiscoPequeno disco(inst.saida, "1m");
    if (!disco.disponivel()) GTEST_SKIP() << "sem permissão para montar tmpfs";
    ASSERT_EQ(inst.gera(inst.escolhas("02 - BIMESTRE")), FimGeracao::Sucesso);
    ASSERT_TRUE(disco.somenteLeitura());
    const auto antes = teste::RetratoDe(inst.saida);

    inst.ui = {};
    EXPECT_EQ(inst.gera(inst.escolhas("02 - BIMESTRE")), FimGeracao::PastaSemGravacao);
    ASSERT_EQ(inst.ui.mensagens.size(), 1u);
    EXPECT_EQ(inst.ui.mensagens[0].titulo, "Geração Interrompida!!!");
    EXPECT_EQ(inst.ui.mensagens[0].icone, Icone::Erro);
    EXPECT_EQ(inst.ui.mensagens[0].texto, "Não foi possível gravar na pasta " + (inst.saida / "BIM022017").string() +
                                              "/: sistema de arquivos somente leitura.\rEscolha uma pasta de saída em que este "
                                              "usuário possa gravar (ou dê a ele permissão de gravação nela) e gere de "
                                              "novo.\rNenhum arquivo foi gerado.");
    EXPECT_TRUE(inst.ui.linhas.empty());
    EXPECT_EQ(inst.ui.controles, (std::vector<bool>{false, true}));
    EXPECT_EQ(teste::RetratoDe(inst.saida), antes);
}

// Pasta do programa somente leitura: a geração não consegue apagar o log anterior. Os
// arquivos vão para a pasta da execução, a mensagem diz que o log guardado é de uma geração
// anterior, a geração termina com erro e o aviso fica para quem for ler o log; a próxima
// geração que grava o seu log o tira.
TEST(PastaExecucao, PastaDoProgramaSomenteLeituraAvisaQueOLogEAnterior) {
    InstalacaoGeracao inst;
    const fs::path programa = fs::path(inst.banco.pasta()) / "PROGRAMA";
    teste::DiscoPequeno disco(programa, "1m");
    if (!disco.disponivel()) GTEST_SKIP() << "sem permissão para montar tmpfs";
    fs::copy_file(fs::path(inst.banco.pasta()) / "KOVA.INI", programa / "KOVA.INI");
    const fs::path estado = fs::path(inst.banco.pasta()) / "ESTADO";
    ::setenv("XDG_STATE_HOME", estado.c_str(), 1);
    DefinePastaPrograma(programa);

    inst.banco.executa("UPDATE TABUNIDADE SET CODAUDESP = NULL");
    ASSERT_EQ(inst.gera(inst.escolhas("02 - BIMESTRE")), FimGeracao::Impeditivos);
    const std::string anterior = teste::LeArquivo(programa / "LOG_VIDEZ.XML");
    ASSERT_FALSE(anterior.empty());
    ASSERT_TRUE(disco.somenteLeitura());

    inst.banco.executa("UPDATE TABUNIDADE SET CODAUDESP = 3");
    inst.ui = {};
    EXPECT_EQ(inst.gera(inst.escolhas("02 - BIMESTRE")), FimGeracao::LogNaoGravado);
    const std::string erro = inst.ui.textoDe("Erro");
    EXPECT_TRUE(erro.starts_with("Não foi possível gravar o log de erros desta geração em " +
                                 (programa / "LOG_VIDEZ.XML").string() + ".\r"))
        << erro;
    EXPECT_TRUE(erro.ends_with("\rO log guardado nessa pasta é o de uma geração anterior: não descreve os arquivos "
                               "desta geração."))
        << erro;
    EXPECT_EQ(teste::LeArquivo(programa / "LOG_VIDEZ.XML"), anterior);
    EXPECT_NE(inst.arquivo("BIM022017", "UndOrcamentaria.xml").find("<Identificador>03</Identificador>"),
              std::string::npos);
    const auto aviso = AvisoLogAnterior();
    ASSERT_TRUE(aviso.has_value());
    EXPECT_TRUE(aviso->starts_with("O log guardado em " + (programa / "LOG_VIDEZ.XML").string() +
                                   " é o de uma geração anterior"))
        << *aviso;

    // De volta à gravação, a geração seguinte tira o log anterior (não tem problemas) e o aviso.
    ASSERT_TRUE(disco.gravavel());
    inst.ui = {};
    EXPECT_EQ(inst.gera(inst.escolhas("02 - BIMESTRE")), FimGeracao::Sucesso);
    EXPECT_FALSE(fs::exists(programa / "LOG_VIDEZ.XML"));
    EXPECT_FALSE(AvisoLogAnterior().has_value());
    ::unsetenv("XDG_STATE_HOME");
}

// PID de um processo que já terminou.
pid_t processoTerminado() {
    pid_t filho = ::fork();
    if (filho == 0) ::_exit(0);
    ::waitpid(filho, nullptr, 0);
    return filho;
}

// Temporários de uma execução morta (arquivo na pasta, preparação ao lado) saem no início
// da próxima; os de processos vivos e os nomes de outra forma ficam.
TEST(PastaExecucao, SobrasDeExecucoesInterrompidasSaem) {
    InstalacaoGeracao inst;
    const std::string morto = std::to_string(processoTerminado());
    const fs::path pasta = inst.saida / "BIM022017";
    fs::create_directories(pasta);
    fs::create_directories(inst.saida / (".BIM022017." + morto + ".1.tmp"));
    std::ofstream(inst.saida / (".BIM022017." + morto + ".1.tmp") / "Orgao.xml") << "meio";
    std::ofstream(pasta / (".Empenho.xml." + morto + ".7.tmp")) << "meio";
    std::ofstream(pasta / ".Empenho.xml.1.7.tmp") << "do processo 1, vivo";
    std::ofstream(pasta / ".oculto.tmp") << "outro formato";
    ASSERT_EQ(inst.gera(inst.escolhas("02 - BIMESTRE")), FimGeracao::Sucesso);
    std::vector<std::string> ocultos;
    for (const auto& [nome, conteudo] : teste::RetratoDe(inst.saida))
        if (nome.find('.') == 0 || nome.find("/.") != std::string::npos) ocultos.push_back(nome);
    EXPECT_EQ(ocultos, (std::vector<std::string>{"BIM022017/.Empenho.xml.1.7.tmp", "BIM022017/.oculto.tmp"}));
}

// Um nome de credor com o byte 0x01: Credor.xml sai bem formado e o log, que cita o nome,
// é gravado. Um log que não se grava vem numa mensagem depois da final, e a geração termina
// com erro (os arquivos foram gerados, o log que os descreve não).
TEST(PastaExecucao, CaractereDeControleNoCredorENoLog) {
    InstalacaoGeracao inst;
    inst.banco.insere("DESFOR", {{"CODIF", 1}, {"CODTIP", "02"}, {"INSMF", "529.982.247-25"}, {"NOME", "X"}});
    inst.banco.executa("UPDATE DESFOR SET NOME = 'X' || ASCII_CHAR(1) || 'Y'");
    inst.banco.insere("DESPES", {{"PKEMP", 1}, {"NEMPG", 1}, {"FICHA", 100}, {"CODIF", 1}, {"DATAE", "10/03/2017"},
                                 {"VADEM", 10}});
    inst.ui.respostas = {true, true};  // o diário não tem o empenho: prosseguir
    EXPECT_EQ(inst.gera(inst.escolhas("02 - BIMESTRE")), FimGeracao::Impeditivos);  // credor sem endereço
    EXPECT_TRUE(bemFormado(inst.saida / "BIM022017" / "Credor.xml"));
    EXPECT_NE(inst.arquivo("BIM022017", "Credor.xml").find(">XY<"), std::string::npos);
    Dataset log = LePacoteDados(inst.logErros());
    ASSERT_GT(log.quantidade(), 0);
    EXPECT_NE(log.texto("PROBLEMA").find("XY (Cod:1)"), std::string::npos) << log.texto("PROBLEMA");
    EXPECT_EQ(inst.ui.textoDe("Aviso"), "");

    // LOG_VIDEZ.XML que não pode ser substituído (uma pasta com esse nome, não um log anterior).
    fs::remove(inst.logErros());
    fs::create_directory(inst.logErros());
    inst.ui = {};
    inst.ui.respostas = {true, true};
    EXPECT_EQ(inst.gera(inst.escolhas("02 - BIMESTRE")), FimGeracao::LogNaoGravado);
    ASSERT_GE(inst.ui.mensagens.size(), 2u);
    const auto& final = inst.ui.mensagens[inst.ui.mensagens.size() - 2];
    const auto& log2 = inst.ui.mensagens.back();
    EXPECT_EQ(final.texto, "Arquivos gerados com erros Impeditivos!");
    EXPECT_EQ(log2.titulo, "Erro");
    EXPECT_TRUE(log2.texto.starts_with("Não foi possível gravar o log de erros desta geração em " +
                                       inst.logErros().string() + ".\r"))
        << log2.texto;
    EXPECT_EQ(log2.texto.find("geração anterior"), std::string::npos) << log2.texto;
    EXPECT_TRUE(inst.existe("BIM022017", "Credor.xml"));
}

// TCEALPARAM.INI que não se grava (aqui, uma pasta com esse nome): aviso, e a geração segue.
TEST(PastaExecucao, EscolhasQueNaoSeGravamSaoAviso) {
    InstalacaoGeracao inst;
    const fs::path ini = fs::path(inst.banco.pasta()) / "ARQ2017" / "TCEALPARAM.INI";
    fs::create_directory(ini);
    EXPECT_EQ(inst.gera(inst.escolhas("02 - BIMESTRE")), FimGeracao::Sucesso);
    EXPECT_EQ(inst.ui.textoDe("Aviso").rfind("Não foi possível guardar as escolhas em " + ini.string() + ".\r", 0),
              0u)
        << inst.ui.textoDe("Aviso");
    EXPECT_EQ(inst.ui.textoDe("OK"), "Arquivos gerados com sucesso!");
    EXPECT_TRUE(inst.existe("BIM022017", "InfoRemessa.xml"));
}

}  // namespace
}  // namespace tceal

// O tratador na linha de comando: o tceal mostra em stderr as mensagens do tratador
// ("Título: texto", "\r" como quebra) e sai com 4; os endereços vêm da seção [TCEAL].
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "banco_teste.h"
#include "config/pasta_configuracao.h"
#include "errors/enderecos_produto.h"

namespace tceal {
namespace {

using namespace teste;
namespace fs = std::filesystem;

// O tceal da mesma compilação: <build>/src/cli/tceal, e os testes em <build>/tests.
fs::path binarioTceal() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "src" / "cli" / "tceal";
}

struct Saida {
    int status;
    std::string erros;  // stderr
};

Saida tceal(const std::string& argumentos) {
    std::string comando = binarioTceal().string() + " " + argumentos + " </dev/null 2>&1 >/dev/null";
    FILE* p = popen(comando.c_str(), "r");
    std::string texto;
    std::array<char, 4096> buf;
    while (std::fgets(buf.data(), int(buf.size()), p)) texto += buf.data();
    int estado = pclose(p);
    return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, texto};
}

void acrescentaAoKova(const std::string& pasta, const std::string& linhas) {
    std::ofstream(pasta + "KOVA.INI", std::ios::app) << linhas;
}

std::string gerar(const BancoTeste& banco) {
    return "gerar --pasta " + banco.pasta() + " --referencia 02 --entidade 1 --saida " + banco.pasta();
}

TEST(TcealErros, TabelaAusenteMostraAMensagemDeEstrutura) {
    ASSERT_TRUE(fs::exists(binarioTceal())) << binarioTceal();
    BancoTeste banco;
    banco.executa("DROP TABLE TABEMPRESA");
    banco.conexao().fecha();  // o banco embutido não abre em dois processos ao mesmo tempo
    acrescentaAoKova(banco.pasta(), "[TCEAL]\r\nSITE_DOWNLOAD=https://kova.exemplo/atualizacoes\r\n");
    Saida s = tceal(gerar(banco));
    EXPECT_EQ(s.status, 4);
    EXPECT_EQ(s.erros,
              "ERRO DE ESTRUTURA: A Tabela \"TABEMPRESA\" não foi encontrada no banco de dados !! \nAtualize a estrutura "
              "dos arquivos!!!\nComo: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" "
              "!!!\n\nCaso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-\"TABDEF\" pelo "
              "atualizador automático ou pela internet no site https://kova.exemplo/atualizacoes\n");
}

TEST(TcealErros, ExercicioSemBaseDizOArquivoEAConfiguracao) {
    BancoTeste banco;
    banco.conexao().fecha();
    // Exercício sem banco: o motor manda 335544344 e 335544734, que a tabela do produto não
    // conhece; a mensagem diz o que fazer, o KOVA.INI e o caminho composto.
    std::ofstream(banco.pasta() + "KOVA.INI")
        << "[KOVA]\r\nAno=2099\r\nSO_Servidor=LINUX\r\nCaminho_Base_Dados=" << banco.pasta() << "\r\n";
    Saida s = tceal(gerar(banco));
    EXPECT_EQ(s.status, 4);
    EXPECT_TRUE(s.erros.starts_with("Atenção: Não foi possível abrir o arquivo da base de dados")) << s.erros;
    EXPECT_NE(s.erros.find("\nConfiguração: " + banco.pasta() + "KOVA.INI [KOVA] Ano=2099; Servidor=; "
                           "Caminho_Base_Dados=" + banco.pasta() + "\nBase de dados: " + banco.pasta() +
                           "ARQ2099/KOVA2099.FDB\n"),
              std::string::npos)
        << s.erros;
}

struct CasoEnderecos {
    std::string secao;
    EnderecosProduto esperados;
};

TEST(EnderecosProduto, SecaoTcealDoKovaIniOuOsPadroes) {
    const CasoEnderecos casos[] = {
        {"", {}},
        {"[TCEAL]\nCONTATO_SUPORTE=o suporte pelo (82) 3333-4444\nSITE_DOWNLOAD=https://kova.exemplo/\n",
         {"o suporte pelo (82) 3333-4444", "https://kova.exemplo/"}},
        {"[TCEAL]\nCONTATO_SUPORTE=   \nSITE_DOWNLOAD=\n", {}},
        {"[tceal]\nsite_download= https://x.exemplo \n", {PadraoContatoSuporte, "https://x.exemplo"}},
    };
    for (const CasoEnderecos& c : casos) {
        PastaTemporaria pasta;
        std::ofstream(pasta.caminho() / "KOVA.INI") << "[KOVA]\nAno=2017\n" << c.secao;
        DefinePastaPrograma(pasta.caminho());
        EnderecosProduto lidos = LeEnderecosProduto();
        EXPECT_EQ(lidos.contatoSuporte, c.esperados.contatoSuporte) << c.secao;
        EXPECT_EQ(lidos.siteDownload, c.esperados.siteDownload) << c.secao;
    }
    DefinePastaPrograma({});
}

}  // namespace
}  // namespace tceal

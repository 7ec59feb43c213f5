// AppException pela classe da exceção: motor, acesso a dados (com os erros reais da camada
// de conjuntos de dados), conversão e qualquer outra (estrutura, conexão perdida, genérica).
#include <filesystem>
#include <functional>
#include <system_error>

#include <gtest/gtest.h>

#include "data/erro_banco.h"
#include "dataset/dataset.h"
#include "erros.h"
#include "errors/app_exception.h"
#include "text/regional.h"
#include "textos_estrutura.h"

namespace tceal {
namespace {

using namespace teste;

const EnderecosProduto kEnderecos{"o suporte", kSite};

template <class F>
RespostaErro traduzODe(F&& f) {
    try {
        f();
    } catch (...) {
        return AppException(std::current_exception(), kEnderecos);
    }
    ADD_FAILURE() << "nenhuma exceção";
    return {};
}

RespostaErro traduz(std::exception_ptr e) { return AppException(e, kEnderecos); }

std::string unicoTexto(const RespostaErro& r) {
    EXPECT_EQ(r.mensagens.size(), 1u);
    return r.mensagens.empty() ? "" : r.mensagens[0].texto;
}

// A caixa do produto, com a frase da biblioteca dita em português (a exceção guarda a inglesa,
// que as regras de tradução procuram).
TEST(AppException, ConversaoEmPortuguesNaCaixaDoProduto) {
    const std::string prefixo = "Data ou Número Inválido.\r Verifique se os dados digitados estão dentro da faixa "
                                "permitida! O seguinte Erro Ocorreu:";
    struct Caso {
        std::function<void()> converte;
        std::string texto;
    };
    for (const Caso& c : {Caso{[] { regional::leReal("1,2,3"); }, "'1,2,3' não é um número decimal válido"},
                          Caso{[] { regional::leData("31/02/2017"); }, "'31/02/2017' não é uma data válida"},
                          Caso{[] { regional::leInteiro("x"); }, "'x' não é um número inteiro válido"},
                          Caso{[] { throw ErroConversao("'1e30' is out of range for an amount"); },
                               "'1e30' está fora da faixa de um valor"},
                          // O apóstrofo dentro do valor não atrapalha; frase desconhecida vai como veio.
                          Caso{[] { throw ErroConversao::data("d'água"); }, "'d'água' não é uma data válida"},
                          Caso{[] { throw ErroConversao("valor estranho"); }, "valor estranho"}})
        EXPECT_EQ(unicoTexto(traduzODe(c.converte)), prefixo + c.texto);
}

// Falha da biblioteca de arquivos: a operação e o motivo em português, o que fazer, e a frase
// inglesa numa linha própria, com o caminho encurtado quando é enorme.
TEST(AppException, FalhaDeArquivoEmPortuguesComAFraseDaBibliotecaAParte) {
    namespace fs = std::filesystem;
    const auto erro = [](const fs::path& p, std::errc c) {
        return [p, c] { throw fs::filesystem_error("cannot create directories", p, std::make_error_code(c)); };
    };
    const std::string curto = unicoTexto(traduzODe(erro("/srv/kova/SAIDA", std::errc::read_only_file_system)));
    EXPECT_NE(curto.find("não foi possível criar a pasta /srv/kova/SAIDA: o disco só permite leitura.\r"),
              std::string::npos) << curto;
    EXPECT_NE(curto.find("\rSistema: filesystem error: cannot create directories: Read-only file system "
                         "[/srv/kova/SAIDA]"),
              std::string::npos) << curto;
    const std::string longo = unicoTexto(traduzODe(erro("/" + std::string(10000, 'a'), std::errc::filename_too_long)));
    EXPECT_LT(longo.size(), 1000u);
    EXPECT_NE(longo.find("(10001 caracteres)"), std::string::npos) << longo;
}

struct CasoOutro {
    std::string mensagem;
    std::string texto;
    std::string titulo;
    int marca;
};

TEST(AppException, QualquerOutraExcecaoPelaMensagemEmMaiusculas) {
    const CasoOutro casos[] = {
        // O nome começa no 15º caractere e vai até a quebra de linha.
        {"Table unknown\nCADCLI\nAt line 1, column 15", estruturaTabela("CADCLI"), "ERRO DE ESTRUTURA", 0},
        {"table UNKNOWN\nVIDEZ_GRUPO", estruturaTabela("VIDEZ_GRUPO"), "ERRO DE ESTRUTURA", 0},
        {"Dynamic SQL Error\nSQL error code = -206\nColumn unknown\nA.BLOQNOME\nAt line 1",
         estruturaColuna("A.BLOQNOME"), "ERRO DE ESTRUTURA", 0},
        {"Unable to complete network request to host \"srv\".",
         "FALHA DE CONEXÃO. TENTE NOVAMENTE!!Unable to complete network request to host \"srv\".", "Atenção", 33},
        {"Não é possível criar o diretório: /x/ARQ2017/BCK/",
         "O seguinte erro ocorreu...\rErro:Não é possível criar o diretório: /x/ARQ2017/BCK/", "Atenção", 0},
    };
    for (const CasoOutro& c : casos) {
        SCOPED_TRACE(c.mensagem);
        for (auto e : {std::make_exception_ptr(std::runtime_error(c.mensagem)), std::make_exception_ptr(Erro(c.mensagem))}) {
            RespostaErro r = traduz(e);
            ASSERT_EQ(r.mensagens.size(), 1u);
            EXPECT_EQ(r.mensagens[0], (MensagemErro{c.titulo, c.texto, Icone::Informacao, DonoMensagem::JanelaPrincipal}));
            EXPECT_EQ(r.reconectaComMarca, c.marca);
        }
    }
}

TEST(AppException, ExcecaoSemMensagemMostraAGenericaVazia) {
    EXPECT_EQ(unicoTexto(traduz(std::make_exception_ptr(42))), "O seguinte erro ocorreu...\rErro:");
    EXPECT_EQ(unicoTexto(traduz(std::make_exception_ptr(ErroBibliotecaCliente("libx.so")))),
              "O seguinte erro ocorreu...\rErro:Não foi possível carregar a biblioteca cliente do Firebird: libx.so");
}

TEST(AppException, ErroDoMotorSemCodigoNaTabelaSoPelasFrasesDeEstrutura) {
    // Como o motor manda: códigos genéricos na frente, linhas de continuação com "-".
    ErroBanco tabela("Dynamic SQL Error\n-SQL error code = -204\n-Table unknown\n-NAO_EXISTE\n-At line 1, column 15",
                     {335544569, 335544436, 335544580, 335544382, 336397208});
    EXPECT_EQ(unicoTexto(traduz(std::make_exception_ptr(tabela))), estruturaTabela("NAO_EXISTE"));
    ErroBanco coluna("Dynamic SQL Error\n-SQL error code = -206\n-Column unknown\n-NAOHA\n-At line 1, column 8",
                     {335544569, 335544436, 335544578});
    EXPECT_EQ(unicoTexto(traduz(std::make_exception_ptr(coluna))), estruturaColuna("NAOHA"));
    // Sem código conhecido e sem frase: nada, nem a mensagem genérica.
    EXPECT_TRUE(traduz(std::make_exception_ptr(ErroBanco("connection shutdown", {335544856}))).vazia());
    // Código conhecido decide, mesmo que o texto fale de conexão: sem reconexão.
    RespostaErro rede = traduz(std::make_exception_ptr(
        ErroBanco("Unable to complete network request to host \"x\".\n-Failed to establish a connection.",
                  {335544721, 335544722})));
    EXPECT_EQ(rede.reconectaComMarca, 0);
    EXPECT_EQ(unicoTexto(rede), "O servidor de rede selecionado no SetupServer não foi encontrado \rFirebird: Unable to "
                                "complete network request to host \"x\". -Failed to establish a connection.");
}

TEST(AppException, ErrosReaisDaCamadaDeDados) {
    Dataset ds("CdsGrupo");
    ds.adicionaTexto("CODIGO", 10);
    EXPECT_EQ(unicoTexto(traduzODe([&] { ds.texto("NAOHA"); })), estruturaCampoNaoEncontrado("NAOHA", "CdsGrupo"));
    EXPECT_EQ(unicoTexto(traduzODe([&] { ds.define("CODIGO", "1"); })),
              "O Arquivo não está em modo edição ou inserção!!");
    EXPECT_EQ(unicoTexto(traduzODe([&] { ds.post(); })), "O Arquivo não está em modo edição ou inserção!!");
    EXPECT_EQ(unicoTexto(traduzODe([&] { ds.edit(); })), "Operação inválida em uma tabela vazia!!");
    EXPECT_EQ(unicoTexto(traduzODe([&] { ds.exclui(); })), "Operação inválida em uma tabela vazia!!");
    EXPECT_EQ(unicoTexto(traduzODe([&] { ds.vaiPara(5); })), "CdsGrupo: Record not found");
    EXPECT_EQ(unicoTexto(traduzODe([&] { ds.defineFiltro("CODIGO > 1"); })),
              "Filter expression not supported: CODIGO > 1");
}

TEST(AppException, MarcasDeContinuacaoDoMotor) {
    EXPECT_EQ(SemMarcasDeContinuacao("a\n-b\n-c - d\n--e"), "a\nb\nc - d\n-e");
}

}  // namespace
}  // namespace tceal

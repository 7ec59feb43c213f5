// O tratador sobre erros reais do motor (base embutida): o que o motor manda de fato em cada
// caso, a mensagem escolhida, e a reconexão da conexão principal.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "../../unit/erros/textos_estrutura.h"
#include "banco_teste.h"
#include "data/consulta.h"
#include "data/erro_banco.h"
#include "data/transacao.h"
#include "erros.h"
#include "errors/app_exception.h"
#include "errors/tratador_aplicacao.h"
#include "interacao_gravada.h"

namespace tceal {
namespace {

using namespace teste;

// Product addresses passed to AppException for every case.
const EnderecosProduto kEnderecos{"o suporte", kSite};

// Roda a ação e devolve o erro do motor que ela levanta.
ErroBanco erroDe(const std::function<void()>& acao) {
    try {
        acao();
    } catch (const ErroBanco& e) {
        return e;
    }
    ADD_FAILURE() << "o motor não recusou";
    return ErroBanco("", {});
}

// Derruba a conexão por fora, como o administrador faria: a próxima operação nela falha.
void derruba(BancoTeste& banco, ConexaoFirebird& vitima) {
    Consulta id(vitima, "SELECT CURRENT_CONNECTION FROM RDB$DATABASE");
    id.abre();
    id.proximo();
    std::int64_t numero = id.inteiro(0);
    id.fecha();
    banco.executa("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = " + std::to_string(numero));
}

// codigos is the full status vector the engine is expected to send, in order. texto builds the
// expected message from the error itself, so cases that embed the engine's text can compare
// exactly.
struct CasoMotor {
    const char* nome;
    std::function<void(BancoTeste&)> acao;
    std::vector<long> codigos;
    std::function<std::string(const ErroBanco&)> texto;  // vazio: nada é mostrado
};

void consulta(BancoTeste& b, const char* sql) {
    Consulta q(b.conexao(), sql);
    q.abre();
    q.proximo();
}

const std::vector<CasoMotor> kCasos = {
    {"tabela inexistente", [](BancoTeste& b) { consulta(b, "SELECT * FROM NAO_EXISTE"); },
     {335544569, 335544436, 335544580, 335544382, 336397208},
     [](const ErroBanco&) { return estruturaTabela("NAO_EXISTE"); }},
    {"coluna inexistente", [](BancoTeste& b) { consulta(b, "SELECT NAOHA FROM CADCLI"); },
     {335544569, 335544436, 335544578, 335544382, 336397208},
     [](const ErroBanco&) { return estruturaColuna("NAOHA"); }},
    {"chave primária",
     [](BancoTeste& b) {
         b.executa("INSERT INTO CONFIG_KOVA (MODULO, PARAMETRO) VALUES ('CONTAS', 'X')");
         // The second identical insert is the statement the engine rejects.
         b.executa("INSERT INTO CONFIG_KOVA (MODULO, PARAMETRO) VALUES ('CONTAS', 'X')");
     },
     {335544665, 335545072},
     [](const ErroBanco&) { return std::string("Chave Primária já existente. Regitro não pode ser duplicado"); }},
    {"exceção do banco",
     [](BancoTeste& b) {
         b.executa("CREATE EXCEPTION E_TESTE 'Lançamento fora do período'");
         b.executa("EXECUTE BLOCK AS BEGIN EXCEPTION E_TESTE; END");
     },
     {335544517, 335544382, 335544382, 335544842},
     // A mensagem do motor (com a da exceção do banco) numa linha própria, nunca colada.
     [](const ErroBanco& e) {
         // Newlines in the engine text become spaces, so the engine message stays on a single line
         // after "Firebird: ".
         std::string motor = e.what();
         for (char& ch : motor)
             if (ch == '\n') ch = ' ';
         return "Exceção encontrata no banco de dados. \rFirebird: " + motor;
     }},
    {"trava sem espera",
     [](BancoTeste& b) {
         // The row is inserted first so that both updates hit it. The second connection does not
         // wait on locks, so t2 fails at once instead of blocking while t1 holds the row.
         b.insere("CONFIG_KOVA", {{"MODULO", "CONTAS"}, {"PARAMETRO", "Y"}});
         ConexaoFirebird outra(b.parametros());
         outra.parametros().esperaTravas = false;
         Transacao t1(b.conexao());
         t1.executa("UPDATE CONFIG_KOVA SET VALOR = '1'");
         Transacao t2(outra);
         t2.executa("UPDATE CONFIG_KOVA SET VALOR = '2'");
     },
     {335544336, 335544451, 335544878},
     [](const ErroBanco&) {
         return std::string("A atualização atual conflita com outro processo na rede\rO Registro pode estar sendo "
                            "atualizado por outro Usuário");
     }},
    {"coluna obrigatória", [](BancoTeste& b) { b.executa("INSERT INTO CONFIG_KOVA (MODULO) VALUES ('CONTAS')"); },
     {335544347}, nullptr},
    {"conexão derrubada",
     [](BancoTeste& b) {
         ConexaoFirebird vitima(b.parametros());
         derruba(b, vitima);
         Consulta q(vitima, "SELECT 1 FROM RDB$DATABASE");
         q.abre();
     },
     {335544856}, nullptr},
    {"arquivo do banco inexistente",
     [](BancoTeste& b) {
         ConexaoFirebird c;
         // Points at a year folder with no database file, so opening fails.
         c.parametros().banco = b.pasta() + "ARQ2099/KOVA2099.FDB";
         c.abre();
     },
     // A tabela do produto não tem o código; o usuário o encontra (exercício sem base).
     {335544344, 335544734},
     [](const ErroBanco& e) {
         std::string motor = e.what();
         for (char& ch : motor)
             if (ch == '\n') ch = ' ';
         return "Não foi possível abrir o arquivo da base de dados: ele não existe, ou este usuário não pode lê-lo e "
                "gravá-lo.\rConfira as chaves Ano e Caminho_Base_Dados do KOVA.INI, se o arquivo está lá e as "
                "permissões dele.\rFirebird: " +
                motor;
     }},
};

TEST(TratadorErrosDoMotor, MensagemPeloQueOMotorManda) {
    for (const CasoMotor& c : kCasos) {
        SCOPED_TRACE(c.nome);
        // Each case gets its own fresh database, so a dropped connection or lock from one case
        // cannot affect the next.
        BancoTeste banco;
        ErroBanco e = erroDe([&] { c.acao(banco); });
        EXPECT_EQ(e.codigos(), c.codigos) << e.what();
        RespostaErro r = AppException(std::make_exception_ptr(e), kEnderecos);
        if (!c.texto) {
            EXPECT_TRUE(r.vazia()) << e.what();
            continue;
        }
        ASSERT_EQ(r.mensagens.size(), 1u) << e.what();
        EXPECT_EQ(r.mensagens[0].texto, c.texto(e));
        // A plain engine error must not ask for a reconnect, so the mark stays 0.
        EXPECT_EQ(r.reconectaComMarca, 0);
    }
}

// Conexão perdida: a mensagem, e a conexão principal fechada e reaberta com a marca.
TEST(TratadorErrosDoMotor, ConexaoPerdidaReabreAConexaoPrincipal) {
    struct Caso {
        std::exception_ptr erro;
        int marca;
    };
    const std::string perdida = "Unable to complete network request to host \"srv\"";
    // The same lost-connection text arrives through two exception types. ErroDados is expected to
    // leave mark 1 and runtime_error mark 33.
    const Caso casos[] = {{std::make_exception_ptr(ErroDados(perdida)), 1},
                          {std::make_exception_ptr(std::runtime_error(perdida)), 33}};
    for (const Caso& c : casos) {
        BancoTeste banco;
        ConexaoFirebird principal(banco.parametros());
        // The main connection is dropped first, so the handler's reopen really has to reconnect;
        // the COUNT query below proves it works.
        derruba(banco, principal);
        TratadorAplicacao tratador;
        tratador.defineConexaoPrincipal(&principal);
        InteracaoGravada ui;
        // trata returns 1 here, matching the single message recorded.
        EXPECT_EQ(tratador.trata(c.erro, ui), 1);
        ASSERT_EQ(ui.mensagens.size(), 1u);
        EXPECT_EQ(ui.mensagens[0].texto, "FALHA DE CONEXÃO. TENTE NOVAMENTE!!" + perdida);
        EXPECT_EQ(tratador.marcaConexao(), c.marca);
        EXPECT_TRUE(principal.aberta());
        // Reaberta: consulta de novo, sem "connection shutdown".
        Consulta q(principal, "SELECT COUNT(*) FROM CADCLI");
        q.abre();
        EXPECT_TRUE(q.proximo());
    }
}

TEST(TratadorErrosDoMotor, ReaberturaQueFalhaMostraOSeuErro) {
    BancoTeste banco;
    ConexaoFirebird principal(banco.parametros());
    principal.abre();
    // Na reabertura o banco está num servidor que não atende (porta 1 do próprio micro).
    principal.parametros().banco = "127.0.0.1/1:/srv/kova/ARQ2017/KOVA2017.FDB";
    TratadorAplicacao tratador;
    tratador.defineConexaoPrincipal(&principal);
    InteracaoGravada ui;
    EXPECT_EQ(tratador.trata(std::make_exception_ptr(std::runtime_error("unable to complete")), ui), 2);
    ASSERT_EQ(ui.mensagens.size(), 2u);
    EXPECT_EQ(ui.mensagens[0].texto, "FALHA DE CONEXÃO. TENTE NOVAMENTE!!unable to complete");
    EXPECT_EQ(ui.mensagens[1].texto.rfind("O servidor de rede selecionado no SetupServer não foi encontrado \rFirebird: "
                                          "Unable to complete network request to host \"127.0.0.1\".",
                                          0),
              0u)
        << ui.mensagens[1].texto;
    EXPECT_FALSE(principal.aberta());
    EXPECT_EQ(tratador.marcaConexao(), 33);
}

TEST(TratadorErrosDoMotor, SemConexaoPrincipalSoAMensagem) {
    TratadorAplicacao tratador;
    InteracaoGravada ui;
    // Without a main connection there is nothing to reopen, so only the message is shown and the
    // mark stays 0.
    EXPECT_EQ(tratador.trata(std::make_exception_ptr(ErroDados("Unable to complete")), ui), 1);
    EXPECT_EQ(tratador.marcaConexao(), 0);
}

}  // namespace
}  // namespace tceal

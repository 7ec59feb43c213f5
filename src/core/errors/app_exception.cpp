/*
 * Turns any escaped exception into the user-facing RespostaErro. AppException first removes the
 * ContextoErro wrappers, then sends the inner exception to a translator chosen by its class. It
 * finally appends the context lines. ExplicaFalha runs the same path and joins the resulting
 * messages into one text. For database errors, translation tries in order the known engine errors,
 * the status-code table, and then the structure and connection phrases.
 */
#include "errors/app_exception.h"

#include "data/erro_banco.h"
#include "erros.h"
#include "errors/contexto_erro.h"
#include "errors/frases_acesso_dados.h"
#include "errors/mensagens_arquivos.h"
#include "errors/mensagens_conversao.h"
#include "errors/mensagens_estrutura.h"
#include "errors/mensagens_conexao_servidor.h"
#include "errors/mensagens_motor.h"
#include "errors/texto_erro.h"
#include "errors/traduz_erro_ib.h"

namespace tceal {

namespace {

using namespace erros;

RespostaErro traduzErroBanco(const ErroBanco& e, const EnderecosProduto& enderecos) {
    if (auto r = TraduzErroMotorConhecido(e)) return *r;
    // When a status code is present the table decides, and the phrase check below is not reached.
    if (CodigoStatus(e)) return TraduzErroIB(e, enderecos);
    // "Table unknown" e "Column unknown" não têm código na tabela: sem esta passagem o
    // usuário não saberia que falta atualizar a estrutura da base.
    return TraduzEstruturaOuConexao(SemMarcasDeContinuacao(e.what()), enderecos).value_or(RespostaErro{});
}

RespostaErro traduzConversao(const std::string& mensagem) {
    return {{MensagemAtencao("Data ou Número Inválido.\r Verifique se os dados digitados estão dentro da faixa "
                             "permitida! O seguinte Erro Ocorreu:" +
                             ConversaoEmPortugues(mensagem))}};
}

}  // namespace

std::optional<RespostaErro> TraduzEstruturaOuConexao(const std::string& mensagem, const EnderecosProduto& enderecos) {
    std::string u = Maiusculas(mensagem);
    // The match ignores case, but the message passed on keeps its original case.
    if (Contem(u, "TABLE UNKNOWN")) return RespostaErro{{MensagemTabelaDesconhecida(mensagem, enderecos.siteDownload)}};
    if (Contem(u, "COLUMN UNKNOWN")) return RespostaErro{{MensagemColunaDesconhecida(mensagem, enderecos.siteDownload)}};
    if (Contem(u, "UNABLE TO COMPLETE"))
        return RespostaErro{{MensagemAtencao("FALHA DE CONEXÃO. TENTE NOVAMENTE!!" + mensagem)}, 33};
    return std::nullopt;
}

RespostaErro TraduzOutroErro(const std::string& mensagem, const EnderecosProduto& enderecos) {
    if (auto r = TraduzEstruturaOuConexao(mensagem, enderecos)) return *r;
    return {{MensagemAtencao("O seguinte erro ocorreu...\rErro:" + mensagem)}};
}

std::string SemMarcasDeContinuacao(std::string mensagem) {
    // Each "\n-" loses its dash, and the search goes on just past that newline: "A\n-B\n-C"
    // becomes "A\nB\nC".
    for (std::size_t p = mensagem.find("\n-"); p != std::string::npos; p = mensagem.find("\n-", p + 1))
        mensagem.erase(p + 1, 1);
    return mensagem;
}

// A null pointer, or an exception not derived from std::exception, gives empty text.
std::string MensagemDaExcecao(std::exception_ptr e) {
    try {
        if (e) std::rethrow_exception(e);
    } catch (const std::exception& x) {
        return x.what();
    } catch (...) {
    }
    return {};
}

namespace {

RespostaErro traduzPelaClasse(std::exception_ptr e, const EnderecosProduto& enderecos) {
    // The first matching catch wins, so the order of the handlers below sets which translation
    // applies to an exception that fits more than one.
    try {
        if (e) std::rethrow_exception(e);
        return {};
    } catch (const ErroConexaoServidor& x) {
        return TraduzFalhaServidor(x);
    } catch (const ErroBanco& x) {
        return traduzErroBanco(x, enderecos);
    } catch (const ErroDados& x) {
        return TraduzErroDados(x.what(), enderecos);
    } catch (const ErroConversao& x) {
        return traduzConversao(x.what());
    } catch (const std::filesystem::filesystem_error& x) {
        return TraduzOutroErro(FalhaDeArquivoEmPortugues(x), enderecos);
    } catch (const std::exception& x) {
        return TraduzOutroErro(x.what(), enderecos);
    } catch (...) {
        // Even an unknown exception type gets the generic message, built with empty text.
        return TraduzOutroErro("", enderecos);
    }
}

}  // namespace

std::string ExplicaFalha(std::exception_ptr e) {
    // If reading the INI fails, the default addresses from EnderecosProduto are used, so
    // explaining a failure never throws from here.
    EnderecosProduto enderecos;
    try {
        enderecos = LeEnderecosProduto();
    } catch (...) {
    }
    std::string texto;
    for (const MensagemErro& m : AppException(e, enderecos).mensagens) texto += (texto.empty() ? "" : "\r\r") + m.texto;
    // When the translation shows nothing, for example a data-access phrase marked as hidden, the
    // raw what() text is returned.
    return texto.empty() ? MensagemDaExcecao(e) : texto;
}

RespostaErro AppException(std::exception_ptr e, const EnderecosProduto& enderecos) {
    ErroDesembrulhado d = Desembrulha(e);
    RespostaErro r = traduzPelaClasse(d.erro, enderecos);
    // The translation works on the innermost exception, while the context lines gathered from
    // every wrapper are added by AcrescentaContexto.
    AcrescentaContexto(r, d.linhas, MensagemDaExcecao(d.erro));
    return r;
}

}  // namespace tceal

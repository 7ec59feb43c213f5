/*
 * Maps data-access error messages to user messages through an ordered phrase table. fraseDa
 * returns the first entry whose test matches the message; mensagemDa builds the text from that
 * entry. TraduzErroDados packs it with the reconnect marker.
 */
#include "errors/frases_acesso_dados.h"

#include "errors/mensagens_acesso_dados.h"
#include "errors/mensagens_estrutura.h"
#include "errors/texto_erro.h"

namespace tceal {

namespace {

using namespace erros;

// Contem e Igual olham a mensagem como veio; Maiusculas, a mensagem em maiúsculas.
enum class Teste { Contem, Igual, Maiusculas, CampoEMaiusculas, NaoVazia, Sempre };

// At most one of estrutura or monta is set in any entry. estrutura takes precedence over monta,
// and monta takes precedence over the fixed texto.
struct Frase {
    char linha;
    Teste teste;
    const char* padrao = "";
    const char* texto = "";                                  // texto fixo (ou início dele)
    bool anexaMensagem = false;                              // depois do texto, a mensagem
    std::string (*monta)(const std::string&) = nullptr;     // o texto sai da mensagem
    MensagemErro (*estrutura)(const std::string&, const std::string&) = nullptr;
    Icone icone = Icone::Informacao;
    int reconecta = 0;
    bool mostra = true;
};

// The order of the entries is part of the rule, since the first match wins. The exact 'c' test on
// "Key violation" comes before the broader 'r' test, which only catches longer messages that
// contain it. The 'v' entry catches every other non-empty message and shows it with no prefix. The
// 'w' entry catches the empty message and shows nothing.
const Frase kFrases[] = {
    {.linha = 'a', .teste = Teste::CampoEMaiusculas, .padrao = "NOT FOUND", .estrutura = MensagemCampoNaoEncontrado},
    {.linha = 'b', .teste = Teste::CampoEMaiusculas, .padrao = "IS NOT OF THE EXPECTED TYPE",
     .estrutura = MensagemTipoDoCampo},
    {.linha = 'c', .teste = Teste::Igual, .padrao = "Key violation",
     .texto = "Não foi possível inserir este Registro. Violação de Chave!!", .icone = Icone::Aviso},
    {.linha = 'd', .teste = Teste::Igual, .padrao = "Master has detail records. Cannot delete or modify.",
     .texto = "Não é possivel deletar este registro.\rEstá sendo utilizado em outro(s) cadastro(s).\r\r"
              "Verifique e tente novamente..."},
    {.linha = 'e', .teste = Teste::Contem, .padrao = "a valid date", .texto = "Data inválida, favor redigitá-la."},
    {.linha = 'f', .teste = Teste::Contem, .padrao = "must have a value", .monta = MensagemDeveTerValor},
    {.linha = 'g', .teste = Teste::Contem, .padrao = "Record locked by another user",
     .texto = "Acesso ao registro foi negado.\r\rO mesmo esta em uso por outro usuário.\r\r"
              "Verifique, ou tente mais tarde."},
    {.linha = 'h', .teste = Teste::Igual, .padrao = "Record/Key deleted",
     .texto = "Este registro foi excluído por outro usuário!!"},
    {.linha = 'i', .teste = Teste::Contem, .padrao = "Field value required", .monta = MensagemValorExigido},
    {.linha = 'j', .teste = Teste::Igual, .padrao = "Cannot perform this operation on a closed dataset",
     .texto = "Um Arquivo utilizado por esta janela não está Aberto!!"},
    {.linha = 'k', .teste = Teste::Contem, .padrao = "There is no default printer currently selected",
     .texto = "ATENÇÃO! Não existe impressora instala ou definida como padrão."},
    {.linha = 'l', .teste = Teste::Contem, .padrao = "Table does not exist", .monta = MensagemTabelaNaoExiste},
    {.linha = 'm', .teste = Teste::Contem, .padrao = "Dataset not in edit or insert mode",
     .texto = "O Arquivo não está em modo edição ou inserção!!"},
    {.linha = 'n', .teste = Teste::Contem, .padrao = "Cannot focus a disable",
     .texto = "Não é possível focar uma janela invisível ou inexistente!!"},
    {.linha = 'o', .teste = Teste::Contem, .padrao = "empty dataset", .texto = "Operação inválida em uma tabela vazia!!"},
    {.linha = 'p', .teste = Teste::Contem, .padrao = "Circular datalinks are not", .texto = "Ocorreu um Circular Datalink!!"},
    {.linha = 'q', .teste = Teste::Contem, .padrao = "is not a valid floating point",
     .texto = "Número inválido favor redigitá-lo!"},
    {.linha = 'r', .teste = Teste::Contem, .padrao = "Key violation",
     .texto = "Violação de chave primária! Código já existe! Verifique! \r", .anexaMensagem = true},
    {.linha = 's', .teste = Teste::Contem, .padrao = "Invalid input value.",
     .texto = "Conteúdo do campo informado Inválido!! Após [Ok], Pressione [Esc] para retornar o conteúdo anterior"},
    {.linha = 't', .teste = Teste::Contem, .padrao = "is not a valid value for field", .monta = MensagemForaDaFaixa},
    {.linha = 'u', .teste = Teste::Maiusculas, .padrao = "UNABLE TO COMPLETE",
     .texto = "FALHA DE CONEXÃO. TENTE NOVAMENTE!!", .anexaMensagem = true, .reconecta = 1},
    {.linha = 'v', .teste = Teste::NaoVazia, .anexaMensagem = true},
    {.linha = 'w', .teste = Teste::Sempre, .mostra = false},
};

bool casa(const Frase& f, const std::string& mensagem, const std::string& maiusculas) {
    switch (f.teste) {
    case Teste::Contem: return Contem(mensagem, f.padrao);
    case Teste::Igual: return mensagem == f.padrao;
    case Teste::Maiusculas: return Contem(maiusculas, f.padrao);
    // The message must contain "Field" exactly as written, while the phrase is tested on the
    // uppercase copy: "Field X not found" matches 'a'.
    case Teste::CampoEMaiusculas: return Contem(mensagem, "Field") && Contem(maiusculas, f.padrao);
    case Teste::NaoVazia: return !mensagem.empty();
    case Teste::Sempre: return true;
    }
    return false;
}

const Frase& fraseDa(const std::string& mensagem) {
    std::string maiusculas = Maiusculas(mensagem);
    for (const Frase& f : kFrases)
        if (casa(f, mensagem, maiusculas)) return f;
    // The 'w' entry always matches, so this fallback is not reached in practice. It still makes
    // sure a reference is returned.
    return kFrases[std::size(kFrases) - 1];
}

MensagemErro mensagemDa(const Frase& f, const std::string& mensagem, const EnderecosProduto& enderecos) {
    if (f.estrutura) return f.estrutura(mensagem, enderecos.siteDownload);
    std::string texto = f.monta ? f.monta(mensagem) : std::string(f.texto);
    if (f.anexaMensagem) texto += mensagem;
    return MensagemAtencao(texto, f.icone);
}

}  // namespace

// Returns the letter of the matching entry, for callers that only need to know which rule applied.
char LinhaDaFrase(const std::string& mensagem) { return fraseDa(mensagem).linha; }

RespostaErro TraduzErroDados(const std::string& mensagem, const EnderecosProduto& enderecos) {
    const Frase& f = fraseDa(mensagem);
    RespostaErro r;
    if (f.mostra) r.mensagens.push_back(mensagemDa(f, mensagem, enderecos));
    // The reconnect marker is copied even when the entry shows no message.
    r.reconectaComMarca = f.reconecta;
    return r;
}

}  // namespace tceal

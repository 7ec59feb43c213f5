/*
 * Maps a database engine error to one product message by looking up its status codes in a fixed
 * table. CodigoStatus walks the error's code vector and picks the first code the table holds.
 * TraduzErroIB then takes that row's text and, depending on the row's Anexo, appends either the
 * engine's own message flattened to one line or the support contact from EnderecosProduto. An
 * error with no known code yields an empty RespostaErro, which leaves the choice of message to the
 * caller.
 */
#include "errors/traduz_erro_ib.h"

#include <iterator>

namespace tceal {

namespace {

// O que vem depois do texto da linha.
enum class Anexo { Nada, MensagemDoMotor, ContatoSuporte };

// One table row: the status code, the product text shown for it, and what is appended after that
// text.
struct LinhaCodigo {
    long codigo;
    const char* texto;
    Anexo anexo;
};

// Shared text for rows whose real content is the engine message appended after it.
constexpr const char* kErroInterno = "Internal ERROR. ";

// Lookup is a linear scan in table order. Rows with Anexo::Nada show only their own text, and "\r"
// inside a text is the line break the message box uses.
constexpr LinhaCodigo kCodigos[] = {
    {335544321, "Expressão numérica inválida ou string truncada. Contate Suporte", Anexo::Nada},
    {335544324, "Endereço inválido para o Banco de dados. Conexão não está Ativa", Anexo::MensagemDoMotor},
    {335544346, "Tabelas de Sistema Corrompidas", Anexo::Nada},
    {335544363, "Operação inválida. Transação inválida ou Nula. Reinicie o Computador ", Anexo::Nada},
    {335544375,
     "O Serviço do Interbase está desligado.\rCausas prováveis:\r(*) O Interbase Server não foi instalado\r"
     "(*) O Interbase Server foi desinstalado do Servidor\r(*) O Serviço do Interbase Server não está sendo "
     "ativado na inicalização do Windows\rdigite CTRL+ALT+DEL Verifique se o serviço INTERBASE SERVER está ativo",
     Anexo::Nada},
    {335544402, kErroInterno, Anexo::MensagemDoMotor},
    {335544404, "Foi detecado corrupção no Banco de Dados.\r Anote o módulo que está operando e contate ",
     Anexo::ContatoSuporte},
    {335544415, kErroInterno, Anexo::MensagemDoMotor},
    {335544451,
     "A atualização atual conflita com outro processo na rede\rO Registro pode estar sendo atualizado por outro "
     "Usuário",
     Anexo::Nada},
    {335544466,
     "Este registro não pode ser excluído porque\rExistem outros que dependem dele e que não foram excluídos",
     Anexo::Nada},
    {335544472, "Você não tem Acesso ao Banco de Dados. Erro de Acesso, contate o Administrador",
     Anexo::MensagemDoMotor},
    {335544517, "Exceção encontrata no banco de dados. ", Anexo::MensagemDoMotor},
    {335544531, "Voce não pode entrar com um Registro NULO.", Anexo::Nada},
    {335544665, "Chave Primária já existente. Regitro não pode ser duplicado", Anexo::Nada},
    {335544676, "Falta de Memória no Servidor Interbase", Anexo::Nada},
    {335544706, "O Nome do Servidor não foi Encontrado ", Anexo::MensagemDoMotor},
    {335544721, "O servidor de rede selecionado no SetupServer não foi encontrado ", Anexo::MensagemDoMotor},
    {335544722, "Erro na Conexão de Rede Local ", Anexo::MensagemDoMotor},
    {335544726, "Erro Lendo dados da Conexão. Contate o Adminstrador da Rede", Anexo::Nada},
    {335544741,
     "Base de Dados está fora do ar. Favor entrar\rem contato com o responsável pela rede na \rlocalidade "
     "selecionada ou tente mais tarde.",
     Anexo::Nada},
    {335544751, "O Protocolo de Rede informado na Conexão com o servidor Interbase é Inválido", Anexo::Nada},
    {335544753, "Usuário Já Existente no Interbase", Anexo::Nada},
    {335544754, "Erro Adicionando Usuário", Anexo::Nada},
    {335544755, "Erro Modificando dados do Usuário", Anexo::Nada},
    {335544756, "Erro deletando Usuário do Servidor Interbase", Anexo::Nada},
};

// Turns both CR and LF into spaces so the engine message stays on the single line after its
// "Firebird: " prefix; "a\r\nb" becomes "a  b", with one space per character.
std::string numaLinha(const std::string& t) {
    std::string r;
    for (char c : t) r += (c == '\n' || c == '\r') ? ' ' : c;
    return r;
}

// Returns null when the code is not in the table; CodigoStatus uses that as its membership test.
const LinhaCodigo* linhaDo(long codigo) {
    for (const LinhaCodigo& l : kCodigos)
        if (l.codigo == codigo) return &l;
    return nullptr;
}

}  // namespace

// Returns the code rather than the row, so TraduzErroIB looks the row up a second time.
std::optional<long> CodigoStatus(const ErroBanco& e) {
    for (long codigo : e.codigos())
        if (linhaDo(codigo)) return codigo;
    return std::nullopt;
}

RespostaErro TraduzErroIB(const ErroBanco& e, const EnderecosProduto& enderecos) {
    std::optional<long> codigo = CodigoStatus(e);
    if (!codigo) return {};
    // This lookup always finds a row, because CodigoStatus only returns codes that linhaDo found.
    const LinhaCodigo& l = *linhaDo(*codigo);
    std::string texto = l.texto;
    // A mensagem do motor numa linha própria, para o suporte: colada ao texto do produto, o
    // usuário lia "...contate o AdministradorYour user name and password...".
    if (l.anexo == Anexo::MensagemDoMotor) texto += "\rFirebird: " + numaLinha(e.what());
    // The contact is appended with no separator; the row text that uses it already ends in
    // "contate ".
    if (l.anexo == Anexo::ContatoSuporte) texto += enderecos.contatoSuporte;
    // The response carries a single warning message built from the final text.
    return {{MensagemAtencao(texto)}};
}

}  // namespace tceal

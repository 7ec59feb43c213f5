/*
 * Recognises failures to connect to a remote Firebird server. The database string is split into
 * machine and port, and the engine error's codes pick a Portuguese reason that names that server
 * and what to check. RelancaFalhaServidor rethrows with that reason as ErroConexaoServidor, and
 * TraduzFalhaServidor turns that exception into a single error box; local paths and unlisted codes
 * yield no reason.
 */
#include "errors/mensagens_conexao_servidor.h"

#include "data/conexao_firebird.h"

namespace tceal {

namespace {

constexpr long kUsuarioOuSenha = 335544472;
constexpr long kRedeIndisponivel = 335544721;  // "Unable to complete network request to host"
constexpr long kErroDeRede = 335544722;
constexpr long kMaquinaDesconhecida = 335544706;
constexpr long kLeituraDaConexao = 335544726;  // "Error reading data from the connection"
constexpr long kConexaoRejeitada = 335544421;  // "connection rejected by remote interface": também o tempo-limite

// Replaces CR and LF with spaces, because "\r" is the line break in message texts and the engine
// text must stay on one line.
std::string linhaUnica(const std::string& t) {
    std::string r;
    for (char c : t) r += (c == '\n' || c == '\r') ? ' ' : c;
    return r;
}

bool contem(const std::string& texto, const char* trecho) { return texto.find(trecho) != std::string::npos; }

std::string onde(const EnderecoServidor& s) {
    return "servidor Firebird " + s.maquina + ", porta " + s.porta + " (chave Servidor do KOVA.INI)";
}

}  // namespace

std::optional<EnderecoServidor> ServidorDoBanco(const std::string& banco) {
    const std::size_t doisPontos = banco.find(':');
    // "C:\..." é uma unidade do Windows, não uma máquina.
    if (doisPontos == std::string::npos || doisPontos < 2 || banco.starts_with("/")) return std::nullopt;
    std::string servidor = banco.substr(0, doisPontos);
    EnderecoServidor s{servidor, "3050"};
    // "srv/3051:/dados/base.fdb" gives machine "srv" and port "3051"; "srv:/dados/base.fdb" keeps
    // port "3050".
    if (std::size_t barra = servidor.find('/'); barra != std::string::npos)
        s = {servidor.substr(0, barra), servidor.substr(barra + 1)};
    return s;
}

std::optional<std::string> MotivoFalhaServidor(const ErroBanco& e, const std::string& banco) {
    std::optional<EnderecoServidor> s = ServidorDoBanco(banco);
    if (!s) return std::nullopt;
    const std::string motor = e.what();
    if (e.temCodigo(kUsuarioOuSenha))
        return "O " + onde(*s) + " recusou o usuário e a senha do programa.\rConfira se o usuário DBQKOVA8 existe "
               "nesse servidor com a senha do produto (o administrador do servidor o cria) e se a chave Servidor "
               "aponta para o servidor certo.";
    if (e.temCodigo(kMaquinaDesconhecida))
        return "A máquina " + s->maquina + " (chave Servidor do KOVA.INI) não foi encontrada na rede.\rConfira o "
               "nome da máquina na chave Servidor (\"máquina/porta\") e a rede.";
    // Checked before the network codes, so an error that carries both gets the "did not respond"
    // text.
    if (e.temCodigo(kConexaoRejeitada) || contem(motor, "timed out"))
        return "O " + onde(*s) + " aceitou a conexão, mas não respondeu em " + std::to_string(kTempoLimiteConexao) +
               " segundos (ou não respondeu como um servidor Firebird).\rConfira se é mesmo um servidor Firebird nessa porta e se ele está funcionando (reinicie-o "
               "se estiver travado).";
    if (e.temCodigo(kRedeIndisponivel) || e.temCodigo(kErroDeRede) || e.temCodigo(kLeituraDaConexao))
        return "Não foi possível falar com o " + onde(*s) + ".\rConfira se o servidor Firebird está ligado nessa "
               "máquina, se a máquina e a porta da chave Servidor estão certas (\"máquina/porta\"; sem porta, 3050) e "
               "se nenhum firewall bloqueia a porta.";
    // An error with none of these codes gets no reason, even on a remote database.
    return std::nullopt;
}

void RelancaFalhaServidor(const ErroBanco& e, const std::string& banco) {
    // Without a reason it returns normally, and the caller's own handling goes on.
    if (std::optional<std::string> motivo = MotivoFalhaServidor(e, banco)) throw ErroConexaoServidor(e, *motivo);
}

RespostaErro TraduzFalhaServidor(const ErroConexaoServidor& e) {
    return {{MensagemErro{"Erro", std::string(kErroAoConectar) + "\r" + e.motivo() + "\rFirebird: " + linhaUnica(e.what()),
                          Icone::Erro}}};
}

}  // namespace tceal

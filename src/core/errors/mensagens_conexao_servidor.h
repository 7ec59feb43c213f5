#pragma once
// Falha ao conectar à base num servidor Firebird (a chave Servidor do KOVA.INI preenchida):
// usuário ou senha recusados, nenhum servidor na máquina e porta, servidor que não responde.
// "Erro ao Conectar com a Base de Dados!", o motivo em português na linha de baixo (qual
// servidor e porta, o que conferir) e a mensagem do Firebird numa linha própria.
#include <optional>
#include <string>

#include "data/erro_banco.h"
#include "errors/resposta_erro.h"

namespace tceal {

inline constexpr const char* kErroAoConectar = "Erro ao Conectar com a Base de Dados!";

// O erro do motor ao conectar, com o motivo já escrito; os códigos e a mensagem do motor
// seguem como vieram.
class ErroConexaoServidor : public ErroBanco {
public:
    ErroConexaoServidor(const ErroBanco& original, std::string motivo)
        : ErroBanco(original), motivo_(std::move(motivo)) {}
    const std::string& motivo() const { return motivo_; }

private:
    std::string motivo_;
};

struct EnderecoServidor {
    std::string maquina;
    std::string porta;  // "3050" quando o banco não diz
};

// "maquina/porta:caminho" ou "maquina:caminho"; nada para um caminho local ("C:\...", "/...").
std::optional<EnderecoServidor> ServidorDoBanco(const std::string& banco);

// O motivo, quando o erro é de conexão ao servidor do banco; nada para os demais.
std::optional<std::string> MotivoFalhaServidor(const ErroBanco& e, const std::string& banco);

// Dentro de um catch de ErroBanco ao abrir a conexão do banco: relança como
// ErroConexaoServidor quando o motivo é conhecido; senão não faz nada.
void RelancaFalhaServidor(const ErroBanco& e, const std::string& banco);

RespostaErro TraduzFalhaServidor(const ErroConexaoServidor& e);

}  // namespace tceal

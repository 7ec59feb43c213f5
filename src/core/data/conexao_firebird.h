#pragma once
// Conexão a um banco Firebird pela camada própria sobre a API orientada a objetos.
// Um caminho local abre o banco no próprio processo (acesso embutido); "servidor:/caminho"
// vai ao servidor. O conjunto de caracteres é sempre WIN1252: a camada converte de e para
// UTF-8 o texto SQL, os parâmetros e os valores lidos.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Firebird {
class IMaster;
class IAttachment;
}  // namespace Firebird

namespace tceal {

class StatusFirebird;

// Segundos que a conexão espera a resposta de um servidor (isc_dpb_connect_timeout); a
// mensagem de um servidor que não responde diz este tempo.
inline constexpr int kTempoLimiteConexao = 10;

struct ParametrosConexao {
    std::string bibliotecaCliente = "gds32.DLL";  // como na chave DLL; veja arquivoBibliotecaCliente
    std::string banco;                            // caminho local ou "servidor:/caminho"
    std::string usuario = "DBQKOVA8";
    std::string senha = "tuvo";
    std::string papel = "RoleName";
    bool esperaTravas = true;                     // transações esperam as travas
    // Conjunto de caracteres da conexão: WIN1252 sempre, salvo a conexão irmã em UTF8 que
    // relê uma consulta com texto que o WIN1252 não tem (CarregaConsulta).
    std::string conjuntoCaracteres = "WIN1252";
};

class ConexaoFirebird {
public:
    ConexaoFirebird();
    explicit ConexaoFirebird(ParametrosConexao parametros);
    ~ConexaoFirebird();
    ConexaoFirebird(const ConexaoFirebird&) = delete;
    ConexaoFirebird& operator=(const ConexaoFirebird&) = delete;

    ParametrosConexao& parametros() { return parametros_; }
    const ParametrosConexao& parametros() const { return parametros_; }

    // Roda no início de cada abertura, antes de conectar (completa os parâmetros).
    void antesDeConectar(std::function<void(ConexaoFirebird&)> receita);

    // Conecta; nada faz se já conectada. Lança ErroBanco ou ErroBibliotecaCliente.
    void abre();
    void fecha();
    bool aberta() const { return anexo_ != nullptr; }

    // Para Transacao e Consulta: abre a conexão se ainda fechada.
    Firebird::IAttachment* anexo();
    Firebird::IMaster* mestre() const { return mestre_; }
    bool emUtf8() const { return parametros_.conjuntoCaracteres == "UTF8"; }

    // Quem acompanha os comandos desta conexão recebe o texto de cada um, como foi escrito,
    // antes de ele ir ao banco (o que uma geração pergunta, para conferir e diagnosticar).
    void acompanhaComandos(std::function<void(std::string_view)> acompanhante) {
        acompanhante_ = std::move(acompanhante);
    }
    void avisaComando(std::string_view sql) const {
        if (acompanhante_) acompanhante_(sql);
    }

private:
    ParametrosConexao parametros_;
    std::function<void(ConexaoFirebird&)> antesDeConectar_;
    std::function<void(std::string_view)> acompanhante_;
    Firebird::IMaster* mestre_ = nullptr;
    Firebird::IAttachment* anexo_ = nullptr;
};

struct OpcoesCriacao {
    std::string bibliotecaCliente = "gds32.DLL";
    std::string usuario = "DBQKOVA8";  // dono do banco e dos objetos criados por ele
    std::string senha = "tuvo";
    unsigned tamanhoPagina = 8192;
};

// Cria um banco vazio (dialeto 3, conjunto de caracteres padrão WIN1252). Lança ErroBanco.
void criaBanco(const std::string& caminho, const OpcoesCriacao& opcoes = {});

}  // namespace tceal

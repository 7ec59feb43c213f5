#pragma once
// Inserção de linhas nas tabelas de um banco, com os valores como o programa os escreve:
// inteiros, ou textos no perfil regional (vírgula decimal, "." de milhar, data dd/mm/yyyy,
// data e hora "dd/mm/yyyy hh:mm:ss"). O texto vai sempre como parâmetro, nunca colado no SQL;
// o tipo da coluna, lido do catálogo do banco, diz como convertê-lo.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tceal {
class Consulta;
class Transacao;
}  // namespace tceal

namespace tceal::esquema {

class ValorCampo {
public:
    ValorCampo(std::nullptr_t) {}
    ValorCampo(int v) : valor_(std::int64_t(v)) {}
    ValorCampo(long v) : valor_(std::int64_t(v)) {}
    ValorCampo(long long v) : valor_(std::int64_t(v)) {}
    ValorCampo(const char* v) : valor_(std::string(v)) {}
    ValorCampo(std::string v) : valor_(std::move(v)) {}
    ValorCampo(std::string_view v) : valor_(std::string(v)) {}

    bool nulo() const { return std::holds_alternative<std::monostate>(valor_); }
    bool inteiro() const { return std::holds_alternative<std::int64_t>(valor_); }
    std::int64_t comoInteiro() const { return std::get<std::int64_t>(valor_); }
    const std::string& comoTexto() const { return std::get<std::string>(valor_); }

private:
    std::variant<std::monostate, std::int64_t, std::string> valor_;
};

struct Campo {
    std::string nome;
    ValorCampo valor;
};

enum class TipoColuna { Inteiro, Decimal, Real, Data, DataHora, Texto };

// Tipo de cada coluna pedida, pela ordem; coluna que a tabela não tem lança tceal::Erro.
std::vector<TipoColuna> tiposColunas(Transacao& transacao, std::string_view tabela,
                                     const std::vector<std::string>& colunas);

// Um INSERT preparado uma vez e executado para muitas linhas, na transação do chamador.
class Insercao {
public:
    Insercao(Transacao& transacao, std::string_view tabela, std::vector<std::string> colunas);
    ~Insercao();
    Insercao(const Insercao&) = delete;
    Insercao& operator=(const Insercao&) = delete;

    // Uma linha: um valor por coluna, na ordem das colunas.
    void insere(std::initializer_list<ValorCampo> valores);
    void insere(const std::vector<ValorCampo>& valores);
    std::int64_t linhas() const { return linhas_; }

private:
    void atribui(std::size_t i, const ValorCampo& valor);

    std::string tabela_;
    std::vector<std::string> colunas_;
    std::vector<TipoColuna> tipos_;
    std::unique_ptr<Consulta> comando_;
    std::int64_t linhas_ = 0;
};

// Uma linha avulsa (prepara e executa uma vez).
void insere(Transacao& transacao, std::string_view tabela, std::initializer_list<Campo> campos);

// Texto de um valor em centavos no perfil regional: 150000 -> "1500,00", -5 -> "-0,05".
std::string textoCentavos(std::int64_t centavos);

}  // namespace tceal::esquema

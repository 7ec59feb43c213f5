#pragma once
// Comando SQL preparado pelo texto, com parâmetros nomeados (":ANO") e leitura das linhas
// uma a uma por um cursor (o resultado nunca fica inteiro na memória). Os valores são lidos
// pelo nome da coluna (sem diferença de caixa) ou pela posição: como texto no perfil
// regional, inteiro, real, data, ou o teste de nulo. A consulta é fechada e destruída antes
// da conexão ou da transação em que roda.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "text/regional.h"

namespace Firebird {
class IStatement;
class IResultSet;
class IMessageMetadata;
class ITransaction;
}  // namespace Firebird

namespace tceal {

class ConexaoFirebird;
class Transacao;
class StatusFirebird;
class MensagemEntrada;
struct Coluna;
struct ValorParametro;

// Natureza de uma coluna do resultado, para quem monta um conjunto de dados com ele.
enum class NaturezaColuna { Texto, Inteiro, Decimal, Real, Data, DataHora, Hora, TextoLongo };

struct DescricaoColuna {
    std::string nome;
    NaturezaColuna natureza = NaturezaColuna::Texto;
    int tamanho = 0;  // em caracteres, para texto
};

class Consulta {
public:
    // Lê numa transação só de leitura, própria, que termina em fecha(). Abre a conexão se
    // ainda fechada (o que roda a receita de antes de conectar).
    Consulta(ConexaoFirebird& conexao, std::string_view sql);
    // Dentro da transação do chamador (para escrever, ou ler o que ela escreveu).
    Consulta(Transacao& transacao, std::string_view sql);
    ~Consulta();
    Consulta(const Consulta&) = delete;
    Consulta& operator=(const Consulta&) = delete;

    // Parâmetros pelo nome (sem os dois-pontos, sem diferença de caixa). Um nome que não
    // está no texto lança ErroDados.
    void parametroInteiro(std::string_view nome, std::int64_t valor);
    void parametroTexto(std::string_view nome, std::string_view valor);
    void parametroReal(std::string_view nome, double valor);
    void parametroData(std::string_view nome, const regional::Data& valor);
    void parametroNulo(std::string_view nome);

    // Executa e abre o cursor; proximo() passa à linha seguinte e dá false no fim.
    void abre();
    bool proximo();
    void fecha();
    bool aberta() const { return cursor_ != nullptr; }
    // Executa um comando sem cursor (INSERT, UPDATE, DELETE, EXECUTE PROCEDURE).
    void executa();
    // Linhas que o último executa() inseriu, alterou ou excluiu (um UPDATE cuja condição
    // não achou linha dá 0).
    std::uint64_t linhasAfetadas() const { return afetadas_; }

    int quantidadeColunas() const;
    const std::string& nomeColuna(int indice) const;
    DescricaoColuna descricaoColuna(int indice) const;
    // Posição da coluna; lança ErroDados ("Field 'X' not found") se não há.
    int indiceColuna(std::string_view nome) const;

    // Leituras da linha corrente. Nulo lê "" como texto e 0 como número.
    bool nulo(int indice) const;
    std::string texto(int indice) const;
    std::int64_t inteiro(int indice) const;
    double real(int indice) const;
    regional::Data data(int indice) const;

    bool nulo(std::string_view coluna) const { return nulo(indiceColuna(coluna)); }
    std::string texto(std::string_view coluna) const { return texto(indiceColuna(coluna)); }
    std::int64_t inteiro(std::string_view coluna) const { return inteiro(indiceColuna(coluna)); }
    double real(std::string_view coluna) const { return real(indiceColuna(coluna)); }
    regional::Data data(std::string_view coluna) const { return data(indiceColuna(coluna)); }

private:
    void prepara(std::string_view sql);
    void atribui(std::string_view nome, const ValorParametro& valor);
    void confereParametros() const;
    Transacao& transacao();
    std::string textoBlob(const Coluna& c) const;
    const Coluna& coluna(int indice) const;

    ConexaoFirebird& conexao_;
    Transacao* transacaoExterna_ = nullptr;
    std::unique_ptr<Transacao> transacaoPropria_;
    std::unique_ptr<StatusFirebird> status_;
    Firebird::IStatement* comando_ = nullptr;
    Firebird::IResultSet* cursor_ = nullptr;
    Firebird::ITransaction* transacaoCursor_ = nullptr;  // a da última execução
    Firebird::IMessageMetadata* saida_ = nullptr;
    std::unique_ptr<MensagemEntrada> entrada_;
    std::vector<Coluna> colunas_;
    std::vector<unsigned char> linha_;
    std::vector<std::string> nomesParametros_;
    std::vector<ValorParametro> valores_;
    std::uint64_t afetadas_ = 0;
};

}  // namespace tceal

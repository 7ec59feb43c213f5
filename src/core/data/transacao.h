#pragma once
// Transação explícita numa conexão: começa na construção e termina por confirma() ou
// desfaz(). O que não foi confirmado é desfeito no destrutor, também quando uma exceção
// desenrola a pilha.
#include <string_view>

namespace Firebird {
class ITransaction;
}

namespace tceal {

class ConexaoFirebird;

enum class ModoTransacao { Escrita, Leitura };

class Transacao {
public:
    // Read committed (rec_version), esperando as travas quando a conexão manda.
    explicit Transacao(ConexaoFirebird& conexao, ModoTransacao modo = ModoTransacao::Escrita);
    ~Transacao();
    Transacao(const Transacao&) = delete;
    Transacao& operator=(const Transacao&) = delete;

    void confirma();
    void desfaz();
    bool ativa() const { return transacao_ != nullptr; }

    // Executa um comando DDL/DML sem parâmetros, texto enviado como está (":NEW.X" de
    // gatilhos não é parâmetro). Lança ErroBanco; a transação continua ativa.
    void executa(std::string_view sql);

    ConexaoFirebird& conexao() { return conexao_; }
    // A transação do motor; lança se já terminou.
    Firebird::ITransaction* transacaoFirebird();

private:
    ConexaoFirebird& conexao_;
    Firebird::ITransaction* transacao_ = nullptr;
};

}  // namespace tceal

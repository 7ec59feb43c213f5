#pragma once
// O tratador de exceções da aplicação: toda exceção que escapa do laço de mensagens (janela)
// ou do comando (linha de comando) chega aqui e vira mensagens em português, mostradas pela
// interação da frente. Uma instância só, criada pela primeira chamada de PastaConfiguracao
// (este arquivo registra o instalador em DefineInstaladorTratador quando entra no programa),
// de modo que o tratador está ativo desde a primeira conexão.
#include <exception>

#include "errors/resposta_erro.h"

namespace tceal {

class ConexaoFirebird;

class TratadorAplicacao {
public:
    // A conexão principal (a Conexao do TDM) que uma conexão perdida fecha e reabre; sem ela
    // (linha de comando, que termina no erro) não há reconexão.
    void defineConexaoPrincipal(ConexaoFirebird* conexao) { conexao_ = conexao; }
    // Marca deixada na conexão principal pela última reconexão: 1 depois de um erro de
    // acesso a dados, 33 depois de outro erro; 0 antes de qualquer reconexão.
    int marcaConexao() const { return marca_; }

    // Traduz a exceção (AppException), mostra as mensagens e faz o que elas mandam. Nunca
    // lança. Devolve quantas mensagens mostrou.
    int trata(std::exception_ptr e, Interacao& interacao);
    // Mostra uma resposta já decidida (também a de TrataErroBanco), com a reconexão.
    int mostra(const RespostaErro& resposta, Interacao& interacao);

private:
    int reconecta(int marca, Interacao& interacao);

    ConexaoFirebird* conexao_ = nullptr;
    int marca_ = 0;
};

// Cria a instância única se ainda não existe (o instalador que PastaConfiguracao chama).
void InstalaTratadorAplicacao();
// A instância instalada; nula antes da primeira chamada de PastaConfiguracao.
TratadorAplicacao* TratadorInstalado();

// O evento de exceção da aplicação: o tratador instalado trata a exceção e devolve quantas
// mensagens mostrou; antes da instalação nada é mostrado (0) e a frente fica com o seu padrão.
int ExcecaoDaAplicacao(std::exception_ptr e, Interacao& interacao);

}  // namespace tceal

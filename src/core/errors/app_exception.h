#pragma once
// Tradução de qualquer exceção que escapa para o tratador da aplicação, pela classe:
//   1. ErroBanco (erro do motor): pelo código de status (TraduzErroIB); quando nenhum código
//      do vetor está na tabela, só as frases de estrutura e de conexão perdida da regra 5
//      valem (a tabela não mostra nada para um código que não conhece);
//   2. ErroDados (acesso a dados): a tabela de frases;
//   3. ErroConversao: "Data ou Número Inválido...";
//   4. violação de acesso: só com depurador no Windows; aqui não chega como exceção;
//   5. qualquer outra: tabela ou campo desconhecido, conexão perdida, ou a mensagem genérica
//      (a de uma falha do sistema de arquivos dita em português, com o caminho).
#include <exception>
#include <optional>
#include <string>

#include "errors/enderecos_produto.h"
#include "errors/resposta_erro.h"

namespace tceal {

RespostaErro AppException(std::exception_ptr e, const EnderecosProduto& enderecos);

// Regra 5 sobre a mensagem: estrutura, conexão perdida (marca 33) ou a genérica.
RespostaErro TraduzOutroErro(const std::string& mensagem, const EnderecosProduto& enderecos);

// Regra 5 sem a genérica: nada quando a mensagem não fala de tabela ou campo desconhecido
// nem de conexão perdida.
std::optional<RespostaErro> TraduzEstruturaOuConexao(const std::string& mensagem, const EnderecosProduto& enderecos);

// Mensagem do motor como as regras a leem: sem o "-" que abre as linhas de continuação
// ("Table unknown\n-X" vira "Table unknown\nX").
std::string SemMarcasDeContinuacao(std::string mensagem);

// A falha como o tratador a explicaria, num texto só (as mensagens separadas por linha em
// branco): para quem mostra a sua própria mensagem e quer dizer o motivo nas linhas de baixo.
std::string ExplicaFalha(std::exception_ptr e);

// Texto da exceção (what()); vazio para o que não é std::exception.
std::string MensagemDaExcecao(std::exception_ptr e);

}  // namespace tceal

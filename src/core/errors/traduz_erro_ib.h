#pragma once
// Erros do motor Firebird pelo código de status: a tabela de mensagens do produto.
#include <optional>

#include "data/erro_banco.h"
#include "errors/enderecos_produto.h"
#include "errors/resposta_erro.h"

namespace tceal {

// O código de status do erro: o primeiro código do vetor que a tabela conhece. O motor põe
// os códigos genéricos na frente (tabela inexistente chega como 335544569, 335544436,
// 335544580; chave primária como 335544665, 335545072), por isso não basta o primeiro do
// vetor. Nada quando nenhum código do vetor está na tabela.
std::optional<long> CodigoStatus(const ErroBanco& e);

// A mensagem do código de status (com a mensagem do motor anexada quando a linha manda);
// resposta vazia quando o código não está na tabela.
RespostaErro TraduzErroIB(const ErroBanco& e, const EnderecosProduto& enderecos);

}  // namespace tceal

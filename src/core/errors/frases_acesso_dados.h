#pragma once
// Erros de acesso a dados (ErroDados): a tabela de frases inglesas da camada de dados e as
// mensagens em português de cada uma. A primeira linha que casa decide.
#include <string>

#include "errors/enderecos_produto.h"
#include "errors/resposta_erro.h"

namespace tceal {

RespostaErro TraduzErroDados(const std::string& mensagem, const EnderecosProduto& enderecos);

// Letra ('a' a 'w') da linha da tabela que casa com a mensagem.
char LinhaDaFrase(const std::string& mensagem);

}  // namespace tceal

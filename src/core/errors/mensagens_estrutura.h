#pragma once
// Mensagens de erro de estrutura (tabela ou campo que falta na base, tipo de campo mudado),
// com os nomes tirados da mensagem do erro e o pedido de atualizar a base.
#include <string>

#include "errors/resposta_erro.h"

namespace tceal {

// "<componente>: Field 'X' not found" do acesso a dados: o campo e o componente.
MensagemErro MensagemCampoNaoEncontrado(const std::string& mensagem, const std::string& site);
// "<componente>: Field 'X' is not of the expected type".
MensagemErro MensagemTipoDoCampo(const std::string& mensagem, const std::string& site);

// Erros do motor, em linhas: "Table unknown" seguido da linha com a tabela; "Column unknown"
// seguido da linha com a coluna. O nome começa na linha seguinte à da frase (o 15º caractere
// quando a mensagem começa por "Table unknown") e vai até a quebra de linha seguinte.
MensagemErro MensagemTabelaDesconhecida(const std::string& mensagem, const std::string& site);
MensagemErro MensagemColunaDesconhecida(const std::string& mensagem, const std::string& site);

}  // namespace tceal

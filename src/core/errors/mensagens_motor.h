#pragma once
// Erros do motor que o usuário encontra e que a tabela de códigos do produto não conhece (ou
// que ela explica mal): base em uso por outro programa, pasta de travas sem permissão,
// arquivo que não abre ou não é uma base, mais de um registro onde se espera um só, texto
// que não se converte. Cada um com o que houve e o que fazer.
#include <optional>

#include "data/erro_banco.h"
#include "errors/resposta_erro.h"

namespace tceal {

// Nada quando nenhum código do vetor está nesta tabela.
std::optional<RespostaErro> TraduzErroMotorConhecido(const ErroBanco& e);

}  // namespace tceal

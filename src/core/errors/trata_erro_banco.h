#pragma once
// Explicação de um erro ao gravar ou excluir nas janelas de manutenção: as frases do texto
// do erro escolhem uma ou mais mensagens; duas delas consultam o banco contábil antes (numa
// conexão descartável, cujo erro só muda a mensagem escolhida). O erro continua o seu
// caminho depois: quem chama não o engole.
#include <string>

#include "errors/resposta_erro.h"

namespace tceal {

RespostaErro TrataErroBanco(const std::string& mensagem);

}  // namespace tceal

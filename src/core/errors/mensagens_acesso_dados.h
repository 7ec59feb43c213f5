#pragma once
// Textos das linhas da tabela de frases do acesso a dados que tiram partes da mensagem
// inglesa (campo obrigatório, arquivo inexistente, valor fora da faixa).
#include <string>

namespace tceal {

// "Field 'X' must have a value": "O Campo 'X' deve ser preenchido!!" (apóstrofos inclusive).
std::string MensagemDeveTerValor(const std::string& mensagem);
// "Field value required ... Field: X".
std::string MensagemValorExigido(const std::string& mensagem);
// "Table does not exist ... File: X".
std::string MensagemTabelaNaoExiste(const std::string& mensagem);
// "150 is not a valid value for field 'PercPerda'. The allowed range is 0 to 100".
std::string MensagemForaDaFaixa(const std::string& mensagem);

}  // namespace tceal

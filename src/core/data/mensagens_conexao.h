#pragma once
// Mensagens fatais das conexões do TDM.
#include <string>

namespace tceal {

inline constexpr const char* TituloErroBaseDados = "Erro na Base de Dados";

// Biblioteca de acesso ao banco que não carrega; o nome entra entre os parênteses.
std::string MensagemBibliotecaAusente(const std::string& biblioteca);

// Banco dos eventos contábeis que não abre.
std::string MensagemEventosAusentes(const std::string& arquivo);

}  // namespace tceal

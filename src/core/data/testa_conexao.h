#pragma once
// Teste de um banco por uma conexão descartável, e o que ele e as conexões do TDM
// compartilham para compor o banco a partir da configuração.
#include <exception>
#include <string>
#include <string_view>

#include "data/conexao_firebird.h"

namespace tceal {

// Troca o primeiro "D" maiúsculo do código por "B" ("TD" vira "TB", "D" vira "B"): o teste
// usa sempre a forma do lado do servidor.
std::string CodigoLadoServidor(std::string_view codigo);

// Texto do banco como o cliente o recebe: "servidor:caminho" vai como está; um caminho local
// vira nativo ("\" é separador nesta plataforma).
std::string BancoParaConexao(const std::string& caminho);

// Parâmetros da conexão descartável de TestaConexao: banco = CaminhoBase(código trocado) +
// arquivo; biblioteca = o valor de DLL como lido (brancos inclusive), ou "fbclient.dll" quando
// vazio.
ParametrosConexao ParametrosTesteConexao(std::string_view arquivo, std::string_view codigo);

// true quando a conexão descartável ao arquivo abre (e é fechada); false em qualquer erro
// ao abrir, que não é mostrado.
bool TestaConexao(std::string_view arquivo, std::string_view codigo);
// O mesmo teste, devolvendo o erro que impediu a abertura (nulo quando abriu), para a
// mensagem dizer por que um arquivo que existe não abre.
std::exception_ptr FalhaAoTestarConexao(std::string_view arquivo, std::string_view codigo);

}  // namespace tceal

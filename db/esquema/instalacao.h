#pragma once
// Pasta de uma instalação com acesso local: KOVA.INI (seção [KOVA]), a base contábil do
// exercício em ARQ<ano>/KOVA<ano>.FDB e o catálogo de eventos em TABDEF/TCE_PCASP.FDB.
#include <filesystem>
#include <string>

namespace tceal::esquema {

std::filesystem::path caminhoBaseContabil(const std::filesystem::path& pasta, int ano);
std::filesystem::path caminhoCatalogoEventos(const std::filesystem::path& pasta);

// Grava PASTA/KOVA.INI: Ano, Servidor vazio, SO_Servidor=LINUX e Caminho_Base_Dados = a
// pasta terminada em "/". Cria as pastas ARQ<ano> e TABDEF.
void preparaInstalacao(const std::filesystem::path& pasta, int ano);

}  // namespace tceal::esquema

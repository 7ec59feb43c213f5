#pragma once
// Antes de abrir a base do exercício: o KOVA.INI existe e tem o que compõe o caminho da base?
// E, quando a base não abre, de onde veio o caminho (o arquivo, as chaves e o caminho
// composto), para a mensagem dizer o que corrigir.
#include <filesystem>
#include <string>
#include <vector>

namespace tceal {

// O KOVA.INI que o programa lê (o da pasta de configuração, com qualquer caixa no nome).
std::filesystem::path ArquivoKova();
bool KovaExiste();

// Sem o KOVA.INI: onde ele foi procurado (a pasta do programa e por que ela), como fazer a
// instalação e como criar ali a demonstração. A mesma mensagem nas duas frentes.
std::string MensagemSemKova();

// Levanta tceal::Erro, com a mensagem do que falta e do que fazer, quando o KOVA.INI não
// existe (MensagemSemKova), quando a chave Ano está vazia ou quando, no acesso local,
// Caminho_Base_Dados está vazio.
void ConfereKova();

// "Configuração: <KOVA.INI> [KOVA] Ano=...; Servidor=...; Caminho_Base_Dados=..." e
// "Base de dados: <banco>".
std::vector<std::string> LinhasDaConfiguracao(const std::string& banco);

}  // namespace tceal

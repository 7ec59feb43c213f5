#pragma once
// Onde está o arquivo de configuração da instalação (KOVA.INI) e a leitura das suas chaves.
// O KOVA.INI é de todo o produto KOVA instalado na máquina; este programa só o lê, salvo a
// cópia por usuário em servidor de terminais.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "config/ini.h"
#include "config/pasta_programa.h"

namespace tceal {

// Pasta (texto terminado em separador) de onde ler o arquivo: a do programa ou, em servidor
// de terminais (TERMINAL_SERVICES=S), a do usuário em APPDATA/Tesselan/KOVA_8, para onde o
// arquivo do programa é copiado sem sobrescrever. Nunca falha: volta à pasta do programa.
std::string PastaConfiguracao(std::string_view arquivo);

// Instalador do tratador de exceções da aplicação: a primeira chamada de PastaConfiguracao
// depois de definido o executa, uma vez só.
void DefineInstaladorTratador(std::function<void()> instalador);

// Arquivo da pasta cujo nome é igual a `nome` sem distinção de maiúsculas; pasta/nome
// quando não há nenhum.
std::filesystem::path ArquivoSemCaixa(const std::filesystem::path& pasta, std::string_view nome);

// O KOVA.INI que PastaConfiguracao designa, lido agora.
ArquivoIni AbreKova();
// Uma chave da seção "KOVA" desse arquivo.
std::string LeKova(std::string_view chave, std::string_view padrao = "");

}  // namespace tceal

#pragma once
// Arquivos INI do produto (KOVA.INI, TCEALPARAM.INI). Nomes de seção e de chave valem sem
// distinção de maiúsculas; o valor é o texto depois do primeiro "=", exatamente como está
// escrito (brancos inclusive). Um arquivo que não é UTF-8 válido foi gravado pelo produto
// em Windows-1252 e é convertido para UTF-8 na leitura.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace tceal {

class ArquivoIni {
public:
    // Lê o arquivo uma vez. Arquivo ausente não é erro: toda chave lê o seu padrão.
    explicit ArquivoIni(const std::filesystem::path& arquivo);

    bool existe() const { return existe_; }
    // Primeira ocorrência da chave na seção; o padrão quando não há.
    std::string le(std::string_view secao, std::string_view chave,
                   std::string_view padrao = "") const;

private:
    bool existe_ = false;
    std::map<std::string, std::string> valores_;  // "secao\nchave" em minúsculas -> valor
};

// Grava uma chave, criando o arquivo e a seção quando faltam e mantendo as demais linhas
// (e o fim de linha e a codificação do arquivo). A gravação é atômica: arquivo temporário
// na mesma pasta e troca de nome. A pasta precisa existir; falha levanta tceal::Erro.
void grava(const std::filesystem::path& arquivo, std::string_view secao, std::string_view chave,
           std::string_view valor);

}  // namespace tceal

#pragma once
// O registro da pasta da execução: o nome, o tamanho e o SHA-256 de cada arquivo que a
// geração gravou, num arquivo de texto ao lado da pasta (BIM022017.registro.txt ao lado de
// BIM022017/), nunca dentro dela: a pasta é o que se envia ao Tribunal. A conferência da
// remessa compara a pasta com ele e acusa o arquivo que não é o que a geração gravou.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tceal {

struct ArquivoRegistrado {
    std::string nome;  // nome do arquivo na pasta
    std::uintmax_t tamanho = 0;
    std::string sha256;  // em hexadecimal, minúsculas
    bool operator==(const ArquivoRegistrado&) const = default;
};

using ArquivosGeracao = std::vector<ArquivoRegistrado>;

struct RegistroPasta {
    // A geração que está na pasta, primeiro. Enquanto a troca de pastas não termina, o
    // registro traz também a geração anterior: uma queda no meio da troca deixa na pasta
    // uma das duas, inteira, e as duas valem.
    std::vector<ArquivosGeracao> geracoes;
};

// Onde fica o registro da pasta: ao lado dela, com o nome dela e ".registro.txt".
std::filesystem::path ArquivoDoRegistro(const std::filesystem::path& pasta);

// Nome, tamanho e SHA-256 do arquivo, lendo-o do disco. "sincroniza": manda também o
// conteúdo ao disco (fsync), antes da troca. Erro de leitura: std::filesystem_error.
ArquivoRegistrado RegistraArquivo(const std::filesystem::path& arquivo, bool sincroniza = false);

// O registro lido; vazio quando não há registro. Registro danificado (linha que não é
// "nome<TAB>tamanho<TAB>sha256"): Erro com a linha.
std::optional<RegistroPasta> LeRegistro(const std::filesystem::path& arquivo);

// Grava por um temporário, que vai ao disco antes de tomar o nome do registro; a pasta do
// registro também vai ao disco. Uma queda deixa o registro anterior ou este, inteiro.
void GravaRegistro(const std::filesystem::path& arquivo, const RegistroPasta& registro);

}  // namespace tceal

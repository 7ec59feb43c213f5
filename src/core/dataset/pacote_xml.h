#pragma once
// Arquivo XML de um pacote de dados para a árvore da libxml2, com a codificação certa.
#include <libxml/tree.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace tceal::pacote {

struct LiberaDocumento {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using Documento = std::unique_ptr<xmlDoc, LiberaDocumento>;

// Lê e analisa o arquivo. Sem declaração de codificação, bytes que não são UTF-8 válido
// são do Windows-1252 (o produto grava assim). ISO-8859-1 declarado também é lido como
// Windows-1252, que coincide com ele fora de 80..9F e é o que o produto realmente grava.
// Falha: Erro com o arquivo e a linha que a libxml2 apontar.
Documento LeDocumentoXml(const std::filesystem::path& arquivo);

// Erro de leitura de um pacote: 'Erro ao ler o pacote de dados "ARQ", linha N: motivo.'
// (linha <= 0 deixa a linha de fora).
[[noreturn]] void FalhaLeitura(const std::filesystem::path& arquivo, long linha, const std::string& motivo);

bool Utf8Valido(std::string_view texto);

}  // namespace tceal::pacote

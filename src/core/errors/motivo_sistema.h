#pragma once
// O motivo de uma falha do sistema operacional (errno) em português, e o que o usuário faz,
// para as mensagens sobre arquivos e pastas. A frase inglesa da biblioteca segue, quando
// houver, numa linha própria ("Sistema: ..."), nunca colada ao texto.
#include <filesystem>
#include <string>


namespace tceal {

// "sem permissão", "o nome é longo demais", ...; o strerror para os códigos raros.
std::string MotivoDoSistema(int codigo);

// O que fazer diante do motivo ("Dê a este usuário permissão ..."); vazio quando não há dica.
std::string ConselhoDoSistema(int codigo);

// O caminho para uma mensagem: inteiro até 200 caracteres; mais longo, o começo, "..." e o fim
// (um caminho de 10 000 caracteres não cabe numa mensagem).
std::string CaminhoNaMensagem(const std::filesystem::path& caminho);

// A frase inglesa da biblioteca com os caminhos encurtados (CaminhoNaMensagem), para a linha
// "Sistema: ..." das mensagens.
std::string FraseDaBiblioteca(const std::filesystem::filesystem_error& e);

}  // namespace tceal

#pragma once
// As pastas temporárias de "conferir --referencia" ("tceal-conferir-PID-XXXXXX" na pasta
// temporária do sistema): o PID no nome deixa uma conferência nova remover as sobras das que
// morreram sem chegar ao fim (SIGKILL, queda de energia), como a geração faz com as suas.
#include <filesystem>
#include <string>

namespace tceal {

// Modelo de mkdtemp para a pasta desta conferência.
std::string ModeloPastaConferencia(const std::filesystem::path& temporaria);

// Remove da pasta temporária as pastas de conferência deste usuário cujo processo já não
// existe. As de processos vivos, as de outros usuários e o que não tem a forma do nome ficam.
void RemoveSobrasConferencia(const std::filesystem::path& temporaria);

}  // namespace tceal

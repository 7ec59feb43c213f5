/*
 * Refuses, with instructions for the user, a remessa folder path that is already taken by
 * something that is not a directory.
 */
#include "generation/pasta_ocupada.h"

#include <sys/stat.h>

#include "erros.h"
#include "errors/motivo_sistema.h"

namespace tceal {

void RecusaArquivoNoLugarDaPasta(const std::filesystem::path& pasta) {
    struct stat st {};
    // A path that does not exist or cannot be stat'ed passes here; stat follows links, so a link
    // to a directory also passes.
    if (::stat(pasta.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return;
    throw Erro("Não foi possível criar a pasta da remessa " + CaminhoNaMensagem(pasta) +
               "/: já existe um arquivo com esse nome na pasta de saída.\rRetire ou renomeie o arquivo " +
               pasta.filename().string() + " (ou escolha outra pasta de saída) e gere de novo.");
}

}  // namespace tceal

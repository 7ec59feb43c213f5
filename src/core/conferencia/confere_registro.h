#pragma once
// A pasta de uma remessa comparada com o registro que a geração deixou ao lado dela: um
// arquivo alterado, retirado ou de outra geração (uma pasta que mistura duas gerações) é
// problema impeditivo. Sem registro (pasta de outro programa), nada a comparar.
#include <filesystem>

namespace tceal {

class ProblemasConferencia;

void ConfereRegistro(const std::filesystem::path& pasta, ProblemasConferencia& problemas);

}  // namespace tceal

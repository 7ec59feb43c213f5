// Fuzzing das conversões Windows-1252 <-> UTF-8: os 256 bytes vão e voltam iguais; qualquer
// UTF-8 (válido ou não) vira Windows-1252 com "?" no que a página não tem, e o caminho de
// volta dá UTF-8 válido.
#include <cstdlib>
#include <string>
#include <string_view>

#include "text/cp1252.h"
#include "text/utf8.h"

namespace {

bool utf8Valido(std::string_view t) {
    for (std::size_t p = 0; p < t.size();) {
        std::size_t antes = p;
        if (tceal::utf8::proximo(t, p) == U'\uFFFD' && t.substr(antes, 3) != "\xEF\xBF\xBD") return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    using namespace tceal;
    const std::string_view bytes(reinterpret_cast<const char*>(dados), tamanho);
    // Bytes do Windows-1252 -> UTF-8 -> os mesmos bytes.
    const std::string texto = cp1252::paraUtf8(bytes);
    if (!utf8Valido(texto) || cp1252::deUtf8(texto) != bytes) std::abort();
    // Qualquer entrada como UTF-8: um byte por caractere lido, e a volta é UTF-8 válido.
    const std::string pagina = cp1252::deUtf8(bytes);
    if (pagina.size() != utf8::contaCaracteres(bytes)) std::abort();
    if (!utf8Valido(cp1252::paraUtf8(pagina))) std::abort();
    (void)utf8::primeiros(bytes, int(tamanho % 17));
    return 0;
}

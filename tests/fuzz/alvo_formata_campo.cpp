// Fuzzing de FormataCampo, os quatro tipos: o primeiro byte escolhe o tipo, o segundo o
// tamanho, o resto é o valor. Data ou número inválido levanta ErroConversao; o que sai cabe no
// tamanho ("I" tem o tamanho exato, ou é "0") e "S" não tem quebras de linha.
#include <cstdlib>
#include <string>
#include <string_view>

#include "erros.h"
#include "generation/formata_campo.h"
#include "text/utf8.h"

namespace {

void confere(char tipo, const std::string& saida, int tamanho) {
    // "I" sem dígito dá "0"; com dígito, o tamanho exato.
    if ((tipo == 'I' || tipo == 'i') && tamanho > 0 && saida != "0" && int(saida.size()) != tamanho) std::abort();
    if ((tipo == 'S' || tipo == 's') && (saida.find('\n') != std::string::npos || saida.find('\r') != std::string::npos))
        std::abort();
    // O texto sai em UTF-8 (o gravador o passa para Windows-1252): conta-se em caracteres.
    if ((tipo == 'S' || tipo == 's') && int(tceal::utf8::contaCaracteres(saida)) > std::max(tamanho, 0)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    if (tamanho < 2) return 0;
    const char tipos[] = {'D', 'V', 'S', 'I', 'd', 'v', 's', 'i'};
    const char primeiro = char(dados[0]);
    const bool conhecido = std::string_view("DVSIdvsi").find(primeiro) != std::string_view::npos;
    const char tipo = conhecido ? primeiro : tipos[dados[0] % 8];
    const int tamanhoCampo = int(dados[1] % 64) - 2;  // negativo e zero também
    const std::string valor(reinterpret_cast<const char*>(dados + 2), tamanho - 2);
    try {
        confere(tipo, tceal::FormataCampo(std::string(1, tipo), valor, tamanhoCampo), tamanhoCampo);
    } catch (const tceal::ErroConversao&) {
    }
    return 0;
}

/*
 * Reads regional date and date-time text into a DataHora. The date part is handled by
 * regional::leData; the optional time that follows is parsed here.
 */
#include "dataset/valor.h"

#include <charconv>

#include "erros.h"

namespace tceal {

// "dd/mm/yyyy" ou "dd/mm/yyyy hh:mm:ss".
DataHora LeDataHora(std::string_view texto) {
    // The search for the separator starts after any leading spaces, so a leading space is not
    // mistaken for the gap between date and time.
    std::size_t espaco = texto.find(' ', texto.find_first_not_of(' '));
    DataHora dh{regional::leData(texto.substr(0, espaco))};
    if (espaco == std::string_view::npos) return dh;
    int partes[3] = {0, 0, 0};
    std::string_view hora = texto.substr(espaco + 1);
    // The time has up to three ':'-separated numbers, and parts not given stay zero: "30/11/1996
    // 12:05" gives 12:05:00.
    for (int i = 0; i < 3 && !hora.empty(); ++i) {
        auto r = std::from_chars(hora.data(), hora.data() + hora.size(), partes[i]);
        if (r.ec != std::errc()) throw ErroConversao::data(std::string(texto));
        hora.remove_prefix(std::size_t(r.ptr - hora.data()));
        if (!hora.empty() && hora.front() == ':') hora.remove_prefix(1);
        else if (!hora.empty()) throw ErroConversao::data(std::string(texto));
    }
    // A part above its largest value (23, 59 or 59) makes the whole text a conversion error.
    if (partes[0] > 23 || partes[1] > 59 || partes[2] > 59) throw ErroConversao::data(std::string(texto));
    dh.hora = partes[0], dh.minuto = partes[1], dh.segundo = partes[2];
    return dh;
}

}  // namespace tceal

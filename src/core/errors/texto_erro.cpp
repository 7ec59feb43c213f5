/*
 * Small string helpers for the error translation rules, each taking string_view and returning a
 * new string or a plain value; positions are 1-based so that 0 can mean "not found".
 */
#include "errors/texto_erro.h"

namespace tceal::erros {

std::string Maiusculas(std::string_view texto) {
    std::string r(texto);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return r;
}

int Posicao(std::string_view procura, std::string_view texto) {
    std::size_t p = texto.find(procura);
    // find is 0-based, so a match index is shifted by one: "B" in "ABC" is at index 1 and gives 2.
    return p == std::string_view::npos ? 0 : int(p) + 1;
}

std::string Copia(std::string_view texto, int inicio, int quantidade) {
    if (inicio < 1) inicio = 1;
    if (quantidade <= 0 || inicio > int(texto.size())) return {};
    // substr clamps a count that runs past the end, so Copia("ABC", 2, 10) gives "BC".
    return std::string(texto.substr(std::size_t(inicio - 1), std::size_t(quantidade)));
}

std::string Apara(std::string_view texto) {
    // Any byte up to space counts as blank, including tab, CR and LF; the unsigned cast keeps
    // bytes above 127, such as accented letters, from being trimmed.
    auto branco = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!texto.empty() && branco(texto.front())) texto.remove_prefix(1);
    while (!texto.empty() && branco(texto.back())) texto.remove_suffix(1);
    return std::string(texto);
}

bool Contem(std::string_view texto, std::string_view procura) {
    return texto.find(procura) != std::string_view::npos;
}

}  // namespace tceal::erros

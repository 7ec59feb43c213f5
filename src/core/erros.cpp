/*
 * Builds ErroConversao messages for a text that failed to parse, wrapping the text in single
 * quotes inside an English phrase; numero("1,2x") gives "'1,2x' is not a valid floating point
 * value".
 */
#include "erros.h"

namespace tceal {

ErroConversao ErroConversao::numero(const std::string& texto) {
    return ErroConversao("'" + texto + "' is not a valid floating point value");
}

ErroConversao ErroConversao::data(const std::string& texto) {
    return ErroConversao("'" + texto + "' is not a valid date");
}

ErroConversao ErroConversao::inteiro(const std::string& texto) {
    return ErroConversao("'" + texto + "' is not a valid integer value");
}

}  // namespace tceal

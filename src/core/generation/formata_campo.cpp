#include "generation/formata_campo.h"

#include <stdexcept>

#include "text/cp1252.h"
#include "text/ponto_fixo.h"
#include "text/regional.h"
#include "text/rotinas_texto.h"
#include "text/utf8.h"

namespace tceal {

namespace {

std::string formataData(std::string_view valor) {
    if (valor.empty()) return {};
    std::string t(valor);
    for (char& c : t)
        if (c == '.') c = '/';
    return regional::textoData(regional::leData(t));
}

// O valor passa pelo ponto fixo de quatro casas (empate para o par), como o tipo monetário
// do produto, e só então é escrito com duas (ou uma) casas, metade para longe do zero:
// 2,345 dá 2.35; 1,25 com uma casa dá 1.3.
std::string formataValor(std::string_view valor, int tamanho) {
    if (valor.empty()) return "0.00";
    return TextoPontoFixo(DecimilesimosDe(regional::leReal(valor)), tamanho == 1 ? 1 : 2, '.', 0);
}

std::string formataTexto(std::string_view valor, int tamanho) {
    std::string cortado = utf8::primeiros(valor, tamanho);
    std::string ansi = cp1252::paraUtf8(cp1252::deUtf8(cortado));
    // Além das quebras de linha, os demais caracteres de controle: um byte 0x01 num nome
    // faria do arquivo um XML mal formado.
    return RemoveControles(RemoveAcentos(ansi));
}

std::string formataCodigo(std::string_view valor, int tamanho) {
    std::string digitos = SoNumeros(valor);
    std::string r = digitos.empty() ? "0" : ZerosEsquerda(TiraZerosEsquerda(digitos), tamanho);
    return r.substr(0, tamanho > 0 ? std::size_t(tamanho) : 0);
}

}  // namespace

std::string FormataCampo(std::string_view tipo, std::string_view valor, int tamanho) {
    char t = tipo.size() == 1 ? char(tipo[0] & ~0x20) : '\0';
    switch (t) {
    case 'D': return formataData(valor);
    case 'V': return formataValor(valor, tamanho);
    case 'S': return formataTexto(valor, tamanho);
    case 'I': return formataCodigo(valor, tamanho);
    default: throw std::invalid_argument("FormataCampo: tipo desconhecido \"" + std::string(tipo) + "\"");
    }
}

}  // namespace tceal

/*
 * Builds the pieces shared by the commitment, settlement and payment files: the 13-character
 * commitment number, zero-padded integers, a creditor code whose width depends on the document
 * type, and a loop that opens the file, runs the query, writes each record as it is filled and
 * closes the file only when the pass completes.
 */
#include "generation/files/empenho_comum.h"

#include <cstdlib>

#include "dataset/dataset.h"
#include "generation/formata_campo.h"
#include "generation/gerador.h"
#include "text/regional.h"

namespace tceal::despesa {

namespace {

// Máscara de zeros como a formatação de números do produto: -5 com "00" dá "-05".
std::string comZeros(long long n, int digitos) {
    // Pads the absolute value and then puts the sign in front, so the sign does not count toward
    // the width: -5 with 2 digits gives "-05", 45 with 7 gives "0000045", and 12345 with 2 stays
    // "12345".
    std::string t = std::to_string(std::llabs(n));
    if (int(t.size()) < digitos) t.insert(0, std::size_t(digitos) - t.size(), '0');
    return n < 0 ? "-" + t : t;
}

long long inteiro(const Dataset& linha, const char* coluna) {
    std::string t = linha.texto(coluna);
    // Empty text reads as 0, so a null column never reaches leInteiro.
    return t.empty() ? 0 : regional::leInteiro(t);
}

}  // namespace

std::string NumeroEmpenho(const Dataset& linha, const char* ano, const char* mes, const char* numero) {
    return FormataCampo("S", linha.texto(ano) + Mascara(linha, mes, 2) + Mascara(linha, numero, 7), 13);
}

std::string Mascara(const Dataset& linha, const char* coluna, int digitos) {
    return comZeros(inteiro(linha, coluna), digitos);
}

std::string CodigoCredor(const Dataset& linha) {
    // The width is 14 only when CODTIP is exactly "01"; any other value, including empty, gives
    // 11.
    return FormataCampo("I", linha.texto("CODCREDOR"), linha.texto("CODTIP") == "01" ? 14 : 11);
}

void GeraArquivo(Gerador& g, const char* arquivo, Dataset leiaute, const ConsultaEnviada& sql,
                 const std::function<void(Dataset&)>& preenche) {
    if (!g.CRIAR_ARQ(g.Tipo_Arq, arquivo)) return;
    g.SQL(sql);
    // A false return from percorreGravando skips fechaGravacao, so a pass that is cut short never
    // closes the file.
    if (!g.percorreGravando(arquivo, leiaute, preenche)) return;
    g.fechaGravacao(arquivo, leiaute);
}

}  // namespace tceal::despesa

// O texto de ajuda no terminal, com as linhas quebradas em 79 colunas.
#include <string_view>

#include "ajuda/ajuda.h"

namespace tceal::ajuda {

namespace {

constexpr std::size_t kLargura = 79;
constexpr std::size_t kColunaTexto = 12;

// Colunas de um texto UTF-8: os bytes de continuação não contam.
std::size_t colunas(std::string_view t) {
    std::size_t n = 0;
    for (unsigned char c : t)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Palavras separadas por brancos; um trecho entre colchetes ("[--data-inicial D --data-final
// D]") não se parte.
std::vector<std::string> palavras(std::string_view t) {
    std::vector<std::string> lista;
    std::string atual;
    int colchetes = 0;
    for (char c : t) {
        if (c == ' ' && colchetes == 0) {
            if (!atual.empty()) lista.push_back(std::move(atual));
            atual.clear();
            continue;
        }
        colchetes += c == '[' ? 1 : c == ']' ? -1 : 0;
        atual += c;
    }
    if (!atual.empty()) lista.push_back(std::move(atual));
    return lista;
}

// O texto quebrado em linhas de até kLargura colunas: a primeira começa na coluna `primeira`
// (o que já está escrito nela), as outras com `recuo` brancos.
std::string quebra(std::string_view texto, std::size_t primeira, std::size_t recuo) {
    std::string saida;
    std::size_t coluna = primeira;
    bool inicio = true;
    for (const std::string& p : palavras(texto)) {
        if (!inicio && coluna + 1 + colunas(p) > kLargura) {
            saida += '\n' + std::string(recuo, ' ');
            coluna = recuo;
            inicio = true;
        }
        if (!inicio) saida += ' ', ++coluna;
        saida += p;
        coluna += colunas(p);
        inicio = false;
    }
    return saida + '\n';
}

// "  gerar   gera os ..."; um termo que não cabe antes da coluna do texto fica sozinho na linha.
std::string item(const Item& i) {
    if (i.termo.empty()) return "  " + quebra(i.texto, 2, 2);
    std::string linha = "  " + i.termo;
    if (colunas(linha) + 2 > kColunaTexto)
        linha += '\n' + std::string(kColunaTexto, ' ');
    else
        linha += std::string(kColunaTexto - colunas(linha), ' ');
    return linha + quebra(i.texto, kColunaTexto, kColunaTexto);
}

// A continuação de uma forma de uso fica alinhada depois do comando ("tceal gerar ").
std::string formaDeUso(const std::string& forma) {
    std::vector<std::string> p = palavras(forma);
    std::size_t recuo = 2 + colunas(p[0]) + 1;
    if (p.size() > 1 && !p[1].starts_with('-') && !p[1].starts_with('[')) recuo += colunas(p[1]) + 1;
    return "  " + quebra(forma, 2, recuo);
}

}  // namespace

std::string TextoAjuda(const Ajuda& ajuda) {
    std::string t = "uso:\n";
    for (const std::string& forma : ajuda.sinopse) t += formaDeUso(forma);
    for (const std::string& paragrafo : ajuda.descricao) t += '\n' + quebra(paragrafo, 0, 0);
    for (const Secao& s : ajuda.secoes) {
        t += '\n' + s.titulo + ":\n";
        for (const Item& i : s.itens) t += item(i);
    }
    if (!ajuda.vejaTambem.empty()) {
        std::string lista;
        for (const std::string& v : ajuda.vejaTambem) lista += (lista.empty() ? "" : ", ") + v;
        t += "\nveja também: " + lista + '\n';
    }
    return t;
}

}  // namespace tceal::ajuda

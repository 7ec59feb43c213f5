// O texto de ajuda em roff: cada parágrafo numa linha (o formatador quebra), os hífens como
// \- (as opções se copiam da página como se digitam) e as barras invertidas como \e.
#include "ajuda/pagina_manual.h"

namespace tceal::ajuda {

namespace {

std::string escapa(std::string_view texto) {
    std::string r;
    for (char c : texto) {
        if (c == '\\')
            r += "\\e";
        else if (c == '-')
            r += "\\-";
        else
            r += c;
    }
    // Uma linha que começa com ponto ou apóstrofo seria lida como comando.
    if (r.starts_with('.') || r.starts_with('\'')) r = "\\&" + r;
    return r;
}

// Maiúsculas do título, também nas letras acentuadas (U+00E0 a U+00FE, salvo U+00F7).
std::string maiusculas(std::string_view texto) {
    std::string r(texto);
    for (std::size_t i = 0; i < r.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(r[i]);
        if (c >= 'a' && c <= 'z') {
            r[i] = static_cast<char>(c - 32);
        } else if (c == 0xC3 && i + 1 < r.size()) {
            unsigned char d = static_cast<unsigned char>(r[i + 1]);
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7) r[i + 1] = static_cast<char>(d - 0x20);
            ++i;
        }
    }
    return r;
}

// "tceal gerar [--pasta DIR] ...": o programa em negrito e, numa linha longa, a continuação
// recuada depois dele (.SY/.YS).
std::string formaDeUso(const std::string& forma, const std::string& programa) {
    std::string resto = forma.substr(std::min(forma.size(), programa.size()));
    if (resto.starts_with(' ')) resto.erase(0, 1);
    return ".SY " + escapa(programa) + "\n" + (resto.empty() ? "" : escapa(resto) + "\n") + ".YS\n";
}

std::string secao(const Secao& s) {
    std::string r = ".SH " + maiusculas(s.titulo) + "\n";
    for (const Item& i : s.itens) {
        if (i.termo.empty())
            r += ".PP\n" + escapa(i.texto) + "\n";
        else
            r += ".TP\n.B " + escapa(i.termo) + "\n" + escapa(i.texto) + "\n";
    }
    return r;
}

}  // namespace

std::string PaginaManual(const Ajuda& ajuda, std::string_view versao, std::string_view data) {
    std::string r = ".\\\" Gerada pelo gera-manual a partir do texto de ajuda do programa; não edite.\n";
    r += ".TH " + maiusculas(escapa(ajuda.programa)) + " 1 \"" + std::string(data) + "\" \"" +
         escapa(ajuda.programa) + " " + std::string(versao) + "\" \"Comandos do usuário\"\n";
    r += ".SH NOME\n" + escapa(ajuda.programa) + " \\- " + escapa(ajuda.resumo) + "\n";
    r += ".SH SINOPSE\n";
    for (const std::string& forma : ajuda.sinopse) r += formaDeUso(forma, ajuda.programa);
    // Sem hifenização (as regras do formatador são as do inglês); depois do último .YS, que a
    // devolve.
    r += ".nh\n.SH DESCRIÇÃO\n";
    for (std::size_t i = 0; i < ajuda.descricao.size(); ++i) r += (i ? ".PP\n" : "") + escapa(ajuda.descricao[i]) + "\n";
    for (const Secao& s : ajuda.secoes) r += secao(s);
    if (!ajuda.vejaTambem.empty()) {
        r += ".SH VEJA TAMBÉM\n";
        for (std::size_t i = 0; i < ajuda.vejaTambem.size(); ++i) {
            const std::string& v = ajuda.vejaTambem[i];
            std::size_t parentese = v.find('(');
            r += ".BR " + escapa(v.substr(0, parentese)) + " " + v.substr(parentese) +
                 (i + 1 < ajuda.vejaTambem.size() ? "," : "") + "\n";
        }
    }
    return r;
}

}  // namespace tceal::ajuda

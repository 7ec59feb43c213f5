// O texto de ajuda no terminal e na página de manual, a partir do mesmo texto.
#include <gtest/gtest.h>

#include <sstream>

#include "ajuda/ajuda.h"
#include "ajuda/pagina_manual.h"

namespace tceal::ajuda {
namespace {

// Linhas longas, um termo maior que a coluna do texto, acentos (contam uma coluna), um trecho
// entre colchetes que não se parte, hífens, barra invertida e ponto no início.
Ajuda exemplo() {
    // The fields are filled in order: program name, one-line summary, usage lines, description
    // paragraphs, sections of term and text pairs, and see-also references.
    return {"prog",
            "faz uma coisa só",
            {"prog gerar --pasta DIR --referencia RR --entidade N --saida DIR [--data-inicial D --data-final D]",
             "prog --help"},
            {".ini é lido; a pasta C:\\KOVA vale também."},
            {{"comandos",
              {{"gerar", "gera a remessa da referência e da entidade, na pasta de saída, com as conferências do "
                         "período e o log de erros."},
               {"exigibilidade", "grava o relatório."}}},
             {"saída", {{"", "0 sem problemas."}}}},
            {"tceal(1)", "tceal-gui(1)"}};
}

// The usage line breaks before the bracketed group and keeps the group whole. The continuation is
// indented 13 columns, so it lines up after "prog gerar ". Terms are padded to column 12.
// "exigibilidade" is longer than that, so it sits alone and its text starts on the next line. A
// section entry with an empty term prints only its text, indented two spaces.
TEST(Ajuda, TextoDoTerminal) {
    EXPECT_EQ(TextoAjuda(exemplo()),
              "uso:\n"
              "  prog gerar --pasta DIR --referencia RR --entidade N --saida DIR\n"
              "             [--data-inicial D --data-final D]\n"
              "  prog --help\n"
              "\n"
              ".ini é lido; a pasta C:\\KOVA vale também.\n"
              "\n"
              "comandos:\n"
              "  gerar     gera a remessa da referência e da entidade, na pasta de saída, com\n"
              "            as conferências do período e o log de erros.\n"
              "  exigibilidade\n"
              "            grava o relatório.\n"
              "\n"
              "saída:\n"
              "  0 sem problemas.\n"
              "\n"
              "veja também: tceal(1), tceal-gui(1)\n");
}

// The man page escapes hyphens as \- and backslashes as \e, and puts \& before a leading dot. The
// name and section titles are uppercased. Each usage line becomes its own .SY/.YS block with the
// program name split off, and paragraphs are not wrapped. An empty term uses .PP instead of .TP.
// The see-also references become .BR name (section) lines with commas between them.
TEST(Ajuda, PaginaDeManual) {
    EXPECT_EQ(PaginaManual(exemplo(), "8.0.0.1", "2017-12-31"),
              ".\\\" Gerada pelo gera-manual a partir do texto de ajuda do programa; não edite.\n"
              ".TH PROG 1 \"2017-12-31\" \"prog 8.0.0.1\" \"Comandos do usuário\"\n"
              ".SH NOME\n"
              "prog \\- faz uma coisa só\n"
              ".SH SINOPSE\n"
              ".SY prog\n"
              "gerar \\-\\-pasta DIR \\-\\-referencia RR \\-\\-entidade N \\-\\-saida DIR [\\-\\-data\\-inicial D "
              "\\-\\-data\\-final D]\n"
              ".YS\n"
              ".SY prog\n"
              "\\-\\-help\n"
              ".YS\n"
              ".nh\n"
              ".SH DESCRIÇÃO\n"
              "\\&.ini é lido; a pasta C:\\eKOVA vale também.\n"
              ".SH COMANDOS\n"
              ".TP\n.B gerar\n"
              "gera a remessa da referência e da entidade, na pasta de saída, com as conferências do período e o "
              "log de erros.\n"
              ".TP\n.B exigibilidade\ngrava o relatório.\n"
              ".SH SAÍDA\n"
              ".PP\n0 sem problemas.\n"
              ".SH VEJA TAMBÉM\n"
              ".BR tceal (1),\n"
              ".BR tceal\\-gui (1)\n");
}

// O --help dos três programas cabe em 79 colunas.
TEST(Ajuda, TextosDosProgramasEm79Colunas) {
    // The help text of each of the three programs is split into lines, and each line is checked.
    for (const Ajuda* a : {&AjudaTceal(), &AjudaTcealGui(), &AjudaCriaDemo()}) {
        std::istringstream texto(TextoAjuda(*a));
        for (std::string linha; std::getline(texto, linha);) {
            std::size_t colunas = 0;
            // Bytes of the form 10xxxxxx are UTF-8 continuation bytes and are not counted, so each
            // code point is one column. For example, "é" is two bytes and counts as one.
            for (unsigned char c : linha) colunas += (c & 0xC0) != 0x80;
            EXPECT_LE(colunas, 79u) << a->programa << ": " << linha;
        }
    }
}

}  // namespace
}  // namespace tceal::ajuda

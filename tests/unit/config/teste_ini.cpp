/*
 * Tests ArquivoIni reading and grava writing of INI files inside the fixture's temporary root. The
 * reading table pins down case-insensitive section and key names, trimming of names but not of
 * values, lookup of the first occurrence, and line-ending handling. The writing table compares the
 * whole file after one grava call, so every untouched line, blank line and line ending must
 * survive byte for byte.
 */
#include "config/ini.h"

#include <gtest/gtest.h>

#include "ambiente.h"
#include "erros.h"

namespace tceal::teste {
namespace {

using TesteIni = AmbienteConfig;

struct CasoLeitura {
    const char* nome;
    std::string conteudo;
    const char* secao;
    const char* chave;
    const char* esperado;  // lido com padrão "pad"
};

// Names are trimmed, but a space after "=" stays, so "  Ano = 2017" reads " 2017". Only the first
// "=" splits, which gives "a=b". A key can be found in a later block of the same section, as with
// X=3 in "seção repetida".
TEST_F(TesteIni, LeituraDeChaves) {
    const CasoLeitura casos[] = {
        {"nomes sem caixa", "[KOVA]\r\nAno=2017\r\n", "kova", "ANO", "2017"},
        {"brancos do valor mantidos", "[KOVA]\r\nDLL=   \r\n", "KOVA", "DLL", "   "},
        {"brancos em volta", "[KOVA]\nDLL= libfbclient.so \n", "KOVA", "DLL", " libfbclient.so "},
        {"chave com brancos", "[KOVA]\n  Ano = 2017\n", "KOVA", "Ano", " 2017"},
        {"seção com brancos", " [ KOVA ] \nAno=2017\n", "KOVA", "Ano", "2017"},
        {"primeira ocorrência", "[KOVA]\nAno=2016\nAno=2017\n", "KOVA", "Ano", "2016"},
        {"seção repetida", "[KOVA]\nAno=1\n[KOVA]\nAno=2\nX=3\n", "KOVA", "X", "3"},
        {"valor com igual", "[KOVA]\nServidor=a=b\n", "KOVA", "Servidor", "a=b"},
        {"valor vazio não é padrão", "[KOVA]\nAno=\n", "KOVA", "Ano", ""},
        {"chave ausente", "[KOVA]\nAno=2017\n", "KOVA", "Servidor", "pad"},
        {"chave de outra seção", "[OUTRA]\nAno=2017\n[KOVA]\n", "KOVA", "Ano", "pad"},
        {"chave antes de seção", "Ano=2017\n[KOVA]\n", "KOVA", "Ano", "pad"},
        {"fim de linha só CR", "[KOVA]\rAno=2017\rX=1", "KOVA", "Ano", "2017"},
        {"BOM do UTF-8", "\xEF\xBB\xBF[KOVA]\nAno=2017\n", "KOVA", "Ano", "2017"},
        {"UTF-8 mantido", "[KOVA]\nDir=K:\\Munic\xC3\xADpio\\\n", "KOVA", "Dir", "K:\\Munic\xC3\xADpio\\"},
        {"Windows-1252 convertido", "[KOVA]\nDir=K:\\Munic\xEDpio \x80\n", "KOVA", "Dir",
         "K:\\Munic\xC3\xADpio \xE2\x82\xAC"},
    };
    for (const auto& caso : casos) {
        escreve(raiz() / "a.ini", caso.conteudo);
        EXPECT_EQ(ArquivoIni(raiz() / "a.ini").le(caso.secao, caso.chave, "pad"), caso.esperado)
            << caso.nome;
    }
}

// A missing file is not an error: existe() is false, and le returns its default, which is "" when
// none is given. An empty file counts as existing.
TEST_F(TesteIni, ArquivoAusenteLePadroes) {
    ArquivoIni ini(raiz() / "nao-existe.ini");
    EXPECT_FALSE(ini.existe());
    EXPECT_EQ(ini.le("KOVA", "SO_Servidor", "WINDOWS"), "WINDOWS");
    EXPECT_EQ(ini.le("KOVA", "Ano"), "");
    escreve(raiz() / "a.ini", "");
    EXPECT_TRUE(ArquivoIni(raiz() / "a.ini").existe());
}

struct CasoGravacao {
    const char* nome;
    std::optional<std::string> antes;  // nulo: arquivo não existe
    const char* secao;
    const char* chave;
    const char* valor;
    std::string depois;
};

// grava replaces only the text after "=" and keeps the key as written ("local =/novo/"). A new key
// goes after the section's last entry, before its blank line. A missing section is added after one
// blank line. New files get CRLF, while existing files keep their own line ending. A file not in
// UTF-8 is written back in Windows-1252, with '?' for a character it cannot hold.
TEST_F(TesteIni, GravacaoMantemAsOutrasLinhas) {
    const CasoGravacao casos[] = {
        {"arquivo novo", std::nullopt, "TCEAL", "Local", "/saida/", "[TCEAL]\r\nLocal=/saida/\r\n"},
        {"troca o valor, nomes sem caixa", "; nota\r\n[tceal]\r\nlocal = /velho/\r\nBim=03\r\n",
         "TCEAL", "Local", "/novo/", "; nota\r\n[tceal]\r\nlocal =/novo/\r\nBim=03\r\n"},
        {"chave nova no fim da seção", "[A]\nx=1\n\n[B]\ny=2\n", "A", "z", "3",
         "[A]\nx=1\nz=3\n\n[B]\ny=2\n"},
        {"seção nova no fim", "[A]\nx=1", "B", "y", "2", "[A]\nx=1\n\n[B]\ny=2\n"},
        {"só a primeira ocorrência", "[A]\nx=1\nx=2\n", "A", "x", "9", "[A]\n" "x=9\nx=2\n"},
        {"seção vazia no fim", "[A]\n", "A", "x", "1", "[A]\nx=1\n"},
        {"valor em branco", "[A]\nx=1\n", "A", "x", "  ", "[A]\nx=  \n"},
        // Achado do fuzzing: com "\r" sozinho como fim de linha, a seção era lida mas a gravação
        // não a achava e repetia a seção no fim, onde a leitura nunca chega.
        {"fim de linha só com retorno", "[A]\rx=1\r", "A", "x", "2", "[A]\rx=2\r"},
        {"seção depois de retornos soltos", "[B\r\r[A]\nx=1\n", "A", "x", "2", "[B\n\n[A]\nx=2\n"},
        {"arquivo em Windows-1252", "[A]\nx=S\xE3o\n", "A", "y", "Munic\xC3\xADpio \xE2\x82\xAC \xE2\x88\x9E",
         "[A]\nx=S\xE3o\ny=Munic\xEDpio \x80 ?\n"},
    };
    for (const auto& caso : casos) {
        fs::path arquivo = raiz() / "p" / "TCEALPARAM.INI";
        fs::remove_all(arquivo.parent_path());
        fs::create_directories(arquivo.parent_path());
        if (caso.antes) escreve(arquivo, *caso.antes);
        grava(arquivo, caso.secao, caso.chave, caso.valor);
        EXPECT_EQ(conteudo(arquivo), caso.depois) << caso.nome;
        EXPECT_EQ(std::distance(fs::directory_iterator(arquivo.parent_path()), {}), 1)
            << caso.nome << ": sobrou arquivo temporário";
    }
}

// Spaces around a written value survive reading it back, and section and key names match
// regardless of case.
TEST_F(TesteIni, GravacaoLidaDeVolta) {
    fs::path arquivo = raiz() / "a.ini";
    grava(arquivo, "TCEAL", "Local", " /saida/ ");
    grava(arquivo, "TCEAL", "Entidade", "1");
    ArquivoIni ini(arquivo);
    EXPECT_EQ(ini.le("tceal", "local"), " /saida/ ");
    EXPECT_EQ(ini.le("TCEAL", "Entidade"), "1");
}

// When the parent folder is missing, grava throws Erro and does not create the folder.
TEST_F(TesteIni, GravacaoSemPastaFalha) {
    fs::path arquivo = raiz() / "nao-existe" / "a.ini";
    EXPECT_THROW(grava(arquivo, "A", "x", "1"), Erro);
    EXPECT_FALSE(fs::exists(arquivo.parent_path()));
}

}  // namespace
}  // namespace tceal::teste

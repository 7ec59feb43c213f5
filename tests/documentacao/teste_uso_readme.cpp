// O bloco de uso do README (o primeiro bloco de código depois de "## Linha de comando") e o
// "uso:" de "tceal --help" dizem as mesmas formas de uso: cada forma de um está no outro.
// As linhas quebradas de cada lado são juntadas e os brancos repetidos contam como um só, de
// modo que só uma diferença de comando, opção ou argumento aparece.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "arquivos_teste.h"

namespace tceal {
namespace {

std::vector<std::string> linhas(const std::string& texto) {
    std::vector<std::string> v;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
}

// Brancos do começo e do fim fora, os de dentro reduzidos a um; um comentário "# ..." de
// shell sai.
std::string normaliza(std::string l) {
    if (auto c = l.find('#'); c != std::string::npos) l.erase(c);
    std::istringstream in(l);
    std::string palavra, saida;
    while (in >> palavra) saida += (saida.empty() ? "" : " ") + palavra;
    return saida;
}

// Cada forma de uso começa com o nome do programa; as linhas seguintes que não começam com
// ele continuam a forma anterior.
std::vector<std::string> formas(const std::vector<std::string>& bloco) {
    std::vector<std::string> v;
    for (const std::string& l : bloco) {
        const std::string n = normaliza(l);
        if (n.empty()) continue;
        if (v.empty() || n == "tceal" || n.starts_with("tceal "))
            v.push_back(n);
        else
            v.back() += " " + n;
    }
    return v;
}

// As linhas de "uso:" até a primeira linha em branco.
std::vector<std::string> formasDaAjuda(const std::string& ajuda) {
    std::vector<std::string> bloco;
    bool dentro = false;
    for (const std::string& l : linhas(ajuda)) {
        if (!dentro) {
            dentro = l == "uso:";
            continue;
        }
        if (normaliza(l).empty()) break;
        bloco.push_back(l);
    }
    return formas(bloco);
}

// As linhas do primeiro bloco cercado por ``` depois do título "## Linha de comando".
std::vector<std::string> formasDoReadme(const std::string& readme) {
    std::vector<std::string> bloco;
    enum { Antes, Secao, Bloco } onde = Antes;
    for (const std::string& l : linhas(readme)) {
        if (onde == Antes && l == "## Linha de comando") onde = Secao;
        else if (onde == Secao && l.starts_with("```")) onde = Bloco;
        else if (onde == Bloco && l.starts_with("```")) break;
        else if (onde == Bloco) bloco.push_back(l);
    }
    return formas(bloco);
}

// O que uma lista tem e a outra não, dito para quem corrige; vazio quando as duas concordam.
std::string diferencas(const std::vector<std::string>& ajuda, const std::vector<std::string>& readme) {
    auto falta = [](const std::vector<std::string>& de, const std::vector<std::string>& em, const std::string& onde) {
        std::string s;
        for (const std::string& f : de)
            if (std::find(em.begin(), em.end(), f) == em.end()) s += "  falta " + onde + ": " + f + "\n";
        return s;
    };
    return falta(ajuda, readme, "no README") + falta(readme, ajuda, "no tceal --help");
}

std::string saidaDe(const std::string& comando, int& estado) {
    FILE* p = popen(comando.c_str(), "r");
    std::string texto;
    std::array<char, 4096> buf;
    while (std::fgets(buf.data(), int(buf.size()), p)) texto += buf.data();
    const int s = pclose(p);
    estado = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    return texto;
}

TEST(UsoNoReadme, MesmasFormasDeUsoQueOTcealHelp) {
    int estado = -1;
    const std::string ajuda = saidaDe(std::string(TCEAL_BIN) + " --help </dev/null 2>/dev/null", estado);
    ASSERT_EQ(estado, 0) << ajuda;
    const std::string readme = teste::LeArquivo(std::filesystem::path(TCEAL_TESTES_DIR) / ".." / "README.md");
    ASSERT_FALSE(readme.empty()) << "README.md não foi lido";

    const std::vector<std::string> doHelp = formasDaAjuda(ajuda);
    const std::vector<std::string> doReadme = formasDoReadme(readme);
    // Sem isto, duas listas vazias (um título mudado, um "uso:" que sumiu) passariam.
    ASSERT_GE(doHelp.size(), 5u) << ajuda;
    ASSERT_FALSE(doReadme.empty()) << "sem o bloco de uso depois de \"## Linha de comando\" no README.md";
    EXPECT_EQ(diferencas(doHelp, doReadme), "")
        << "o bloco de uso do README.md (\"## Linha de comando\") e o de tceal --help (src/cli/ajuda/ajuda_tceal.cpp) "
           "não dizem o mesmo";
}

// A comparação acha o que importa (uma opção a mais, uma forma que falta) e passa por cima da
// quebra das linhas e dos brancos.
TEST(UsoNoReadme, ComparacaoDasFormas) {
    const std::string ajuda =
        "uso:\n"
        "  tceal conferir [--pasta DIR] --referencia RR --entidade N\n"
        "                 [--data-inicial DD/MM/AAAA --data-final DD/MM/AAAA]\n"
        "  tceal conferir --remessa DIR [--anterior DIR]\n"
        "  tceal --help | --version\n"
        "\n"
        "tceal qualquer coisa depois da linha em branco\n";
    const std::string inicio = "# T\n\n## Linha de comando\n\n```sh\n";
    const std::string conferir =
        "tceal conferir [--pasta DIR] --referencia RR --entidade N [--data-inicial DD/MM/AAAA --data-final DD/MM/AAAA]\n";
    struct Caso {
        const char* nome;
        std::string bloco;
        std::string esperado;
    } casos[] = {
        {"iguais, com outra quebra e outros brancos",
         "tceal conferir [--pasta DIR] --referencia RR\n    --entidade N [--data-inicial DD/MM/AAAA"
         "   --data-final DD/MM/AAAA]\n"
         "tceal conferir --remessa DIR [--anterior DIR]   # comentário\n"
         "tceal --help | --version\n",
         ""},
        {"opção que falta no README", conferir + "tceal conferir --remessa DIR\ntceal --help | --version\n",
         "  falta no README: tceal conferir --remessa DIR [--anterior DIR]\n"
         "  falta no tceal --help: tceal conferir --remessa DIR\n"},
        {"forma a mais no README",
         conferir + "tceal conferir --remessa DIR [--anterior DIR]\ntceal log [--pasta DIR]\ntceal --help | --version\n",
         "  falta no tceal --help: tceal log [--pasta DIR]\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(diferencas(formasDaAjuda(ajuda), formasDoReadme(inicio + c.bloco + "```\n\ntceal gerar\n")),
                  c.esperado);
    }
    // O bloco é o da seção: um bloco de outra seção não conta.
    EXPECT_TRUE(formasDoReadme("## Instalar\n\n```sh\ntceal gerar\n```\n").empty());
}

}  // namespace
}  // namespace tceal

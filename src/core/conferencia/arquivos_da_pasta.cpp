/*
 * Lists a folder once, in sorted order, and builds the map of remessa files keyed by lowercase
 * name. Along the way it reports names that clash only by case, names that no generator produces,
 * and remessa entries that cannot be read. Entries are grouped by lowercase name first, so a clash
 * is reported once per group. The set of known names is built once from the generator table and is
 * checked once per group.
 */
#include "conferencia/arquivos_da_pasta.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <vector>

#include "conferencia/problemas_conferencia.h"
#include "conferencia/regras_conferencia.h"
#include "erros.h"
#include "errors/motivo_sistema.h"
#include "generation/tabela_geradores.h"
#include "text/rotinas_texto.h"

namespace tceal {

namespace fs = std::filesystem;

namespace {

// Os nomes (em minúsculas, com ".xml") dos arquivos de alguma remessa.
const std::set<std::string>& nomesDeRemessa() {
    static const std::set<std::string> nomes = [] {
        std::set<std::string> r;
        for (const LinhaGerador& linha : TabelaGeradores()) {
            const std::string nome = linha.arquivo;
            // Each generator file name has its last extension replaced by ".xml" before
            // lowercasing; a name without a dot keeps its whole text, so "A.B" and "A" both become
            // "a.xml".
            r.insert(Minusculas(nome.substr(0, nome.rfind('.')) + ".xml"));
        }
        return r;
    }();
    return nomes;
}

// Os nomes da pasta, em ordem. Pasta que não se lê: Erro.
std::vector<std::string> nomesDa(const fs::path& pasta) {
    std::error_code erro;
    fs::directory_iterator i(pasta, erro);
    std::vector<std::string> nomes;
    // Iteration stops at the first error, so a failure midway throws instead of returning a
    // partial list.
    for (fs::directory_iterator fim; !erro && i != fim; i.increment(erro)) nomes.push_back(i->path().filename().string());
    if (erro)
        throw Erro("Não foi possível ler a pasta " + CaminhoNaMensagem(pasta) + ": " + MotivoDoSistema(erro.value()) +
                   ".\r" + ConselhoDoSistema(erro.value()) + "\rSistema: " + erro.message());
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

// Vazio quando é um arquivo comum que se pode abrir; senão, o motivo.
std::string motivoIlegivel(const fs::path& arquivo) {
    struct stat st {};
    // stat follows links, so a link loop or a dangling link returns the system's reason.
    if (::stat(arquivo.c_str(), &st) != 0) return MotivoDoSistema(errno);
    if (S_ISDIR(st.st_mode)) return "é uma pasta";
    if (!S_ISREG(st.st_mode)) return "não é um arquivo comum";
    if (::access(arquivo.c_str(), R_OK) != 0) return MotivoDoSistema(errno);
    return {};
}

}  // namespace

std::map<std::string, fs::path> ArquivosConferidos(const fs::path& pasta, ProblemasConferencia& p) {
    std::map<std::string, std::vector<std::string>> porNome;  // minúsculas -> nomes como estão
    for (const std::string& nome : nomesDa(pasta)) porNome[Minusculas(nome)].push_back(nome);

    std::map<std::string, fs::path> arquivos;
    for (const auto& [chave, nomes] : porNome) {
        if (nomes.size() > 1) {
            std::string todos;
            for (const std::string& n : nomes) todos += (todos.empty() ? "" : ", ") + n;
            p.acusa(RegraDe(Regra::NomeNaCaixa), {.arquivo = nomes.front(), .valor = todos});
        }
        const bool deRemessa = nomesDeRemessa().count(chave) > 0;
        for (const std::string& nome : nomes) {
            const fs::path caminho = pasta / nome;
            if (!deRemessa) {
                p.acusa(RegraDe(Regra::Estranho), {.arquivo = nome});
                continue;
            }
            if (std::string motivo = motivoIlegivel(caminho); !motivo.empty()) {
                p.acusa(RegraDe(Regra::Ilegivel), {.arquivo = nome, .valor = motivo});
                // An unreadable remessa entry still gets a key, with an empty path, so it counts
                // as present; emplace keeps the first name in sorted order when case variants
                // share a key.
                arquivos.emplace(chave, fs::path());  // está na pasta: não falta
                continue;
            }
            arquivos.emplace(chave, caminho);  // o primeiro na ordem dos nomes
        }
    }
    return arquivos;
}

}  // namespace tceal

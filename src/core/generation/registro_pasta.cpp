/*
 * Reads, writes and fingerprints the folder record, a text file of sections whose entries are
 * name<TAB>size<TAB>sha256 lines. RegistraArquivo streams a file through OpenSSL's SHA-256 to
 * build one entry. texto renders a RegistroPasta as that text with '#' header lines, and leLinha
 * with LeRegistro parses it back. The first section is written as the current generation and any
 * later ones as the previous generation. When parsing, any line starting with '[' opens a new
 * section, whatever its title.
 */
#include "generation/registro_pasta.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

#include "erros.h"
#include "generation/arquivos_temporarios.h"

namespace tceal {

namespace fs = std::filesystem;

namespace {

// Builds the error from the current errno, so it must be called right after the failing system
// call, before anything changes errno.
[[noreturn]] void falhaSistema(const char* oque, const fs::path& arquivo) {
    throw fs::filesystem_error(oque, arquivo, std::error_code(errno, std::generic_category()));
}

// Descritor que se fecha sozinho.
struct Descritor {
    int fd;
    ~Descritor() { ::close(fd); }
};

std::string hexadecimal(const unsigned char* bytes, unsigned int n) {
    static const char digitos[] = "0123456789abcdef";
    std::string r;
    for (unsigned int i = 0; i < n; ++i) r += {digitos[bytes[i] >> 4], digitos[bytes[i] & 15]};
    return r;
}

bool sha256Valido(const std::string& t) {
    return t.size() == 64 && t.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// "nome<TAB>tamanho<TAB>sha256"; vazio quando a linha não tem essa forma.
std::optional<ArquivoRegistrado> leLinha(const std::string& linha) {
    // The fields are split at the first and the last tab. t1 == t2 means there is only one tab,
    // and t1 == 0 means the name is empty. A tab inside the name lands in the size field and fails
    // its digits check.
    auto t1 = linha.find('\t'), t2 = linha.rfind('\t');
    if (t1 == std::string::npos || t1 == t2 || t1 == 0) return {};
    ArquivoRegistrado a{linha.substr(0, t1), 0, linha.substr(t2 + 1)};
    const std::string tamanho = linha.substr(t1 + 1, t2 - t1 - 1);
    // At most 19 digits keeps stoull within 64 bits (19 nines is below 2^64), so it cannot throw
    // out_of_range.
    if (tamanho.empty() || tamanho.size() > 19 || tamanho.find_first_not_of("0123456789") != std::string::npos ||
        !sha256Valido(a.sha256))
        return {};
    a.tamanho = std::stoull(tamanho);
    return a;
}

std::string texto(const fs::path& arquivo, const RegistroPasta& registro) {
    std::ostringstream s;
    // The header names the folder: "BIM022017.registro.txt" gives "BIM022017"; without
    // ".registro", the whole file name is used.
    const std::string pasta = arquivo.filename().string().substr(0, arquivo.filename().string().rfind(".registro"));
    s << "# Arquivos que a geração gravou na pasta " << pasta
      << ": nome, tamanho em bytes e SHA-256.\n"
         "# \"tceal conferir --remessa\" compara a pasta com esta lista. Não envie este arquivo: ele fica fora\n"
         "# da pasta da remessa.\n";
    for (std::size_t i = 0; i < registro.geracoes.size(); ++i) {
        s << (i == 0 ? "[geração]\n" : "[geração anterior]\n");
        for (const ArquivoRegistrado& a : registro.geracoes[i])
            s << a.nome << '\t' << a.tamanho << '\t' << a.sha256 << '\n';
    }
    return s.str();
}

}  // namespace

fs::path ArquivoDoRegistro(const fs::path& pasta) {
    fs::path p = pasta;
    while (!p.has_filename() && p.has_relative_path()) p = p.parent_path();
    // Trailing separators are dropped first, so "saida/BIM022017/" and "saida/BIM022017" both give
    // saida/BIM022017.registro.txt beside the folder.
    return p.parent_path() / (p.filename().string() + ".registro.txt");
}

ArquivoRegistrado RegistraArquivo(const fs::path& arquivo, bool sincroniza) {
    Descritor d{::open(arquivo.c_str(), O_RDONLY | O_CLOEXEC)};
    if (d.fd < 0) falhaSistema("Não foi possível ler o arquivo", arquivo);
    // The context is freed on every exit path, including the throws below.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> contexto(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!contexto || EVP_DigestInit_ex(contexto.get(), EVP_sha256(), nullptr) != 1)
        throw Erro("Não foi possível calcular o SHA-256 de " + arquivo.string() + ".");
    ArquivoRegistrado r{arquivo.filename().string()};
    // The file is read in 1 MiB blocks, so a large file never has to fit in memory.
    std::vector<char> bloco(1 << 20);
    for (;;) {
        ssize_t n = ::read(d.fd, bloco.data(), bloco.size());
        // A read interrupted by a signal is retried; the size counts only the bytes actually
        // hashed.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) falhaSistema("Não foi possível ler o arquivo", arquivo);
        if (n == 0) break;
        EVP_DigestUpdate(contexto.get(), bloco.data(), std::size_t(n));
        r.tamanho += std::uintmax_t(n);
    }
    unsigned char resumo[EVP_MAX_MD_SIZE];
    unsigned int tamanho = 0;
    EVP_DigestFinal_ex(contexto.get(), resumo, &tamanho);
    r.sha256 = hexadecimal(resumo, tamanho);
    // fsync runs on the same descriptor after hashing, so with sincroniza the content is on disk
    // before the caller goes on.
    if (sincroniza && ::fsync(d.fd) != 0) falhaSistema("Não foi possível gravar o arquivo", arquivo);
    return r;
}

std::optional<RegistroPasta> LeRegistro(const fs::path& arquivo) {
    std::ifstream in(arquivo, std::ios::binary);
    if (!in) {
        // A missing file means there is no record; a file that exists but cannot be opened is an
        // error.
        if (!fs::exists(arquivo)) return std::nullopt;
        throw Erro("Não foi possível ler o registro " + arquivo.string() + ".");
    }
    RegistroPasta r;
    int numero = 0;
    for (std::string linha; std::getline(in, linha);) {
        ++numero;
        if (linha.empty() || linha[0] == '#') continue;
        // Every bracket line starts a new generation list; an entry line before the first bracket
        // is rejected as damage below.
        if (linha[0] == '[') {
            r.geracoes.emplace_back();
            continue;
        }
        auto a = leLinha(linha);
        if (!a || r.geracoes.empty())
            throw Erro("O registro " + arquivo.string() + " está danificado (linha " + std::to_string(numero) + ").");
        r.geracoes.back().push_back(*a);
    }
    // A file with only comments or blank lines counts as empty, which is an error, not as absent.
    if (r.geracoes.empty()) throw Erro("O registro " + arquivo.string() + " está vazio.");
    return r;
}

void GravaRegistro(const fs::path& arquivo, const RegistroPasta& registro) {
    const fs::path temporario = NomeTemporario(arquivo);
    const std::string conteudo = texto(arquivo, registro);
    {
        Descritor d{::open(temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)};
        if (d.fd < 0) falhaSistema("Não foi possível gravar o registro", temporario);
        // A short write counts as failure and is not retried; fsync comes before the rename, so
        // the record's name never points at unwritten content.
        bool gravou = ::write(d.fd, conteudo.data(), conteudo.size()) == ssize_t(conteudo.size()) &&
                      ::fsync(d.fd) == 0;
        if (!gravou) {
            // errno is saved around the remove, so falhaSistema reports the write error and not
            // the removal's.
            int codigo = errno;
            std::error_code ignorado;
            fs::remove(temporario, ignorado);
            errno = codigo;
            falhaSistema("Não foi possível gravar o registro", temporario);
        }
    }
    // rename replaces the old record in one step, and syncing the folder makes the new name itself
    // durable.
    fs::rename(temporario, arquivo);
    SincronizaPasta(arquivo.parent_path());
}

}  // namespace tceal

#include "generation/pasta_execucao.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "config/caminho_base.h"
#include "erros.h"
#include "generation/arquivos_temporarios.h"
#include "generation/pasta_ocupada.h"

namespace tceal {

namespace fs = std::filesystem;

namespace {

// O motivo do sistema operacional em português, nos casos que o usuário encontra.
std::string motivo(int codigo) {
    switch (codigo) {
    case EROFS: return "sistema de arquivos somente leitura";
    case EACCES:
    case EPERM: return "sem permissão de gravação";
    case ENOSPC:
    case EDQUOT: return "disco cheio";
    case ENOENT: return "a pasta não existe";
    case ENOTDIR: return "o caminho passa por um arquivo que não é pasta";
    default: return std::strerror(codigo);
    }
}

[[noreturn]] void naoGrava(const fs::path& pasta, int codigo) {
    throw Erro("Não foi possível gravar na pasta " + pasta.string() + "/: " + motivo(codigo) +
               ".\rEscolha uma pasta de saída em que este usuário possa gravar (ou dê a ele permissão de gravação "
               "nela) e gere de novo.");
}

// Cria e apaga um temporário: só assim se sabe se a pasta aceita arquivos (sistema de
// arquivos somente leitura, permissões, que para root não valem).
void confereGravacao(const fs::path& pasta) {
    fs::path teste = NomeTemporario(pasta / "TCEAL");
    int fd = ::open(teste.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) naoGrava(pasta, errno);
    ::close(fd);
    fs::remove(teste);
}

}  // namespace

PastaExecucao::PastaExecucao(const std::string& pasta) : final_(CaminhoNativo(pasta)) {
    while (!final_.has_filename() && final_.has_relative_path()) final_ = final_.parent_path();
    RecusaArquivoNoLugarDaPasta(final_);
    std::error_code erro;
    fs::create_directory(final_, erro);
    if (erro) naoGrava(final_, erro.value());
    RemoveSobrasTemporarias(final_.parent_path());
    RemoveSobrasTemporarias(final_);
    confereGravacao(final_);
    preparacao_ = NomeTemporario(final_);
    fs::create_directory(preparacao_, erro);
    if (erro) naoGrava(final_.parent_path(), erro.value());
}

PastaExecucao::~PastaExecucao() {
    // Uma preparação que não se consegue remover fica com o nome temporário, e a próxima
    // execução a remove (RemoveSobrasTemporarias).
    std::error_code ignorado;
    fs::remove_all(preparacao_, ignorado);
}

std::string PastaExecucao::preparacao() const { return preparacao_.string() + "/"; }

void PastaExecucao::publica() {
    std::vector<fs::path> arquivos;  // a lista antes: a pasta muda a cada renomeação
    for (const auto& arquivo : fs::directory_iterator(preparacao_)) arquivos.push_back(arquivo.path());
    for (const fs::path& arquivo : arquivos) SubstituiPorRenomeacao(arquivo, final_ / arquivo.filename());
}

}  // namespace tceal

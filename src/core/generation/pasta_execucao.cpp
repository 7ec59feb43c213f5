#include "generation/pasta_execucao.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "config/caminho_base.h"
#include "erros.h"
#include "generation/arquivos_temporarios.h"
#include "generation/pasta_ocupada.h"
#include "generation/registro_pasta.h"
#include "generation/troca_pastas.h"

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

// O registro da geração anterior, para valer junto com o novo durante a troca. Um registro
// danificado sai antes da troca: ele não descreveria nenhuma das duas gerações.
std::optional<RegistroPasta> registroAnterior(const fs::path& registro) {
    try {
        return LeRegistro(registro);
    } catch (const Erro&) {
        fs::remove(registro);
        SincronizaPasta(registro.parent_path());
        return std::nullopt;
    }
}

// Os arquivos que a geração gravou na preparação, cada um já no disco.
ArquivosGeracao registraPreparacao(const fs::path& preparacao) {
    ArquivosGeracao r;
    for (const auto& e : fs::directory_iterator(preparacao)) r.push_back(RegistraArquivo(e.path(), true));
    std::sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.nome < b.nome; });
    return r;
}

}  // namespace

PastaExecucao::PastaExecucao(const std::string& pasta) : final_(CaminhoNativo(pasta)) {
    while (!final_.has_filename() && final_.has_relative_path()) final_ = final_.parent_path();
    RecusaArquivoNoLugarDaPasta(final_);
    std::error_code erro;
    RestauraPastaAnterior(final_);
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

// A troca: a preparação completa, com os arquivos mantidos ligados nela, toma o lugar da
// pasta da execução num passo. O registro ao lado aceita as duas gerações enquanto a troca
// não termina; depois, só a nova. Uma queda em qualquer instante deixa na pasta uma
// geração inteira, e o registro a descreve.
void PastaExecucao::publica() {
    const ArquivosGeracao nova = registraPreparacao(preparacao_);
    LigaMantidos(final_, preparacao_);
    SincronizaPasta(preparacao_);
    const fs::path registro = ArquivoDoRegistro(final_);
    if (auto anterior = registroAnterior(registro)) GravaRegistro(registro, {{nova, anterior->geracoes.front()}});
    troca();
    RecolheNovos(preparacao_, final_);
    fs::remove_all(preparacao_);  // agora com a geração anterior
    GravaRegistro(registro, {{nova}});
}

// Sem a troca num passo (sistema de arquivos que não a conhece), duas renomeações: a
// anterior vai para o lado (".NOME.PID.N.anterior") e a preparação toma o nome. Entre as
// duas a pasta da execução não existe; quem morre ali deixa as duas gerações inteiras, e a
// próxima geração põe a anterior de volta antes de tudo (RestauraPastaAnterior).
void PastaExecucao::troca() {
    if (TrocaPastas(preparacao_, final_)) {
        SincronizaPasta(final_.parent_path());
        return;
    }
    const fs::path deLado = NomeAnterior(final_);
    fs::rename(final_, deLado);
    try {
        fs::rename(preparacao_, final_);
    } catch (...) {
        fs::rename(deLado, final_);
        throw;
    }
    SincronizaPasta(final_.parent_path());
    preparacao_ = deLado;
}

}  // namespace tceal

/*
 * Turns a filesystem_error into Portuguese: the operation comes from a substring of the library's
 * what(), the reason from errc equivalence with the error code, the paths are shortened, and the
 * errno advice and the shortened library phrase follow on lines of their own.
 */
#include "errors/mensagens_arquivos.h"

#include <system_error>

#include "errors/motivo_sistema.h"

namespace tceal {

namespace {

struct Operacao {
    const char* ingles;  // como a biblioteca a escreve no what()
    const char* portugues;
};

// Scanned in order, so the first English fragment found in what() picks the wording.
const Operacao kOperacoes[] = {
    {"cannot create director", "não foi possível criar a pasta"},
    {"cannot remove", "não foi possível apagar"},
    {"cannot copy", "não foi possível copiar"},
    {"cannot rename", "não foi possível renomear"},
    {"cannot set permissions", "não foi possível mudar as permissões de"},
    {"cannot resize", "não foi possível mudar o tamanho de"},
};

struct Motivo {
    std::errc codigo;
    const char* texto;
};

const Motivo kMotivos[] = {
    {std::errc::permission_denied, "permissão negada (este usuário não pode gravar ali)"},
    {std::errc::operation_not_permitted, "operação não permitida a este usuário"},
    {std::errc::read_only_file_system, "o disco só permite leitura"},
    {std::errc::no_such_file_or_directory, "o caminho não existe"},
    {std::errc::not_a_directory, "parte do caminho é um arquivo, não uma pasta"},
    {std::errc::no_space_on_device, "o disco está cheio"},
    {std::errc::file_exists, "o caminho já existe"},
    {std::errc::directory_not_empty, "a pasta não está vazia"},
    {std::errc::filename_too_long, "o caminho é longo demais"},
};

std::string operacao(const std::string& ingles) {
    for (const Operacao& o : kOperacoes)
        if (ingles.find(o.ingles) != std::string::npos) return o.portugues;
    // When no fragment matches, a generic phrase still comes before the path.
    return "falha no sistema de arquivos em";
}

std::string motivo(const std::error_code& codigo) {
    for (const Motivo& m : kMotivos)
        if (codigo == m.codigo) return m.texto;
    // Codes outside the table fall back to the error_code's own message text.
    return codigo.message();
}

}  // namespace

std::string FalhaDeArquivoEmPortugues(const std::filesystem::filesystem_error& e) {
    std::string texto = operacao(e.what());
    if (!e.path1().empty()) texto += " " + CaminhoNaMensagem(e.path1());
    if (!e.path2().empty()) texto += " para " + CaminhoNaMensagem(e.path2());
    // For EACCES on /x while creating a folder, the text is "não foi possível criar a pasta /x:
    // permissão negada (...)", then ".\rDê a este usuário ..." and "\rSistema: ...".
    texto += ": " + motivo(e.code());
    const std::string conselho = ConselhoDoSistema(e.code().value());
    if (!conselho.empty()) texto += ".\r" + conselho;
    return texto + "\rSistema: " + FraseDaBiblioteca(e);
}

}  // namespace tceal

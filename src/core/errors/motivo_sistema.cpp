/*
 * Maps errno codes to a Portuguese reason and advice, and shortens paths for messages:
 * CaminhoNaMensagem caps each path, and FraseDaBiblioteca uses it to shorten the bracketed paths
 * inside the library's English phrase.
 */
#include "errors/motivo_sistema.h"

#include <cerrno>
#include <cstring>

namespace tceal {

std::string MotivoDoSistema(int codigo) {
    switch (codigo) {
    case EACCES:
    case EPERM: return "sem permissão";
    case ENOENT: return "não existe";
    case ENOTDIR: return "uma parte do caminho é um arquivo, e não uma pasta";
    case EISDIR: return "é uma pasta, e não um arquivo";
    case EEXIST: return "já existe um arquivo com esse nome";
    case ENAMETOOLONG: return "o caminho é longo demais";
    case ELOOP: return "o caminho passa por atalhos (links simbólicos) que formam um laço";
    case EROFS: return "sistema de arquivos somente leitura";
    case ENOSPC:
    case EDQUOT: return "disco cheio";
    case EIO: return "erro de leitura ou gravação no disco";
    // Codes with no case get the C library's own text.
    default: return std::strerror(codigo);
    }
}

std::string ConselhoDoSistema(int codigo) {
    switch (codigo) {
    case EACCES:
    case EPERM: return "Dê a este usuário permissão de leitura (e de gravação, se o programa grava ali), ou escolha outro caminho.";
    case ENOENT: return "Confira o caminho.";
    case ENOTDIR: return "Confira o caminho: cada nome antes do último tem de ser uma pasta.";
    case EEXIST: return "Retire ou renomeie o arquivo que ocupa o nome, ou escolha outra pasta.";
    case ENAMETOOLONG:
        return "Escolha um caminho mais curto: cada nome de pasta ou de arquivo tem no máximo 255 caracteres, e o "
               "caminho inteiro, 4095.";
    case ELOOP: return "Corrija os atalhos do caminho (um deles aponta, direta ou indiretamente, para si mesmo).";
    case EROFS:
    case ENOSPC:
    case EDQUOT: return "Escolha uma pasta num disco em que se possa gravar, ou libere espaço, e tente de novo.";
    // Every code without a case, EISDIR and EIO included, gets this generic advice, so the result
    // is never empty.
    default: return "Confira o caminho e as permissões e tente de novo.";
    }
}

std::string CaminhoNaMensagem(const std::filesystem::path& caminho) {
    const std::string t = caminho.string();
    if (t.size() <= 200) return t;
    // A 10000-character path becomes its first 80 characters, "...", its last 80 and " (10000
    // caracteres)".
    return t.substr(0, 80) + "..." + t.substr(t.size() - 80) + " (" + std::to_string(t.size()) + " caracteres)";
}

// A frase da biblioteca sem os caminhos inteiros, que já estão na mensagem (e podem ser enormes).
std::string FraseDaBiblioteca(const std::filesystem::filesystem_error& e) {
    std::string t = e.what();
    for (const std::filesystem::path* p : {&e.path1(), &e.path2()}) {
        const std::string c = "[" + p->string() + "]";
        // An empty path is skipped, so no "[]" gets replaced.
        if (p->empty()) continue;
        const std::string curto = "[" + CaminhoNaMensagem(*p) + "]";
        // The next search starts after the inserted text, so a short form equal to the original
        // (paths of up to 200 characters) is not found again without end.
        for (std::size_t i = t.find(c); i != std::string::npos; i = t.find(c, i + curto.size()))
            t.replace(i, c.size(), curto);
    }
    return t;
}

}  // namespace tceal

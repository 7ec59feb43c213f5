/*
 * Turns a data-package file into a libxml2 tree, picking the byte encoding before parsing. The
 * file is read whole by leBytes; lerComoWindows1252 then looks at the encoding declaration and at
 * the bytes to choose between Windows-1252 and what libxml2 would detect. In the Windows-1252 case
 * the bytes are first converted to UTF-8. A parser context carries a PrimeiroErro through
 * _private, and guardaPrimeiroErro fills it while parsing. If parsing returns no tree,
 * falhaAnalise turns that error into an Erro with the file and line.
 */
#include "dataset/pacote_xml.h"

#include <libxml/parser.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <fstream>
#include <iterator>

#include "config/arquivo_comum.h"
#include "erros.h"
#include "text/cp1252.h"
#include "text/utf8.h"
#include "text/rotinas_texto.h"

namespace tceal::pacote {

namespace {

struct LiberaContexto {
    void operator()(xmlParserCtxt* ctxt) const { xmlFreeParserCtxt(ctxt); }
};

// Valor de encoding="..." da declaração <?xml ...?>, em minúsculas; vazio quando não há.
std::string codificacaoDeclarada(std::string_view bytes) {
    // A UTF-8 byte-order mark may come before the declaration, so it is skipped before looking for
    // "<?xml".
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    if (!bytes.starts_with("<?xml")) return {};
    std::string_view declaracao = bytes.substr(0, bytes.find("?>"));
    std::size_t p = declaracao.find("encoding");
    if (p == std::string_view::npos) return {};
    // The value's quote may be double or single, and the closing quote must be the same character:
    // encoding="ISO-8859-1" gives "iso-8859-1".
    p = declaracao.find_first_of("\"'", p);
    if (p == std::string_view::npos) return {};
    std::size_t fim = declaracao.find(declaracao[p], p + 1);
    if (fim == std::string_view::npos) return {};
    return Minusculas(std::string(declaracao.substr(p + 1, fim - p - 1)));
}

bool utf16(std::string_view bytes) { return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"); }

bool lerComoWindows1252(std::string_view bytes) {
    const std::string declarada = codificacaoDeclarada(bytes);
    // With no declared encoding, only bytes that have no UTF-16 byte-order mark and are not valid
    // UTF-8 are taken as Windows-1252. A declared "utf-8" returns false even when the bytes are
    // invalid.
    if (declarada.empty()) return !utf16(bytes) && !Utf8Valido(bytes);
    for (const char* nome : {"iso-8859-1", "iso_8859-1", "latin1", "windows-1252", "cp1252"})
        if (declarada == nome) return true;
    return false;
}

std::string leBytes(const std::filesystem::path& arquivo) {
    std::error_code erro;
    // The error_code overload of exists keeps a filesystem failure from throwing here; it is
    // reported as a missing file.
    if (!std::filesystem::exists(arquivo, erro)) FalhaLeitura(arquivo, 0, "o arquivo não existe");
    // Só um arquivo comum de tamanho razoável: o pacote é lido inteiro na memória.
    if (std::string motivo = MotivoRecusaArquivo(arquivo, kLimitePacote); !motivo.empty())
        FalhaLeitura(arquivo, 0, motivo);
    std::ifstream entrada(arquivo, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
    if (!entrada.good() && !entrada.eof()) FalhaLeitura(arquivo, 0, "não foi possível ler o arquivo");
    // xmlCtxtReadMemory takes its size as an int, so a larger buffer could not be passed to it.
    if (bytes.size() > std::size_t(INT_MAX)) FalhaLeitura(arquivo, 0, "arquivo grande demais");
    return bytes;
}

// Primeiro erro que a libxml2 aponta: os seguintes costumam ser consequência dele.
struct PrimeiroErro {
    bool houve = false;
    long linha = 0;
    int coluna = 0;
    std::string mensagem;
};

void guardaPrimeiroErro(void* contexto, xmlError* erro) {
    // _private holds the PrimeiroErro that LeDocumentoXml set before parsing; the handler depends
    // on that pointer being in place.
    auto* primeiro = static_cast<PrimeiroErro*>(static_cast<xmlParserCtxt*>(contexto)->_private);
    // Warnings, which sit below XML_ERR_ERROR, are ignored. Once one error is stored, later ones
    // are dropped.
    if (primeiro->houve || !erro || erro->level < XML_ERR_ERROR) return;
    primeiro->houve = true;
    primeiro->linha = erro->line;
    // In libxml2 structured errors, int2 carries the column.
    primeiro->coluna = erro->int2;
    primeiro->mensagem = erro->message ? erro->message : "";
    // Trailing whitespace, such as the newline libxml2 ends its messages with, is trimmed so the
    // text fits inside the parentheses of the final message.
    while (!primeiro->mensagem.empty() && std::isspace(static_cast<unsigned char>(primeiro->mensagem.back())))
        primeiro->mensagem.pop_back();
}

[[noreturn]] void falhaAnalise(const std::filesystem::path& arquivo, const PrimeiroErro& erro) {
    if (!erro.houve) FalhaLeitura(arquivo, 0, "XML mal formado");
    std::string onde = erro.coluna > 0 ? " na coluna " + std::to_string(erro.coluna) : "";
    FalhaLeitura(arquivo, erro.linha, "XML mal formado" + onde + " (" + erro.mensagem + ")");
}

}  // namespace

bool Utf8Valido(std::string_view texto) {
    for (std::size_t pos = 0; pos < texto.size();) {
        std::size_t inicio = pos;
        // proximo gives U+FFFD for a malformed sequence. The result is only invalid when the input
        // did not literally hold the three bytes of U+FFFD at that spot.
        if (utf8::proximo(texto, pos) == 0xFFFD && texto.substr(inicio, 3) != "\xEF\xBF\xBD") return false;
    }
    return true;
}

void FalhaLeitura(const std::filesystem::path& arquivo, long linha, const std::string& motivo) {
    std::string onde = "Erro ao ler o pacote de dados \"" + arquivo.string() + "\"";
    if (linha > 0) onde += ", linha " + std::to_string(linha);
    throw Erro(onde + ": " + motivo + ".");
}

Documento LeDocumentoXml(const std::filesystem::path& arquivo) {
    std::string bytes = leBytes(arquivo);
    const char* codificacao = nullptr;
    // NONET stops network fetches during parsing. BIG_LINES keeps line numbers above 65535
    // accurate in errors.
    int opcoes = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_BIG_LINES;
    if (lerComoWindows1252(bytes)) {
        // After conversion the text is UTF-8 but may still declare latin1. Passing "UTF-8"
        // together with XML_PARSE_IGNORE_ENC keeps the parser from decoding it a second time.
        bytes = cp1252::paraUtf8(bytes);
        codificacao = "UTF-8";
        opcoes |= XML_PARSE_IGNORE_ENC;
    }
    std::unique_ptr<xmlParserCtxt, LiberaContexto> ctxt(xmlNewParserCtxt());
    if (!ctxt) FalhaLeitura(arquivo, 0, "memória insuficiente para o analisador XML");
    PrimeiroErro primeiro;
    ctxt->_private = &primeiro;
    // The structured handler and the _private pointer must both be set before xmlCtxtReadMemory,
    // because errors arrive during that call.
    ctxt->sax->serror = guardaPrimeiroErro;
    const std::string url = arquivo.string();
    // The file path is used as the document URL, and Documento takes ownership of the tree. When
    // parsing fails the result is null.
    Documento doc(xmlCtxtReadMemory(ctxt.get(), bytes.data(), int(bytes.size()), url.c_str(), codificacao, opcoes));
    if (!doc) falhaAnalise(arquivo, primeiro);
    return doc;
}

}  // namespace tceal::pacote

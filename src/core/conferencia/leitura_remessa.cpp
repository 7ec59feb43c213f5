/*
 * Reads one remessa file with libxml2's SAX push parser in blocks of 1 << 18 bytes (256 KiB),
 * without building a tree. The callbacks share an Estado passed as user data. Depth 1 reports the
 * root, depth 2 starts a record and depth 3 collects its fields. Each record goes to the
 * LeitorRemessa at its end tag. The loop stops at the first error, at end of file, or when
 * CancelaGeracao is set.
 */
#include "conferencia/leitura_remessa.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <cstring>
#include <fstream>

#include "erros.h"
#include "generation/cancelamento.h"

namespace tceal {

namespace {

// Estado da leitura: profundidade 1 é o envelope, 2 o registro, 3 os campos.
struct Estado {
    LeitorRemessa* leitor = nullptr;
    xmlParserCtxtPtr ctxt = nullptr;
    int profundidade = 0;
    std::string registro;
    int linhaRegistro = 0;
    std::vector<ElementoLido> elementos;
    // Elements past usados hold data from earlier records; reusing them lets their strings keep
    // their capacity.
    std::size_t usados = 0;  // elementos do registro corrente (o vetor é reaproveitado)
    ResultadoLeitura resultado;
};

std::string texto(const xmlChar* t) { return t ? reinterpret_cast<const char*>(t) : ""; }

void inicio(void* ctx, const xmlChar* nome, const xmlChar*, const xmlChar*, int, const xmlChar**, int, int,
            const xmlChar**) {
    auto& e = *static_cast<Estado*>(ctx);
    ++e.profundidade;
    if (e.profundidade == 1) {
        e.leitor->raiz(texto(nome));
    } else if (e.profundidade == 2) {
        e.registro = texto(nome);
        e.linhaRegistro = xmlSAX2GetLineNumber(e.ctxt);
        e.usados = 0;
    } else if (e.profundidade == 3) {
        // The vector grows only when a record has more fields than any record before it.
        if (e.usados == e.elementos.size()) e.elementos.emplace_back();
        ElementoLido& el = e.elementos[e.usados++];
        el.nome = texto(nome);
        el.valor.clear();
        el.temFilhos = false;
    } else if (e.usados > 0) {
        e.elementos[e.usados - 1].temFilhos = true;
    }
}

void fim(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*) {
    auto& e = *static_cast<Estado*>(ctx);
    if (e.profundidade == 2) {
        // The span points into the reused vector, so it is valid only for the length of this call.
        e.leitor->registro(e.registro, std::span(e.elementos.data(), e.usados), e.linhaRegistro);
    }
    --e.profundidade;
}

void caracteres(void* ctx, const xmlChar* t, int n) {
    auto& e = *static_cast<Estado*>(ctx);
    // libxml2 can deliver one field's text in several pieces, which is why the text is appended.
    if (e.profundidade == 3 && e.usados > 0)
        e.elementos[e.usados - 1].valor.append(reinterpret_cast<const char*>(t), std::size_t(n));
}

void erro(void* ctx, xmlError* erro) {
    auto& e = *static_cast<Estado*>(ctx);
    // Warnings are ignored and only the first error is kept. Trailing newlines and spaces are then
    // trimmed from its message.
    if (erro->level < XML_ERR_ERROR || !e.resultado.bemFormado) return;
    e.resultado.bemFormado = false;
    e.resultado.erro = erro->message ? erro->message : "";
    while (!e.resultado.erro.empty() && (e.resultado.erro.back() == '\n' || e.resultado.erro.back() == ' '))
        e.resultado.erro.pop_back();
    e.resultado.linhaErro = erro->line;
}

}  // namespace

ResultadoLeitura LeArquivoRemessa(const std::filesystem::path& arquivo, LeitorRemessa& leitor) {
    std::ifstream in(arquivo, std::ios::binary);
    if (!in) throw Erro("Não foi possível abrir " + arquivo.string());
    xmlSAXHandler sax;
    std::memset(&sax, 0, sizeof sax);
    // This value makes libxml2 treat the handler as SAX2 and call the namespace-aware
    // startElementNs and endElementNs set here.
    sax.initialized = XML_SAX2_MAGIC;
    sax.startElementNs = inicio;
    sax.endElementNs = fim;
    sax.characters = caracteres;
    sax.serror = erro;

    Estado e;
    e.leitor = &leitor;
    std::vector<char> bloco(1 << 18);
    e.ctxt = xmlCreatePushParserCtxt(&sax, &e, nullptr, 0, arquivo.c_str());
    if (!e.ctxt) throw Erro("Não foi possível ler " + arquivo.string());
    // NONET forbids network fetches, and HUGE lifts the parser's size limits for large remessa
    // files.
    xmlCtxtUseOptions(e.ctxt, XML_PARSE_NONET | XML_PARSE_HUGE);
    while (e.resultado.bemFormado && !CancelaGeracao) {
        in.read(bloco.data(), std::streamsize(bloco.size()));
        const int lidos = int(in.gcount());
        // A short read that reaches end of file sends its bytes and the terminate flag in one
        // call; a zero-byte read only terminates.
        const bool ultimo = lidos == 0 || in.eof();
        // This catches a failing return that the error handler did not already record, so the
        // result never says well formed after a parse failure.
        if (xmlParseChunk(e.ctxt, bloco.data(), lidos, ultimo) != 0 && e.resultado.bemFormado) {
            e.resultado.bemFormado = false;  // erro sem mensagem pelo tratador
            e.resultado.erro = "erro de leitura do XML";
        }
        if (ultimo) break;
    }
    if (e.ctxt->encoding) e.resultado.codificacao = texto(e.ctxt->encoding);
    xmlFreeParserCtxt(e.ctxt);
    return e.resultado;
}

}  // namespace tceal

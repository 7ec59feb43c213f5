// Leitura dos pacotes de dados.
#include "dataset/pacote_dados.h"

#include <libxml/tree.h>

#include <charconv>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "dataset/pacote_log_alteracoes.h"
#include "dataset/pacote_tipos.h"
#include "dataset/pacote_xml.h"

namespace tceal {

namespace {

using pacote::MotivoInvalido;
using pacote::TipoPacote;

// True only for an element node whose name matches exactly. A null node gives false, so a document
// without a root falls into the DATAPACKET failure.
bool chamado(const xmlNode* no, const char* nome) {
    return no && no->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(no->name), nome) == 0;
}

// Copies the text that libxml allocated and then frees it; a null result becomes the empty string.
std::string conteudo(xmlNode* no) {
    xmlChar* texto = xmlNodeGetContent(no);
    std::string t = texto ? reinterpret_cast<const char*>(texto) : "";
    xmlFree(texto);
    return t;
}

// xmlHasProp tells an absent attribute (nullopt) apart from an empty one; the attribute node's
// content is its value.
std::optional<std::string> atributo(xmlNode* no, const char* nome) {
    xmlAttr* a = xmlHasProp(no, reinterpret_cast<const xmlChar*>(nome));
    if (!a) return std::nullopt;
    return conteudo(reinterpret_cast<xmlNode*>(a));
}

// Only element children are kept, so text, whitespace and comments between elements are skipped; a
// null parent gives an empty list.
std::vector<xmlNode*> filhos(xmlNode* pai) {
    std::vector<xmlNode*> elementos;
    for (xmlNode* no = pai ? pai->children : nullptr; no; no = no->next)
        if (no->type == XML_ELEMENT_NODE) elementos.push_back(no);
    return elementos;
}

xmlNode* filho(xmlNode* pai, const char* nome) {
    for (xmlNode* no : filhos(pai))
        if (chamado(no, nome)) return no;
    return nullptr;
}

// Percorre o documento de um arquivo; as falhas levam o nome do arquivo e a linha do nó.
class LeitorPacote {
public:
    explicit LeitorPacote(const std::filesystem::path& arquivo) : arquivo_(arquivo) {}

    // FIELDS is read before any ROW because carregaLinha needs indices_ and tipos_ filled. PARAMS
    // is optional; without it the rows are taken with no change log.
    Dataset le(xmlDoc* doc) {
        xmlNode* raiz = xmlDocGetRootElement(doc);
        if (!chamado(raiz, "DATAPACKET")) falha(raiz, "não é um pacote de dados (falta o elemento DATAPACKET)");
        xmlNode* metadata = exige(raiz, "METADATA");
        xmlNode* rowdata = exige(raiz, "ROWDATA");
        Dataset ds(arquivo_.stem().string());
        leCampos(exige(metadata, "FIELDS"), ds);
        std::vector<xmlNode*> linhas = filhos(rowdata);
        // correntes returns ROW indices in the order the saved set showed them, so rows that are
        // not current are never appended.
        for (int i : correntes(filho(metadata, "PARAMS"), linhas)) carregaLinha(linhas[std::size_t(i)], ds);
        return ds;
    }

private:
    [[noreturn]] void falha(xmlNode* no, const std::string& motivo) {
        pacote::FalhaLeitura(arquivo_, no ? xmlGetLineNo(no) : 0, motivo);
    }

    xmlNode* exige(xmlNode* pai, const char* nome) {
        xmlNode* no = filho(pai, nome);
        if (!no) falha(pai, std::string("não é um pacote de dados (falta o elemento ") + nome + ")");
        return no;
    }

    void leCampos(xmlNode* fields, Dataset& ds) {
        for (xmlNode* no : filhos(fields)) {
            if (!chamado(no, "FIELD")) falha(no, "elemento inesperado em FIELDS");
            std::optional<std::string> nome = atributo(no, "attrname");
            if (!nome || nome->empty()) falha(no, "declaração de campo sem attrname");
            // The index is the declaration position, the same column that adicionaCampo creates,
            // which keeps tipos_, indices_ and the dataset's columns parallel. A repeated attrname
            // makes emplace fail.
            if (!indices_.emplace(*nome, int(tipos_.size())).second)
                falha(no, "o campo \"" + *nome + "\" está declarado duas vezes");
            try {
                tipos_.push_back(pacote::InterpretaTipo(atributo(no, "fieldtype").value_or(""),
                                                        atributo(no, "WIDTH").value_or("")));
            } catch (const MotivoInvalido& e) {
                falha(no, std::string(e.what()) + " (campo \"" + *nome + "\")");
            }
            ds.adicionaCampo(*nome, tipos_.back().tipo, tipos_.back().tamanho);
        }
    }

    std::vector<int> correntes(xmlNode* params, const std::vector<xmlNode*>& linhas) {
        std::vector<int> estados;
        for (xmlNode* linha : linhas) {
            if (!chamado(linha, "ROW")) falha(linha, "elemento inesperado em ROWDATA");
            // An absent RowState counts as 0, while "-1", "4x" or an empty value are refused.
            // Every child of ROWDATA is checked here, whether it is current or not.
            std::string estado = atributo(linha, "RowState").value_or("0");
            int n = -1;
            auto r = std::from_chars(estado.data(), estado.data() + estado.size(), n);
            if (r.ec != std::errc() || r.ptr != estado.data() + estado.size() || n < 0)
                falha(linha, "RowState \"" + estado + "\" inválido");
            estados.push_back(n);
        }
        try {
            // Without PARAMS or CHANGE_LOG the log is empty, and RegistrosCorrentes then keeps the
            // rows in file order.
            return pacote::RegistrosCorrentes(estados, params ? atributo(params, "CHANGE_LOG").value_or("") : "");
        } catch (const MotivoInvalido& e) {
            falha(params, e.what());
        }
    }

    void carregaLinha(xmlNode* linha, Dataset& ds) {
        ds.append();
        // A ROW's attributes name its non-null fields; a field without an attribute keeps whatever
        // append gave it.
        for (xmlAttr* a = linha->properties; a; a = a->next) {
            const std::string nome = reinterpret_cast<const char*>(a->name);
            if (nome == "RowState") continue;
            auto indice = indices_.find(nome);
            if (indice == indices_.end()) falha(linha, "o atributo \"" + nome + "\" não é um campo declarado");
            try {
                ds.defineValor(indice->second, pacote::LeValor(tipos_[std::size_t(indice->second)],
                                                               conteudo(reinterpret_cast<xmlNode*>(a))));
            } catch (const MotivoInvalido& e) {
                falha(linha, std::string(e.what()) + " (campo \"" + nome + "\")");
            }
        }
        ds.post();
    }

    // Only a reference: the reader must not outlive the path it was built with. In LePacoteDados
    // both live for one expression.
    const std::filesystem::path& arquivo_;
    std::vector<TipoPacote> tipos_;
    std::unordered_map<std::string, int> indices_;
};

}  // namespace

Dataset LePacoteDados(const std::filesystem::path& arquivo) {
    // doc owns the parsed document and stays alive until le returns.
    pacote::Documento doc = pacote::LeDocumentoXml(arquivo);
    return LeitorPacote(arquivo).le(doc.get());
}

}  // namespace tceal

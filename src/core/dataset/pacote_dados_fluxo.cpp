/*
 * Streams a data packet to a callback one current record at a time, holding only one record in
 * memory. lerComoWindows1252 looks at the declared encoding, or at the whole file when none is
 * declared, to decide whether the bytes go through cp1252::paraUtf8. The le callback then feeds
 * those bytes from Fonte into libxml's text reader, and guardaErro keeps the first parser error.
 * Percurso walks the elements in order: each FIELD adds a column, and each current ROW is rebuilt
 * into a one-record dataset and handed over. A non-empty CHANGE_LOG stops the walk, and the whole
 * file is then read with LePacoteDados and replayed record by record.
 */
#include "dataset/pacote_dados_fluxo.h"

#include <libxml/xmlreader.h>

#include <charconv>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <unordered_map>

#include "config/arquivo_comum.h"
#include "dataset/pacote_dados.h"
#include "dataset/pacote_tipos.h"
#include "dataset/pacote_xml.h"
#include "text/cp1252.h"

namespace tceal {

namespace {

namespace fs = std::filesystem;
using pacote::FalhaLeitura;
using pacote::MotivoInvalido;

// 64 KiB. The UTF-8 scan reads blocks of this size, and the parser feed reads a quarter of it.
constexpr std::size_t kBloco = 1 << 16;

std::string minusculas(std::string t) {
    for (char& c : t)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return t;
}

// A codificação declarada no começo do arquivo, em minúsculas; vazia quando não há.
std::string codificacaoDeclarada(const std::string& inicio) {
    // Only a declaration at the very start is considered, optionally after the three-byte prefix
    // tested, and the search stops at the first "?>". Example: <?xml version="1.0"
    // encoding='ISO-8859-1'?> gives "iso-8859-1", because the closing quote must match the opening
    // one.
    if (!inicio.starts_with("<?xml") && !inicio.starts_with("\xEF\xBB\xBF<?xml")) return {};
    const std::string declaracao = inicio.substr(0, inicio.find("?>"));
    std::size_t p = declaracao.find("encoding");
    if (p == std::string::npos) return {};
    p = declaracao.find_first_of("\"'", p);
    if (p == std::string::npos) return {};
    std::size_t fim = declaracao.find(declaracao[p], p + 1);
    return fim == std::string::npos ? std::string() : minusculas(declaracao.substr(p + 1, fim - p - 1));
}

// Um arquivo sem declaração é UTF-8 quando todo ele é UTF-8 válido (lido em blocos, com a
// sequência cortada no fim de um bloco levada para o seguinte).
bool todoEmUtf8(const fs::path& arquivo) {
    std::ifstream f(arquivo, std::ios::binary);
    std::string resto, bloco(kBloco, '\0');
    while (f) {
        f.read(bloco.data(), std::streamsize(bloco.size()));
        std::string t = resto + bloco.substr(0, std::size_t(f.gcount()));
        // Worked cases. A block ending in lead byte 0xE2 (which needs 3 bytes) sets corte one byte
        // short of the end. Ending in 0xE2 0x82 sets it two bytes short. Ending in a complete 0xE2
        // 0x82 0xAC reaches k = 3 with precisa 3, so everything is kept. The cut bytes are
        // prefixed to the next block.
        std::size_t corte = t.size();
        // Até 3 bytes do fim podem ser o começo de uma sequência que segue no próximo bloco.
        for (std::size_t k = 1; k <= 3 && k <= t.size(); ++k) {
            auto b = static_cast<unsigned char>(t[t.size() - k]);
            if ((b & 0xC0) == 0x80) continue;
            const std::size_t precisa = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
            if (precisa > k) corte = t.size() - k;
            break;
        }
        // At end of file nothing is carried over, so a truncated final sequence is validated as it
        // stands and fails.
        if (f.gcount() == 0) corte = t.size();
        if (!pacote::Utf8Valido(std::string_view(t).substr(0, corte))) return false;
        resto = t.substr(corte);
        if (f.gcount() == 0) break;
    }
    // The loop can also end on a short read, which leaves carried bytes; they are checked here.
    return resto.empty() || pacote::Utf8Valido(resto);
}

// Os bytes do arquivo para o analisador, convertidos do Windows-1252 quando for o caso.
struct Fonte {
    std::ifstream entrada;
    bool converte = false;
    std::string pendente;
};

// libxml's read callback. It refills pendente only when it is empty, returns up to tamanho bytes
// and keeps the rest for the next call; returning 0 signals end of input. Windows-1252 uses one
// byte per character, so converting each block separately never splits a character.
int le(void* contexto, char* destino, int tamanho) {
    auto& f = *static_cast<Fonte*>(contexto);
    while (f.pendente.empty() && f.entrada) {
        std::string bloco(kBloco / 4, '\0');
        f.entrada.read(bloco.data(), std::streamsize(bloco.size()));
        bloco.resize(std::size_t(f.entrada.gcount()));
        if (bloco.empty()) break;
        f.pendente = f.converte ? cp1252::paraUtf8(bloco) : bloco;
    }
    const int n = int(std::min<std::size_t>(std::size_t(tamanho), f.pendente.size()));
    std::memcpy(destino, f.pendente.data(), std::size_t(n));
    f.pendente.erase(0, std::size_t(n));
    return n;
}

// There is nothing to close here; the stream inside Fonte closes when Fonte is destroyed.
int fecha(void*) { return 0; }

struct PrimeiroErro {
    bool houve = false;
    int linha = 0;
    std::string mensagem;
};

// Keeps only the first error of level error or worse and ignores warnings. Trailing newlines and
// spaces are trimmed so the text fits inside the parenthesised message.
void guardaErro(void* contexto, xmlError* erro) {
    auto& p = *static_cast<PrimeiroErro*>(contexto);
    if (p.houve || !erro || erro->level < XML_ERR_ERROR) return;
    p.houve = true;
    p.linha = erro->line;
    p.mensagem = erro->message ? erro->message : "";
    while (!p.mensagem.empty() && (p.mensagem.back() == '\n' || p.mensagem.back() == ' ')) p.mensagem.pop_back();
}

struct LiberaLeitor {
    void operator()(xmlTextReader* r) const { xmlFreeTextReader(r); }
};

std::string texto(const xmlChar* t) { return t ? reinterpret_cast<const char*>(t) : ""; }

// O percurso: campos de FIELDS, o log de PARAMS e cada ROW.
class Percurso {
public:
    // arquivo_ and registro_ are references, so a Percurso must not outlive the caller's
    // arguments. The dataset is named after the file stem, as in LePacoteDados.
    Percurso(const fs::path& arquivo, xmlTextReader* leitor, const std::function<bool(const Dataset&)>& registro)
        : arquivo_(arquivo), leitor_(leitor), registro_(registro), ds_(arquivo.stem().string()) {}

    // false quando o pacote tem log de alterações (quem chamou o lê inteiro).
    bool percorre(PrimeiroErro& erro) {
        int r;
        bool raiz = true;
        // Only element starts matter. The first element must be DATAPACKET; after that, FIELD,
        // PARAMS and ROW are recognised wherever they appear.
        while ((r = xmlTextReaderRead(leitor_)) == 1) {
            if (xmlTextReaderNodeType(leitor_) != XML_READER_TYPE_ELEMENT) continue;
            const std::string nome = texto(xmlTextReaderConstLocalName(leitor_));
            if (raiz && nome != "DATAPACKET") falha("não é um pacote de dados (falta o elemento DATAPACKET)");
            raiz = false;
            if (nome == "FIELD") campo();
            else if (nome == "PARAMS" && !atributo("CHANGE_LOG").value_or("").empty()) return false;
            else if (nome == "ROW" && !linha()) return true;
        }
        // Reached when the input ends or the reader fails. Because the error check comes after the
        // loop, a stop requested by the callback returns before it.
        if (r < 0 || erro.houve)
            FalhaLeitura(arquivo_, erro.linha, "XML mal formado" + (erro.mensagem.empty() ? "" : " (" + erro.mensagem + ")"));
        // A document with no element at all, such as an empty file, leaves raiz set.
        if (raiz) falha("não é um pacote de dados (falta o elemento DATAPACKET)");
        return true;
    }

private:
    [[noreturn]] void falha(const std::string& motivo) {
        FalhaLeitura(arquivo_, xmlTextReaderGetParserLineNumber(leitor_), motivo);
    }

    std::optional<std::string> atributo(const char* nome) {
        xmlChar* v = xmlTextReaderGetAttribute(leitor_, reinterpret_cast<const xmlChar*>(nome));
        if (!v) return std::nullopt;
        std::string t = texto(v);
        xmlFree(v);
        return t;
    }

    void campo() {
        std::optional<std::string> nome = atributo("attrname");
        if (!nome || nome->empty()) falha("declaração de campo sem attrname");
        if (!indices_.emplace(*nome, int(tipos_.size())).second) falha("o campo \"" + *nome + "\" está declarado duas vezes");
        try {
            tipos_.push_back(pacote::InterpretaTipo(atributo("fieldtype").value_or(""), atributo("WIDTH").value_or("")));
        } catch (const MotivoInvalido& e) {
            falha(std::string(e.what()) + " (campo \"" + *nome + "\")");
        }
        ds_.adicionaCampo(*nome, tipos_.back().tipo, tipos_.back().tamanho);
    }

    // Um registro; false quando quem recebe pediu para parar.
    bool linha() {
        const std::string estado = atributo("RowState").value_or("0");
        int n = -1;
        auto r = std::from_chars(estado.data(), estado.data() + estado.size(), n);
        if (r.ec != std::errc() || r.ptr != estado.data() + estado.size() || n < 0)
            falha("RowState \"" + estado + "\" inválido");
        // Applies the same filter as RegistrosCorrentes. Without a change log, the current rows
        // are those with neither bit set, in file order, which is also what LePacoteDados yields
        // for the same file.
        if (n & (1 | 2)) return true;  // imagem original ou registro excluído: não é corrente
        // Clearing before appending keeps the dataset at one record, and this is what bounds
        // memory.
        ds_.esvazia();
        ds_.append();
        while (xmlTextReaderMoveToNextAttribute(leitor_) == 1) {
            const std::string nome = texto(xmlTextReaderConstLocalName(leitor_));
            if (nome == "RowState") continue;
            auto indice = indices_.find(nome);
            if (indice == indices_.end()) falha("o atributo \"" + nome + "\" não é um campo declarado");
            try {
                ds_.defineValor(indice->second, pacote::LeValor(tipos_[std::size_t(indice->second)],
                                                                texto(xmlTextReaderConstValue(leitor_))));
            } catch (const MotivoInvalido& e) {
                falha(std::string(e.what()) + " (campo \"" + nome + "\")");
            }
        }
        // Moves the reader back from the attributes to the element, so the next xmlTextReaderRead
        // continues from after the ROW.
        xmlTextReaderMoveToElement(leitor_);
        ds_.post();
        // Positions on the only record so the callback sees it as the current one.
        ds_.primeiro();
        return registro_(ds_);
    }

    const fs::path& arquivo_;
    xmlTextReader* leitor_;
    const std::function<bool(const Dataset&)>& registro_;
    Dataset ds_;
    std::vector<pacote::TipoPacote> tipos_;
    std::unordered_map<std::string, int> indices_;
};

// Reads the first 512 bytes to find the declaration. Without a declaration, the file is
// Windows-1252 unless it starts with either two-byte mark tested or is entirely valid UTF-8. With
// one, only the listed Latin names are converted, and any other declared encoding is left to
// libxml.
bool lerComoWindows1252(const fs::path& arquivo) {
    std::ifstream f(arquivo, std::ios::binary);
    std::string inicio(512, '\0');
    f.read(inicio.data(), std::streamsize(inicio.size()));
    inicio.resize(std::size_t(f.gcount()));
    const std::string declarada = codificacaoDeclarada(inicio);
    if (declarada.empty()) return !inicio.starts_with("\xFF\xFE") && !inicio.starts_with("\xFE\xFF") && !todoEmUtf8(arquivo);
    for (const char* nome : {"iso-8859-1", "iso_8859-1", "latin1", "windows-1252", "cp1252"})
        if (declarada == nome) return true;
    return false;
}

}  // namespace

void PercorrePacoteDados(const fs::path& arquivo, const std::function<bool(const Dataset&)>& registro) {
    std::error_code erro;
    if (!fs::exists(arquivo, erro)) FalhaLeitura(arquivo, 0, "o arquivo não existe");
    if (std::string motivo = MotivoRecusaArquivo(arquivo, kSemLimite); !motivo.empty()) FalhaLeitura(arquivo, 0, motivo);

    Fonte fonte;
    fonte.converte = lerComoWindows1252(arquivo);
    fonte.entrada.open(arquivo, std::ios::binary);
    if (!fonte.entrada) FalhaLeitura(arquivo, 0, "não foi possível ler o arquivo");
    int opcoes = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_BIG_LINES | XML_PARSE_HUGE;
    // The converted bytes are already UTF-8, so the declared encoding is ignored and UTF-8 is
    // forced when the reader is created.
    if (fonte.converte) opcoes |= XML_PARSE_IGNORE_ENC;
    const std::string url = arquivo.string();
    std::unique_ptr<xmlTextReader, LiberaLeitor> leitor(
        xmlReaderForIO(le, fecha, &fonte, url.c_str(), fonte.converte ? "UTF-8" : nullptr, opcoes));
    if (!leitor) FalhaLeitura(arquivo, 0, "memória insuficiente para o analisador XML");
    PrimeiroErro primeiro;
    // NOERROR and NOWARNING stop libxml from printing, and errors go to guardaErro instead;
    // percorre turns the first one into the failure, with its line.
    xmlTextReaderSetStructuredErrorHandler(leitor.get(), guardaErro, &primeiro);

    if (Percurso(arquivo, leitor.get(), registro).percorre(primeiro)) return;
    // Com log de alterações: a ordem depende de todas as linhas.
    leitor.reset();
    Dataset ds = LePacoteDados(arquivo);
    Dataset um(ds.nome());
    // Each record is copied into a one-record dataset with the same columns, so the callback sees
    // the same shape as on the streaming path.
    for (const Campo& c : ds.campos()) um.adicionaCampo(c.nome, c.tipo, c.tamanho);
    for (ds.primeiro(); !ds.fim(); ds.proximo()) {
        um.esvazia();
        um.append();
        for (int i = 0; i < int(ds.campos().size()); ++i) um.defineValor(i, ds.valor(i));
        um.post();
        um.primeiro();
        if (!registro(um)) return;
    }
}

}  // namespace tceal

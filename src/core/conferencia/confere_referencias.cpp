/*
 * Checks that each code a record uses is among the codes declared by another file of the remessa
 * that was read earlier. comecaArquivo picks two sets of Referencia rules: those where the current
 * file uses codes, kept only when the declaring file is already in lidos_, and those where it
 * declares codes. registro stores the declared codes and checks the uses, and terminaArquivo marks
 * a well-formed file as read. Missing codes pile up in faltas_ until fecha reports them. Each file
 * needs comecaArquivo, then its registro calls, then terminaArquivo, and a declarant must come
 * before its users.
 */
#include "conferencia/confere_referencias.h"

#include "conferencia/confere_forma.h"
#include "conferencia/problemas_conferencia.h"
#include "conferencia/regras_conferencia.h"

namespace tceal {

namespace {

// Splits on single spaces and skips empty pieces (fim == 0), so "A  B" gives {"A", "B"}.
std::vector<std::string> palavras(std::string_view t) {
    std::vector<std::string> r;
    while (!t.empty()) {
        std::size_t fim = t.find(' ');
        if (fim != 0) r.emplace_back(t.substr(0, fim));
        // Without a further space the rest is the last word, and the empty view ends the loop.
        t = fim == std::string_view::npos ? std::string_view{} : t.substr(fim + 1);
    }
    return r;
}

// The "*" entry of a rule's file list matches every file; other names must match exactly, case
// included.
bool listado(std::string_view arquivos, const std::string& arquivo) {
    for (const std::string& a : palavras(arquivos))
        if (a == "*" || a == arquivo) return true;
    return false;
}

const std::string* valorDe(std::span<const ElementoLido> elementos, const std::string& campo) {
    for (const ElementoLido& e : elementos)
        if (e.nome == campo) return &e.valor;
    return nullptr;
}

// Os valores dos campos, juntos por "/" (como o texto os mostra); vazio se falta algum.
std::string codigo(std::span<const ElementoLido> elementos, const std::vector<std::string>& campos) {
    // Example: fields {"NumEmpenho", "NumLiquidacao"} with values "15" and "3" give "15/3". A
    // missing or empty field gives "".
    std::string r;
    for (const std::string& c : campos) {
        const std::string* v = valorDe(elementos, c);
        if (!v || v->empty()) return {};
        r += (r.empty() ? "" : "/") + *v;
    }
    return r;
}

}  // namespace

ConfereReferencias::ConfereReferencias(ProblemasConferencia& problemas) : problemas_(problemas) {}

void ConfereReferencias::comecaArquivo(const std::string& arquivo) {
    arquivo_ = arquivo;
    usos_.clear();
    declara_.clear();
    for (const RegraConferencia& r : RegrasConferencia()) {
        if (r.regra != Regra::Referencia) continue;
        // A use is checked only when its declarant already sits in lidos_. Otherwise every code in
        // the file would be reported as missing.
        if (listado(r.arquivos, arquivo) && lidos_.count(r.declarante)) usos_.push_back({&r, palavras(r.campos)});
        // The key is the rule's declaring-field text as written, which is the same key confereUso
        // later looks up.
        if (arquivo == r.declarante) declara_.push_back({r.camposDeclarante, palavras(r.camposDeclarante)});
    }
}

void ConfereReferencias::terminaArquivo(bool completo) {
    // A file that was not read in full is never treated as a declarant.
    if (completo) lidos_.insert(arquivo_);
}

void ConfereReferencias::registro(std::span<const ElementoLido> elementos, int linha) {
    for (const Declaracao& d : declara_) {
        std::string c = codigo(elementos, d.campos);
        // The key is the file plus the field text, so rules with the same declarant and fields
        // share one set of codes.
        if (!c.empty()) declarados_[{arquivo_, d.chave}].insert(std::move(c));
    }
    for (const Uso& uso : usos_) confereUso(uso, elementos, linha);
}

void ConfereReferencias::confereUso(const Uso& uso, std::span<const ElementoLido> elementos, int linha) {
    const RegraConferencia& r = *uso.regra;
    const std::string valor = codigo(elementos, uso.campos);
    if (valor.empty()) return;  // campo vazio: a forma já diz o que falta
    // Only single-field codes are tested with SemCodigo. All-zero values and the kAusencias
    // entries are not looked up.
    if (uso.campos.size() == 1 && SemCodigo(arquivo_, uso.campos[0], valor)) return;
    // With a year field set, a code whose first four characters differ from Exercicio is skipped.
    // For example, "2023000015" with Exercicio "2024" is not checked.
    if (*r.anoDe) {
        const std::string* ano = valorDe(elementos, r.anoDe);
        const std::string* exercicio = valorDe(elementos, "Exercicio");
        if (ano && exercicio && ano->substr(0, 4) != *exercicio) return;
    }
    auto d = declarados_.find({r.declarante, r.camposDeclarante});
    if (d != declarados_.end() && d->second.count(valor)) return;
    auto chave = std::make_tuple(arquivo_, &r, valor);
    auto i = indice_.find(chave);
    // A code already missing for this file and rule only adds one to the count of other records.
    if (i != indice_.end()) {
        ++faltas_[i->second].second.outros;
        return;
    }
    // faltas_ keeps the order of first appearance, and the index lets repeats find their entry.
    indice_[chave] = faltas_.size();
    faltas_.push_back({arquivo_, {&r, r.campos, valor, NomeDoRegistro(arquivo_, elementos, linha)}});
}

void ConfereReferencias::fecha() {
    for (const auto& [arquivo, f] : faltas_) {
        // The default vínculo is reported under TabelaTribunal, while the declarant still comes
        // from the original rule.
        const bool tribunal = CodigoDoTribunal(f.campo, f.valor);
        const RegraConferencia& regra = tribunal ? RegraDe(Regra::TabelaTribunal) : *f.regra;
        Ocorrencia o{.arquivo = arquivo,
                     .registro = f.registro,
                     .campo = f.campo,
                     .valor = f.valor,
                     .declarante = f.regra->declarante};
        // For example, outros == 1 gives " (e mais 1 registro)" and 3 gives " (e mais 3
        // registros)".
        if (f.outros > 0)
            o.registro += " (e mais " + std::to_string(f.outros) + (f.outros == 1 ? " registro)" : " registros)");
        problemas_.acusa(regra, o);
    }
    // declarados_ and lidos_ are kept, so later files still see earlier declarations.
    faltas_.clear();
    indice_.clear();
}

}  // namespace tceal

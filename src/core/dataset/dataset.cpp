/*
 * Keeps typed records in memory in insertion order and presents them through a view. The view is a
 * list of record indices that pass the filter, sorted by the index field, and visao() rebuilds it
 * lazily after invalidaVisao() marks it stale. atual_ is a position in that view, so every read of
 * the current record goes through visao(). append or edit puts values into buffer_, and they reach
 * registros_ only on post, which also notifies LogAlteracoes. exclui and desfazAlteracoes change
 * registros_ and the log together so their indices stay aligned.
 */
#include "dataset/dataset.h"

#include <algorithm>
#include <charconv>

#include "dataset/expressao_filtro.h"
#include "erros.h"
#include "text/cp1252.h"
#include "text/rotinas_texto.h"

namespace tceal {

namespace {

bool soAscii(std::string_view t) {
    for (char c : t)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Corta no tamanho depois de passar para Windows-1252, como o campo de texto do produto.
std::string limitaTexto(std::string_view texto, int tamanho) {
    // A size of zero or less cuts the text to the empty string.
    std::size_t n = tamanho > 0 ? std::size_t(tamanho) : 0;
    // Pure ASCII has one byte per character, so a byte cut is a character cut. Otherwise each
    // character becomes one Windows-1252 byte before the cut: ação with size 2 gives aç.
    if (soAscii(texto)) return std::string(texto.substr(0, n));
    std::string bytes = cp1252::deUtf8(texto);
    if (bytes.size() > n) bytes.resize(n);
    return cp1252::paraUtf8(bytes);
}

std::int64_t leInteiro64(std::string_view texto) {
    std::string_view t = texto;
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    std::int64_t v = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size())
        throw ErroConversao::inteiro(std::string(texto));
    return v;
}

std::string_view semBrancosADireita(std::string_view t) {
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

// Ordem do índice: nulo primeiro; números pelo valor; o resto pelo texto.
bool menor(const Valor& a, const Valor& b) {
    // Values of different alternatives are ordered by their position in Valor; dates and
    // date-times compare by their regional text.
    if (a.index() != b.index()) return a.index() < b.index();
    if (auto i = std::get_if<std::int64_t>(&a)) return *i < std::get<std::int64_t>(b);
    if (auto d = std::get_if<double>(&a)) return *d < std::get<double>(b);
    if (auto s = std::get_if<std::string>(&a)) return *s < std::get<std::string>(b);
    return Dataset::textoDe(a) < Dataset::textoDe(b);
}

}  // namespace

Dataset::Dataset(std::string nome) : nome_(std::move(nome)) {}

void Dataset::adicionaCampo(std::string nome, TipoCampo tipo, int tamanho) {
    // The size is kept only for text fields.
    campos_.push_back({std::move(nome), tipo, tipo == TipoCampo::Texto ? tamanho : 0});
    // Every stored record, and an open edit buffer, gets a null for the new field, so each row
    // stays as wide as campos_.
    for (auto& r : registros_) r.emplace_back();
    if (emEdicao()) buffer_.emplace_back();
}

void Dataset::adicionaTexto(std::string nome, int tamanho) {
    adicionaCampo(std::move(nome), TipoCampo::Texto, tamanho);
}

void Dataset::adicionaInteiro(std::string nome) { adicionaCampo(std::move(nome), TipoCampo::Inteiro); }

int Dataset::procuraCampo(std::string_view nome) const {
    for (std::size_t i = 0; i < campos_.size(); ++i)
        if (IguaisSemCaixa(campos_[i].nome, nome)) return int(i);
    return -1;
}

int Dataset::campo(std::string_view nome) const {
    int i = procuraCampo(nome);
    if (i < 0) erro("Field '" + std::string(nome) + "' not found");
    return i;
}

void Dataset::limpaEstrutura() {
    esvazia();
    campos_.clear();
    filtro_.clear();
    filtroTexto_.clear();
    indice_ = -1;
}

void Dataset::acrescentaCarregado(std::vector<Valor> valores) {
    if (valores.size() != campos_.size()) erro("Record has " + std::to_string(valores.size()) + " values");
    registros_.push_back(std::move(valores));
    // With no filter, no index and a current view, a new record belongs at the end, so it is
    // appended without a rebuild; otherwise the view is rebuilt on the next read and no record is
    // followed.
    if (filtro_.empty() && indice_ < 0 && !visaoSuja_)
        visiveis_.push_back(int(registros_.size()) - 1);
    else
        invalidaVisao(-1);
}

void Dataset::esvazia() {
    registros_.clear();
    // Clearing the records also clears the log, whose entries are indexed by record.
    log_.limpa();
    buffer_.clear();
    estado_ = Estado::Navegando;
    invalidaVisao(-1);
    atual_ = 0;
}

void Dataset::append() {
    // A pending insert or edit is posted first, so append does not discard it.
    if (emEdicao()) post();
    buffer_.assign(campos_.size(), Valor{});
    estado_ = Estado::Inserindo;
}

void Dataset::edit() {
    // During an insert the buffer already holds the new record, so it is kept.
    if (estado_ == Estado::Inserindo) return;
    if (fim()) erro("Cannot perform this operation on an empty dataset");
    // Edits work on a copy: the stored record changes only on post, and cancel just drops the
    // copy.
    buffer_ = registros_[std::size_t(registroCorrente())];
    estado_ = Estado::Editando;
}

void Dataset::post() {
    if (estado_ == Estado::Inserindo) {
        registros_.push_back(std::move(buffer_));
        int novo = int(registros_.size()) - 1;
        // Logged after the push, so the index matches the new record's place in registros_.
        log_.incluiu(novo);
        if (filtro_.empty() && indice_ < 0 && !visaoSuja_) {
            visiveis_.push_back(novo);  // ordem de inclusão: a visão só cresce
            // The new record becomes current; in the other branch, invalidaVisao(novo) gives the
            // same result once the view is recomputed.
            atual_ = int(visiveis_.size()) - 1;
        } else {
            invalidaVisao(novo);
        }
    } else if (estado_ == Estado::Editando) {
        int reg = registroCorrente();
        // The log receives the values from before this post and keeps only those of the first
        // change.
        log_.modificou(reg, registros_[std::size_t(reg)]);
        registros_[std::size_t(reg)] = std::move(buffer_);
        // The edit can move the record under the index or drop it from the filter, so the rebuild
        // follows it.
        invalidaVisao(reg);
    } else {
        erro("Dataset not in edit or insert mode");
    }
    buffer_.clear();
    estado_ = Estado::Navegando;
}

void Dataset::cancel() {
    buffer_.clear();
    estado_ = Estado::Navegando;
}

void Dataset::exclui() {
    if (emEdicao()) cancel();
    if (fim()) erro("Cannot perform this operation on an empty dataset");
    // The position is saved because the erase shifts indices in registros_ and makes the view
    // stale.
    int posicao = atual_;
    int reg = registroCorrente();
    // The log erases its entry at the same index, which keeps it aligned with registros_.
    log_.excluiu(reg, registros_[std::size_t(reg)]);
    registros_.erase(registros_.begin() + reg);
    invalidaVisao(-1);
    // quantidade() rebuilds the view, and the saved position now shows the record after the
    // deleted one, or the end. Deleting position 2 of 3 leaves 2 records with atual_ at 2, which
    // is fim().
    atual_ = std::min(posicao, quantidade());
}

void Dataset::desfazAlteracoes() {
    cancel();
    // Restored deletions come back at the end of registros_, so positions from before the undo may
    // not hold.
    log_.desfaz(registros_);
    invalidaVisao(-1);
    atual_ = 0;
}

void Dataset::defineTabela(std::string tabela, std::vector<std::string> chaves) {
    // Each key is checked with campo(), which throws before the table or keys change.
    for (const auto& c : chaves) campo(c);  // chave precisa ser campo do conjunto
    tabela_ = std::move(tabela);
    chaves_ = std::move(chaves);
}

void Dataset::vaiPara(int posicao) {
    // Position quantidade() is allowed and means past the last record.
    if (posicao < 0 || posicao > quantidade()) erro("Record not found");
    atual_ = posicao;
}

void Dataset::defineFiltro(std::string_view expressao) {
    std::vector<Termo> termos;
    // Blank or whitespace-only text removes the filter.
    bool vazia = expressao.find_first_not_of(" \t\r\n") == std::string_view::npos;
    if (!vazia)
        for (auto& t : LeExpressaoFiltro(expressao)) termos.push_back({campo(t.campo), t.prefixo, std::move(t.texto)});
    filtro_ = std::move(termos);
    filtroTexto_ = std::string(expressao);
    invalidaVisao(-1);
    atual_ = 0;
}

void Dataset::defineIndice(std::string_view nome) {
    indice_ = nome.empty() ? -1 : campo(nome);
    // The current record, if there is one, stays current after the reorder.
    invalidaVisao(fim() ? -1 : registroCorrente());
}

bool Dataset::localiza(std::string_view nome, std::string_view valor) {
    int c = campo(nome);
    const auto& v = visao();
    auto igual = [&](int reg) {
        const Valor& x = registros_[std::size_t(reg)][std::size_t(c)];
        return !std::holds_alternative<std::monostate>(x) &&
               semBrancosADireita(textoDe(x)) == semBrancosADireita(valor);
    };
    std::size_t inicio = 0;
    // Only when the searched field is the text index is the view sorted by it, so a binary search
    // can skip to the first record not below the trimmed value.
    if (c == indice_ && campos_[std::size_t(c)].tipo == TipoCampo::Texto) {
        // Índice de texto: busca binária até o primeiro candidato.
        Valor chave = std::string(semBrancosADireita(valor));
        inicio = std::size_t(std::lower_bound(v.begin(), v.end(), chave, [&](int reg, const Valor& k) {
                                 return menor(registros_[std::size_t(reg)][std::size_t(c)], k);
                             }) - v.begin());
    }
    // The scan continues from that start, since equality here ignores trailing blanks while
    // lower_bound compares exact text; nulls never match. The first hit becomes current.
    for (std::size_t i = inicio; i < v.size(); ++i)
        if (igual(v[i])) return atual_ = int(i), true;
    return false;
}

bool Dataset::passaFiltro(const std::vector<Valor>& registro) const {
    for (const Termo& t : filtro_) {
        const Valor& v = registro[std::size_t(t.campo)];
        if (std::holds_alternative<std::monostate>(v)) return false;
        std::string texto = textoDe(v);
        // Prefix terms compare the full text, while equality ignores trailing blanks on both
        // sides: AB followed by two blanks equals AB.
        bool passa = t.prefixo ? texto.starts_with(t.texto)
                               : semBrancosADireita(texto) == semBrancosADireita(t.texto);
        if (!passa) return false;
    }
    return true;
}

void Dataset::invalidaVisao(int seguir) {
    visaoSuja_ = true;
    // seguir names the record to keep current at the rebuild; -1 keeps the current position,
    // clamped to the view size.
    seguir_ = seguir;
}

const std::vector<int>& Dataset::visao() const {
    if (!visaoSuja_) return visiveis_;
    visiveis_.clear();
    // Records are scanned in insertion order, so stable_sort leaves equal index keys in that
    // order.
    for (int r = 0; r < int(registros_.size()); ++r)
        if (filtro_.empty() || passaFiltro(registros_[std::size_t(r)])) visiveis_.push_back(r);
    if (indice_ >= 0)
        std::stable_sort(visiveis_.begin(), visiveis_.end(), [&](int a, int b) {
            return menor(registros_[std::size_t(a)][std::size_t(indice_)], registros_[std::size_t(b)][std::size_t(indice_)]);
        });
    visaoSuja_ = false;
    // The followed record's new position becomes current. If it was filtered out, or nothing is
    // followed, the old position is kept but clamped to the view size, which may land at the end.
    if (seguir_ >= 0) {
        auto onde = std::find(visiveis_.begin(), visiveis_.end(), seguir_);
        atual_ = onde == visiveis_.end() ? std::min(atual_, int(visiveis_.size())) : int(onde - visiveis_.begin());
    } else {
        atual_ = std::min(atual_, int(visiveis_.size()));
    }
    seguir_ = -1;
    return visiveis_;
}

// Precondition: not fim(), since the position indexes the view directly.
int Dataset::registroCorrente() const { return visao()[std::size_t(atual_)]; }

Valor Dataset::converte(const Campo& c, std::string_view texto) const {
    switch (c.tipo) {
    case TipoCampo::Texto: return limitaTexto(texto, c.tamanho);
    case TipoCampo::Memo: return std::string(texto);
    // Empty text gives null for number and date fields, but an empty string for text fields.
    case TipoCampo::Inteiro: return texto.empty() ? Valor{} : Valor{leInteiro64(texto)};
    case TipoCampo::Real: return texto.empty() ? Valor{} : Valor{regional::leReal(texto)};
    case TipoCampo::Data: return texto.empty() ? Valor{} : Valor{regional::leData(texto)};
    case TipoCampo::DataHora: return texto.empty() ? Valor{} : Valor{LeDataHora(texto)};
    }
    return {};
}

void Dataset::define(std::string_view nome, std::string_view texto) { define(campo(nome), texto); }

void Dataset::define(int indice, std::string_view texto) {
    defineValor(indice, converte(campos_[std::size_t(indice)], texto));
}

void Dataset::defineInteiro(std::string_view nome, std::int64_t v) {
    int i = campo(nome);
    if (campos_[std::size_t(i)].tipo == TipoCampo::Inteiro)
        defineValor(i, v);
    else
        define(i, std::to_string(v));
}

void Dataset::defineValor(int indice, Valor v) {
    // Values go only to the edit buffer, and they are not checked against the field's type.
    if (!emEdicao()) erro("Dataset not in edit or insert mode");
    buffer_[std::size_t(indice)] = std::move(v);
}

void Dataset::defineNulo(std::string_view nome) { defineValor(campo(nome), Valor{}); }

const std::vector<Valor>& Dataset::corrente() const {
    // In edit mode, reads see the buffer that has not been posted yet.
    if (emEdicao()) return buffer_;
    if (fim()) erro("Cannot perform this operation on an empty dataset");
    return registros_[std::size_t(registroCorrente())];
}

const Valor& Dataset::valor(int indice) const { return corrente()[std::size_t(indice)]; }

std::string Dataset::texto(std::string_view nome) const { return textoDe(valor(campo(nome))); }

bool Dataset::nulo(std::string_view nome) const {
    return std::holds_alternative<std::monostate>(valor(campo(nome)));
}

std::string Dataset::textoDe(const Valor& v) {
    if (auto s = std::get_if<std::string>(&v)) return *s;
    if (auto i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
    if (auto d = std::get_if<double>(&v)) return regional::textoReal(*d);
    if (auto d = std::get_if<regional::Data>(&v)) return regional::textoData(*d);
    if (auto d = std::get_if<DataHora>(&v)) return regional::textoDataHora(d->data, d->hora, d->minuto, d->segundo);
    return {};
}

void Dataset::erro(const std::string& mensagem) const {
    // Messages are prefixed with the dataset name when it has one.
    throw ErroDados(nome_.empty() ? mensagem : nome_ + ": " + mensagem);
}

}  // namespace tceal

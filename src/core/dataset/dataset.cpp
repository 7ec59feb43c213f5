#include "dataset/dataset.h"

#include <charconv>

#include "erros.h"
#include "text/cp1252.h"

namespace tceal {

namespace {

bool mesmoNome(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
        if (ca >= 'a' && ca <= 'z') ca -= 32;
        if (cb >= 'a' && cb <= 'z') cb -= 32;
        if (ca != cb) return false;
    }
    return true;
}

bool soAscii(std::string_view t) {
    for (char c : t)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Corta no tamanho depois de passar para Windows-1252, como o campo de texto do produto.
std::string limitaTexto(std::string_view texto, int tamanho) {
    std::size_t n = tamanho > 0 ? std::size_t(tamanho) : 0;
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

// "dd/mm/yyyy" ou "dd/mm/yyyy hh:mm:ss".
DataHora leDataHora(std::string_view texto) {
    std::size_t espaco = texto.find(' ', texto.find_first_not_of(' '));
    DataHora dh{regional::leData(texto.substr(0, espaco))};
    if (espaco == std::string_view::npos) return dh;
    int partes[3] = {0, 0, 0};
    std::string_view hora = texto.substr(espaco + 1);
    for (int i = 0; i < 3 && !hora.empty(); ++i) {
        auto r = std::from_chars(hora.data(), hora.data() + hora.size(), partes[i]);
        if (r.ec != std::errc()) throw ErroConversao::data(std::string(texto));
        hora.remove_prefix(std::size_t(r.ptr - hora.data()));
        if (!hora.empty() && hora.front() == ':') hora.remove_prefix(1);
        else if (!hora.empty()) throw ErroConversao::data(std::string(texto));
    }
    if (partes[0] > 23 || partes[1] > 59 || partes[2] > 59) throw ErroConversao::data(std::string(texto));
    dh.hora = partes[0], dh.minuto = partes[1], dh.segundo = partes[2];
    return dh;
}

}  // namespace

Dataset::Dataset(std::string nome) : nome_(std::move(nome)) {}

void Dataset::adicionaCampo(std::string nome, TipoCampo tipo, int tamanho) {
    campos_.push_back({std::move(nome), tipo, tipo == TipoCampo::Texto ? tamanho : 0});
    for (auto& r : registros_) r.emplace_back();
    if (emEdicao()) buffer_.emplace_back();
}

void Dataset::adicionaTexto(std::string nome, int tamanho) {
    adicionaCampo(std::move(nome), TipoCampo::Texto, tamanho);
}

void Dataset::adicionaInteiro(std::string nome) { adicionaCampo(std::move(nome), TipoCampo::Inteiro); }

int Dataset::procuraCampo(std::string_view nome) const {
    for (std::size_t i = 0; i < campos_.size(); ++i)
        if (mesmoNome(campos_[i].nome, nome)) return int(i);
    return -1;
}

int Dataset::campo(std::string_view nome) const {
    int i = procuraCampo(nome);
    if (i < 0) erro("Field '" + std::string(nome) + "' not found");
    return i;
}

void Dataset::esvazia() {
    registros_.clear();
    buffer_.clear();
    estado_ = Estado::Navegando;
    atual_ = 0;
}

void Dataset::append() {
    if (emEdicao()) post();
    buffer_.assign(campos_.size(), Valor{});
    estado_ = Estado::Inserindo;
}

void Dataset::edit() {
    if (estado_ == Estado::Inserindo) return;
    if (fim()) erro("Cannot perform this operation on an empty dataset");
    buffer_ = registros_[std::size_t(atual_)];
    estado_ = Estado::Editando;
}

void Dataset::post() {
    if (estado_ == Estado::Inserindo) {
        registros_.push_back(std::move(buffer_));
        atual_ = quantidade() - 1;
    } else if (estado_ == Estado::Editando) {
        registros_[std::size_t(atual_)] = std::move(buffer_);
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

void Dataset::vaiPara(int registro) {
    if (registro < 0 || registro > quantidade()) erro("Record not found");
    atual_ = registro;
}

Valor Dataset::converte(const Campo& c, std::string_view texto) const {
    switch (c.tipo) {
    case TipoCampo::Texto: return limitaTexto(texto, c.tamanho);
    case TipoCampo::Memo: return std::string(texto);
    case TipoCampo::Inteiro: return texto.empty() ? Valor{} : Valor{leInteiro64(texto)};
    case TipoCampo::Real: return texto.empty() ? Valor{} : Valor{regional::leReal(texto)};
    case TipoCampo::Data: return texto.empty() ? Valor{} : Valor{regional::leData(texto)};
    case TipoCampo::DataHora: return texto.empty() ? Valor{} : Valor{leDataHora(texto)};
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
    if (!emEdicao()) erro("Dataset not in edit or insert mode");
    buffer_[std::size_t(indice)] = std::move(v);
}

void Dataset::defineNulo(std::string_view nome) { defineValor(campo(nome), Valor{}); }

const std::vector<Valor>& Dataset::corrente() const {
    if (emEdicao()) return buffer_;
    if (fim()) erro("Cannot perform this operation on an empty dataset");
    return registros_[std::size_t(atual_)];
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
    throw ErroDados(nome_.empty() ? mensagem : nome_ + ": " + mensagem);
}

}  // namespace tceal

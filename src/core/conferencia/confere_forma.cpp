/*
 * Checks the form of each record of one remessa file against its layout: the record element must
 * match the file name, the elements must follow the layout one by one, and each non-empty value
 * must fit its field's type, size and encoding. The constructor builds the field list once from
 * the layout. registro then runs for each record, using valorConforme as a quick pass and calling
 * confereValor only for values that fail it, so that each broken rule is reported separately to
 * the shared ProblemasConferencia.
 */
#include "conferencia/confere_forma.h"

#include <algorithm>
#include <cctype>

#include "conferencia/problemas_conferencia.h"
#include "conferencia/regras_conferencia.h"

namespace tceal {

namespace {

// O nome casa com um dos padrões da regra ("Data*": começa por "Data").
bool casa(std::string_view nome, std::string_view padroes) {
    // Patterns are separated by single spaces. A pattern ending in '*' matches by prefix, any
    // other only by equality. Empty pieces from doubled spaces are skipped, and an empty pattern
    // list never matches.
    while (!padroes.empty()) {
        std::size_t fim = padroes.find(' ');
        std::string_view p = padroes.substr(0, fim);
        padroes = fim == std::string_view::npos ? std::string_view{} : padroes.substr(fim + 1);
        if (p.empty()) continue;
        if (p.back() == '*' ? nome.starts_with(p.substr(0, p.size() - 1)) : nome == p) return true;
    }
    return false;
}

bool digitos(std::string_view t) {
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool dataValida(std::string_view t) {
    // Only dd/mm/aaaa with zero-padded parts is accepted, so "5/3/2017" fails on size.
    if (t.size() != 10 || t[2] != '/' || t[5] != '/') return false;
    if (!digitos(t.substr(0, 2)) || !digitos(t.substr(3, 2)) || !digitos(t.substr(6, 4))) return false;
    const int dia = std::stoi(std::string(t.substr(0, 2))), mes = std::stoi(std::string(t.substr(3, 2)));
    const int ano = std::stoi(std::string(t.substr(6, 4)));
    // February allows 29 here, and the leap-year test below then rejects 29/02 in common years:
    // 29/02/2019 fails, and 29/02/2000 passes because 2000 is divisible by 400.
    static const int dias[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mes < 1 || mes > 12 || dia < 1 || dia > dias[mes - 1]) return false;
    const bool bissexto = (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
    return !(mes == 2 && dia == 29 && !bissexto);
}

bool valorValido(std::string_view t) {
    // One leading minus is allowed, and the rest needs digits, a point and exactly two decimals:
    // "1234.50" and "-0.10" pass, while "12.5", "12" and ".50" fail.
    if (t.starts_with('-')) t.remove_prefix(1);
    const std::size_t ponto = t.find('.');
    return ponto != std::string_view::npos && digitos(t.substr(0, ponto)) && t.size() - ponto == 3 &&
           digitos(t.substr(ponto + 1));
}

// Caracteres em UTF-8 (cada um é um byte no arquivo em ISO-8859-1).
int caracteres(std::string_view t) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "ção" is 5 bytes but
    // 3 characters.
    return int(
        std::count_if(t.begin(), t.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// U+0080 a U+009F: controles em ISO-8859-1 (aspas e travessões do Windows-1252).
bool temControleC1(std::string_view t) {
    // Looks for the lead byte 0xC2 followed by a byte below 0xA0, which is the UTF-8 form of
    // U+0080 to U+009F. The bound i + 1 < size keeps the second byte inside the text.
    for (std::size_t i = 0; i + 1 < t.size(); ++i)
        if (static_cast<unsigned char>(t[i]) == 0xC2 && static_cast<unsigned char>(t[i + 1]) < 0xA0) return true;
    return false;
}

}  // namespace

TipoValor TipoDoCampo(const Campo& campo) {
    // Order matters: a field the layout declares integer stays Inteiro even if its name matches
    // the Data or Valor patterns.
    if (campo.tipo == TipoCampo::Inteiro) return TipoValor::Inteiro;
    if (casa(campo.nome, RegraDe(Regra::Data).campos)) return TipoValor::Data;
    if (casa(campo.nome, RegraDe(Regra::Valor).campos)) return TipoValor::Valor;
    return TipoValor::Texto;
}

std::string NomeDoRegistro(const std::string& arquivo, std::span<const ElementoLido> elementos, int linha) {
    // Uses the first element named by the file's naming field that has a value. Files without a
    // naming field, or records where it is empty, fall back to the line number.
    if (const NomeRegistro* n = NomeDosRegistros(arquivo))
        for (const ElementoLido& e : elementos)
            if (e.nome == n->campo && !e.valor.empty()) return std::string(n->rotulo) + " " + e.valor;
    return "Registro da linha " + std::to_string(linha);
}

ConfereForma::ConfereForma(std::string arquivo, const Dataset& leiaute, ProblemasConferencia& problemas)
    : arquivo_(std::move(arquivo)), problemas_(problemas) {
    elemento_ = arquivo_.substr(0, arquivo_.rfind('.'));
    for (const Campo& c : leiaute.campos()) {
        // posicao_ maps each field name to its index; if a layout repeated a name, the later index
        // wins.
        posicao_[c.nome] = campos_.size();
        campos_.push_back({c.nome, TipoDoCampo(c), c.tamanho});
    }
}

void ConfereForma::registro(const std::string& elemento, std::span<const ElementoLido> elementos, int linha) {
    std::string nome;
    // Built at most once per record, and only when a problem is reported.
    auto registro = [&]() -> const std::string& {
        if (nome.empty()) nome = NomeDoRegistro(arquivo_, elementos, linha);
        return nome;
    };
    if (elemento != elemento_)
        problemas_.acusa(RegraDe(Regra::ElementoRegistro),
                         {.arquivo = arquivo_, .registro = registro(), .valor = elemento, .esperado = elemento_});
    // O nome do registro e a ocorrência só se montam quando há problema: a maioria dos
    // registros não tem nenhum, e montá-los a cada campo pesava mais que a leitura.
    if (const std::string desvio = desvioDoLeiaute(elementos); !desvio.empty())
        problemas_.acusa(RegraDe(Regra::Elementos), {.arquivo = arquivo_, .registro = registro(), .valor = desvio});
    for (std::size_t i = 0; i < elementos.size(); ++i) {
        const ElementoLido& e = elementos[i];
        if (e.valor.empty()) continue;
        // O campo na sua posição do leiaute; fora dela, pelo nome.
        const CampoConferido* c = i < campos_.size() && campos_[i].nome == e.nome ? &campos_[i] : nullptr;
        // An element out of its place is still found by name, so a misordered record reports both
        // the layout deviation and any bad values.
        if (!c)
            if (auto p = posicao_.find(e.nome); p != posicao_.end()) c = &campos_[p->second];
        if (c && !valorConforme(*c, e.valor)) confereValor(*c, e.valor, registro());
    }
}

// O primeiro desvio do leiaute: elemento que falta, que sobra, fora de ordem ou com filhos.
std::string ConfereForma::desvioDoLeiaute(std::span<const ElementoLido> elementos) const {
    std::string desvio;
    // Walks to the longer of the two lists and stops at the first deviation, so only one is
    // reported: elements A, C against layout A, B, C give "<C> onde o leiaute pede <B>".
    for (std::size_t i = 0; i < std::max(elementos.size(), campos_.size()) && desvio.empty(); ++i) {
        if (i >= elementos.size())
            desvio = "falta <" + campos_[i].nome + ">";
        else if (i >= campos_.size())
            desvio = "<" + elementos[i].nome + "> a mais";
        else if (elementos[i].nome != campos_[i].nome)
            desvio = "<" + elementos[i].nome + "> onde o leiaute pede <" + campos_[i].nome + ">";
        else if (elementos[i].temFilhos)
            desvio = "<" + elementos[i].nome + "> tem elementos dentro";
    }
    return desvio;
}

// O valor passa em todas as regras de valor (as de confereValor).
bool ConfereForma::valorConforme(const CampoConferido& c, const std::string& valor) {
    // Must mirror the tests in confereValor, because a value that passes here never reaches
    // confereValor.
    if (c.tipo == TipoValor::Data && !dataValida(valor)) return false;
    if (c.tipo == TipoValor::Valor && !valorValido(valor)) return false;
    if (c.tipo == TipoValor::Inteiro && !digitos(valor)) return false;
    if (c.tipo != TipoValor::Inteiro && caracteres(valor) > c.tamanho) return false;
    return !temControleC1(valor);
}

void ConfereForma::confereValor(const CampoConferido& c, const std::string& valor, const std::string& registro) {
    Ocorrencia o{.arquivo = arquivo_, .registro = registro, .campo = c.nome, .valor = valor};
    if (c.tipo == TipoValor::Data && !dataValida(valor)) problemas_.acusa(RegraDe(Regra::Data), o);
    if (c.tipo == TipoValor::Valor && !valorValido(valor)) problemas_.acusa(RegraDe(Regra::Valor), o);
    if (c.tipo == TipoValor::Inteiro && !digitos(valor)) problemas_.acusa(RegraDe(Regra::Inteiro), o);
    // For the size rule the occurrence shows the character count and the limit instead of the
    // value, e.g. valor "12", esperado "10".
    if (c.tipo != TipoValor::Inteiro && caracteres(valor) > c.tamanho) {
        o.valor = std::to_string(caracteres(valor));
        o.esperado = std::to_string(c.tamanho);
        problemas_.acusa(RegraDe(Regra::Tamanho), o);
    }
    if (temControleC1(valor)) problemas_.acusa(RegraDe(Regra::Caractere), o);
}

}  // namespace tceal

/*
 * Inserts rows by position. The constructor reads each column's type from the Firebird catalog and
 * prepares one INSERT with a named parameter per column. Each insere call binds every value:
 * integers as integers, null as null, and text converted by column type from the regional format.
 * Only then does it execute the statement and count the row. The free insere builds a one-off
 * Insercao from name/value pairs, and textoCentavos writes cents in the same regional text the
 * binder reads.
 */
#include "esquema/insercao.h"

#include <map>

#include "data/consulta.h"
#include "data/erro_banco.h"
#include "data/transacao.h"
#include "erros.h"
#include "text/regional.h"

namespace tceal::esquema {

namespace {

// Códigos de RDB$FIELD_TYPE.
TipoColuna tipoDoCatalogo(int tipo, int escala) {
    switch (tipo) {
        case 7: case 8: case 16:
            return escala < 0 ? TipoColuna::Decimal : TipoColuna::Inteiro;
        case 10: case 27:
            return TipoColuna::Real;
        case 12:
            return TipoColuna::Data;
        case 35:
            return TipoColuna::DataHora;
        default:
            return TipoColuna::Texto;
    }
}

// Only ASCII letters change. Catalog names are compared in upper case, so "empresa" finds EMPRESA.
std::string maiusculas(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return r;
}

// "1.500,25" -> "1500.25", como o motor lê um número.
std::string decimalParaMotor(std::string_view texto) {
    std::string r;
    for (char c : texto) {
        if (c == '.' || c == ' ') continue;
        r.push_back(c == ',' ? '.' : c);
    }
    return r;
}

// "31/12/2017 10:20:30" -> "2017-12-31 10:20:30"; só a data vale meia-noite.
std::string dataHoraParaMotor(std::string_view texto) {
    std::size_t espaco = texto.find(' ');
    regional::Data d = regional::leData(texto.substr(0, espaco));
    std::string hora = espaco == std::string_view::npos ? "00:00:00"
                                                        : std::string(texto.substr(espaco + 1));
    char data[16];
    // "yyyy-mm-dd " plus the terminating NUL is 12 bytes, well within the 16 for four-digit years.
    std::snprintf(data, sizeof data, "%04d-%02d-%02d ", d.ano, d.mes, d.dia);
    return data + hora;
}

// Each parameter is named after its column, which atribui relies on. Example: EXTRA with {EXTRA,
// EMPRESA} gives "INSERT INTO EXTRA (EXTRA, EMPRESA) VALUES (:EXTRA, :EMPRESA)".
std::string textoInsert(std::string_view tabela, const std::vector<std::string>& colunas) {
    std::string nomes, parametros;
    for (const std::string& c : colunas) {
        if (!nomes.empty()) nomes += ", ", parametros += ", ";
        nomes += c;
        parametros += ":" + c;
    }
    return "INSERT INTO " + std::string(tabela) + " (" + nomes + ") VALUES (" + parametros + ")";
}

}  // namespace

// Catalog names come padded, hence the TRIM before they are used as map keys. The result follows
// the order of the requested columns, so tipos_[i] matches colunas_[i]. A column named twice gets
// its type twice.
std::vector<TipoColuna> tiposColunas(Transacao& transacao, std::string_view tabela,
                                     const std::vector<std::string>& colunas) {
    Consulta q(transacao,
               "SELECT TRIM(RF.RDB$FIELD_NAME) AS NOME, F.RDB$FIELD_TYPE AS TIPO, "
               "COALESCE(F.RDB$FIELD_SCALE, 0) AS ESCALA FROM RDB$RELATION_FIELDS RF "
               "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
               "WHERE RF.RDB$RELATION_NAME = :TABELA");
    q.parametroTexto("TABELA", maiusculas(tabela));
    q.abre();
    std::map<std::string, TipoColuna> daTabela;
    while (q.proximo())
        daTabela[q.texto("NOME")] = tipoDoCatalogo(int(q.inteiro("TIPO")), int(q.inteiro("ESCALA")));
    std::vector<TipoColuna> tipos;
    for (const std::string& c : colunas) {
        auto achou = daTabela.find(maiusculas(c));
        if (achou == daTabela.end())
            throw Erro("Coluna " + c + " não existe na tabela " + std::string(tabela));
        tipos.push_back(achou->second);
    }
    return tipos;
}

// Members are built in declaration order, so colunas_ is already filled, from the moved vector,
// when tipos_ and comando_ read it.
Insercao::Insercao(Transacao& transacao, std::string_view tabela, std::vector<std::string> colunas)
    : tabela_(tabela), colunas_(std::move(colunas)), tipos_(tiposColunas(transacao, tabela, colunas_)),
      comando_(std::make_unique<Consulta>(transacao, textoInsert(tabela, colunas_))) {}

Insercao::~Insercao() = default;

void Insercao::insere(std::initializer_list<ValorCampo> valores) {
    insere(std::vector<ValorCampo>(valores));
}

// Every column is rebound on each row, so nothing carries over from the previous one. linhas_
// grows only after a successful execute.
void Insercao::insere(const std::vector<ValorCampo>& valores) {
    if (valores.size() != colunas_.size())
        throw Erro("Linha com " + std::to_string(valores.size()) + " valores para " +
                   std::to_string(colunas_.size()) + " colunas");
    for (std::size_t i = 0; i < valores.size(); ++i) atribui(i, valores[i]);
    try {
        comando_->executa();
    } catch (const ErroBanco& e) {
        throw ErroBanco("INSERT em " + tabela_ + ": " + e.what(), e.codigos());
    }
    ++linhas_;
}

// An integer is bound as an integer even for a Decimal or Date column; only text goes through the
// conversions. Example: "1.500,25" into a Decimal column is sent as "1500.25".
void Insercao::atribui(std::size_t i, const ValorCampo& valor) {
    const std::string& nome = colunas_[i];
    if (valor.nulo()) return comando_->parametroNulo(nome);
    if (valor.inteiro()) return comando_->parametroInteiro(nome, valor.comoInteiro());
    const std::string& texto = valor.comoTexto();
    switch (tipos_[i]) {
        case TipoColuna::Decimal:
        case TipoColuna::Real:
            return comando_->parametroTexto(nome, decimalParaMotor(texto));
        case TipoColuna::Data:
            return comando_->parametroData(nome, regional::leData(texto));
        case TipoColuna::DataHora:
            return comando_->parametroTexto(nome, dataHoraParaMotor(texto));
        default:
            return comando_->parametroTexto(nome, texto);
    }
}

// Each call reads the catalog and prepares the statement again, so many rows go faster through a
// single Insercao.
void insere(Transacao& transacao, std::string_view tabela, std::initializer_list<Campo> campos) {
    std::vector<std::string> colunas;
    std::vector<ValorCampo> valores;
    for (const Campo& c : campos) {
        colunas.push_back(c.nome);
        valores.push_back(c.valor);
    }
    Insercao(transacao, tabela, colunas).insere(valores);
}

// Example: -5 gives sign "-", absolute value 5, remainder "5" padded to "05", and whole part 0, so
// the result is "-0,05".
std::string textoCentavos(std::int64_t centavos) {
    std::string sinal = centavos < 0 ? "-" : "";
    std::int64_t absoluto = centavos < 0 ? -centavos : centavos;
    std::string resto = std::to_string(absoluto % 100);
    if (resto.size() < 2) resto.insert(0, "0");
    return sinal + std::to_string(absoluto / 100) + "," + resto;
}

}  // namespace tceal::esquema

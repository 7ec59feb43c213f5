/*
 * Consulta wraps one prepared statement. Its constructor hands the SQL to the connection's
 * observer, replaces named parameters, converts the text to the connection's character set and
 * prepares it, keeping the coerced output metadata and a row buffer of that size. Values are bound
 * by name; then abre opens a cursor that proximo fetches into the buffer, or executa runs the
 * statement once and records the affected rows. Without an external Transacao, a read transaction
 * is created on demand and committed by fecha, so each open or execute gets a new one. The column
 * accessors decode the current row and give empty or zero values for NULL.
 */
#include "data/consulta.h"

#include <cstring>

#include "data/blob.h"
#include "data/colunas_resultado.h"
#include "data/conexao_firebird.h"
#include "data/mensagem_entrada.h"
#include "data/parametros_sql.h"
#include "data/status_firebird.h"
#include "data/tempo_motor.h"
#include "data/transacao.h"
#include "erros.h"
#include "text/cp1252.h"
#include "text/rotinas_texto.h"

namespace tceal {

Consulta::Consulta(ConexaoFirebird& conexao, std::string_view sql) : conexao_(conexao) {
    prepara(sql);
}

// The statement runs in the caller's transaction, which is held by pointer and so must outlive
// this object.
Consulta::Consulta(Transacao& transacao, std::string_view sql)
    : conexao_(transacao.conexao()), transacaoExterna_(&transacao) {
    prepara(sql);
}

// The statement and metadata are released only after fecha has closed the cursor opened from them.
Consulta::~Consulta() {
    try {
        fecha();
    } catch (...) {
        // Conexão perdida: nada a fazer no fim do objeto.
    }
    if (saida_) saida_->release();
    if (comando_) comando_->release();
}

void Consulta::prepara(std::string_view sql) {
    conexao_.avisaComando(sql);
    // Named parameters are replaced and their names kept in order, with one default value slot per
    // name.
    SqlComParametros traduzido = trocaParametrosNomeados(sql);
    nomesParametros_ = traduzido.nomes;
    valores_.assign(nomesParametros_.size(), ValorParametro{});
    // The SQL text goes as is on a UTF8 connection; otherwise it is converted to CP1252.
    std::string bytes = conexao_.emUtf8() ? traduzido.sql : cp1252::deUtf8(traduzido.sql);

    // anexo() opens the connection when needed, and it has to run first so that mestre() is set
    // for the status object.
    Firebird::IAttachment* anexo = conexao_.anexo();
    status_ = std::make_unique<StatusFirebird>(conexao_.mestre());
    entrada_ = std::make_unique<MensagemEntrada>();
    StatusFirebird& st = *status_;
    MedeMotor medida;
    try {
        // Preparing needs a transaction, so a query without an external one already creates its
        // own read transaction here.
        comando_ = anexo->prepare(st.w(), transacao().transacaoFirebird(),
                                  unsigned(bytes.size()), bytes.c_str(), SQL_DIALECT_V6,
                                  Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        saida_ = coageSaida(st, comando_, colunas_);
        // The row buffer is sized from the coerced message length and zero-filled.
        linha_.assign(saida_->getMessageLength(st.w()), 0);
    } catch (const Firebird::FbException& e) {
        st.traduz(e);
    }
}

// Gives the external transaction when there is one; otherwise creates the own read transaction on
// first use and keeps it until fecha commits it.
Transacao& Consulta::transacao() {
    if (transacaoExterna_) return *transacaoExterna_;
    if (!transacaoPropria_)
        transacaoPropria_ = std::make_unique<Transacao>(conexao_, ModoTransacao::Leitura);
    return *transacaoPropria_;
}

void Consulta::atribui(std::string_view nome, const ValorParametro& valor) {
    bool achou = false;
    // The loop does not stop at the first case-insensitive match, so a name used in several places
    // gets the value in every place.
    for (std::size_t i = 0; i < nomesParametros_.size(); ++i) {
        if (!IguaisSemCaixa(nomesParametros_[i], nome)) continue;
        valores_[i] = valor;
        achou = true;
    }
    if (!achou) throw ErroDados("Parameter '" + std::string(nome) + "' not found");
}

void Consulta::parametroInteiro(std::string_view nome, std::int64_t valor) {
    ValorParametro v;
    v.tipo = TipoParametro::Inteiro;
    v.inteiro = valor;
    atribui(nome, v);
}

void Consulta::parametroTexto(std::string_view nome, std::string_view valor) {
    ValorParametro v;
    v.tipo = TipoParametro::Texto;
    // Text values are stored already converted to CP1252 bytes.
    v.texto = cp1252::deUtf8(valor);
    atribui(nome, v);
}

void Consulta::parametroReal(std::string_view nome, double valor) {
    ValorParametro v;
    v.tipo = TipoParametro::Real;
    v.real = valor;
    atribui(nome, v);
}

void Consulta::parametroData(std::string_view nome, const regional::Data& valor) {
    ValorParametro v;
    v.tipo = TipoParametro::Data;
    v.data = valor;
    atribui(nome, v);
}

void Consulta::parametroNulo(std::string_view nome) {
    ValorParametro v;
    v.tipo = TipoParametro::Nulo;
    atribui(nome, v);
}

void Consulta::confereParametros() const {
    // Throws on the first parameter still left without a value, naming it.
    for (std::size_t i = 0; i < valores_.size(); ++i)
        if (valores_[i].tipo == TipoParametro::SemValor)
            throw ErroDados("No value for parameter '" + nomesParametros_[i] + "'");
}

void Consulta::abre() {
    // Closing first ends any previous cursor and commits an own transaction, so each open uses a
    // new read transaction.
    fecha();
    confereParametros();
    StatusFirebird& st = *status_;
    MedeMotor medida;
    try {
        entrada_->monta(st, comando_, valores_);
        // The transaction is remembered with the cursor because BLOB reads for the current row use
        // the same transaction.
        transacaoCursor_ = transacao().transacaoFirebird();
        cursor_ = comando_->openCursor(st.w(), transacaoCursor_,
                                       entrada_->metadados(), entrada_->buffer(), saida_, 0);
    } catch (const Firebird::FbException& e) {
        st.traduz(e);
    }
}

bool Consulta::proximo() {
    // Without an open cursor there is no row. fetchNext fills linha_ and returns RESULT_OK only
    // while rows remain.
    if (!cursor_) return false;
    StatusFirebird& st = *status_;
    MedeMotor medida;
    try {
        return cursor_->fetchNext(st.w(), linha_.data()) == Firebird::IStatus::RESULT_OK;
    } catch (const Firebird::FbException& e) {
        st.traduz(e);
    }
}

void Consulta::fecha() {
    StatusFirebird& st = *status_;
    if (cursor_) {
        // The member is cleared before closing, so a failed close cannot leave the cursor behind
        // for a later fecha or the destructor.
        Firebird::IResultSet* cursor = cursor_;
        cursor_ = nullptr;
        try {
            cursor->close(st.w());
        } catch (const Firebird::FbException&) {
            // Cursor que falhou numa leitura: só se solta dele.
            cursor->release();
        }
    }
    if (transacaoPropria_) {
        // The own transaction is moved out before the commit, so even a throwing confirma leaves
        // none attached to the query.
        std::unique_ptr<Transacao> t = std::move(transacaoPropria_);
        t->confirma();
    }
}

void Consulta::executa() {
    fecha();
    confereParametros();
    StatusFirebird& st = *status_;
    // afetadas_ is zeroed first, so a failed execute does not report the previous count.
    afetadas_ = 0;
    try {
        entrada_->monta(st, comando_, valores_);
        transacaoCursor_ = transacao().transacaoFirebird();
        comando_->execute(st.w(), transacaoCursor_, entrada_->metadados(),
                          entrada_->buffer(), saida_, linha_.data());
        afetadas_ = comando_->getAffectedRecords(st.w());
    } catch (const Firebird::FbException& e) {
        st.traduz(e);
    }
    // An own transaction is committed right after the statement runs.
    if (transacaoPropria_) fecha();
}

std::string Consulta::textoBlob(const Coluna& c) const {
    ISC_QUAD id;
    // A BLOB column holds the 8-byte id, and the content is read in the transaction the row came
    // from.
    std::memcpy(&id, linha_.data() + c.deslocamento, sizeof id);
    std::string bytes = leBlob(*status_, conexao_.anexo(), transacaoCursor_, id);
    return textoDosBytes(c, bytes.data(), bytes.size());
}

int Consulta::quantidadeColunas() const { return int(colunas_.size()); }

const Coluna& Consulta::coluna(int indice) const { return colunas_.at(std::size_t(indice)); }

const std::string& Consulta::nomeColuna(int indice) const { return coluna(indice).nome; }

DescricaoColuna Consulta::descricaoColuna(int indice) const {
    const Coluna& c = coluna(indice);
    DescricaoColuna d{c.nome};
    switch (c.tipo) {
    case SQL_TEXT:
    case SQL_VARYING:
        // WIN1252: um byte por caractere; UTF8 (conexão irmã): até quatro.
        d.natureza = NaturezaColuna::Texto;
        // A VARCHAR(10) on a UTF8 connection has comprimento 40 and is reported with size 10.
        d.tamanho = int(conexao_.emUtf8() ? c.comprimento / 4 : c.comprimento);
        break;
    // An INT64 with a negative scale holds decimal places; with scale zero or positive it is an
    // integer.
    case SQL_INT64: d.natureza = c.escala < 0 ? NaturezaColuna::Decimal : NaturezaColuna::Inteiro; break;
    case SQL_DOUBLE:
    case SQL_FLOAT: d.natureza = NaturezaColuna::Real; break;
    case SQL_TYPE_DATE: d.natureza = NaturezaColuna::Data; break;
    case SQL_TIMESTAMP: d.natureza = NaturezaColuna::DataHora; break;
    case SQL_TYPE_TIME: d.natureza = NaturezaColuna::Hora; break;
    // BLOBs, booleans and any other type are reported as long text.
    default: d.natureza = NaturezaColuna::TextoLongo; break;
    }
    return d;
}

// The match is case-insensitive and the first one wins; an unknown name throws ErroDados.
int Consulta::indiceColuna(std::string_view nome) const {
    for (std::size_t i = 0; i < colunas_.size(); ++i)
        if (IguaisSemCaixa(colunas_[i].nome, nome)) return int(i);
    throw ErroDados("Field '" + std::string(nome) + "' not found");
}

bool Consulta::nulo(int indice) const { return valorNulo(coluna(indice), linha_.data()); }

std::string Consulta::texto(int indice) const {
    const Coluna& c = coluna(indice);
    // NULL reads as empty text, and a BLOB is read from the engine again on every call.
    if (valorNulo(c, linha_.data())) return "";
    if (c.tipo == SQL_BLOB) return textoBlob(c);
    return textoValor(status_->util(), c, linha_.data());
}

std::int64_t Consulta::inteiro(int indice) const {
    const Coluna& c = coluna(indice);
    if (valorNulo(c, linha_.data())) return 0;
    if (c.tipo == SQL_BLOB) return regional::leInteiro(textoBlob(c));
    return inteiroValor(status_->util(), c, linha_.data());
}

double Consulta::real(int indice) const {
    const Coluna& c = coluna(indice);
    if (valorNulo(c, linha_.data())) return 0;
    if (c.tipo == SQL_BLOB) return regional::leReal(textoBlob(c));
    return realValor(status_->util(), c, linha_.data());
}

regional::Data Consulta::data(int indice) const {
    const Coluna& c = coluna(indice);
    if (valorNulo(c, linha_.data())) return {};
    if (c.tipo == SQL_BLOB) return regional::leData(textoBlob(c));
    return dataValor(status_->util(), c, linha_.data());
}

}  // namespace tceal

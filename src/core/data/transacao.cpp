/*
 * Wraps a Firebird transaction: the constructor starts it, and confirma() or desfaz() ends it by
 * commit or rollback, clearing the pointer. After that, transacaoFirebird() throws logic_error, so
 * confirma() and executa() fail while desfaz() just returns. The destructor rolls back anything
 * still open.
 */
#include "data/transacao.h"

#include <stdexcept>
#include <string>

#include "data/conexao_firebird.h"
#include "data/status_firebird.h"
#include "text/cp1252.h"

namespace tceal {

namespace {

Firebird::ITransaction* iniciaTransacao(ConexaoFirebird& conexao, ModoTransacao modo) {
    Firebird::IAttachment* anexo = conexao.anexo();
    StatusFirebird st(conexao.mestre());
    Firebird::IXpbBuilder* tpb = nullptr;
    try {
        tpb = st.util()->getXpbBuilder(st.w(), Firebird::IXpbBuilder::TPB, nullptr, 0);
        tpb->insertTag(st.w(), modo == ModoTransacao::Escrita ? isc_tpb_write : isc_tpb_read);
        tpb->insertTag(st.w(), isc_tpb_read_committed);
        tpb->insertTag(st.w(), isc_tpb_rec_version);
        // Lock waiting follows the connection's esperaTravas setting: wait when true, fail at once
        // when false.
        tpb->insertTag(st.w(), conexao.parametros().esperaTravas ? isc_tpb_wait : isc_tpb_nowait);
        Firebird::ITransaction* t =
            anexo->startTransaction(st.w(), tpb->getBufferLength(st.w()), tpb->getBuffer(st.w()));
        tpb->dispose();
        return t;
    } catch (const Firebird::FbException& e) {
        if (tpb) tpb->dispose();
        // traduz() never returns, so no value is needed after this block.
        st.traduz(e);
    }
}

}  // namespace

Transacao::Transacao(ConexaoFirebird& conexao, ModoTransacao modo)
    : conexao_(conexao), transacao_(iniciaTransacao(conexao, modo)) {}

Transacao::~Transacao() {
    try {
        desfaz();
    } catch (...) {
        // Conexão perdida: o motor desfaz a transação sozinho.
    }
}

void Transacao::confirma() {
    StatusFirebird st(conexao_.mestre());
    try {
        transacaoFirebird()->commit(st.w());
        // On a failed commit the pointer stays set, so the destructor still rolls back.
        transacao_ = nullptr;
    } catch (const Firebird::FbException& e) {
        st.traduz(e);
    }
}

void Transacao::desfaz() {
    if (!transacao_) return;
    StatusFirebird st(conexao_.mestre());
    try {
        transacao_->rollback(st.w());
        transacao_ = nullptr;
    } catch (const Firebird::FbException& e) {
        // A failed rollback releases the handle and clears it before throwing, so the transaction
        // counts as ended.
        transacao_->release();
        transacao_ = nullptr;
        st.traduz(e);
    }
}

void Transacao::executa(std::string_view sql) {
    // The UTF-8 text is sent as cp1252 bytes, in SQL dialect 3, with no parameter or output
    // messages.
    std::string bytes = cp1252::deUtf8(sql);
    StatusFirebird st(conexao_.mestre());
    try {
        conexao_.anexo()->execute(st.w(), transacaoFirebird(), unsigned(bytes.size()),
                                  bytes.c_str(), SQL_DIALECT_V6, nullptr, nullptr, nullptr,
                                  nullptr);
    } catch (const Firebird::FbException& e) {
        st.traduz(e);
    }
}

Firebird::ITransaction* Transacao::transacaoFirebird() {
    if (!transacao_) throw std::logic_error("Transacao: transação já encerrada");
    return transacao_;
}

}  // namespace tceal

#include "data/conexao_firebird.h"

#include "data/anexo_cancelavel.h"
#include "data/biblioteca_cliente.h"
#include "data/status_firebird.h"

namespace tceal {

namespace {

constexpr const char* conjuntoCaracteres = "WIN1252";

// Bloco de parâmetros comum à conexão e à criação.
Firebird::IXpbBuilder* novoDpb(StatusFirebird& st, const std::string& usuario, const std::string& senha,
                               const char* conjunto = conjuntoCaracteres) {
    Firebird::IXpbBuilder* dpb =
        st.util()->getXpbBuilder(st.w(), Firebird::IXpbBuilder::DPB, nullptr, 0);
    dpb->insertString(st.w(), isc_dpb_user_name, usuario.c_str());
    dpb->insertString(st.w(), isc_dpb_password, senha.c_str());
    dpb->insertString(st.w(), isc_dpb_lc_ctype, conjunto);
    dpb->insertInt(st.w(), isc_dpb_sql_dialect, 3);
    // O caminho vai em UTF-8, como o sistema de arquivos o guarda: sem isto o motor o lê no
    // conjunto da conexão (WIN1252), e uma pasta com acento não abre ("Cannot transliterate").
    dpb->insertTag(st.w(), isc_dpb_utf8_filename);
    return dpb;
}

void liberaBlocos(Firebird::IXpbBuilder* dpb, Firebird::IProvider* provedor) {
    if (dpb) dpb->dispose();
    provedor->release();
}

}  // namespace

ConexaoFirebird::ConexaoFirebird() = default;

ConexaoFirebird::ConexaoFirebird(ParametrosConexao parametros)
    : parametros_(std::move(parametros)) {}

ConexaoFirebird::~ConexaoFirebird() {
    try {
        fecha();
    } catch (...) {
        // Fim do objeto: o que o motor disser aqui não tem a quem chegar.
    }
}

void ConexaoFirebird::antesDeConectar(std::function<void(ConexaoFirebird&)> receita) {
    antesDeConectar_ = std::move(receita);
}

namespace {

// A conexão em si, com status, provedor e parâmetros próprios: pode rodar numa linha de
// execução à parte (AnexaCancelavel) e seguir depois que quem a pediu desistiu.
Firebird::IAttachment* anexaBanco(Firebird::IMaster* mestre, const ParametrosConexao& p) {
    StatusFirebird st(mestre);
    Firebird::IProvider* provedor = mestre->getDispatcher();
    Firebird::IXpbBuilder* dpb = nullptr;
    Firebird::IAttachment* anexo = nullptr;
    try {
        dpb = novoDpb(st, p.usuario, p.senha, p.conjuntoCaracteres.c_str());
        if (!p.papel.empty()) dpb->insertString(st.w(), isc_dpb_sql_role_name, p.papel.c_str());
        // Um servidor que aceita a conexão e não responde não prende o programa por minutos.
        dpb->insertInt(st.w(), isc_dpb_connect_timeout, kTempoLimiteConexao);
        anexo = provedor->attachDatabase(st.w(), p.banco.c_str(), dpb->getBufferLength(st.w()), dpb->getBuffer(st.w()));
    } catch (const Firebird::FbException& e) {
        liberaBlocos(dpb, provedor);
        st.traduz(e);
    }
    liberaBlocos(dpb, provedor);
    return anexo;
}

void soltaAnexo(Firebird::IMaster* mestre, Firebird::IAttachment* anexo) {
    StatusFirebird st(mestre);
    try {
        anexo->detach(st.w());
    } catch (const Firebird::FbException&) {
        anexo->release();  // ninguém mais espera por esta conexão
    }
}

}  // namespace

void ConexaoFirebird::abre() {
    if (aberta()) return;
    if (antesDeConectar_) antesDeConectar_(*this);
    Firebird::IMaster* mestre = carregaBibliotecaCliente(parametros_.bibliotecaCliente);
    anexo_ = AnexaCancelavel([mestre, p = parametros_] { return anexaBanco(mestre, p); },
                             [mestre](Firebird::IAttachment* a) { soltaAnexo(mestre, a); });
    mestre_ = mestre;
}

void ConexaoFirebird::fecha() {
    if (!anexo_) return;
    StatusFirebird st(mestre_);
    try {
        anexo_->detach(st.w());
        anexo_ = nullptr;
    } catch (const Firebird::FbException& e) {
        // Conexão perdida ou transação aberta: o objeto se solta do anexo de todo modo.
        anexo_->release();
        anexo_ = nullptr;
        st.traduz(e);
    }
}

Firebird::IAttachment* ConexaoFirebird::anexo() {
    abre();
    return anexo_;
}

void criaBanco(const std::string& caminho, const OpcoesCriacao& opcoes) {
    Firebird::IMaster* mestre = carregaBibliotecaCliente(opcoes.bibliotecaCliente);
    StatusFirebird st(mestre);
    Firebird::IProvider* provedor = mestre->getDispatcher();
    Firebird::IXpbBuilder* dpb = nullptr;
    try {
        dpb = novoDpb(st, opcoes.usuario, opcoes.senha);
        dpb->insertInt(st.w(), isc_dpb_page_size, int(opcoes.tamanhoPagina));
        dpb->insertString(st.w(), isc_dpb_set_db_charset, conjuntoCaracteres);
        Firebird::IAttachment* anexo = provedor->createDatabase(
            st.w(), caminho.c_str(), dpb->getBufferLength(st.w()), dpb->getBuffer(st.w()));
        anexo->detach(st.w());
    } catch (const Firebird::FbException& e) {
        liberaBlocos(dpb, provedor);
        st.traduz(e);
    }
    liberaBlocos(dpb, provedor);
}

}  // namespace tceal

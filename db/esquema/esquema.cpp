/*
 * Turns an SQL script into separate statements and runs them in one transaction. Statements are
 * split line by line: a ";" ends a statement only at the end of a line, and lines starting with
 * "--" are skipped. To build a base, criaComEsquema deletes any existing file, creates the
 * database, and turns forced writes off through a short direct attachment. Only after that does it
 * open the ConexaoFirebird that carrega uses for the load.
 */
#include "esquema/esquema.h"

#include <filesystem>

#include <firebird/Interface.h>

#include "data/biblioteca_cliente.h"
#include "data/conexao_firebird.h"
#include "data/erro_banco.h"
#include "data/status_firebird.h"
#include "data/transacao.h"

namespace tceal::esquema {

namespace {

// An empty view also counts as blank, so the empty remainders between statements are dropped.
bool soBrancos(std::string_view s) {
    return s.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Only a line whose first non-space, non-tab characters are "--" counts; a "--" after code stays
// in the statement text.
bool linhaDeComentario(std::string_view linha) {
    std::size_t i = linha.find_first_not_of(" \t");
    return i != std::string_view::npos && linha.substr(i, 2) == "--";
}

// A linha sem brancos finais termina em ";"? Devolve a posição do ";" ou npos.
std::size_t pontoEVirgulaFinal(std::string_view linha) {
    std::size_t fim = linha.find_last_not_of(" \t\r");
    if (fim == std::string_view::npos || linha[fim] != ';') return std::string_view::npos;
    return fim;
}

}  // namespace

// A ";" in the middle of a line does not split. Example: "A;\nB\nC ;" gives "A" and "B\nC ". Lines
// that carry on a statement keep their "\n", and a line holding only ";" adds no command.
std::vector<std::string> divideComandos(std::string_view texto) {
    std::vector<std::string> comandos;
    std::string atual;
    while (!texto.empty()) {
        std::size_t quebra = texto.find('\n');
        std::string_view linha = texto.substr(0, quebra);
        // A last line with no "\n" empties the text, which ends the loop after this pass.
        texto = quebra == std::string_view::npos ? std::string_view{} : texto.substr(quebra + 1);
        if (linhaDeComentario(linha)) continue;
        std::size_t ponto = pontoEVirgulaFinal(linha);
        if (ponto == std::string_view::npos) {
            atual.append(linha).push_back('\n');
            continue;
        }
        atual.append(linha.substr(0, ponto));
        if (!soBrancos(atual)) comandos.push_back(atual);
        atual.clear();
    }
    if (!soBrancos(atual)) comandos.push_back(atual);
    return comandos;
}

// The first failing command stops the load before confirma, and confirma is reached only after
// every command ran. The error is thrown again with the command text first and the engine's codes
// kept.
void carrega(ConexaoFirebird& conexao, std::string_view texto) {
    Transacao transacao(conexao);
    for (const std::string& comando : divideComandos(texto)) {
        try {
            transacao.executa(comando);
        } catch (const ErroBanco& e) {
            throw ErroBanco(comando + "\n" + e.what(), e.codigos());
        }
    }
    transacao.confirma();
}

// Uses the default ParametrosConexao for client library, user and password. The force-write flag
// travels in the attach parameter block, and the attachment is detached as soon as it opens. On a
// Firebird exception the builder and provider are released before st.traduz rethrows in the
// program's own error type.
void escritaForcada(const std::string& caminho, bool ligada) {
    ParametrosConexao p;
    Firebird::IMaster* mestre = carregaBibliotecaCliente(p.bibliotecaCliente);
    StatusFirebird st(mestre);
    Firebird::IProvider* provedor = mestre->getDispatcher();
    Firebird::IXpbBuilder* dpb = nullptr;
    try {
        dpb = st.util()->getXpbBuilder(st.w(), Firebird::IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(st.w(), isc_dpb_user_name, p.usuario.c_str());
        dpb->insertString(st.w(), isc_dpb_password, p.senha.c_str());
        dpb->insertInt(st.w(), isc_dpb_force_write, ligada ? 1 : 0);
        dpb->insertTag(st.w(), isc_dpb_utf8_filename);  // caminho em UTF-8, como o da conexão
        Firebird::IAttachment* anexo = provedor->attachDatabase(
            st.w(), caminho.c_str(), dpb->getBufferLength(st.w()), dpb->getBuffer(st.w()));
        anexo->detach(st.w());
        dpb->dispose();
        provedor->release();
    } catch (const Firebird::FbException& e) {
        if (dpb) dpb->dispose();
        provedor->release();
        st.traduz(e);
    }
}

// Forced writes are turned off before the connection used for the load is opened, so the whole
// schema load runs without waiting on the disk for each page.
void criaComEsquema(const std::string& caminho, std::string_view texto) {
    std::filesystem::remove(caminho);
    criaBanco(caminho);
    escritaForcada(caminho, false);
    ParametrosConexao p;
    p.banco = caminho;
    ConexaoFirebird conexao(p);
    carrega(conexao, texto);
}

}  // namespace tceal::esquema

/*
 * Drives the writing of one file at a time. CRIAR_ARQ resets the per-file state and opens a status
 * line. SQL loads a query into CdsGeral and sizes the progress bar. percorre or percorreGravando
 * then fill a layout row by row, checking for cancellation after each row. Fecha_arq or
 * fechaGravacao write the XML and complete the status line through terminaArquivo. With continuous
 * writing, a GravacaoXML in gravacao_ lives from the first record until fechaGravacao, and
 * gravados_ counts the records already written, since the layout is emptied as it goes.
 */
#include "generation/gerador.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "config/caminho_base.h"
#include "data/consulta.h"
#include "dataset/carrega_consulta.h"
#include "dataset/pacote_dados.h"
#include "generation/cancelamento.h"
#include "generation/grava_xml.h"
#include "generation/log_erros.h"
#include "interacao.h"
#include "text/regional.h"
#include "text/rotinas_texto.h"

namespace tceal {

namespace {

namespace fs = std::filesystem;

// Tamanho em kilobytes com três casas e vírgula: 3499 bytes dão "3,417 Kb".
std::string tamanhoKb(std::uintmax_t bytes) {
    // Thousandths of a kilobyte, rounded half up: 3499 bytes give (6998000 + 1024) / 2048 = 3417,
    // so "3,417 Kb".
    std::uintmax_t milesimos = (bytes * 2000 + 1024) / 2048;  // metade para cima
    std::string fracao = std::to_string(milesimos % 1000);
    // Pads the fraction to three digits: 1100 bytes give 1074, which becomes "1,074" rather than
    // "1,74".
    fracao.insert(0, 3 - fracao.size(), '0');
    return std::to_string(milesimos / 1000) + "," + fracao + " Kb";
}

struct Situacao {
    const char* texto;
    int imagem;
};

// The order of the tests decides the label. A file that was not written beats everything else. An
// empty file shows "sem Registros" even when errors were logged. Only type "I" is indicative; any
// other logged type counts as impeditive.
Situacao situacao(bool gravado, bool erro, const std::string& tipo, int registros) {
    if (!gravado) return {"Arquivo não Gravado", 4};
    if (registros == 0) return {"Arquivo sem Registros", 2};
    if (!erro) return {"Arquivo Gerado com Sucesso", 1};
    if (tipo == "I") return {"Arquivo com Erros Indicativos", 0};
    return {"Arquivo com Erros Impeditivos", 4};
}

// Texto de um registro do log: os caracteres de controle que o pacote de dados (XML) não
// aceita saem; retorno de carro, quebra de linha e tabulação ficam.
std::string textoDoLog(std::string_view texto) {
    std::string r;
    r.reserve(texto.size());
    for (char c : texto)
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\r' || c == '\n' || c == '\t') r += c;
    return r;
}

}  // namespace

Gerador::Gerador(ConexaoFirebird& conexao, Interacao& interacao)
    : CdsLog(CriaCdsLog()), conexao_(conexao), interacao_(interacao) {}

Gerador::Gerador(Gerador&&) = default;
Gerador::~Gerador() = default;

bool Gerador::CRIAR_ARQ(const std::string& Tipo, const std::string& arq) {
    if (CancelaGeracao) return false;
    gravacao_.reset();
    gravados_ = 0;
    Arquivo = arq;
    LinhaStatus linha;
    linha.arquivo = arq;
    linha.tipoArquivo = Tipo;
    linha_ = interacao_.novaLinhaStatus(linha);
    interacao_.processaMensagens();
    Erro = false;
    ErroTipo.clear();
    return true;
}

void Gerador::SQL(const std::string& T, bool FILTER) {
    // A filtered query with no entity chosen uses "0", which stands for all entities.
    if (FILTER && Entidade.empty()) Entidade.assign(1, '0');  // com = "0" o g++ 12 dá um -Wrestrict falso
    SQL(FILTER ? DaEntidade(*this, T) : NaBase(T));
}

void Gerador::SQL(const ConsultaEnviada& consulta) {
    interacao_.processaMensagens();
    // Clears the previous file's filter before loading, so it cannot hide rows of the new query.
    CdsGeral.defineFiltro("");
    CarregaConsulta(CdsGeral, conexao_, consulta.sql);
    if (!consulta.filtro.empty()) CdsGeral.defineFiltro(consulta.filtro);
    CdsGeral.primeiro();
    interacao_.progressoArquivo(linha_, CdsGeral.quantidade());
}

void Gerador::LOG(const std::string& TipoErro, const std::string& Problema, const std::string& correcao) {
    // Only the first character counts: "Impeditivo" and "E" both become "E". An empty TipoErro
    // gives an empty type, which is logged with no TIPOERRO text.
    std::string tipo = TipoErro.substr(0, 1);
    Erro = true;
    ErroGeral = true;
    ErroTipo = tipo;
    // Once any file has logged "E", the overall type stays "E"; until then it follows the latest
    // error.
    if (ErroTipoGeral != "E") ErroTipoGeral = tipo;
    CdsLogAberto = true;
    CdsLog.append();
    CdsLog.define("ARQUIVO", textoDoLog(Arquivo));
    CdsLog.define("TIPOERRO", tipo == "I" ? "Indicativo" : tipo == "E" ? "Impeditivo" : "");
    CdsLog.define("PROBLEMA", textoDoLog(Problema));
    CdsLog.define("CORRECAO", textoDoLog(correcao));
    CdsLog.post();
}

std::string Gerador::pastaDeGravacao() const { return PastaGravacao.empty() ? Caminho : PastaGravacao; }

void Gerador::Fecha_arq(const std::string& /*Tipo*/, std::string arquivo, int size, Dataset& Cds) {
    if (design) {
        fs::path pasta = fs::temp_directory_path() / "AL";
        fs::create_directories(pasta);
        GravaPacoteDados(Cds, pasta / arquivo);
    }
    const std::string pasta = pastaDeGravacao();
    // GravaXML strips ".xml" from arquivo, which it takes by reference. terminaArquivo then adds
    // ".xml" back to find the file's size.
    bool gravado = GravaXML(pasta, arquivo, Cds, interacao_);
    terminaArquivo(pasta, arquivo, gravado, size, Cds.quantidade() > 0);
}

void Gerador::terminaArquivo(const std::string& pasta, const std::string& elemento, bool gravado, int size,
                             bool temRegistros) {
    interacao_.escondeProgressoArquivo(linha_);
    // Cancelado durante a gravação: o arquivo não existe e a linha fica sem situação.
    if (!gravado && CancelaGeracao) return;
    // Records the name given to CRIAR_ARQ, not the stripped element name.
    if (!gravado) NaoGravados.push_back(Arquivo);

    std::error_code erro;
    auto bytes = fs::file_size(CaminhoNativo(pasta + elemento + ".xml"), erro);
    // When the size cannot be read, the line shows "1,000 Kb" if there were records and "0,000 Kb"
    // if not.
    std::string tamanho = erro ? (temRegistros ? "1,000 Kb" : "0,000 Kb") : tamanhoKb(bytes);
    Situacao s = situacao(gravado, Erro, ErroTipo, size);
    LinhaStatus completa{Arquivo, s.texto, Tipo_Arq, std::to_string(size), regional::textoData(regional::hoje()), tamanho, s.imagem};
    interacao_.completaLinhaStatus(linha_, completa);
    LinhasArquivos.push_back({linha_, std::move(completa)});
    Erro = false;
    interacao_.avancaGeral();
    interacao_.processaMensagens();
}

bool Gerador::percorreGravando(const std::string& arquivo, Dataset& leiaute,
                               const std::function<void(Dataset&)>& preenche) {
    for (CdsGeral.primeiro(); !CdsGeral.fim(); CdsGeral.proximo()) {
        leiaute.append();
        preenche(leiaute);
        leiaute.post();
        if (!registroGravado(arquivo, leiaute)) return false;
    }
    return true;
}

bool Gerador::registroGravado(const std::string& arquivo, Dataset& leiaute) {
    if (!design) {
        // The writer is created on the first record. If no record arrives, gravacao_ stays empty
        // and fechaGravacao falls back to Fecha_arq.
        if (!gravacao_) gravacao_ = std::make_unique<GravacaoXML>(pastaDeGravacao(), arquivo, leiaute);
        for (int i = 0; i < leiaute.quantidade(); ++i) gravacao_->escreve(leiaute.registro(i));
        gravados_ += leiaute.quantidade();
        // Every row in the layout is written, including rows added by hand. The layout is then
        // emptied, so the next call writes only new rows.
        leiaute.esvazia();
    }
    if (registroFeito()) return true;
    gravacao_.reset();  // cancelado: o temporário sai já
    return false;
}

void Gerador::fechaGravacao(const std::string& arquivo, Dataset& leiaute) {
    if (!gravacao_) {  // nenhum registro gravado (ou "design"): o leiaute tem o arquivo inteiro
        Fecha_arq(Tipo_Arq, arquivo, leiaute.quantidade() + gravados_, leiaute);
        return;
    }
    const std::unique_ptr<GravacaoXML> gravacao = std::move(gravacao_);
    // If the generation was cancelled, conclui is never called. The writer is destroyed without
    // being concluded, which removes its temporary file.
    const bool gravado = !CancelaGeracao && gravacao->conclui(interacao_);
    terminaArquivo(pastaDeGravacao(), gravacao->elemento(), gravado, gravados_, gravados_ > 0);
}

std::string ConsultaCodigosUA() { return "SELECT EMPRESA, CGC, CODAUDESP FROM TABEMPRESA"; }

std::string Gerador::CodigoUA(const std::string& EMPRESA) {
    // The entity table is read on the first call only and kept for the rest of this Gerador's
    // life.
    if (!cdsUAAberto_) {
        CarregaConsulta(cdsUA_, conexao_, ConsultaCodigosUA());
        cdsUAAberto_ = true;
    }
    // An entity missing from the table gets "0000".
    if (!cdsUA_.localiza("EMPRESA", EMPRESA)) return "0000";
    return ZerosDireita(4, cdsUA_.texto("CODAUDESP"));
}

bool Gerador::percorre(Dataset& leiaute, const std::function<void(Dataset&)>& preenche) {
    for (CdsGeral.primeiro(); !CdsGeral.fim(); CdsGeral.proximo()) {
        leiaute.append();
        preenche(leiaute);
        leiaute.post();
        if (!registroFeito()) return false;
    }
    return true;
}

bool Gerador::registroFeito() {
    interacao_.processaMensagens();
    interacao_.avancaArquivo(linha_);
    return !CancelaGeracao;
}

}  // namespace tceal

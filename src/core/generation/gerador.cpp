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

// Apaga o arquivo sem olhar a caixa do nome, como no sistema de arquivos do Windows: o
// nome dado a CRIAR_ARQ ("Orgao.XML") e o gravado ("Orgao.xml") são o mesmo arquivo.
void apaga(const fs::path& arquivo) {
    std::error_code erro;  // pasta ou arquivo ausente não é erro
    const std::string nome = arquivo.filename().string();
    for (auto& e : fs::directory_iterator(arquivo.parent_path(), erro))
        if (IguaisSemCaixa(e.path().filename().string(), nome)) fs::remove(e.path(), erro);
}

// Tamanho em kilobytes com três casas e vírgula: 3499 bytes dão "3,417 Kb".
std::string tamanhoKb(std::uintmax_t bytes) {
    std::uintmax_t milesimos = (bytes * 2000 + 1024) / 2048;  // metade para cima
    std::string fracao = std::to_string(milesimos % 1000);
    fracao.insert(0, 3 - fracao.size(), '0');
    return std::to_string(milesimos / 1000) + "," + fracao + " Kb";
}

struct Situacao {
    const char* texto;
    int imagem;
};

Situacao situacao(bool erro, const std::string& tipo, int registros) {
    if (registros == 0) return {"Arquivo sem Registros", 2};
    if (!erro) return {"Arquivo Gerado com Sucesso", 1};
    if (tipo == "I") return {"Arquivo com Erros Indicativos", 0};
    return {"Arquivo com Erros Impeditivos", 4};
}

}  // namespace

Gerador::Gerador(ConexaoFirebird& conexao, Interacao& interacao)
    : CdsLog(CriaCdsLog()), conexao_(conexao), interacao_(interacao) {}

bool Gerador::CRIAR_ARQ(const std::string& Tipo, const std::string& arq) {
    if (CancelaGeracao) return false;
    apaga(CaminhoNativo(Caminho + arq));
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
    interacao_.processaMensagens();
    CdsGeral.defineFiltro("");
    CarregaConsulta(CdsGeral, conexao_, T);
    if (FILTER) {
        if (Entidade.empty()) Entidade.assign(1, '0');  // com = "0" o g++ 12 dá um -Wrestrict falso
        if (regional::leInteiro(Entidade) != 0) CdsGeral.defineFiltro("EMPRESA = '" + Entidade + "' ");
    }
    CdsGeral.primeiro();
    interacao_.progressoArquivo(linha_, CdsGeral.quantidade());
}

void Gerador::LOG(const std::string& TipoErro, const std::string& Problema, const std::string& correcao) {
    std::string tipo = TipoErro.substr(0, 1);
    Erro = true;
    ErroGeral = true;
    ErroTipo = tipo;
    if (ErroTipoGeral != "E") ErroTipoGeral = tipo;
    CdsLogAberto = true;
    CdsLog.append();
    CdsLog.define("ARQUIVO", Arquivo);
    CdsLog.define("TIPOERRO", tipo == "I" ? "Indicativo" : tipo == "E" ? "Impeditivo" : "");
    CdsLog.define("PROBLEMA", Problema);
    CdsLog.define("CORRECAO", correcao);
    CdsLog.post();
}

void Gerador::Fecha_arq(const std::string& /*Tipo*/, std::string arquivo, int size, Dataset& Cds) {
    if (design) {
        fs::path pasta = fs::temp_directory_path() / "AL";
        fs::create_directories(pasta);
        GravaPacoteDados(Cds, pasta / arquivo);
    }
    apaga(CaminhoNativo(Caminho + arquivo));
    GravaXML(Caminho, arquivo, Cds, interacao_);  // o resultado não muda a linha

    interacao_.escondeProgressoArquivo(linha_);
    std::error_code erro;
    auto bytes = fs::file_size(CaminhoNativo(Caminho + arquivo + ".xml"), erro);
    std::string tamanho = erro ? (Cds.quantidade() > 0 ? "1,000 Kb" : "0,000 Kb") : tamanhoKb(bytes);
    Situacao s = situacao(Erro, ErroTipo, size);
    interacao_.completaLinhaStatus(linha_, {Arquivo, s.texto, Tipo_Arq, std::to_string(size), regional::textoData(regional::hoje()), tamanho, s.imagem});
    Erro = false;
    interacao_.avancaGeral();
    interacao_.processaMensagens();
}

std::string Gerador::CodigoUA(const std::string& EMPRESA) {
    if (!cdsUAAberto_) {
        CarregaConsulta(cdsUA_, conexao_, "SELECT EMPRESA, CGC, CODAUDESP FROM TABEMPRESA");
        cdsUAAberto_ = true;
    }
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

/*
 * Runs the whole check of a remessa folder. ConferePasta walks the generator table in order,
 * decides for each file whether the folder's reference requires it, and reads each file found
 * through one LeitorConferencia. That reader hands each record to the file's own ConfereForma and
 * to the three folder-wide checkers held in Acompanhamento. Those checkers are told when each file
 * starts and ends, and they are closed only after all files have been read, followed by the
 * comparison with the generation record.
 */
#include "conferencia/confere_pasta.h"

#include <algorithm>
#include <map>

#include "conferencia/arquivos_da_pasta.h"
#include "conferencia/confere_contas.h"
#include "conferencia/confere_continuidade.h"
#include "conferencia/confere_forma.h"
#include "conferencia/confere_referencias.h"
#include "conferencia/confere_registro.h"
#include "conferencia/leitura_remessa.h"
#include "conferencia/problemas_conferencia.h"
#include "conferencia/regras_conferencia.h"
#include "erros.h"
#include "generation/cancelamento.h"
#include "generation/tabela_geradores.h"
#include "text/rotinas_texto.h"

namespace tceal {

namespace fs = std::filesystem;

namespace {

// O nome do arquivo como as regras o escrevem: o da tabela, com ".xml".
std::string nomeNaRemessa(const LinhaGerador& linha) {
    std::string nome = linha.arquivo;
    // Replaces the table's extension with ".xml". A name without a point gets ".xml" appended to
    // the whole name, since rfind returns npos.
    return nome.substr(0, nome.rfind('.')) + ".xml";
}

// Os arquivos da pasta, pelo nome em minúsculas.
std::map<std::string, fs::path> arquivosDa(const fs::path& pasta) {
    std::map<std::string, fs::path> r;
    std::error_code erro;  // um atalho em laço não é arquivo comum; a pasta ilegível já foi acusada
    // Lookup is case-insensitive through lowercased keys. Any iteration or status error ends the
    // listing quietly with what was gathered so far.
    for (fs::directory_iterator i(pasta, erro), fim; !erro && i != fim; i.increment(erro))
        if (i->is_regular_file(erro)) r[Minusculas(i->path().filename().string())] = i->path();
    return r;
}

bool daReferencia(const LinhaGerador& linha, const std::string& rr) {
    // Lines for all references always belong. Orcamento lines belong only to "00", and the other
    // lines only to references other than "00".
    return linha.referencias == Referencias::Todas || (linha.referencias == Referencias::Orcamento) == (rr == "00");
}

// O Bimestre do primeiro registro do InfoRemessa.xml.
class LeitorBimestre : public LeitorRemessa {
public:
    std::string bimestre;
    void raiz(const std::string&) override {}
    void registro(const std::string&, std::span<const ElementoLido> elementos, int) override {
        // Keeps the first non-empty Bimestre value across all records and ignores later ones.
        for (const ElementoLido& e : elementos)
            if (e.nome == "Bimestre" && bimestre.empty()) bimestre = e.valor;
    }
};

// O que acompanha a leitura da pasta inteira: referências entre os arquivos, contas que
// fecham e continuidade com a remessa anterior.
struct Acompanhamento {
    ConfereReferencias& referencias;
    ConfereContas& contas;
    ConfereContinuidade& continuidade;
};

// Lê um arquivo da remessa: forma, referências, contas e continuidade.
class LeitorConferencia : public LeitorRemessa {
public:
    LeitorConferencia(const std::string& arquivo, const Dataset& leiaute, ProblemasConferencia& p, Acompanhamento& a)
        : arquivo_(arquivo), forma_(arquivo, leiaute, p), acompanhamento_(a), problemas_(p) {}
    void raiz(const std::string& nome) override {
        if (nome != "Sicap") problemas_.acusa(RegraDe(Regra::Envelope), {.arquivo = arquivo_, .valor = nome});
    }
    void registro(const std::string& elemento, std::span<const ElementoLido> elementos, int linha) override {
        // Each record goes to the form check and then to the three folder-wide checkers, which
        // rely on comecaArquivo having named the current file.
        forma_.registro(elemento, elementos, linha);
        acompanhamento_.referencias.registro(elementos, linha);
        acompanhamento_.contas.registro(elementos);
        acompanhamento_.continuidade.registro(elementos, linha);
    }

private:
    std::string arquivo_;
    ConfereForma forma_;
    Acompanhamento& acompanhamento_;
    ProblemasConferencia& problemas_;
};

// Lê o arquivo; um arquivo que não se abre é uma linha de problema dele, e a conferência segue.
bool leArquivo(const fs::path& caminho, const std::string& arquivo, LeitorRemessa& leitor, ProblemasConferencia& p,
               ResultadoLeitura& r) {
    // Only Erro becomes an Ilegivel problem; other exceptions leave the whole check.
    try {
        r = LeArquivoRemessa(caminho, leitor);
        return true;
    } catch (const Erro& e) {
        p.acusa(RegraDe(Regra::Ilegivel), {.arquivo = arquivo, .valor = e.what()});
        return false;
    }
}

void confereArquivo(const fs::path& caminho, const std::string& arquivo, const Dataset& leiaute,
                    ProblemasConferencia& p, Acompanhamento& a) {
    // The three checkers learn of the file before any record arrives and hear of its end
    // afterwards, even when the file could not be read.
    a.referencias.comecaArquivo(arquivo);
    a.contas.comecaArquivo(arquivo);
    a.continuidade.comecaArquivo(arquivo);
    LeitorConferencia leitor(arquivo, leiaute, p, a);
    ResultadoLeitura r;
    // At most one of the unreadable, malformed or encoding problems is reported per file. The
    // encoding is judged only for a well-formed file, and an unreadable file is passed on as not
    // well-formed.
    if (!leArquivo(caminho, arquivo, leitor, p, r))
        r.bemFormado = false;
    else if (!r.bemFormado)
        p.acusa(RegraDe(Regra::BemFormado),
                {.arquivo = arquivo, .valor = r.erro, .linha = std::to_string(r.linhaErro)});
    else if (Minusculas(r.codificacao) != "iso-8859-1")
        p.acusa(RegraDe(Regra::Codificacao),
                {.arquivo = arquivo, .valor = r.codificacao.empty() ? "UTF-8 (sem declaração)" : r.codificacao});
    a.referencias.terminaArquivo(r.bemFormado);
    a.contas.terminaArquivo(r.bemFormado);
    a.continuidade.terminaArquivo(r.bemFormado);
}

}  // namespace

std::string ReferenciaDaPasta(const fs::path& pasta) {
    auto arquivos = arquivosDa(pasta);
    // InfoRemessa.xml wins over the folder name when its Bimestre is a single digit from 0 to 7:
    // "2" gives "02".
    auto info = arquivos.find("inforemessa.xml");
    if (info != arquivos.end()) {
        LeitorBimestre leitor;
        if (LeArquivoRemessa(info->second, leitor).bemFormado && leitor.bimestre.size() == 1 &&
            leitor.bimestre >= "0" && leitor.bimestre <= "7")
            return "0" + leitor.bimestre;
    }
    // A path ending in a separator has an empty filename, so the parent's name is used.
    const std::string nome = fs::path(pasta).filename().empty() ? fs::path(pasta).parent_path().filename().string()
                                                                : fs::path(pasta).filename().string();
    if (nome == "ORC_INICIAL") return "00";
    // BIM022017 gives "02": nine characters, BIM, then 01 to 07.
    if (nome.size() == 9 && nome.starts_with("BIM") && nome[3] == '0' && nome[4] >= '1' && nome[4] <= '7')
        return nome.substr(3, 2);
    return {};
}

bool ConferePasta(const fs::path& pasta, ProblemasConferencia& p, const fs::path& anterior, bool anteriorIndicada) {
    if (!fs::is_directory(pasta)) throw Erro("A pasta " + pasta.string() + " não existe.");
    const auto arquivos = ArquivosConferidos(pasta, p);
    const std::string rr = ReferenciaDaPasta(pasta);
    ConfereReferencias referencias(p);
    ConfereContas contas(p);
    // Without an explicit anterior, the neighbouring folder is used and counted as not indicated,
    // so a mismatch there is not a problem.
    ConfereContinuidade continuidade(pasta, anterior.empty() ? PastaAnteriorVizinha(pasta) : anterior,
                                     !anterior.empty() && anteriorIndicada, p);
    Acompanhamento acompanhamento{referencias, contas, continuidade};
    for (const LinhaGerador& linha : TabelaGeradores()) {
        // Cancellation is checked between files and again before closing, and in both places it
        // returns false.
        if (CancelaGeracao) return false;
        const std::string arquivo = nomeNaRemessa(linha);
        auto achado = arquivos.find(Minusculas(arquivo));
        // Sem saber a referência, só os arquivos de todas as referências são exigidos.
        const bool pertence = rr.empty() ? linha.referencias == Referencias::Todas : daReferencia(linha, rr);
        const std::string referencia = rr.empty() ? "desconhecida" : rr;
        if (achado != arquivos.end() && achado->second.empty()) continue;  // não se lê: já acusado
        // A missing file is a Falta only when it belongs to the reference, and the message shows
        // "desconhecida" when the reference is unknown.
        if (achado == arquivos.end()) {
            if (pertence) p.acusa(RegraDe(Regra::Falta), {.arquivo = arquivo, .valor = referencia});
            continue;
        }
        // A file that does not belong is still read after the Sobra problem. With an unknown
        // reference, no Sobra is reported.
        if (!pertence && !rr.empty()) p.acusa(RegraDe(Regra::Sobra), {.arquivo = arquivo, .valor = rr});
        confereArquivo(achado->second, arquivo, linha.leiaute(), p, acompanhamento);
    }
    if (CancelaGeracao) return false;
    // Closing runs only after all files have been read, in the same order as the per-file calls,
    // and the comparison with the generation record comes last.
    referencias.fecha();
    contas.fecha();
    continuidade.fecha();
    ConfereRegistro(pasta, p);
    return true;
}

}  // namespace tceal

/*
 * Imports the yearly classification from three data packets into their tables inside one
 * transaction. It returns early if the year already has rows in VIDEZ_VINCULO, then checks that
 * all three files exist, then copies each file row by row, posting and applying each row at once.
 * The first row that fails to post stops the import, shows that row's message and rolls back
 * everything written so far. Any other exception shows a generic message and leaves the
 * uncommitted transaction to be undone.
 */
#include "maintenance/importa_vinculos.h"

#include <filesystem>
#include <vector>

#include "config/caminho_base.h"
#include "data/consulta.h"
#include "data/transacao.h"
#include "dataset/aplica_alteracoes.h"
#include "dataset/carrega_consulta.h"
#include "dataset/pacote_dados.h"
#include "interacao.h"

namespace tceal {

namespace {

namespace fs = std::filesystem;

// Um arquivo da classificação: a tabela que o recebe e os campos copiados como texto.
struct ArquivoVinculo {
    const char* arquivo;
    const char* tabela;
    std::vector<const char*> campos;
    bool comAno;  // grava também ANO = exercício
    // Builds the message from the destination row that failed, so it names the key fields that
    // were being written.
    std::string (*erro)(const Dataset& linha);
};

std::string erroGrupo(const Dataset& l) {
    return "Erro ao importar o Grupo " + l.texto("GRUPO") + "-" + l.texto("DESCRICAO");
}
// The key parts are joined with dots before the description; with GRUPO "1" and SUBGRUPO "02" the
// text reads "...Subgrupo 1.02-" followed by DESCRICAO.
std::string erroSubgrupo(const Dataset& l) {
    return "Erro ao importar o Subgrupo " + l.texto("GRUPO") + "." + l.texto("SUBGRUPO") + "-" + l.texto("DESCRICAO");
}
std::string erroDesdobro(const Dataset& l) {
    return "Erro ao importar o Desdobro " + l.texto("GRUPO") + "." + l.texto("SUBGRUPO") + "." +
           l.texto("DESDOBRO") + "-" + l.texto("DESCRICAO");
}

// The import walks this list in order, so groups are written before subgroups and desdobros; only
// the desdobro file also writes ANO.
const std::vector<ArquivoVinculo>& arquivos() {
    static const std::vector<ArquivoVinculo> lista = {
        {"VIDEZ_GRUPO.XML", "VIDEZ_GRUPO", {"GRUPO", "DESCRICAO", "TCE", "DESDOBRA"}, false, erroGrupo},
        {"VIDEZ_SUBGRUPO.XML", "VIDEZ_SUBGRUPO", {"GRUPO", "SUBGRUPO", "DESCRICAO", "TCE", "DESDOBRA"}, false,
         erroSubgrupo},
        {"VIDEZ_DESDOBRO.XML", "VIDEZ_VINCULO", {"GRUPO", "SUBGRUPO", "DESDOBRO", "DESCRICAO", "TCE"}, true,
         erroDesdobro},
    };
    return lista;
}

// Any single row for the year counts as already imported; only the first row is fetched.
bool jaTemVinculos(ConexaoFirebird& conexao, const std::string& ano) {
    Consulta q(conexao, "select * from VIDEZ_VINCULO where ano = " + ano);
    q.abre();
    return q.proximo();
}

// A tabela de destino aberta com a sua estrutura, pronta para receber inserções.
Dataset abreDestino(ConexaoFirebird& conexao, const char* tabela) {
    Dataset geral("CdsGeral");
    // Loading the whole table gives the dataset the table's field structure for the appends that
    // follow.
    CarregaConsulta(geral, conexao, std::string("SELECT A.* FROM ") + tabela + " A");
    geral.defineTabela(tabela, {});
    if (geral.procuraCampo("VINCULO_TCE") >= 0) geral.excluiDaAtualizacao("VINCULO_TCE");  // calculada
    // Change logging must be on so that AplicaAlteracoes finds the appended rows.
    geral.registraAlteracoes(true);
    return geral;
}

// Copia os registros de um arquivo, cada um gravado na hora (o que o banco recusa fica de
// fora, sem aviso). Devolve o texto do erro que parou o arquivo, ou vazio.
std::string importaArquivo(ConexaoFirebird& conexao, Transacao& t, Interacao& ui, const ArquivoVinculo& a,
                           const fs::path& pasta, const std::string& ano) {
    Dataset xml = LePacoteDados(pasta / a.arquivo);
    Dataset geral = abreDestino(conexao, a.tabela);
    // Each row is applied to the shared transaction right after its post and the log is merged, so
    // the log never holds more than one row; pending interface messages are processed between
    // rows.
    for (xml.primeiro(); !xml.fim(); xml.proximo()) {
        geral.append();
        try {
            for (const char* campo : a.campos) geral.define(campo, xml.texto(campo));
            if (a.comAno) geral.define("ANO", ano);
            geral.post();
        } catch (const std::exception&) {
            // The message is built before cancel, while the failed row still holds the values
            // copied from the file.
            std::string erro = a.erro(geral);
            geral.cancel();
            return erro;
        }
        AplicaAlteracoes(geral, t);
        geral.mesclaAlteracoes();
        ui.processaMensagens();
    }
    return {};
}

}  // namespace

ResultadoImportacao ImportaVinculosTCE(ConexaoFirebird& conexao, Interacao& ui, const std::string& ano,
                                       const std::function<void(const std::string&)>& aguarde) {
    // Checked before the files and the wait callback, so an already imported year returns
    // JaImportada with no message.
    if (jaTemVinculos(conexao, ano)) return ResultadoImportacao::JaImportada;
    fs::path pasta = CaminhoNativo(CaminhoBase("TD"));
    for (const ArquivoVinculo& a : arquivos()) {
        // All three files are checked before any write, so one missing file leaves the database
        // untouched.
        if (!fs::exists(pasta / a.arquivo)) {
            ui.mensagem("Erro", "Efetue a atualização dos Arquivos Auxiliares do TABDEF(AUXTD8)!", Icone::Erro);
            return ResultadoImportacao::FaltamArquivos;
        }
    }
    if (aguarde) aguarde(kTituloImportacao);
    try {
        Transacao t(conexao);
        std::string erro;
        for (const ArquivoVinculo& a : arquivos()) {
            erro = importaArquivo(conexao, t, ui, a, pasta, ano);
            // The first file that reports an error stops the loop; later files are not read.
            if (!erro.empty()) break;
        }
        if (!erro.empty()) {
            ui.mensagem("Erro", erro, Icone::Erro);
            // This also rolls back the rows of earlier files, since every file writes through the
            // same transaction t.
            t.desfaz();
            return ResultadoImportacao::Desfeita;
        }
        t.confirma();
        return ResultadoImportacao::Importada;
    } catch (const std::exception&) {
        // A transação ainda não confirmada é desfeita ao sair do bloco.
        ui.mensagem("Erro", "Erro ao Importar os Vinculos do TCE/AL", Icone::Erro);
        return ResultadoImportacao::Desfeita;
    }
}

}  // namespace tceal

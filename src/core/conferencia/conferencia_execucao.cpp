#include "conferencia/conferencia_execucao.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "conferencia/confere_continuidade.h"
#include "conferencia/confere_pasta.h"
#include "conferencia/problemas_conferencia.h"
#include "config/caminho_base.h"
#include "generation/gerador.h"
#include "interacao.h"
#include "text/rotinas_texto.h"

namespace tceal {

namespace {

// A linha do arquivo na lista de situação ("Orgao.XML" para o "Orgao.xml" da conferência).
LinhaArquivo* linhaDe(Gerador& g, const std::string& arquivo) {
    for (LinhaArquivo& l : g.LinhasArquivos)
        if (Minusculas(l.linha.arquivo) == Minusculas(arquivo)) return &l;
    return nullptr;
}

// "Impeditivo" / "Indicativo" do log, como o tipo de LOG.
std::string tipoDe(const std::string& tipoErro) { return tipoErro == "Impeditivo" ? "E" : "I"; }

// A situação da linha com um problema da conferência: o pior entre o que ela dizia e o
// problema. Arquivo sem registros continua assim, como na geração.
void marcaLinha(LinhaArquivo& l, const std::string& tipo) {
    if (l.linha.status == "Arquivo sem Registros" || l.linha.status == "Arquivo com Erros Impeditivos") return;
    if (tipo == "E")
        l.linha.status = "Arquivo com Erros Impeditivos", l.linha.imagem = 4;
    else
        l.linha.status = "Arquivo com Erros Indicativos", l.linha.imagem = 0;
}

// A remessa anterior em outra pasta de saída (a escolhida pelo usuário, quando a geração
// grava numa pasta temporária); vazia quando não há.
std::filesystem::path anteriorEm(const std::string& saida, const std::filesystem::path& preparacao) {
    const std::string nome = NomeDaPastaAnterior(preparacao);
    if (saida.empty() || nome.empty()) return {};
    const std::filesystem::path anterior = CaminhoNativo(saida) / nome;
    return std::filesystem::is_directory(anterior) ? anterior : std::filesystem::path();
}

}  // namespace

bool ConfereRemessaDaExecucao(Gerador& g, const std::string& saidaAnterior) {
    ProblemasConferencia problemas;
    const std::filesystem::path preparacao = CaminhoNativo(g.PastaGravacao);
    if (!ConferePasta(preparacao, problemas, anteriorEm(saidaAnterior, preparacao), false)) return false;
    std::vector<LinhaArquivo*> marcadas;
    Dataset& log = problemas.log();
    for (log.primeiro(); !log.fim(); log.proximo()) {
        const std::string tipo = tipoDe(log.texto("TIPOERRO"));
        LinhaArquivo* linha = linhaDe(g, log.texto("ARQUIVO"));
        g.Arquivo = linha ? linha->linha.arquivo : log.texto("ARQUIVO");
        g.LOG(tipo, log.texto("PROBLEMA"), log.texto("CORRECAO"));
        if (!linha) continue;
        marcaLinha(*linha, tipo);
        if (std::find(marcadas.begin(), marcadas.end(), linha) == marcadas.end()) marcadas.push_back(linha);
    }
    g.Erro = false;
    g.ErroTipo.clear();
    for (LinhaArquivo* l : marcadas) g.interacao().completaLinhaStatus(l->numero, l->linha);
    return true;
}

}  // namespace tceal

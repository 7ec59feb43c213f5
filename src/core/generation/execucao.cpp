#include "generation/execucao.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "conferencia/conferencia_execucao.h"
#include "config/caminho_base.h"
#include "config/ini.h"
#include "config/pasta_configuracao.h"
#include "data/consulta.h"
#include "dataset/carrega_consulta.h"
#include "dataset/pacote_dados.h"
#include "errors/contexto_erro.h"
#include "generation/cancelamento.h"
#include "generation/contexto_gerador.h"
#include "generation/exercicio_cadcli.h"
#include "generation/gerador.h"
#include "generation/log_erros.h"
#include "generation/pasta_execucao.h"
#include "generation/periodo.h"
#include "generation/tabela_geradores.h"
#include "generation/verificacoes.h"
#include "interacao.h"

namespace tceal {

namespace {

namespace fs = std::filesystem;

const char* const kInterrompida = "Geração Interrompida!!!";

// Lista de códigos de receita que os geradores de receita consultam (cdsVer).
const char* const kSqlListaReceitas =
    "SELECT DISTINCT (CASE WHEN  Z.CODRE IS NOT NULL THEN A.CODRE ELSE A.CODRE_ORIGEM END) AS CODRE, "
    "(SELECT RECTAB.NIVEL FROM RECTAB WHERE RECTAB.VALIDO = 'S' AND RECTAB.CODRE = "
    "(CASE WHEN  Z.CODRE IS NOT NULL THEN A.CODRE ELSE A.CODRE_ORIGEM END)) AS NIVEL, "
    "(SELECT RECTAB.TIPO FROM RECTAB WHERE RECTAB.VALIDO = 'S' AND RECTAB.CODRE = "
    "(CASE WHEN  Z.CODRE IS NOT NULL THEN A.CODRE ELSE A.CODRE_ORIGEM END)) AS TIPO "
    "FROM RECTAB A LEFT JOIN RECTAB Z ON Z.CODRE = A.CODRE_ORIGEM AND Z.TIPO = 'S' "
    "WHERE (A.VALIDO = 'S') AND ((A.IMPORTADO = 'S') OR EXISTS (SELECT Z.CODRE FROM RECTAB Z "
    "WHERE Z.IMPORTADO = 'N' AND Z.VALIDO = 'S' AND A.CODRE = Z.CODRE AND EXISTS (SELECT Y.CODRE "
    "FROM RECTAB Y WHERE Y.IMPORTADO = 'S' AND Y.TIPO = 'S' AND Y.CODRE = Z.CODRE_ORIGEM AND "
    "Z.VALIDO = 'S'))) AND (COALESCE(A.ENVIADO_TCE,'N') <> 'S')";

bool vazio(const std::string& t) { return t.find_first_not_of(" \t") == std::string::npos; }

std::string primeiroValor(ConexaoFirebird& conexao, const std::string& sql) {
    Consulta q(conexao, sql);
    q.abre();
    return q.proximo() ? q.texto(0) : std::string();
}

}  // namespace

std::string ConsultaListaReceitas() { return kSqlListaReceitas; }
std::string ConsultaExercicio() { return "SELECT MEXER FROM CADCLI"; }

// Passos 2 e 7: exercício, período e entidade lidos das escolhas.
void LeEscolhas(Gerador& g, const EscolhasGeracao& e) {
    g.Ano = primeiroValor(g.conexao(), ConsultaExercicio());
    g.Bim = e.referencia.substr(0, 2);
    g.Entidade = std::to_string(regional::leInteiro(e.entidade.substr(0, 5)));
}

// Passo 5: a pasta de saída.
bool LocalValido(Interacao& ui, const std::string& local) {
    if (vazio(local)) {
        ui.mensagem("Atenção", "Local onde o Arquivo será gerado deve ser informado!", Icone::Aviso);
        ui.focaControle("EdtLocal");
        return false;
    }
    if (!fs::is_directory(CaminhoNativo(local))) {
        ui.mensagem("Atenção", "Local onde o Arquivo será gerado Inexistente!", Icone::Aviso);
        ui.escolhePasta("Selecione onde o Arquivo será Gerado");
        return false;
    }
    return true;
}

namespace {

// Passo 4: as datas da prestação de contas. Devolve a mensagem do problema, ou vazio.
std::string problemaDasDatas(const EscolhasGeracao& e, const std::string& Ano) {
    if (vazio(e.dataInicial)) return "É necessário informar uma data Inicial!";
    if (vazio(e.dataFinal)) return "É necessário informar uma data Final!";
    regional::Data inicial = regional::leData(e.dataInicial), final = regional::leData(e.dataFinal);
    if (std::to_string(inicial.ano) != Ano) return "Data Inicial fora do Exercício Corrente!";
    if (std::to_string(final.ano) != Ano) return "Data Final fora do Exercício Corrente!";
    auto chave = [](const regional::Data& d) { return d.ano * 10000 + d.mes * 100 + d.dia; };
    if (chave(inicial) > chave(final)) return "Data Inicial não pode ser maior que a Data Final!";
    return {};
}

}  // namespace

// Passos 1 a 4: escolhas válidas? Cada recusa já mostrou a sua mensagem.
bool EscolhasDoPeriodoValidas(Gerador& g, const EscolhasGeracao& e) {
    Interacao& ui = g.interacao();
    if (vazio(e.referencia)) {
        ui.mensagem("Atenção", "Selecione o Bimestre de Referência!", Icone::Aviso);
        ui.focaControle("CbRef");
        return false;
    }
    LeEscolhas(g, e);
    if (!ExercicioValido(g.Ano)) {
        ui.mensagem(kInterrompida, MensagemExercicioAusente(g.Ano), Icone::Erro);
        return false;
    }
    if (g.Bim == "..") {
        ui.mensagem(kInterrompida, "Selecione uma Referência Válida para Geração dos Arquivos!", Icone::Erro);
        return false;
    }
    if (g.Bim == "07") {
        std::string problema = problemaDasDatas(e, g.Ano);
        if (!problema.empty()) {
            ui.mensagem(kInterrompida, problema, Icone::Erro);
            return false;
        }
    }
    return true;
}

void DefinePeriodo(Gerador& g, const EscolhasGeracao& e) {
    if (g.Bim != "00") {
        Periodo p = g.Bim == "07" ? PeriodoDasDatas(regional::leData(e.dataInicial), regional::leData(e.dataFinal))
                                  : PeriodoDoBimestre(g.Bim, regional::leInteiro(g.Ano));
        g.Mes1 = p.Mes1, g.Mes2 = p.Mes2, g.dtini = p.dtini, g.dtfim = p.dtfim;
    }
    g.OrgaoReceita = "99";
    g.UnidadeReceita = "9999";
}

namespace {

// Passos 1 a 5.
bool escolhasValidas(Gerador& g, const EscolhasGeracao& e) {
    return EscolhasDoPeriodoValidas(g, e) && LocalValido(g.interacao(), e.local);
}

// As escolhas são uma comodidade para a próxima vez: sem poder gravá-las (pasta de dados
// somente leitura), um aviso, e a geração segue.
void gravaEscolhas(const EscolhasGeracao& e, Interacao& ui) {
    fs::path ini = CaminhoNativo(CaminhoBase("D")) / "TCEALPARAM.INI";
    try {
        grava(ini, "VODRA", "CAMINHO", e.local);
        grava(ini, "VODRA", "Unidade", std::to_string(e.indiceEntidade));
    } catch (const std::exception& erro) {
        ui.mensagem("Aviso", "Não foi possível guardar as escolhas em " + ini.string() + ".\r" + erro.what(),
                    Icone::Aviso);
    }
}

const char* const kSemRateio = "Foram encontrados alguns pagamentos sem especificação do empenho!";
const char* const kCorrigeRateio =
    "Entre no módulo contas, no menu \"Conta Corrente\" - \"6-Ordem de pagamento\" - \"6-Efetuar Rateio dos "
    "cheques p/ empenhos\"";

// Passo 11: as conferências de um período. false quando a geração deve parar.
bool conferePeriodo(Gerador& g) {
    Interacao& ui = g.interacao();
    if (HaOrdensSemRateio(g.conexao(), g.Mes2, g.Ano)) {
        ui.mensagem(kInterrompida, std::string(kSemRateio) + "\r" + kCorrigeRateio, Icone::Erro);
        return false;
    }
    const std::string pergunta = "Se prosseguir estará gerando informações inconsistentes!\r\rDeseja Prosseguir?";
    if (!ConfereReceita(g.conexao(), ui, g.dtini, g.dtfim, g.Entidade) && !ui.pergunta("Confirmação", pergunta))
        return false;
    if (!ConfereDespesa(g.conexao(), ui, g.dtini, g.dtfim, g.Entidade) && !ui.pergunta("Confirmação", pergunta))
        return false;
    return true;
}

// As mesmas conferências, na conferência da remessa: cada falha é um problema impeditivo
// do log, e a geração segue.
void registraConferenciasPeriodo(Gerador& g) {
    g.Arquivo = "Conferências do período";
    if (HaOrdensSemRateio(g.conexao(), g.Mes2, g.Ano)) g.LOG("E", kSemRateio, kCorrigeRateio);
    for (auto divergencia : {DivergenciaReceita(g.conexao(), g.dtini, g.dtfim, g.Entidade),
                             DivergenciaDespesa(g.conexao(), g.dtini, g.dtfim, g.Entidade)})
        if (divergencia)
            g.LOG("E",
                  divergencia->problema + " Módulo contas: " + divergencia->modulo +
                      "; módulo diário-SICAP: " + divergencia->diario + ".",
                  divergencia->correcao);
}

// Passo 14: a subpasta da execução, com a preparação ao lado, onde os geradores gravam.
// Pasta em que não se pode gravar: a geração para antes do primeiro arquivo.
std::unique_ptr<PastaExecucao> preparaPasta(Gerador& g) {
    g.Pasta = g.Bim == "00" ? "ORC_INICIAL\\" : "BIM" + g.Bim + g.Ano + "\\";
    g.Caminho += g.Pasta;
    try {
        auto pasta = std::make_unique<PastaExecucao>(g.Caminho);
        g.PastaGravacao = pasta->preparacao();
        g.NaoGravados.clear();
        return pasta;
    } catch (const std::exception& e) {
        g.interacao().mensagem(kInterrompida, std::string(e.what()) + "\rNenhum arquivo foi gerado.", Icone::Erro);
        g.interacao().habilitaControles(true);
        return nullptr;
    }
}

// Um erro dentro de um gerador sobe com o arquivo que se gerava (e, numa conversão, com a
// coluna e o registro da consulta); a exceção do motor vai inteira por dentro.
void geraComContexto(Gerador& g, const LinhaGerador& linha) {
    try {
        linha.gera(g);
    } catch (...) {
        RelancaComContexto(ContextoDoGerador(linha.arquivo, g.CdsGeral, std::current_exception()));
    }
}

// Passos 15 e 16: os geradores na ordem.
void geraArquivos(Gerador& g) {
    for (const LinhaGerador& linha : TabelaGeradores()) {
        if (linha.numero > 10)
            g.Tipo_Arq = g.Bim == "00" ? "Orçamento" : g.Bim + "º Bimestre";
        else
            g.Tipo_Arq = "Relacional";
        if (Pertence(linha.referencias, g.Bim)) geraComContexto(g, linha);
    }
}

// O log substitui o anterior por renomeação; sem log aberto, o anterior sai. Quando nem uma
// coisa nem outra se consegue (pasta do programa somente leitura), o que está lá é o log de
// uma geração anterior: a marca fica para "tceal log" e o botão "Log de Erros", e volta o
// texto da mensagem, que vem depois da mensagem final (os arquivos foram gerados; o log que
// os descreve, não).
std::optional<std::string> guardaLog(Gerador& g) {
    try {
        if (g.CdsLogAberto)
            GravaPacoteDados(g.CdsLog, ArquivoLogErros());
        else
            fs::remove(ArquivoLogErros());
        DesmarcaLogAnterior();
        return std::nullopt;
    } catch (const std::exception& e) {
        const bool anterior = fs::is_regular_file(ArquivoLogErros());
        if (anterior) MarcaLogAnterior(e.what());
        return "Não foi possível gravar o log de erros desta geração em " + ArquivoLogErros().string() + ".\r" +
               e.what() +
               (anterior ? "\rO log guardado nessa pasta é o de uma geração anterior: não descreve os arquivos desta "
                           "geração."
                         : "");
    }
}

// A mensagem final pelo pior problema da geração e da conferência.
FimGeracao mensagemFinal(Gerador& g) {
    Interacao& ui = g.interacao();
    if (!g.ErroGeral) {
        ui.mensagem("OK", "Arquivos gerados com sucesso!", Icone::Informacao);
        return FimGeracao::Sucesso;
    }
    bool indicativos = g.ErroTipoGeral == "I";
    if (indicativos)
        ui.mensagem("Atenção", "Arquivos gerados com erros Indicativos!", Icone::Aviso);
    else
        ui.mensagem("Erro", "Arquivos gerados com erros Impeditivos!", Icone::Erro);
    ui.mostraLogImpresso(g.CdsLog);
    return indicativos ? FimGeracao::Indicativos : FimGeracao::Impeditivos;
}

// Passos 17 a 19. Uma geração que deixa a pasta da execução como estava (erro num gerador,
// cancelamento, arquivo não gravado) deixa também o log guardado como estava. Depois de um
// erro num gerador, não há mensagem final: ela diria "Arquivos gerados com sucesso!" de uma
// geração que falhou; a mensagem do erro vem a seguir.
FimGeracao fecha(Gerador& g, const EscolhasGeracao& e, bool falhou = false) {
    g.interacao().habilitaControles(true);
    if (CancelaGeracao) return FimGeracao::Cancelada;
    if (falhou) return FimGeracao::Interrompida;
    if (!g.NaoGravados.empty()) return AvisaNaoGravados(g);
    if (e.conferencia) return !g.ErroGeral ? FimGeracao::Sucesso
                              : g.ErroTipoGeral == "I" ? FimGeracao::Indicativos : FimGeracao::Impeditivos;
    const std::optional<std::string> logNaoGravado = guardaLog(g);
    const FimGeracao fim = mensagemFinal(g);
    if (!logNaoGravado) return fim;
    g.interacao().mensagem("Erro", *logNaoGravado, Icone::Erro);
    return FimGeracao::LogNaoGravado;
}

}  // namespace

// Pasta digitada sem o separador final ganha um, para a subpasta ficar dentro dela.
std::string ComSeparador(const std::string& pasta) {
    if (pasta.ends_with('\\') || pasta.ends_with('/')) return pasta;
    bool windows = pasta.find('\\') != std::string::npos && pasta.find('/') == std::string::npos;
    return pasta + (windows ? "\\" : "/");
}

// Um arquivo que não se gravou: nada foi para a pasta, e a mensagem diz quais.
FimGeracao AvisaNaoGravados(Gerador& g) {
    std::string arquivos;
    for (const std::string& a : g.NaoGravados) arquivos += (arquivos.empty() ? "" : ", ") + a;
    g.interacao().mensagem("Erro",
                           "Arquivos não gravados!\rNão foi possível gravar " + arquivos + ".\rA pasta " +
                               CaminhoNativo(g.Caminho).string() + " ficou como estava.",
                           Icone::Erro);
    if (g.ErroGeral) g.interacao().mostraLogImpresso(g.CdsLog);
    return FimGeracao::NaoGravada;
}

FimGeracao ExecutaGeracao(Gerador& g, const EscolhasGeracao& e) {
    // Um sinal que chega depois de a troca de pastas começar vale só quando a geração termina.
    struct FimDaTroca {
        ~FimDaTroca() { TerminaTroca(); }
    } fimDaTroca;
    if (!escolhasValidas(g, e)) return FimGeracao::Interrompida;
    Interacao& ui = g.interacao();
    g.Caminho = ComSeparador(e.local);
    ComecaGeracao();
    g.ErroGeral = false;
    g.ErroTipoGeral.clear();
    g.Erro = false;
    ui.habilitaControles(false);
    ui.limpaStatus();
    g.CdsLog.esvazia();
    g.LinhasArquivos.clear();
    LeEscolhas(g, e);
    if (!e.conferencia) gravaEscolhas(e, ui);

    ui.progressoGeral(g.Bim == "00" ? 14 : 27);
    DefinePeriodo(g, e);
    if (g.Bim != "00" && e.conferencia) {
        registraConferenciasPeriodo(g);
    } else if (g.Bim != "00" && !conferePeriodo(g)) {
        ui.habilitaControles(true);
        return FimGeracao::Interrompida;
    }
    CarregaConsulta(g.cdsVer, g.conexao(), ConsultaListaReceitas());

    std::unique_ptr<PastaExecucao> pasta = preparaPasta(g);
    if (!pasta) return FimGeracao::PastaSemGravacao;
    try {
        geraArquivos(g);
        const bool gerada = !CancelaGeracao && g.NaoGravados.empty();
        if (gerada && (!e.confereRemessa || ConfereRemessaDaExecucao(g, e.saidaAnterior)) && ComecaTroca()) pasta->publica();
        pasta.reset();  // nada fica ao lado da pasta durante as mensagens finais
    } catch (...) {
        pasta.reset();
        fecha(g, e, true);
        throw;
    }
    return fecha(g, e);
}

}  // namespace tceal

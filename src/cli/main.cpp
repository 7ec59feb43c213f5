// tceal: a geração da remessa ao TCE-AL pela linha de comando.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "ajuda/ajuda.h"
#include "conferencia/confere_pasta.h"
#include "conferencia/conferencia_geracao.h"
#include "conferencia/problemas_conferencia.h"
#include "config/pasta_configuracao.h"
#include "data/anexo_cancelavel.h"
#include "data/consulta.h"
#include "data/tdm.h"
#include "dataset/carrega_consulta.h"
#include "dataset/pacote_dados.h"
#include "dataset/pacote_dados_fluxo.h"
#include "errors/app_exception.h"
#include "errors/tratador_aplicacao.h"
#include "generation/cancelamento.h"
#include "generation/consultas_geracao.h"
#include "generation/execucao.h"
#include "generation/exigibilidade.h"
#include "generation/gerador.h"
#include "generation/log_erros.h"
#include "generation/periodo.h"
#include "generation/tabela_geradores.h"
#include "interacao_terminal.h"
#include "erros.h"
#include "text/regional.h"
#include "sinais.h"
#include "versao.h"

namespace {

using namespace tceal;

enum Saida { Gerado = 0, Indicativos = 1, Impeditivos = 2, NaoGerado = 3, ErroUso = 4 };

struct Argumentos {
    std::string comando;
    std::map<std::string, std::string> opcoes;
    bool prosseguir = false;
};

class ErroUsoLinha : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

Argumentos leArgumentos(int argc, char** argv) {
    Argumentos a;
    if (argc > 1) a.comando = argv[1];
    for (int i = 2; i < argc; ++i) {
        std::string opcao = argv[i];
        if (opcao == "--prosseguir") {
            a.prosseguir = true;
        } else if (opcao.starts_with("--") && i + 1 < argc) {
            // A segunda valeria calada: "--entidade 1 ... --entidade 2" geraria a entidade 2.
            if (!a.opcoes.emplace(opcao.substr(2), argv[++i]).second)
                throw ErroUsoLinha("a opção " + opcao + " foi dada duas vezes (dê cada opção uma vez só)");
        } else {
            throw ErroUsoLinha("opção inválida: " + opcao);
        }
    }
    return a;
}

// Opção que o comando não conhece é erro de uso, não algo a ignorar.
void aceitaSo(const Argumentos& a, std::initializer_list<const char*> nomes) {
    for (const auto& [nome, valor] : a.opcoes)
        if (std::find_if(nomes.begin(), nomes.end(), [&](const char* n) { return nome == n; }) == nomes.end())
            throw ErroUsoLinha("opção desconhecida: --" + nome);
}

std::string exige(const Argumentos& a, const std::string& nome) {
    auto i = a.opcoes.find(nome);
    if (i == a.opcoes.end() || i->second.empty()) throw ErroUsoLinha("falta --" + nome);
    return i->second;
}

std::string opcional(const Argumentos& a, const std::string& nome) {
    auto i = a.opcoes.find(nome);
    return i == a.opcoes.end() ? "" : i->second;
}

// Sem --pasta, a pasta do programa é a da regra de LocalizaPastaPrograma (a do executável ou,
// no programa instalado em /usr/bin, a do usuário).
void definePasta(const Argumentos& a) {
    if (std::string pasta = opcional(a, "pasta"); !pasta.empty()) DefinePastaPrograma(pasta);
}

// Data que não existe (31/02/2017) é erro de uso, dito com a opção que a trouxe.
std::string dataOpcional(const Argumentos& a, const std::string& nome) {
    std::string data = opcional(a, nome);
    try {
        if (!data.empty()) regional::leData(data);
    } catch (const ErroConversao&) {
        throw ErroUsoLinha("data inválida em --" + nome + ": " + data + " (use DD/MM/AAAA, uma data que existe)");
    }
    return data;
}

// Caminho que o sistema não aceita (um nome com mais de 255 caracteres, o caminho inteiro com
// mais de 4095): erro de uso, antes de conectar, e não o "File name too long" da biblioteca.
std::string caminhoAceito(const Argumentos& a, const std::string& nome) {
    const std::string caminho = exige(a, nome);
    std::size_t maiorNome = 0;
    for (std::size_t inicio = 0; inicio <= caminho.size();) {
        std::size_t fim = caminho.find_first_of("/\\", inicio);
        if (fim == std::string::npos) fim = caminho.size();
        maiorNome = std::max(maiorNome, fim - inicio);
        inicio = fim + 1;
    }
    if (caminho.size() > 4095 || maiorNome > 255)
        throw ErroUsoLinha("--" + nome + " longo demais (" + std::to_string(caminho.size()) +
                           " caracteres): cada nome de pasta tem no máximo 255 caracteres, e o caminho inteiro 4095; "
                           "use um caminho mais curto");
    return caminho;
}

std::string itemReferencia(const std::string& rr) {
    for (const char* item : kReferencias)
        if (rr.size() == 2 && rr != ".." && std::string(item).starts_with(rr)) return item;
    throw ErroUsoLinha("referência inválida: " + rr + " (use 00 a 07)");
}

// O item da lista de entidades e a sua posição na lista (entidades pelo nome).
void escolheEntidade(ConexaoFirebird& conexao, const std::string& codigo, EscolhasGeracao& e) {
    Dataset q("CdsEnt");  // carregada: um nome que o WIN1252 não tem não impede a escolha
    CarregaConsulta(q, conexao, "SELECT * FROM TABEMPRESA ORDER BY  NOME ASC");
    for (int indice = 0; indice < q.quantidade(); ++indice) {
        q.vaiPara(indice);
        if (q.texto("EMPRESA") != codigo) continue;
        char cinco[16];
        std::snprintf(cinco, sizeof cinco, "%05lld", static_cast<long long>(regional::leInteiro(q.texto("EMPRESA"))));
        e.entidade = std::string(cinco) + " - " + q.texto("NOME");
        e.indiceEntidade = indice;
        return;
    }
    throw ErroUsoLinha("a entidade " + codigo + " não existe em TABEMPRESA");
}

// A conexão principal: Ctrl+C, SIGTERM e SIGHUP a interrompem (ConexaoCancelada) enquanto o
// banco não responde.
void conecta(const std::function<void()>& abre) {
    struct Pedido {
        Pedido() { DefinePedidoCancelamentoConexao(cli::SinalRecebido); }
        ~Pedido() { DefinePedidoCancelamentoConexao(nullptr); }
    } pedido;
    abre();
}

int saidaDe(FimGeracao fim) {
    switch (fim) {
    case FimGeracao::Sucesso: return Gerado;
    case FimGeracao::Indicativos: return Indicativos;
    case FimGeracao::Impeditivos:
    case FimGeracao::NaoGravada:
    case FimGeracao::LogNaoGravado: return Impeditivos;
    case FimGeracao::Interrompida: return NaoGerado;
    case FimGeracao::Cancelada:
        std::cerr << "Geração cancelada." << std::endl;
        return NaoGerado;
    case FimGeracao::PastaSemGravacao: return ErroUso;
    }
    return NaoGerado;
}

int gerar(const Argumentos& a) {
    aceitaSo(a, {"pasta", "referencia", "entidade", "saida", "data-inicial", "data-final"});
    definePasta(a);
    EscolhasGeracao e;
    e.referencia = itemReferencia(exige(a, "referencia"));
    e.local = caminhoAceito(a, "saida");
    e.dataInicial = dataOpcional(a, "data-inicial");
    e.dataFinal = dataOpcional(a, "data-final");

    cli::CancelaPorSinal();  // antes do motor embutido
    cli::InteracaoTerminal ui(a.prosseguir);
    TDM dm(ui);
    conecta([&] { dm.abreConexao(); });
    if (ui.pediuEncerramento()) return ErroUso;
    escolheEntidade(dm.Conexao, exige(a, "entidade"), e);

    Gerador g(dm.Conexao, ui);
    g.ConexaoEventos = &dm.ConexaoPCASP, g.cdsEventos = &dm.cdsEventos;
    return saidaDe(ExecutaGeracao(g, e));
}

// O botão "Gerar Exigibilidade": só no 3º e no 6º bimestre.
int exigibilidade(const Argumentos& a) {
    aceitaSo(a, {"pasta", "referencia", "entidade", "saida"});
    if (a.prosseguir) throw ErroUsoLinha("opção desconhecida: --prosseguir");
    definePasta(a);
    const std::string rr = exige(a, "referencia");
    if (rr != "03" && rr != "06") throw ErroUsoLinha("referência inválida: " + rr + " (use 03 ou 06)");
    EscolhasGeracao e;
    e.referencia = itemReferencia(rr);
    e.local = caminhoAceito(a, "saida");

    cli::CancelaPorSinal();  // antes do motor embutido
    cli::InteracaoTerminal ui(false);
    TDM dm(ui);
    conecta([&] { dm.abreConexao(); });
    if (ui.pediuEncerramento()) return ErroUso;
    escolheEntidade(dm.Conexao, exige(a, "entidade"), e);

    Gerador g(dm.Conexao, ui);
    return saidaDe(ExecutaExigibilidade(g, e));
}

// Um registro do log por linha: retorno de carro, quebra de linha e tabulação de um valor
// saem como brancos.
std::string numaLinha(std::string texto) {
    for (char& c : texto)
        if (c == '\r' || c == '\n' || c == '\t') c = ' ';
    return texto;
}

void imprimeRegistro(const Dataset& log) {
    std::cout << numaLinha(log.texto("ARQUIVO")) << '\t' << numaLinha(log.texto("TIPOERRO")) << '\t'
              << numaLinha(log.texto("PROBLEMA")) << '\t' << numaLinha(log.texto("CORRECAO")) << '\n';
}

void imprime(Dataset& log) {
    for (log.primeiro(); !log.fim() && std::cout; log.proximo()) imprimeRegistro(log);
}

int log(const Argumentos& a) {
    aceitaSo(a, {"pasta"});
    if (a.prosseguir) throw ErroUsoLinha("opção desconhecida: --prosseguir");
    definePasta(a);
    if (!std::filesystem::exists(ArquivoLogErros())) {
        std::cerr << "Não há log de erros em " << ArquivoLogErros().string() << std::endl;
        return Gerado;
    }
    // O log de uma geração anterior (a última não conseguiu substituí-lo) não passa pelo da
    // última: o aviso vem antes, e a saída é de erro.
    const auto anterior = AvisoLogAnterior();
    if (anterior) std::cerr << "Atenção: " << cli::ComQuebras(*anterior) << std::endl;
    // Registro a registro: um log de milhões de problemas não ocupa a memória. Quem lê a saída
    // e fecha antes do fim (head, um paginador) encerra a leitura.
    PercorrePacoteDados(ArquivoLogErros(), [](const Dataset& registro) {
        imprimeRegistro(registro);
        return bool(std::cout);
    });
    return anterior ? Impeditivos : Gerado;
}

// Os problemas da conferência, como "log", e a saída pelo pior deles. Sem nenhum, a linha
// da janela em stderr: quem roda o comando sabe que a conferência terminou.
int saidaDaConferencia(ProblemasConferencia& problemas) {
    imprime(problemas.log());
    if (problemas.vazio()) std::cerr << "OK: Remessa conferida sem problemas!" << std::endl;
    return problemas.pior() == 'E' ? Impeditivos : problemas.pior() == 'I' ? Indicativos : Gerado;
}

int cancelada() {
    std::cerr << "Conferência cancelada." << std::endl;
    return NaoGerado;
}

// Nome de --arquivo: o da lista de situação ou o do gerador, de um arquivo da referência.
void confereArquivo(const std::string& arquivo, const std::string& Bim) {
    for (const LinhaGerador& linha : TabelaGeradores()) {
        if (!Nomeia(linha, arquivo)) continue;
        if (!Pertence(linha.referencias, Bim))
            throw ErroUsoLinha("o arquivo " + arquivo + " não é gerado na referência " + Bim);
        return;
    }
    throw ErroUsoLinha("arquivo desconhecido: " + arquivo + " (use um nome da lista de situação, como Orgao.XML)");
}

// As consultas de uma geração, sem executá-las; o exercício é lido como a geração o lê.
int sql(const Argumentos& a) {
    aceitaSo(a, {"pasta", "referencia", "entidade", "data-inicial", "data-final", "arquivo"});
    if (a.prosseguir) throw ErroUsoLinha("opção desconhecida: --prosseguir");
    definePasta(a);
    EscolhasGeracao e;
    e.referencia = itemReferencia(exige(a, "referencia"));
    e.dataInicial = dataOpcional(a, "data-inicial");
    e.dataFinal = dataOpcional(a, "data-final");
    const std::string arquivo = opcional(a, "arquivo");
    if (!arquivo.empty()) confereArquivo(arquivo, e.referencia.substr(0, 2));

    cli::InteracaoTerminal ui(false);
    TDM dm(ui);
    dm.abreConexao();
    if (ui.pediuEncerramento()) return ErroUso;
    escolheEntidade(dm.Conexao, exige(a, "entidade"), e);

    Gerador g(dm.Conexao, ui);
    if (!EscolhasDoPeriodoValidas(g, e)) return NaoGerado;
    DefinePeriodo(g, e);
    std::cout << TextoDasConsultas(ConsultasDaGeracao(g, arquivo)) << std::flush;
    return Gerado;
}

// Uma pasta já gravada, sem banco; --anterior, a remessa do bimestre anterior (sem ela, a
// pasta BIM<p-1><ano> ao lado, quando existe).
int confereRemessa(const Argumentos& a) {
    aceitaSo(a, {"remessa", "anterior"});
    cli::CancelaPorSinal();
    ProblemasConferencia problemas;
    if (!ConferePasta(exige(a, "remessa"), problemas, opcional(a, "anterior"))) return cancelada();
    return saidaDaConferencia(problemas);
}

int conferir(const Argumentos& a) {
    if (a.prosseguir) throw ErroUsoLinha("opção desconhecida: --prosseguir");
    if (a.opcoes.count("remessa")) return confereRemessa(a);
    aceitaSo(a, {"pasta", "referencia", "entidade", "data-inicial", "data-final"});
    definePasta(a);
    EscolhasGeracao e;
    e.referencia = itemReferencia(exige(a, "referencia"));
    e.dataInicial = dataOpcional(a, "data-inicial");
    e.dataFinal = dataOpcional(a, "data-final");

    cli::CancelaPorSinal();  // antes do motor embutido
    cli::InteracaoTerminal ui(false, false);
    TDM dm(ui);
    conecta([&] { dm.Conexao.abre(); });
    if (ui.pediuEncerramento()) return ErroUso;
    escolheEntidade(dm.Conexao, exige(a, "entidade"), e);

    Gerador g(dm.Conexao, ui);
    g.ConexaoEventos = &dm.ConexaoPCASP, g.cdsEventos = &dm.cdsEventos;
    ProblemasConferencia problemas;
    switch (ConfereGeracao(g, e, problemas)) {
    case FimGeracao::Sucesso:
    case FimGeracao::Indicativos:
    case FimGeracao::Impeditivos: return saidaDaConferencia(problemas);
    case FimGeracao::Cancelada: return cancelada();
    default: return ErroUso;  // escolha inválida ou pasta temporária sem gravação: a mensagem já saiu
    }
}

}  // namespace

int main(int argc, char** argv) {
    cli::IgnoraSaidaFechada();
    try {
        Argumentos a = leArgumentos(argc, argv);
        if (a.comando == "--version") {
            std::cout << "tceal " << TCEAL_VERSAO << "\n";
            return Gerado;
        }
        if (a.comando == "--help") {
            std::cout << ajuda::TextoAjuda(ajuda::AjudaTceal());
            return Gerado;
        }
        if (a.comando == "gerar") return gerar(a);
        if (a.comando == "log") return log(a);
        if (a.comando == "exigibilidade") return exigibilidade(a);
        if (a.comando == "conferir") return conferir(a);
        if (a.comando == "sql") return sql(a);
        throw ErroUsoLinha(a.comando.empty() ? "falta o comando" : "comando desconhecido: " + a.comando);
    } catch (const ErroUsoLinha& e) {
        std::cerr << "tceal: " << e.what() << "\n\n" << ajuda::TextoAjuda(ajuda::AjudaTceal());
    } catch (const ConexaoCancelada& e) {
        // A conexão abandonada segue presa no cliente do Firebird, que o fim normal do processo
        // esperaria: sai já, sem os destrutores.
        std::cerr << e.what() << std::endl;
        std::cout.flush();
        std::_Exit(NaoGerado);
    } catch (const std::filesystem::filesystem_error&) {
        // Sem o tratador instalado (conferir --remessa não lê o KOVA.INI), a falha da biblioteca
        // de arquivos sai traduzida do mesmo jeito, nunca só em inglês.
        std::cerr << "Atenção: " << cli::ComQuebras(ExplicaFalha(std::current_exception())) << std::endl;
    } catch (...) {
        // O tratador da aplicação mostra as suas mensagens em stderr ("Título: texto"). O que
        // ele não mostra (erro antes da primeira leitura do KOVA.INI, ou que a tradução cala)
        // sai como veio, para que quem roda o comando saiba o motivo da saída 4.
        cli::InteracaoTerminal ui(false);
        if (ExcecaoDaAplicacao(std::current_exception(), ui) == 0)
            std::cerr << "Erro: " << cli::ComQuebras(MensagemDaExcecao(std::current_exception())) << std::endl;
    }
    return ErroUso;
}

// Catálogo de falhas: cada linha é uma falha que o usuário pode causar (configuração, base de
// dados, dados, linha de comando, arquivos e pastas, interrupção, concorrência), rodada no
// tceal de verdade sobre uma base Firebird de verdade. Cada linha diz a saída, os trechos da
// mensagem em stderr e o que fica no disco. A página "Catálogo de falhas" do README é esta
// tabela.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "cenario_falha.h"

namespace tceal {
namespace {

using teste::CenarioFalha;
namespace fs = std::filesystem;

// O que fica na pasta de saída.
enum class Disco {
    // "Before" means the snapshot taken after prepara has run. Whatever the row's preparation
    // changed, such as an earlier remessa or an added file, counts as the starting state.
    Intacta,  // como estava antes do comando: nada gerado, nenhum temporário, a remessa anterior inteira
    Remessa,  // a remessa gerada, sem temporários
    // The test picks the expected folder from the arguments: ORC_INICIAL/ when they contain
    // "--referencia 00", and BIM022017/ otherwise.
    PastaVazia,  // só a pasta da remessa, que não existia, criada e vazia; nenhum temporário
    // Only checks snapshot names for "tceal-conferir-". The rest of the folder is not compared.
    SemSobras,   // nenhuma pasta de conferência (tceal-conferir-...) ficou
};

// One row of the catalogue. The defaulted trailing parameters let most rows give only the name,
// preparation, exit code and messages.
struct Falha {
    Falha(std::string nome_, std::function<std::string(CenarioFalha&)> prepara_, int saida_,
          std::vector<std::string> mensagens_, Disco disco_ = Disco::Intacta, bool remessaAnterior_ = false,
          std::string arquivo_ = {}, std::string trecho_ = {})
        : nome(std::move(nome_)), prepara(std::move(prepara_)), saida(saida_), mensagens(std::move(mensagens_)),
          disco(disco_), remessaAnterior(remessaAnterior_), arquivo(std::move(arquivo_)), trecho(std::move(trecho_)) {}
    std::string nome;
    // Estraga a instalação e devolve os argumentos do tceal.
    std::function<std::string(CenarioFalha&)> prepara;
    // Expected exit code. CenarioFalha reports a death by signal as 128 plus the signal number.
    int saida;
    std::vector<std::string> mensagens;  // trechos que a saída de erros traz, nesta ordem
    Disco disco = Disco::Intacta;
    // When set, the test runs a good "gerar 02" before prepara and requires exit 0, so conferir
    // rows have a BIM022017 to damage and Intacta rows prove that earlier output survives.
    bool remessaAnterior = false;  // gera uma remessa boa antes de estragar
    // When arquivo is non-empty, that file is read from BIM022017 and must contain trecho.
    std::string arquivo, trecho;   // um arquivo da remessa gerada e um trecho dele
};

// Lets gtest print a failing parameter by its row name instead of as raw bytes.
void operator<<(std::ostream& o, const Falha& f) { o << f.nome; }

// Preparações comuns.
std::string gerar02(CenarioFalha& c) { return c.gerar("02"); }

// Deletes KOVA.INI, then runs a normal generation.
std::string semKova(CenarioFalha& c) {
    fs::remove(c.kova());
    return gerar02(c);
}

std::string kovaLocal(CenarioFalha& c, const std::string& ano, const std::string& caminho) {
    c.kovaLocal(ano, caminho);
    return gerar02(c);
}

// Overwrites the whole database file with conteudo. An empty conteudo leaves a zero-byte file.
std::string trocaBase(CenarioFalha& c, const std::string& conteudo) {
    // Fechada antes: no modo compartilhado, sobrescrever a base que este processo tem aberta
    // derrubaria o motor deste processo, não o do tceal.
    c.inst.banco.conexao().fecha();
    std::ofstream(c.inst.banco.caminho(), std::ios::binary | std::ios::trunc) << conteudo;
    return gerar02(c);
}

// A página de cabeçalho fica e as seguintes viram lixo: o motor abre o arquivo e acha as
// páginas do sistema corrompidas.
std::string corrompeBase(CenarioFalha& c) {
    c.inst.banco.conexao().fecha();
    // Opened for reading and writing without truncation, so the file keeps its length and the
    // bytes past offset 8192 + 65536 stay as they were.
    std::fstream base(c.inst.banco.caminho(), std::ios::binary | std::ios::in | std::ios::out);
    base.seekp(8192);
    base << std::string(65536, 'x');
    base.close();
    return gerar02(c);
}

// Inserts account 60 with the given BANCO and its VINCODIGO 001/000. The CodigoDeBancoNaoNumerico
// row expects the error to quote this account as NUMCONTACORRENTE=60.
std::string contaBancaria(CenarioFalha& c, const std::string& banco) {
    c.inst.banco.insere("DESCON", {{"CONTA", "60"}, {"EMPRESA", 1}, {"BANCO", banco}, {"AGENCIA", "1"},
                                   {"BALCO", "311205"}, {"BALCO_TCE", "1"}, {"TIPO_AL", "2"}, {"CLASS_AL", "1"},
                                   {"VINGRUPO", "001"}, {"VINCODIGO", "000"}});
    c.inst.banco.insere("VINCODIGO", {{"VINGRUPO", "001"}, {"VINCODIGO", "000"}});
    return gerar02(c);
}

// PID de um processo que já terminou.
pid_t processoMorto() {
    // The child exits at once and the parent reaps it with waitpid, so the returned pid no longer
    // names a live process or a zombie.
    pid_t filho = ::fork();
    if (filho == 0) ::_exit(0);
    ::waitpid(filho, nullptr, 0);
    return filho;
}

// Um servidor em 127.0.0.1 que aceita as conexões e nunca responde (ou, desligado, uma porta
// em que ninguém escuta).
class ServidorMudo {
public:
    // sin_port is left at 0 by the zeroed sockaddr, so bind takes any free port and getsockname
    // reads it back into porta_. The listener thread accepts connections and keeps them open
    // without ever writing to them.
    ServidorMudo() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), n);
        ::listen(fd_, 8);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
        porta_ = ntohs(a.sin_port);
        escuta_ = std::thread([this] {
            // The loop ends only when accept fails, which the destructor causes by shutting down
            // and closing fd_.
            for (int c; (c = ::accept(fd_, nullptr, nullptr)) >= 0;) {
                std::lock_guard trava(conexoesTrava_);
                conexoes_.push_back(c);
                aceitou_ = true;
            }
        });
    }
    // Shutdown comes first so the blocked accept returns. The thread is joined after that, so
    // conexoes_ is no longer written when the accepted sockets are closed.
    ~ServidorMudo() {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        escuta_.join();
        for (int c : conexoes_) ::close(c);
    }
    int porta() const { return porta_; }
    // Espera (no máximo um minuto: guarda, não medida) a primeira conexão.
    bool esperaConexao() const {
        // 1200 waits of 50 ms add up to 60 seconds.
        for (int i = 0; i < 1200 && !aceitou_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return aceitou_;
    }

private:
    int fd_ = -1;
    int porta_ = 0;
    // Atomic because the listener thread writes it while the test thread polls it in
    // esperaConexao.
    std::atomic<bool> aceitou_{false};
    std::mutex conexoesTrava_;
    std::vector<int> conexoes_;
    std::thread escuta_;
};

// Porta de 127.0.0.1 em que ninguém escuta.
int portaLivre() {
    // The server is destroyed on return, so the port was just bound and nothing listens on it now.
    ServidorMudo s;
    return s.porta();
}

std::string kovaServidor(CenarioFalha& c, int porta) {
    c.reescreveKova("Ano=2017\r\nServidor=127.0.0.1/" + std::to_string(porta) +
                    "\r\nSO_Servidor=LINUX\r\nCaminho_Base_Dados=/srv/kova/\r\n");
    return gerar02(c);
}

// Um servidor mudo; Ctrl+C (SIGINT) assim que o tceal está conectando.
std::string servidorMudoComCtrlC(CenarioFalha& c) {
    // c.recurso keeps the server alive for the whole command. The durante lambda holds its own
    // copy because it runs after the fork while tceal connects, and sends SIGINT only if a
    // connection arrived within the minute.
    auto servidor = std::make_shared<ServidorMudo>();
    c.recurso = servidor;
    c.durante = [servidor](pid_t pid) {
        if (servidor->esperaConexao()) ::kill(pid, SIGINT);
    };
    return kovaServidor(c, servidor->porta());
}

std::string servidorMudo(CenarioFalha& c) {
    auto servidor = std::make_shared<ServidorMudo>();
    c.recurso = servidor;
    return kovaServidor(c, servidor->porta());
}

// The folder that holds the database file. TCEALPARAM.INI is placed there by the
// TcealParamEUmaPasta row.
fs::path pastaDeDados(CenarioFalha& c) { return fs::path(c.inst.banco.caminho()).parent_path(); }

// A base só de leitura para o usuário que roda o tceal (nobody; root não é barrado por
// permissões), com uma pasta de travas em que ele grava.
std::string baseSoDeLeitura(CenarioFalha& c) {
    // The lock folder and the output folder get every permission so nobody can write in them.
    // FIREBIRD_LOCK sends the engine's locks to that folder, and only the database file is left
    // without write access for nobody.
    const fs::path travas = fs::path(c.pasta()) / "travas";
    fs::create_directory(travas);
    fs::permissions(travas, fs::perms::all);
    fs::permissions(c.inst.saida, fs::perms::all);
    c.ambiente = "FIREBIRD_LOCK=" + travas.string();
    c.comoNinguem = true;
    using fs::perms;
    // Owner read and write, group and others read only, so nobody can open the database only for
    // reading.
    fs::permissions(c.inst.banco.caminho(), perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
    return gerar02(c);
}

// Uma remessa gerada (a anterior da linha), conferida depois de estragada.
std::string conferirRemessa(CenarioFalha& c) { return "conferir --remessa " + (c.inst.saida / "BIM022017").string(); }

// Path of a file inside the remessa folder BIM022017 under the output folder.
fs::path arquivoDaRemessa(CenarioFalha& c, const std::string& nome) { return c.inst.saida / "BIM022017" / nome; }

// Um defeito no último arquivo da remessa: a conferência chegou até ele.
void estragaInfoRemessa(CenarioFalha& c) { std::ofstream(arquivoDaRemessa(c, "InfoRemessa.xml"), std::ios::app) << "<"; }


// Sobra de uma geração morta (SIGKILL, queda de energia): preparação com o PID de um
// processo que já terminou.
std::string sobraDeGeracaoMorta(CenarioFalha& c) {
    // The leftover is named after the remessa folder plus a dead pid, ending in .tmp, and holds a
    // partial Orgao.xml. The row expects exit 0 and a complete remessa, and confereRemessa fails
    // if any name ending in ".tmp/" is still there.
    fs::path sobra = c.inst.saida / (".BIM022017." + std::to_string(processoMorto()) + ".1.tmp");
    fs::create_directories(sobra);
    std::ofstream(sobra / "Orgao.xml") << "<Sicap>";
    return gerar02(c);
}

// A function-local static built on the first call, which happens when INSTANTIATE_TEST_SUITE_P
// registers the tests. Each nome becomes a test name, so names must be unique and usable as
// identifiers.
const std::vector<Falha>& catalogo() {
    static const std::vector<Falha> falhas = {
        // Configuração
        {"KovaIniAusente", semKova, 4,
         {"Arquivo de configuração não encontrado: ", "KOVA.INI", "Pasta do programa: ", " (a dada com --pasta)",
          "Copie o KOVA.INI", "tceal-cria-demo --pasta "}},
        {"AnoVazio", [](CenarioFalha& c) { return kovaLocal(c, "", c.pasta()); }, 4,
         {"A chave Ano da seção [KOVA]", "está vazia", "Ano=2017"}},
        {"CaminhoBaseDadosVazio", [](CenarioFalha& c) { return kovaLocal(c, "2017", ""); }, 4,
         {"A chave Caminho_Base_Dados da seção [KOVA]", "está vazia"}},
        {"ExercicioSemBase", [](CenarioFalha& c) { return kovaLocal(c, "2099", c.pasta()); }, 4,
         {"Não foi possível abrir o arquivo da base de dados", "Caminho_Base_Dados do KOVA.INI",
          "Configuração: ", "Ano=2099", "Base de dados: ", "ARQ2099/KOVA2099.FDB"}},
        {"KovaIniLigadoADevZero",
         [](CenarioFalha& c) {
             // KOVA.INI becomes a symbolic link to a device, so it exists but is not a regular
             // file.
             fs::remove(c.kova());
             fs::create_symlink("/dev/zero", c.kova());
             return gerar02(c);
         },
         4, {"KOVA.INI não é um arquivo comum (é um dispositivo, como /dev/zero)", "Troque-o pelo arquivo verdadeiro"}},
        {"TcealParamEUmaPasta",
         [](CenarioFalha& c) {
             // A folder named TCEALPARAM.INI only costs the saved choices. The generation still
             // ends with exit 0 and a full remessa.
             fs::create_directory(pastaDeDados(c) / "TCEALPARAM.INI");
             return gerar02(c);
         },
         0, {"Aviso: Não foi possível guardar as escolhas em ", "TCEALPARAM.INI não é um arquivo comum (é uma pasta)",
             "OK: Arquivos gerados com sucesso!"}, Disco::Remessa},
        {"ServidorAusente", [](CenarioFalha& c) { return kovaServidor(c, portaLivre()); }, 4,
         {"Erro: Erro ao Conectar com a Base de Dados!\nNão foi possível falar com o servidor Firebird 127.0.0.1, porta ",
          "(chave Servidor do KOVA.INI)", "Confira se o servidor Firebird está ligado", "\nFirebird: "}},
        {"ServidorMudo", servidorMudo, 4,
         {"Erro: Erro ao Conectar com a Base de Dados!\nO servidor Firebird 127.0.0.1, porta ",
          "aceitou a conexão, mas não respondeu em 10 segundos", "\nFirebird: "}},
        {"ServidorMudoComCtrlC", servidorMudoComCtrlC, 3, {"Conexão com a base de dados cancelada."}},
        {"BibliotecaClienteAusente",
         [](CenarioFalha& c) {
             // Appends a DLL key to the existing KOVA.INI, naming a client library that does not
             // exist.
             std::ofstream(c.kova(), std::ios::app) << "DLL=libnao_existe.so\r\n";
             return gerar02(c);
         },
         4, {"Erro na Base de Dados: Um arquivo DLL necessário", "(libnao_existe.so)"}},
        // Base de dados
        {"BaseCorrompida", corrompeBase, 4,
         {"A base de dados está corrompida.", "Restaure a base de dados", "Base de dados: "}},
        {"BaseCortada",
         [](CenarioFalha& c) {
             // Cuts the database file to half its size.
             fs::resize_file(c.inst.banco.caminho(), fs::file_size(c.inst.banco.caminho()) / 2);
             return gerar02(c);
         },
         4, {"Atenção: A base de dados está danificada (", "Restaure a base de dados da última cópia de segurança",
             "\nFirebird: I/O error during \"read\" operation", "File size is less than expected", "Base de dados: "}},
        {"BaseComPaginasEstragadas",
         [](CenarioFalha& c) {
             // From byte 24576 (8192 × 3) onward it writes 524288 bytes (8192 × 64) of 0xFF, in
             // place and without truncation.
             std::fstream f(c.inst.banco.caminho(), std::ios::binary | std::ios::in | std::ios::out);
             f.seekp(8192 * 3);
             const std::string lixo(8192 * 64, '\xFF');
             f.write(lixo.data(), std::streamsize(lixo.size()));
             return gerar02(c);
         },
         4, {"Atenção: A base de dados está danificada (", "\nFirebird: Missing crypt plugin, but page appears encrypted",
             "Base de dados: "}},
        {"BaseSemPermissaoDeGravacao", baseSoDeLeitura, 4,
         {"Atenção: Este usuário não pode gravar no arquivo da base de dados",
          "Dê a este usuário permissão de leitura e gravação no arquivo da base de dados",
          "\nFirebird: no permission for read-write access to database", "Base de dados: "}},
        {"CadcliVazio",
         [](CenarioFalha& c) {
             // Leaves CADCLI without rows, so the exercise cannot be read.
             c.inst.banco.executa("DELETE FROM CADCLI");
             return gerar02(c);
         },
         3, {"Geração Interrompida!!!: O exercício não foi encontrado na base de dados: a tabela CADCLI (os dados do "
             "cliente) está vazia, ou a sua coluna MEXER está nula.", "CADCLI.MEXER"}},
        {"BaseVazia", [](CenarioFalha& c) { return trocaBase(c, ""); }, 4,
         {"Base de dados: ", "KOVA2017.FDB"}},
        {"TabelaAusente",
         [](CenarioFalha& c) {
             c.inst.banco.executa("DROP TABLE TABEMPRESA");
             return gerar02(c);
         },
         4, {"ERRO DE ESTRUTURA: A Tabela \"TABEMPRESA\" não foi encontrada"}},
        {"ColunaAusente",
         [](CenarioFalha& c) {
             // Runs after an earlier good remessa. Intacta checks that this failed run left that
             // remessa untouched.
             c.inst.banco.executa("ALTER TABLE DESCON DROP CONTA_XML");
             return gerar02(c);
         },
         4, {"ERRO DE ESTRUTURA", "CONTA_XML", "Arquivo: PagamentoFinanceiro.xml"}, Disco::Intacta, true},
        {"CatalogoDeEventosAusente",
         [](CenarioFalha& c) {
             // Deletes the events database that this row expects to be reported as missing.
             fs::remove(c.inst.banco.caminhoEventos());
             return gerar02(c);
         },
         4, {"Base de Dados com os Eventos Contábeis não encontrada TCE_PCASP.FDB!!! O Sistema será finalizado.",
             "TCE_PCASP.FDB (não existe)"}, Disco::Intacta, true},
        // Concorrência
        {"BaseEmUsoPorOutroProcesso",
         [](CenarioFalha& c) {
             // CenarioFalha leaves this process's connection open during the run and starts tceal
             // in the engine's default mode.
             c.bancoAberto = true;
             return gerar02(c);
         },
         4, {"A base de dados está em uso por outro programa", "Base de dados: ", "KOVA2017.FDB"}},
        {"CatalogoDeEventosEmUso",
         [](CenarioFalha& c) {
             // CenarioFalha opens the events connection just before it starts tceal.
             c.eventosAbertos = true;
             return gerar02(c);
         },
         4, {"Base de Dados com os Eventos Contábeis não encontrada TCE_PCASP.FDB!!!",
             "TCE_PCASP.FDB (existe, mas não abriu)", "em uso por outro programa"}, Disco::Intacta, true},
        {"PastaDeTravasSemPermissao",
         [](CenarioFalha& c) {
             // Points the lock folder at a path inside /proc, where no folder can be created.
             c.ambiente = "FIREBIRD_LOCK=/proc/tceal-travas";
             return gerar02(c);
         },
         4, {"pasta das suas travas", "FIREBIRD_LOCK"}},
        // Dados
        {"CodigoDeBancoNaoNumerico", [](CenarioFalha& c) { return contaBancaria(c, "ABC"); }, 4,
         {"Data ou Número Inválido.", "'ABC' não é um número inteiro válido", "Arquivo: ContaDisponibilidade.xml",
          "Coluna: CODBANCO", "Registro (linha 1 da consulta): ", "NUMCONTACORRENTE=60"},
         Disco::Intacta, true},
        {"CadcliComDuasLinhas",
         [](CenarioFalha& c) {
             // A second CADCLI row where a single row is expected.
             c.inst.banco.insere("CADCLI", {{"EMPRESA", 1}, {"CGC", "12.345.678/0001-95"}, {"MEXER", 2017}});
             return gerar02(c);
         },
         4, {"mais de um registro onde o sistema espera um só", "CADCLI", "Arquivo: "}, Disco::Intacta, true},
        {"DuasLeisDeDiretrizes",
         [](CenarioFalha& c) {
             // Two LDO laws for the reference-00 run. PastaVazia expects only an empty
             // ORC_INICIAL/ to appear.
             for (int lei : {1, 2})
                 c.inst.banco.insere("PPA_CADASTRO", {{"CODLEI", lei}, {"LEI", std::to_string(lei)}, {"MODULO", "LDO"}});
             return c.gerar("00");
         },
         4, {"mais de um registro onde o sistema espera um só", "Arquivo: LeisOrcamentarias.xml"}, Disco::PastaVazia},
        {"EmojiNumNome",
         [](CenarioFalha& c) {
             // Nomes em colunas UTF8 (como numa base do produto convertida), um deles com emoji.
             for (const char* tabela : {"TABEMPRESA", "TABUNIDADE"}) {
                 // Dropping and re-adding the column empties NOME, so both tables are filled again
                 // by the UPDATEs below.
                 c.inst.banco.executa(std::string("ALTER TABLE ") + tabela + " DROP NOME");
                 c.inst.banco.executa(std::string("ALTER TABLE ") + tabela + " ADD NOME VARCHAR(80) CHARACTER SET UTF8");
             }
             c.inst.banco.executa("UPDATE TABUNIDADE SET NOME = 'GABINETE'");
             c.inst.banco.executa("UPDATE TABEMPRESA SET NOME = _UTF8 'PREFEITURA ' || _UTF8 x'F09F988D'");
             return gerar02(c);
         },
         0, {"OK: Arquivos gerados com sucesso!"}, Disco::Remessa, false, "UndOrcamentaria.xml",
         "<Nome>PREFEITURA  </Nome>"},  // o tipo "S" troca o que não conhece por branco
        {"EntidadeSemCnpj",
         [](CenarioFalha& c) {
             // A null CNPJ gives exit 2, yet the remessa is still written, as Disco::Remessa
             // requires.
             c.inst.banco.executa("UPDATE TABEMPRESA SET CGC = NULL");
             return gerar02(c);
         },
         2, {"Erro: Arquivos gerados com erros Impeditivos!"}, Disco::Remessa},
        {"PagamentoSemRateio",
         [](CenarioFalha& c) {
             // A paid order with no commitment breakdown, which stops the generation with exit 3
             // and nothing on disk.
             c.inst.banco.insere("ORDPAG", {{"ORDPG", 1}, {"COMP", "S"}, {"DTPAG", "10/03/2017"}, {"EMPRESA", 1}});
             return gerar02(c);
         },
         3, {"Foram encontrados alguns pagamentos sem especificação do empenho!"}},
        // Linha de comando
        {"SemComando", [](CenarioFalha&) { return std::string(); }, 4, {"tceal: falta o comando", "uso:"}},
        {"ReferenciaInvalida", [](CenarioFalha& c) { return c.gerar("99"); }, 4,
         {"tceal: referência inválida: 99 (use 00 a 07)"}},
        {"EntidadeInexistente",
         [](CenarioFalha& c) {
             // Entity 77 does not exist in TABEMPRESA.
             return "gerar --pasta " + c.pasta() + " --referencia 02 --entidade 77 --saida " + c.saida();
         },
         4, {"tceal: a entidade 77 não existe em TABEMPRESA"}},
        {"DataQueNaoExiste",
         [](CenarioFalha& c) { return c.gerar("07") + " --data-inicial 31/02/2017 --data-final 31/12/2017"; }, 4,
         {"tceal: data inválida em --data-inicial: 31/02/2017 (use DD/MM/AAAA, uma data que existe)"}},
        {"DataForaDoExercicio",
         [](CenarioFalha& c) { return c.gerar("07") + " --data-inicial 01/01/2016 --data-final 31/12/2017"; }, 3,
         {"Geração Interrompida!!!: Data Inicial fora do Exercício Corrente!"}},
        {"OpcaoDesconhecida", [](CenarioFalha& c) { return gerar02(c) + " --formato xml"; }, 4,
         {"tceal: opção desconhecida: --formato"}},
        {"EntidadeRepetida", [](CenarioFalha& c) { return gerar02(c) + " --entidade 2"; }, 4,
         {"tceal: a opção --entidade foi dada duas vezes (dê cada opção uma vez só)"}},
        {"ConferirDataQueNaoExiste",
         [](CenarioFalha& c) {
             // conferir checks its dates just as gerar does, with the same message.
             return "conferir --pasta " + c.pasta() +
                    " --referencia 07 --entidade 1 --data-inicial 31/02/2017 --data-final 31/12/2017";
         },
         4, {"tceal: data inválida em --data-inicial: 31/02/2017 (use DD/MM/AAAA, uma data que existe)"}},
        {"ExigibilidadeForaDoSemestre",
         [](CenarioFalha& c) {
             // exigibilidade accepts only the semester references 03 and 06.
             return "exigibilidade --pasta " + c.pasta() + " --referencia 02 --entidade 1 --saida " + c.saida();
         },
         4, {"tceal: referência inválida: 02 (use 03 ou 06)"}},
        // Arquivos e pastas
        {"PastaDeSaidaInexistente",
         [](CenarioFalha& c) {
             // The output path ends in a subfolder NAO/ that does not exist.
             return "gerar --pasta " + c.pasta() + " --referencia 02 --entidade 1 --saida " + c.saida() + "NAO/";
         },
         3, {"Atenção: Local onde o Arquivo será gerado Inexistente!"}},
        {"PastaDeSaidaEUmArquivo",
         [](CenarioFalha& c) {
             // The output path names a regular file, and the result is the same message as for a
             // missing folder.
             std::ofstream(c.inst.saida / "ARQUIVO") << "x";
             return "gerar --pasta " + c.pasta() + " --referencia 02 --entidade 1 --saida " + c.saida() + "ARQUIVO";
         },
         3, {"Atenção: Local onde o Arquivo será gerado Inexistente!"}},
        {"PastaDeSaidaSomenteLeitura",
         [](CenarioFalha& c) {
             // When the tmpfs cannot be mounted, montaDisco returns false and sets semDisco, and
             // the test skips the row before running tceal.
             if (c.montaDisco("1m")) c.disco->somenteLeitura();
             return gerar02(c);
         },
         4, {"Geração Interrompida!!!: Não foi possível gravar na pasta ", "sistema de arquivos somente leitura",
             "Escolha uma pasta de saída", "Nenhum arquivo foi gerado."}},
        {"DiscoCheio",
         [](CenarioFalha& c) {
             if (c.montaDisco("1m")) c.disco->enche(48 * 1024);
             return gerar02(c);
         },
         2, {"Erro: Arquivos não gravados!", "ficou como estava"}, Disco::PastaVazia},
        {"LogDeErrosAusente", [](CenarioFalha& c) { return "log --pasta " + c.pasta(); }, 0,
         {"Não há log de erros em ", "LOG_VIDEZ.XML"}},
        {"LogDeErrosNaoEArquivo",
         [](CenarioFalha& c) {
             // LOG_VIDEZ.XML is a link to a device, which the log command must refuse.
             fs::create_symlink("/dev/zero", fs::path(c.pasta()) / "LOG_VIDEZ.XML");
             return "log --pasta " + c.pasta();
         },
         4, {"LOG_VIDEZ.XML", "não é um arquivo comum (é um dispositivo, como /dev/zero)"}},
        {"PastaDaRemessaOcupadaPorArquivo",
         [](CenarioFalha& c) {
             // A regular file takes the place of the remessa folder BIM022017.
             std::ofstream(c.inst.saida / "BIM022017") << "x";
             return gerar02(c);
         },
         4, {"Geração Interrompida!!!: Não foi possível criar a pasta da remessa ", "BIM022017/: já existe um arquivo",
             "Retire ou renomeie o arquivo BIM022017", "Nenhum arquivo foi gerado."}},
        {"SaidaLongaDemais", [](CenarioFalha& c) { return gerar02(c) + "/" + std::string(10000, 'a'); }, 4,
         {"tceal: --saida longo demais (", "cada nome de pasta tem no máximo 255 caracteres"}},
        {"SaidaPadraoFechada",
         [](CenarioFalha& c) {
             // CenarioFalha points stdout at a pipe whose read end is already closed. The row
             // still expects exit 0 and a full remessa.
             c.saidaFechada = true;  // tceal gerar ... | head -1
             return gerar02(c);
         },
         0, {"OK: Arquivos gerados com sucesso!"}, Disco::Remessa},
        // Conferência de uma remessa estragada depois de gerada
        {"ConferirNomesSoNaCaixa",
         [](CenarioFalha& c) {
             // Adds a second file whose name differs from Orgao.xml only in letter case.
             std::ofstream(arquivoDaRemessa(c, "ORGAO.XML")) << "<Sicap></Sicap>";
             return conferirRemessa(c);
         },
         2, {"ORGAO.XML está na pasta com nomes que diferem só na caixa (ORGAO.XML, Orgao.xml)"}, Disco::Intacta,
         true},
        {"ConferirArquivoEstranho",
         [](CenarioFalha& c) {
             // An unknown file yields exit 1 and an Indicativo line on stdout, which
             // confereMensagens searches after stderr.
             std::ofstream(arquivoDaRemessa(c, "notas.txt")) << "lembrete";
             return conferirRemessa(c);
         },
         1, {"notas.txt\tIndicativo\tnotas.txt não é arquivo de remessa nenhuma."}, Disco::Intacta, true},
        {"ConferirAtalhoEmLaco",
         [](CenarioFalha& c) {
             // Replaces Orgao.xml with a link to itself. The damaged InfoRemessa.xml shows that
             // the check still reached the last file.
             fs::remove(arquivoDaRemessa(c, "Orgao.xml"));
             fs::create_symlink("Orgao.xml", arquivoDaRemessa(c, "Orgao.xml"));
             estragaInfoRemessa(c);
             return conferirRemessa(c);
         },
         2, {"Orgao.xml não pode ser lido (o caminho passa por atalhos", "a conferência seguiu sem ele",
             "InfoRemessa.xml não é um XML bem formado"}, Disco::Intacta, true},
        {"ConferirArquivoIlegivel",
         [](CenarioFalha& c) {
             // Removes every permission from Orgao.xml and runs as nobody, because root would
             // still be able to read it.
             fs::permissions(arquivoDaRemessa(c, "Orgao.xml"), fs::perms::none);
             estragaInfoRemessa(c);
             c.comoNinguem = true;
             return conferirRemessa(c);
         },
         2, {"Orgao.xml não pode ser lido (sem permissão)", "InfoRemessa.xml não é um XML bem formado"},
         Disco::Intacta, true},
        {"ConferirPastaIlegivel",
         [](CenarioFalha& c) {
             // The whole remessa folder is unreadable to nobody, so the check stops with exit 4.
             fs::permissions(c.inst.saida / "BIM022017", fs::perms::none);
             c.comoNinguem = true;
             return conferirRemessa(c);
         },
         4, {"Não foi possível ler a pasta ", "BIM022017: sem permissão.", "Dê a este usuário permissão",
             "Sistema: "}, Disco::Intacta, true},
        {"ConferirSobraDeConferenciaMorta",
         [](CenarioFalha& c) {
             // TMPDIR makes conferir create its temporary folders inside the output folder, where
             // the snapshot can see them. The leftover from a dead pid must be gone afterwards,
             // and no messages are expected.
             c.ambiente = "TMPDIR=" + c.inst.saida.string();
             fs::create_directories(c.inst.saida / ("tceal-conferir-" + std::to_string(processoMorto()) + "-AbCdEf") /
                                    "BIM022017");
             return "conferir --pasta " + c.pasta() + " --referencia 02 --entidade 1";
         },
         0, {}, Disco::SemSobras},
        // Interrupção
        {"SobraDeGeracaoMorta", sobraDeGeracaoMorta, 0, {"OK: Arquivos gerados com sucesso!"}, Disco::Remessa},
    };
    return falhas;
}

// Parameterised fixture. Each catalogue row runs as its own test.
class CatalogoFalhas : public testing::TestWithParam<Falha> {};

// Ordered search: each trecho must start after the end of the one before it. With the trechos "a"
// then "b", the text "b a" fails at "b". The ASSERT leaves only this helper.
void confereMensagens(const std::string& erros, const std::vector<std::string>& trechos) {
    std::size_t desde = 0;
    for (const std::string& t : trechos) {
        std::size_t p = erros.find(t, desde);
        ASSERT_NE(p, std::string::npos) << "falta \"" << t << "\" em:\n" << erros;
        desde = p + t.size();
    }
}

// Snapshot names of folders end with "/", so this rejects any leftover temporary folder. It also
// requires the remessa's InfoRemessa.xml to exist.
void confereRemessa(const fs::path& saida) {
    EXPECT_TRUE(fs::exists(saida / "BIM022017" / "InfoRemessa.xml"));
    for (const auto& [nome, conteudo] : teste::RetratoDe(saida)) EXPECT_FALSE(nome.ends_with(".tmp/")) << nome;
}

TEST_P(CatalogoFalhas, MensagemSaidaEDisco) {
    const Falha& f = GetParam();
    CenarioFalha c;
    // The good generation runs before prepara, so the row damages a real remessa.
    if (f.remessaAnterior) {
        ASSERT_EQ(c.tceal(c.gerar("02")).saida, 0);
    }
    std::string argumentos = f.prepara(c);
    // Both skips are checked after prepara, because it is prepara that sets semDisco and
    // comoNinguem.
    if (c.semDisco) GTEST_SKIP() << "sem permissão para montar tmpfs";
    if (c.comoNinguem && !c.ninguemAlcanca())
        GTEST_SKIP() << "o usuário nobody não alcança o tceal ou a instalação (pastas sem permissão para outros)";
    // Taken after the preparation, so only the changes made by the tceal run are compared.
    const teste::Retrato antes = teste::RetratoDe(c.inst.saida);

    teste::ResultadoTceal r = c.tceal(argumentos);
    // On a wrong exit code it prints stderr and stdout to show what tceal said.
    EXPECT_EQ(r.saida, f.saida) << r.erros << r.linhas;
    // stderr, e depois as linhas dos problemas de uma conferência (stdout).
    confereMensagens(r.erros + r.linhas, f.mensagens);
    if (f.disco == Disco::Intacta) {
        EXPECT_TRUE(teste::RetratoDe(c.inst.saida) == antes) << "a pasta de saída mudou";
    }
    if (f.disco == Disco::Remessa) confereRemessa(c.inst.saida);
    if (f.disco == Disco::SemSobras)
        for (const auto& [nome, conteudo] : teste::RetratoDe(c.inst.saida))
            EXPECT_EQ(nome.find("tceal-conferir-"), std::string::npos) << nome;
    if (!f.arquivo.empty()) {
        const std::string conteudo = c.inst.arquivo("BIM022017", f.arquivo);
        EXPECT_NE(conteudo.find(f.trecho), std::string::npos) << conteudo;
    }
    if (f.disco == Disco::PastaVazia) {
        teste::Retrato esperado = antes;
        // For example, "gerar ... --referencia 00" expects the earlier snapshot plus an empty
        // entry "ORC_INICIAL/". Every other reference expects "BIM022017/" instead.
        esperado[argumentos.find("--referencia 00") != std::string::npos ? "ORC_INICIAL/" : "BIM022017/"] = "";
        EXPECT_TRUE(teste::RetratoDe(c.inst.saida) == esperado) << "a pasta de saída mudou além da pasta vazia";
    }
}

// The name generator uses Falha::nome, so each row appears as
// Catalogo/CatalogoFalhas.MensagemSaidaEDisco/<nome>.
INSTANTIATE_TEST_SUITE_P(Catalogo, CatalogoFalhas, testing::ValuesIn(catalogo()),
                         [](const testing::TestParamInfo<Falha>& i) { return i.param.nome; });

}  // namespace
}  // namespace tceal

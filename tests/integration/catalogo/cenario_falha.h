#pragma once
// Uma instalação de teste para uma linha do catálogo de falhas: a base real com a entidade,
// a pasta de saída, o que a linha estraga antes de rodar o tceal e o retrato da pasta de
// saída para conferir o que ficou no disco.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "arquivos_teste.h"
#include "disco_pequeno.h"
#include "instalacao_geracao.h"

namespace tceal::teste {

struct ResultadoTceal {
    int saida = -1;
    std::string erros;   // stderr
    std::string linhas;  // stdout
};

class CenarioFalha {
public:
    InstalacaoGeracao inst;
    std::string ambiente;                  // variáveis antes do comando ("FIREBIRD_LOCK=...")
    bool bancoAberto = false;              // a base fica aberta neste processo (em uso)
    bool eventosAbertos = false;           // o TCE_PCASP.FDB fica aberto neste processo
    std::unique_ptr<DiscoPequeno> disco;   // pasta de saída num tmpfs próprio
    bool semDisco = false;                 // o tmpfs não pôde ser montado: linha pulada
    bool comoNinguem = false;              // roda como o usuário nobody (permissões valem também para root)
    bool saidaFechada = false;             // stdout é um cano cujo leitor já fechou (| head -1)
    std::function<void(pid_t)> durante;    // roda com o tceal já iniciado (sinais, por exemplo)
    std::shared_ptr<void> recurso;         // o que a linha mantém vivo durante o comando (um servidor)

    std::string pasta() const { return inst.banco.pasta(); }
    std::string saida() const { return inst.saida.string() + "/"; }
    std::filesystem::path kova() const { return std::filesystem::path(pasta()) / "KOVA.INI"; }

    void reescreveKova(const std::string& linhasKova) const {
        std::ofstream(kova()) << "[KOVA]\r\n" << linhasKova;
    }
    void kovaLocal(const std::string& ano, const std::string& caminho) const {
        reescreveKova("Ano=" + ano + "\r\nServidor=\r\nSO_Servidor=LINUX\r\nCaminho_Base_Dados=" + caminho + "\r\n");
    }
    // Pasta de saída num tmpfs pequeno (disco cheio, somente leitura de verdade).
    bool montaDisco(const std::string& tamanho) {
        disco = std::make_unique<DiscoPequeno>(inst.saida, tamanho);
        semDisco = !disco->disponivel();
        return !semDisco;
    }

    // Roda o tceal sem terminal (stdin vazio); a base deste processo é fechada antes, salvo
    // quando a linha a quer em uso.
    ResultadoTceal tceal(const std::string& argumentos) {
        if (!bancoAberto) inst.banco.conexao().fecha();
        if (eventosAbertos) inst.banco.conexaoEventos().abre();
        // Com a base em uso, o tceal roda no modo padrão do motor (a configuração do sistema):
        // um programa fora do modo compartilhado não abre a base que outro processo tem aberta.
        const std::string modo = bancoAberto || eventosAbertos ? "FIREBIRD=" TCEAL_FIREBIRD_MOTOR " " : "";
        const std::string comando = modo + ambiente + " exec " +
                                    (comoNinguem ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "") +
                                    binario() + " " + argumentos;
        const std::filesystem::path linhas = std::filesystem::path(pasta()) / "stdout.txt";
        int erros[2], saida[2];
        if (::pipe(erros) != 0 || ::pipe(saida) != 0) return {};
        pid_t pid = ::fork();
        if (pid == 0) {
            int nada = ::open("/dev/null", O_RDONLY);
            int arquivo = ::open(linhas.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::close(saida[0]);  // o leitor da saída já fechou: escrever nela dá EPIPE (e SIGPIPE)
            ::dup2(nada, STDIN_FILENO);
            ::dup2(saidaFechada ? saida[1] : arquivo, STDOUT_FILENO);
            ::dup2(erros[1], STDERR_FILENO);
            ::close(erros[0]);
            ::execl("/bin/sh", "sh", "-c", comando.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(saida[0]);
        ::close(saida[1]);
        ::close(erros[1]);
        if (durante) durante(pid);
        ResultadoTceal r;
        std::array<char, 4096> buf;
        for (ssize_t n; (n = ::read(erros[0], buf.data(), buf.size())) > 0;) r.erros.append(buf.data(), std::size_t(n));
        ::close(erros[0]);
        int estado = 0;
        ::waitpid(pid, &estado, 0);
        r.saida = WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
        r.linhas = LeArquivo(linhas);
        return r;
    }

    // O usuário nobody chega ao tceal e à instalação (pastas de fora sem permissão para
    // outros, num clone em pasta privada): sem isso as linhas que rodam como ele são puladas.
    bool ninguemAlcanca() const {
        const std::string sonda = "setpriv --reuid=65534 --regid=65534 --clear-groups sh -c 'test -x " + binario() +
                                  " && test -r " + kova().string() + "' 2>/dev/null";
        return std::system(sonda.c_str()) == 0;
    }

    // O tceal desta compilação, ou outro dado em TCEAL_CATALOGO_BIN (para rodar o catálogo
    // contra uma versão anterior e ver quais linhas ela não cumpre).
    static std::string binario() {
        const char* outro = std::getenv("TCEAL_CATALOGO_BIN");
        return outro && *outro ? outro : TCEAL_BIN;
    }

    std::string gerar(const std::string& referencia = "02") const {
        return "gerar --pasta " + pasta() + " --referencia " + referencia + " --entidade 1 --saida " + saida();
    }
};

}  // namespace tceal::teste

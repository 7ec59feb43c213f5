#pragma once
// Uma instalação de teste para uma linha do catálogo de falhas: a base real com a entidade,
// a pasta de saída, o que a linha estraga antes de rodar o tceal e o retrato da pasta de
// saída para conferir o que ficou no disco.
#include <sys/wait.h>

#include <array>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "arquivos_teste.h"
#include "disco_pequeno.h"
#include "instalacao_geracao.h"

namespace tceal::teste {

struct ResultadoTceal {
    int saida = -1;
    std::string erros;  // stderr
};

class CenarioFalha {
public:
    InstalacaoGeracao inst;
    std::string ambiente;                  // variáveis antes do comando ("FIREBIRD_LOCK=...")
    bool bancoAberto = false;              // a base fica aberta neste processo (em uso)
    bool eventosAbertos = false;           // o TCE_PCASP.FDB fica aberto neste processo
    std::unique_ptr<DiscoPequeno> disco;   // pasta de saída num tmpfs próprio
    bool semDisco = false;                 // o tmpfs não pôde ser montado: linha pulada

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

    // Roda o tceal sem terminal; a base deste processo é fechada antes, salvo quando a linha
    // a quer em uso.
    ResultadoTceal tceal(const std::string& argumentos) {
        if (!bancoAberto) inst.banco.conexao().fecha();
        if (eventosAbertos) inst.banco.conexaoEventos().abre();
        // Com a base em uso, o tceal roda no modo padrão do motor (a configuração do sistema):
        // um programa fora do modo compartilhado não abre a base que outro processo tem aberta.
        std::string modo = bancoAberto || eventosAbertos ? "FIREBIRD=" TCEAL_FIREBIRD_MOTOR " " : "";
        std::string comando = modo + ambiente + " " + binario() + " " + argumentos + " </dev/null 2>&1 >/dev/null";
        FILE* p = popen(comando.c_str(), "r");
        ResultadoTceal r;
        std::array<char, 4096> buf;
        while (std::fgets(buf.data(), int(buf.size()), p)) r.erros += buf.data();
        int estado = pclose(p);
        r.saida = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
        return r;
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

#pragma once
// A interação da geração no terminal: mensagens em stderr ("Título: texto"), perguntas
// Sim/Não no terminal (sem terminal, a resposta é a combinada na linha de comando), uma
// linha por arquivo em stdout e a barra de progresso só quando stderr é um terminal.
#include <cstdio>
#include <string>
#include <vector>

#include "interacao.h"

namespace tceal::cli {

class InteracaoTerminal : public Interacao {
public:
    // linhasDeArquivo: false na conferência, em que stdout é só dos problemas.
    explicit InteracaoTerminal(bool respostaSemTerminal, bool linhasDeArquivo = true);

    void mensagem(const std::string& titulo, const std::string& texto, Icone icone) override;
    bool pergunta(const std::string& titulo, const std::string& texto) override;
    void encerraPrograma() override { encerrar_ = true; }

    int novaLinhaStatus(const LinhaStatus& linha) override;
    void completaLinhaStatus(int numero, const LinhaStatus& linha) override;
    void progressoGeral(int partes) override;
    void avancaGeral() override;
    // Um sinal de cancelamento que chegou antes do início da geração (que desliga o
    // cancelamento) vale assim que a geração dá a vez ao terminal.
    void processaMensagens() override;

    bool pediuEncerramento() const { return encerrar_; }

private:
    void desenhaBarra(const std::string& arquivo);
    void apagaBarra();

    bool respostaSemTerminal_;
    bool linhasDeArquivo_;
    bool barra_;
    bool encerrar_ = false;
    int partes_ = 0;
    int feitas_ = 0;
    std::vector<std::string> arquivos_;
};

// "\r" dos textos do programa vira quebra de linha.
std::string ComQuebras(std::string texto);

}  // namespace tceal::cli

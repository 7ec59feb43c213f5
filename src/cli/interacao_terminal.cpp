/*
 * Implements the generation's Interacao for the terminal: messages and questions go to stderr,
 * each finished file becomes a tab-separated line on stdout, and a one-line progress bar on stderr
 * is redrawn in place with a carriage return and erase-to-end-of-line. Every stderr write erases
 * the bar first, so text never mixes with it. The bar draws nothing until progressoGeral has set a
 * positive number of parts.
 */
#include "interacao_terminal.h"

#include <unistd.h>

#include <iostream>

#include "generation/cancelamento.h"
#include "sinais.h"

namespace tceal::cli {

std::string ComQuebras(std::string texto) {
    for (char& c : texto)
        if (c == '\r') c = '\n';
    return texto;
}

// barra_ is fixed here: the bar appears only when stderr is a terminal, so redirected stderr gets
// no escape codes.
InteracaoTerminal::InteracaoTerminal(bool respostaSemTerminal, bool linhasDeArquivo)
    : respostaSemTerminal_(respostaSemTerminal),
      linhasDeArquivo_(linhasDeArquivo),
      barra_(::isatty(STDERR_FILENO) == 1) {}

void InteracaoTerminal::mensagem(const std::string& titulo, const std::string& texto, Icone) {
    apagaBarra();
    std::cerr << titulo << ": " << ComQuebras(texto) << std::endl;
}

bool InteracaoTerminal::pergunta(const std::string& titulo, const std::string& texto) {
    apagaBarra();
    std::cerr << titulo << ": " << ComQuebras(texto) << std::endl;
    // With no terminal on stdin, the answer comes from --prosseguir, and the answer taken is
    // printed.
    if (::isatty(STDIN_FILENO) != 1) {
        std::cerr << (respostaSemTerminal_ ? "Sim (--prosseguir)" : "Não (sem terminal; use --prosseguir)") << std::endl;
        return respostaSemTerminal_;
    }
    for (;;) {
        std::cerr << "[s/n] " << std::flush;
        std::string resposta;
        // End of input (Ctrl+D, a closed pipe) answers No. Any reply other than s/S/n/N asks
        // again.
        if (!std::getline(std::cin, resposta)) return false;
        if (resposta == "s" || resposta == "S") return true;
        if (resposta == "n" || resposta == "N") return false;
    }
}

int InteracaoTerminal::novaLinhaStatus(const LinhaStatus& linha) {
    arquivos_.push_back(linha.arquivo);
    if (barra_) desenhaBarra(linha.arquivo);
    // The index returned is the position in arquivos_. completaLinhaStatus ignores it.
    return int(arquivos_.size()) - 1;
}

void InteracaoTerminal::completaLinhaStatus(int, const LinhaStatus& l) {
    apagaBarra();
    if (!linhasDeArquivo_) return;
    std::cout << l.arquivo << '\t' << l.status << '\t' << l.tipoArquivo << '\t' << l.registros << '\t' << l.data
              << '\t' << l.tamanho << std::endl;
}

void InteracaoTerminal::progressoGeral(int partes) {
    partes_ = partes;
    feitas_ = 0;
}

void InteracaoTerminal::avancaGeral() {
    // Clamped so the bar never passes its 30 cells: with partes_ 10 and feitas_ 10, cheias is
    // 10*30/10 = 30.
    if (feitas_ < partes_) ++feitas_;
}

void InteracaoTerminal::processaMensagens() {
    if (SinalRecebido()) PedeCancelamento();
}

void InteracaoTerminal::desenhaBarra(const std::string& arquivo) {
    if (partes_ <= 0) return;
    const int largura = 30;
    int cheias = feitas_ * largura / partes_;
    std::cerr << "\r[" << std::string(std::size_t(cheias), '#') << std::string(std::size_t(largura - cheias), ' ')
              << "] " << feitas_ << "/" << partes_ << " " << arquivo << "\x1b[K" << std::flush;
}

void InteracaoTerminal::apagaBarra() {
    if (barra_) std::cerr << "\r\x1b[K" << std::flush;
}

}  // namespace tceal::cli

#pragma once
// Interação dos testes: grava mensagens, perguntas e a lista de situação, e responde às
// perguntas com respostas roteirizadas.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "interacao.h"

namespace tceal::teste {

struct MensagemGravada {
    std::string titulo;
    std::string texto;
    Icone icone;
};

class InteracaoGravada : public Interacao {
public:
    std::vector<MensagemGravada> mensagens;
    std::vector<std::string> perguntas;
    std::deque<bool> respostas;  // a próxima pergunta consome a primeira; vazia responde Não
    bool encerrou = false;
    std::vector<LinhaStatus> linhas;      // a lista de situação como a janela mostraria
    std::vector<bool> controles;          // cada habilitaControles, em ordem
    std::vector<std::string> pastasPedidas;
    std::vector<std::string> focos;
    int logsMostrados = 0;
    int partesGerais = 0;
    int avancosGerais = 0;
    // Chamado a cada registro gerado (avancaArquivo), com o arquivo corrente: os testes
    // o usam para apertar Cancelar no meio de um arquivo.
    std::function<void(const std::string& arquivo)> aCadaRegistro;
    // Chamado a cada mensagem e a cada log impresso mostrado: o que o usuário vê enquanto a
    // janela espera por ele.
    std::function<void()> aCadaEspera;

    void mensagem(const std::string& titulo, const std::string& texto, Icone icone) override {
        mensagens.push_back({titulo, texto, icone});
        if (aCadaEspera) aCadaEspera();
    }
    bool pergunta(const std::string& titulo, const std::string& texto) override {
        perguntas.push_back(titulo + ": " + texto);
        if (respostas.empty()) return false;
        bool r = respostas.front();
        respostas.pop_front();
        return r;
    }
    void encerraPrograma() override { encerrou = true; }

    void limpaStatus() override { linhas.clear(); }
    int novaLinhaStatus(const LinhaStatus& linha) override {
        linhas.push_back(linha);
        return int(linhas.size()) - 1;
    }
    void completaLinhaStatus(int numero, const LinhaStatus& linha) override { linhas.at(std::size_t(numero)) = linha; }
    void avancaArquivo(int linha) override {
        if (aCadaRegistro) aCadaRegistro(linhas.at(std::size_t(linha)).arquivo);
    }
    void progressoGeral(int partes) override { partesGerais = partes; }
    void avancaGeral() override { ++avancosGerais; }
    void habilitaControles(bool habilitados) override { controles.push_back(habilitados); }
    std::optional<std::string> escolhePasta(const std::string& titulo) override {
        pastasPedidas.push_back(titulo);
        return {};
    }
    void focaControle(const std::string& nome) override { focos.push_back(nome); }
    void mostraLogImpresso(const Dataset&) override {
        ++logsMostrados;
        if (aCadaEspera) aCadaEspera();
    }

    // Mensagem de um título, ou vazio.
    std::string textoDe(const std::string& titulo) const {
        for (const auto& m : mensagens)
            if (m.titulo == titulo) return m.texto;
        return {};
    }
};

}  // namespace tceal::teste

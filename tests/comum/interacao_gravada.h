#pragma once
// Interação dos testes: grava as mensagens e responde às perguntas com respostas roteirizadas.
#include <deque>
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

    void mensagem(const std::string& titulo, const std::string& texto, Icone icone) override {
        mensagens.push_back({titulo, texto, icone});
    }
    bool pergunta(const std::string& titulo, const std::string& texto) override {
        perguntas.push_back(titulo + ": " + texto);
        if (respostas.empty()) return false;
        bool r = respostas.front();
        respostas.pop_front();
        return r;
    }
    void encerraPrograma() override { encerrou = true; }
};

}  // namespace tceal::teste

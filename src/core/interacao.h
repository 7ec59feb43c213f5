#pragma once
// Tudo o que o núcleo precisa dizer ou perguntar ao usuário passa por esta interface:
// a janela a implementa com Qt, a linha de comando com o terminal e os testes com um
// gravador de respostas roteirizadas. Os textos, títulos e ícones são do núcleo.
#include <string>

namespace tceal {

// Nenhum: a caixa simples do produto, com o título da aplicação e sem ícone.
enum class Icone { Nenhum, Informacao, Aviso, Erro, Pergunta };

class Interacao {
public:
    virtual ~Interacao() = default;

    // Caixa de mensagem com título e ícone. Os textos usam "\r" como quebra de linha, como o
    // produto os escreve; a frente que mostra converte.
    virtual void mensagem(const std::string& titulo, const std::string& texto, Icone icone) = 0;
    // Pergunta Sim/Não; true quando a resposta é Sim.
    virtual bool pergunta(const std::string& titulo, const std::string& texto) = 0;
    // Pede o fim do programa (depois das mensagens já mostradas).
    virtual void encerraPrograma() = 0;
};

}  // namespace tceal

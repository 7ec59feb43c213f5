/*
 * Builds the Portuguese texts for data-layer messages by cutting the field, file, value and range
 * out of the English text by position, so each function expects its own English phrase in the
 * message.
 */
#include "errors/mensagens_acesso_dados.h"

#include "errors/texto_erro.h"

namespace tceal {

namespace {

using namespace erros;

// A count large enough to take the rest of the message.
constexpr int kAteOFim = 1 << 30;

// Campos de percentual com nome por extenso na mensagem.
std::string nomeParaUsuario(const std::string& campo) {
    if (campo == "PercConsumo") return "Percentual de Consumo";
    if (campo == "PercPerda") return "Percentual da Perda";
    return campo;
}

}  // namespace

std::string MensagemDeveTerValor(const std::string& mensagem) {
    // Do 7º caractere até dois antes da frase: fica de fora o branco que a precede.
    int m = Posicao("must have a value", mensagem);
    // In "Field 'X' must have a value", m is 11, so 3 characters from the 7th give "'X'".
    return "O Campo " + Copia(mensagem, 7, m - 8) + " deve ser preenchido!!";
}

std::string MensagemValorExigido(const std::string& mensagem) {
    int p = Posicao("Field:", mensagem);
    return "O Campo " + Copia(mensagem, p + 7, p + 27) + " deve ser preenchido!!";
}

std::string MensagemTabelaNaoExiste(const std::string& mensagem) {
    return "O Arquivo não existe. -> " + Copia(mensagem, Posicao("File:", mensagem) + 6, kAteOFim);
}

std::string MensagemForaDaFaixa(const std::string& mensagem) {
    int a = Posicao("is not a valid value for field", mensagem);
    int b = Posicao("The allowed range is", mensagem);
    int t = Posicao("to", mensagem);
    std::string valor = Apara(Copia(mensagem, 1, a - 1));
    // For "150 is not a valid value for field 'PercPerda'. The allowed range is 0 to 100", a is 5
    // and b is 49, so valor is "150" and campo is 9 characters from the 37th, "PercPerda", shown
    // as "Percentual da Perda"; minimo is "0" and maximo is "100".
    std::string campo = nomeParaUsuario(Apara(Copia(mensagem, a + 32, b - a - 35)));
    std::string minimo = Apara(Copia(mensagem, b + 20, t - b - 20));
    std::string maximo = Apara(Copia(mensagem, t + 2, kAteOFim));
    return "O Valor Informado de: <" + valor + "%> é Inválido!!  O Valor do Campo  <" + campo +
           ">  deve estar entre  <" + minimo + ">  e  <" + maximo + "%>";
}

}  // namespace tceal

#pragma once
// Leitura de um arquivo da remessa com o libxml2 (SAX, sem montar a árvore): o elemento
// raiz, cada registro com os seus elementos e valores, e a codificação declarada.
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace tceal {

struct ElementoLido {
    std::string nome;
    std::string valor;       // em UTF-8
    bool temFilhos = false;  // um elemento de campo não tem elementos dentro
};

// Quem recebe o que a leitura encontra.
class LeitorRemessa {
public:
    virtual ~LeitorRemessa() = default;
    virtual void raiz(const std::string& nome) = 0;
    // nome é o elemento do registro; linha, onde ele começa no arquivo.
    virtual void registro(const std::string& nome, std::span<const ElementoLido> elementos, int linha) = 0;
};

struct ResultadoLeitura {
    bool bemFormado = true;
    std::string erro;  // a mensagem do libxml2, quando não é bem formado
    int linhaErro = 0;
    std::string codificacao;  // a da declaração XML, vazia quando não há
};

// Lê o arquivo inteiro. Um arquivo mal formado para no primeiro erro (os registros lidos
// até ali já foram entregues). Arquivo que não se abre: Erro.
ResultadoLeitura LeArquivoRemessa(const std::filesystem::path& arquivo, LeitorRemessa& leitor);

}  // namespace tceal

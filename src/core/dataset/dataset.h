#pragma once
// Conjunto de dados em memória: campos tipados, registros, edição e navegação. Serve aos
// leiautes dos arquivos da remessa e aos conjuntos de trabalho do programa (log de erros,
// listas carregadas de consultas).
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "dataset/log_alteracoes.h"
#include "dataset/valor.h"

namespace tceal {

// Condição do UPDATE e do DELETE gravados: só a chave; a chave e os valores de antes dos
// campos alterados; ou os valores de antes de todos os campos. Com as duas últimas, uma linha
// que outro usuário mudou depois da leitura não é achada, e a alteração é recusada.
enum class ModoAtualizacao { SoChave, Alterados, Todos };

struct Campo {
    std::string nome;
    TipoCampo tipo = TipoCampo::Texto;
    int tamanho = 0;  // em caracteres, só para texto
    bool atualiza = true;  // vai para o INSERT/UPDATE ao gravar as alterações
};

class Dataset {
public:
    static constexpr int kTamanhoPadrao = 20;

    explicit Dataset(std::string nome = {});
    const std::string& nome() const { return nome_; }

    // Estrutura. Campo de texto sem tamanho declarado tem 20 caracteres.
    void adicionaCampo(std::string nome, TipoCampo tipo, int tamanho = kTamanhoPadrao);
    void adicionaTexto(std::string nome, int tamanho = kTamanhoPadrao);
    void adicionaInteiro(std::string nome);
    const std::vector<Campo>& campos() const { return campos_; }
    // Tira campos, registros, filtro, índice e alterações (o conjunto volta a ser novo).
    void limpaEstrutura();
    // Posição do campo pelo nome sem distinção de caixa; -1 quando não existe.
    int procuraCampo(std::string_view nome) const;
    // Como procuraCampo, mas campo inexistente é erro ("Field 'X' not found").
    int campo(std::string_view nome) const;

    // Registros. A contagem e a ordem são as da visão corrente (filtro e índice).
    int quantidade() const { return int(visao().size()); }
    void esvazia();
    void append();
    void edit();
    void post();
    void cancel();
    // Registro lido do banco, já com um valor por campo: entra sem passar pela edição e sem
    // ir para o registro de alterações.
    void acrescentaCarregado(std::vector<Valor> valores);
    // Exclui o registro corrente; o seguinte passa a ser o corrente.
    void exclui();
    bool emEdicao() const { return estado_ != Estado::Navegando; }
    bool inserindo() const { return estado_ == Estado::Inserindo; }

    // Navegação na visão corrente.
    void primeiro() { visao(), atual_ = 0; }
    void proximo() { if (atual_ < quantidade()) ++atual_; }
    bool fim() const { return atual_ >= quantidade(); }
    int atual() const { visao(); return atual_; }
    void vaiPara(int posicao);

    // Filtro com as formas que o programa usa: termos "CAMPO = 'texto'" e
    // "CAMPO like 'prefixo%'" ligados por AND. Igualdade ignora brancos à direita (colunas
    // CHAR chegam completadas); nulo não satisfaz termo nenhum. Texto vazio tira o filtro.
    void defineFiltro(std::string_view expressao);
    const std::string& filtro() const { return filtroTexto_; }
    // Índice ascendente num campo (não único, estável para chaves iguais), que também dá a
    // ordem de percorrer e de gravar. Nome vazio volta à ordem de inclusão.
    void defineIndice(std::string_view campo);
    // Vai ao primeiro registro da visão cujo campo tem o valor; false se não há.
    bool localiza(std::string_view campo, std::string_view valor);

    // Valores do registro corrente (em edição, os do registro sendo editado).
    // Texto atribuído a campo de texto passa para Windows-1252 e é cortado no tamanho.
    void define(std::string_view campo, std::string_view texto);
    void define(int campo, std::string_view texto);
    void defineInteiro(std::string_view campo, std::int64_t valor);
    void defineValor(int campo, Valor valor);
    void defineNulo(std::string_view campo);
    std::string texto(std::string_view campo) const;
    bool nulo(std::string_view campo) const;
    const Valor& valor(int campo) const;

    // Leitura direta do registro na posição i da visão (0 .. quantidade()-1).
    const std::vector<Valor>& registro(int i) const { return registros_[std::size_t(visao()[std::size_t(i)])]; }

    // Registro de alterações, para gravar no banco o que foi editado em memória.
    void registraAlteracoes(bool ativo) { log_.ativa(ativo); }
    int quantidadeAlteracoes() const { return log_.quantidade(); }
    std::vector<Alteracao> alteracoes() const { return log_.alteracoes(registros_); }
    // Depois de gravadas: o registro de alterações fica vazio.
    void mesclaAlteracoes() { log_.limpa(); }
    // Desfaz tudo o que não foi gravado.
    void desfazAlteracoes();
    // Tabela do banco que recebe as alterações e os campos da sua chave.
    void defineTabela(std::string tabela, std::vector<std::string> chaves);
    const std::string& tabela() const { return tabela_; }
    const std::vector<std::string>& chaves() const { return chaves_; }
    void defineModoAtualizacao(ModoAtualizacao modo) { modo_ = modo; }
    ModoAtualizacao modoAtualizacao() const { return modo_; }
    // Campo calculado ou só de exibição: fica fora do INSERT e do UPDATE.
    void excluiDaAtualizacao(std::string_view campo) { campos_[std::size_t(this->campo(campo))].atualiza = false; }

    // Texto de um valor no perfil regional (inteiro em decimal, real com vírgula, data
    // "dd/mm/yyyy"); nulo dá o texto vazio.
    static std::string textoDe(const Valor& v);

private:
    enum class Estado { Navegando, Inserindo, Editando };

    struct Termo {
        int campo;
        bool prefixo;  // like 'x%'; senão igualdade
        std::string texto;
    };

    Valor converte(const Campo& c, std::string_view texto) const;
    const std::vector<Valor>& corrente() const;
    [[noreturn]] void erro(const std::string& mensagem) const;
    bool passaFiltro(const std::vector<Valor>& registro) const;
    const std::vector<int>& visao() const;
    void invalidaVisao(int seguir);
    int registroCorrente() const;

    std::string nome_;
    std::vector<Campo> campos_;
    std::vector<std::vector<Valor>> registros_;  // na ordem de inclusão
    std::vector<Valor> buffer_;
    Estado estado_ = Estado::Navegando;
    std::string filtroTexto_;
    std::vector<Termo> filtro_;
    int indice_ = -1;
    // Visão: posições de registros_ na ordem corrente, refeita só quando for lida depois de
    // uma mudança (incluir em série com índice ativo não reordena a cada post).
    mutable std::vector<int> visiveis_;
    mutable bool visaoSuja_ = false;
    mutable int seguir_ = -1;  // registro que fica corrente ao refazer a visão
    mutable int atual_ = 0;
    LogAlteracoes log_;
    std::string tabela_;
    std::vector<std::string> chaves_;
    ModoAtualizacao modo_ = ModoAtualizacao::SoChave;
};

}  // namespace tceal

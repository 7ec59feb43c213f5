#pragma once
// Declaração de uma janela de manutenção das tabelas do Tribunal: o que a distingue das
// outras (título, consulta, tabela e chave, colunas da grade, listas de escolha, campos
// obrigatórios, mensagens e as poucas regras próprias). A moldura comum (JanelaManutencao)
// faz o resto.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dataset/dataset.h"
#include "interacao.h"

namespace tceal {

// Como a janela edita: na própria grade (modos de navegação e edição), em campos de detalhe
// com a grade parada, ou na grade sempre editável e sem modos (a janela das entidades).
enum class EdicaoJanela { NaGrade, EmCampos, GradeLivre };

struct ColunaGrade {
    std::string campo;
    std::string titulo;            // o do projeto da janela
    std::string tituloEdicao;      // em edição, com a dica da tecla; vazio: não muda
    std::string tituloNavegacao;   // o que Confirmar e Cancelar põem de volta; vazio: titulo
    bool editavel = false;
    bool codigo = false;           // pintada pelo preenchimento do código
    bool destaque = false;         // título em negrito e sublinhado
};

// Caixa de aviso de uma regra da janela.
struct Aviso {
    Aviso() = default;
    explicit Aviso(std::string texto_, std::string titulo_ = "Atenção", Icone icone_ = Icone::Aviso)
        : titulo(std::move(titulo_)), texto(std::move(texto_)), icone(icone_) {}
    std::string titulo = "Atenção";
    std::string texto;
    Icone icone = Icone::Aviso;
};

// A linha escolhida numa lista de escolha: campo -> texto.
using LinhaEscolhida = std::map<std::string, std::string>;

// Lista de escolha aberta por uma tecla de função em edição (F2, F3) ou por um botão da
// janela. Da linha escolhida, os campos de copia vão para a linha da janela, a não ser que
// a regra de recusa dê um aviso.
struct ListaEscolha {
    int tecla = 0;         // 2 = F2, 3 = F3; 0 quando é de um botão
    std::string botao;     // o botão que a abre ("BtnGrupo")
    std::string lista;     // a janela da lista ("TFrmLocIdentificador")
    int numero = 0;        // qual das listas dessa janela
    std::vector<std::pair<std::string, std::string>> copia;  // campo da janela <- campo da lista
    std::function<std::optional<Aviso>(const LinhaEscolhida&)> recusa;
    // Campos da linha corrente que a lista mostra embaixo, juntos por " - ".
    std::vector<std::string> rotulo;
};

struct CampoObrigatorio {
    std::string campo;
    std::string rotulo;
};

// Alterar uma linha com regra própria: o aviso, e se a alteração para aí ou segue com
// campos travados e o foco noutro campo.
struct RegraAlteracao {
    Aviso aviso;
    bool recusa = true;
    std::vector<std::string> travados;
    std::string foco;
};

// Campo de detalhe, acima da grade, nas janelas que editam em campos: o rótulo em cima,
// a largura em caracteres, a linha em que fica, o tipo de controle e, ao lado, o botão de
// uma lista de escolha.
enum class TipoDetalhe { Texto, Lista, Data };
struct CampoDetalhe {
    std::string campo;
    std::string rotulo;
    int largura = 10;
    int linha = 0;
    TipoDetalhe tipo = TipoDetalhe::Texto;
    std::string botao;  // botão de lista depois do campo
    std::string dica;   // do botão
};

struct DeclaracaoJanela {
    std::string nome;     // TFrmUnidOrc, TFrmExtra...
    std::string titulo;   // texto da faixa de título
    std::string sql;
    std::string tabela;
    std::vector<std::string> chaves;
    ModoAtualizacao modo = ModoAtualizacao::SoChave;
    // Colunas da consulta que não são da tabela, ou que o banco calcula: fora da gravação.
    std::vector<std::string> soLeitura;
    EdicaoJanela edicao = EdicaoJanela::NaGrade;
    bool mostraIncluir = false;
    bool mostraExcluir = false;
    bool permiteInclusao = false;
    std::vector<ColunaGrade> colunas;
    std::vector<ListaEscolha> listas;
    std::vector<CampoDetalhe> detalhes;
    std::vector<CampoObrigatorio> obrigatorios;  // na ordem em que são conferidos
    std::string campoFoco;                        // janelas de campos: o foco ao inserir
    std::string focoAlterar;                      // e ao alterar (vazio: o mesmo)
    // Campos escolhidos numa lista suspensa, com os itens dela (o texto do item é o valor).
    std::vector<std::pair<std::string, std::vector<std::string>>> opcoes;
    std::vector<std::pair<std::string, std::string>> valoresNovos;  // da linha inserida
    std::string erroGravar = "Erro ao Gravar";
    // Erros do banco ao gravar passam também pela explicação das janelas de manutenção.
    bool explicaErros = false;
    // Depois de gravar, relê a linha do banco (para mostrar o que o banco calculou).
    bool releAposGravar = false;
    // Cancelar fecha e reabre o conjunto em vez de desfazer as alterações.
    bool recarregaAoCancelar = false;
    // Prefixo do título da janela: "TCE/AL" ou "TCE-AL".
    std::string prefixoVersao = "TCE/AL";
    // Grade pintada como lista de escolha, mesmo com a coluna do código.
    bool gradeSimples = false;
    // Conferência antes de cada post: a mensagem de aviso, ou nada quando o registro passa.
    std::function<std::optional<std::string>(const Dataset&)> antesDoPost;
    std::function<std::optional<RegraAlteracao>(const Dataset&)> aoAlterar;
    std::function<std::optional<Aviso>(const Dataset&)> recusaExclusao;
};

// Coluna só mostrada; coluna de código, editável, com os títulos de edição e de volta
// quando mudam.
ColunaGrade ColunaMostrada(std::string campo, std::string titulo);
ColunaGrade ColunaCodigo(std::string campo, std::string titulo, std::string tituloEdicao = {},
                         std::string tituloNavegacao = {});
CampoDetalhe Detalhe(std::string campo, std::string rotulo, int largura, int linha = 0,
                     TipoDetalhe tipo = TipoDetalhe::Texto);

}  // namespace tceal

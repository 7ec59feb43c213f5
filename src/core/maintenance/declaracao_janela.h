#pragma once
// Declaração de uma janela de manutenção das tabelas do Tribunal: o que a distingue das
// outras (título, consulta, tabela e chave, colunas da grade, listas de escolha por tecla,
// campos obrigatórios, mensagens). A moldura comum (JanelaManutencao) faz o resto.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dataset/dataset.h"

namespace tceal {

class JanelaManutencao;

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

// Lista de escolha aberta por uma tecla de função em edição; o código escolhido vai para
// o campo.
struct TeclaLista {
    int tecla = 2;       // 2 = F2, 3 = F3
    std::string lista;   // a janela da lista ("TFrmLocIdentificador")
    int numero = 0;      // qual das listas dessa janela
    std::string campo;
};

struct CampoObrigatorio {
    std::string campo;
    std::string rotulo;
};

struct DeclaracaoJanela {
    std::string nome;     // TFrmUnidOrc, TFrmExtra...
    std::string titulo;   // texto da faixa de título
    std::string sql;
    std::string tabela;
    std::vector<std::string> chaves;
    ModoAtualizacao modo = ModoAtualizacao::SoChave;
    EdicaoJanela edicao = EdicaoJanela::NaGrade;
    bool mostraIncluir = false;
    bool mostraExcluir = false;
    bool permiteInclusao = false;
    std::vector<ColunaGrade> colunas;
    std::vector<TeclaLista> listas;
    std::vector<CampoObrigatorio> obrigatorios;  // na ordem em que são conferidos
    std::string campoFoco;                        // janelas de campos: o foco ao editar
    std::string erroGravar = "Erro ao Gravar";
    // Cancelar fecha e reabre o conjunto em vez de desfazer as alterações.
    bool recarregaAoCancelar = false;
    // Prefixo do título da janela: "TCE/AL" ou "TCE-AL".
    std::string prefixoVersao = "TCE/AL";
    // Conferência antes de cada post: a mensagem de aviso, ou nada quando o registro passa.
    std::function<std::optional<std::string>(const Dataset&)> antesDoPost;
};

}  // namespace tceal

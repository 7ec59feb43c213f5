#pragma once
// A moldura comum das janelas de manutenção, sem janela nenhuma: o conjunto de dados da
// tabela com o seu registro de alterações, os modos de navegação e de edição, e os passos
// de Alterar, Inserir, Confirmar, Cancelar e Excluir, com as alterações gravadas numa só
// transação da conexão principal (todas ou nenhuma). A frente de janelas desenha o que está
// aqui e repassa os cliques e as teclas; as mensagens vão pela Interacao.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "dataset/aplica_alteracoes.h"
#include "dataset/dataset.h"
#include "maintenance/cores_grade.h"
#include "maintenance/declaracao_janela.h"

namespace tceal {

class ConexaoFirebird;
class Interacao;
class Transacao;

class JanelaManutencao {
public:
    // Abre a lista de escolha, com o rótulo da linha corrente, e devolve a linha escolhida
    // (nada: desistiu).
    using AbreLista = std::function<std::optional<LinhaEscolhida>(const ListaEscolha&, const std::string& rotulo)>;

    JanelaManutencao(DeclaracaoJanela declaracao, ConexaoFirebird& conexao, Interacao& ui);
    ~JanelaManutencao();
    JanelaManutencao(const JanelaManutencao&) = delete;
    JanelaManutencao& operator=(const JanelaManutencao&) = delete;

    const DeclaracaoJanela& declaracao() const { return decl_; }
    void defineAbreLista(AbreLista abre) { abreLista_ = std::move(abre); }

    // "TCE/AL (Vrs. 8.0.0.1)".
    std::string tituloJanela() const;
    // Ao mostrar: recarrega o conjunto e entra em navegação (a grade livre, em edição).
    void abre();
    bool emEdicao() const { return edicao_; }
    // Uma transação da janela está em andamento (uma conferência pode deixá-la aberta).
    bool transacaoAtiva() const;

    // Grade: linhas, colunas, títulos correntes, textos (o da linha em edição, com o que foi
    // digitado) e a cor de cada célula. A linha que está sendo incluída aparece no fim da
    // grade enquanto a inclusão dura (novaNaGrade), e é ela a corrente.
    int linhas() const { return dados_.quantidade() + (dados_.inserindo() ? 1 : 0); }
    bool novaNaGrade(int linha) const { return dados_.inserindo() && linha == dados_.quantidade(); }
    int colunas() const { return int(decl_.colunas.size()); }
    const std::string& tituloColuna(int coluna) const { return titulos_[std::size_t(coluna)]; }
    std::string texto(int linha, int coluna) const;
    bool editavel(int coluna) const;
    Rgb cor(int linha, int coluna, bool selecionada) const;

    // Linha corrente da grade. Sair de uma linha em edição grava-a no registro de
    // alterações; false quando a conferência antes do post a recusou (a linha continua).
    bool vaiPara(int linha);
    int linhaAtual() const { return dados_.inserindo() ? dados_.quantidade() : dados_.atual(); }
    // Valor digitado numa célula: vai à linha, põe em edição e muda o campo.
    bool defineTexto(int linha, int coluna, const std::string& texto);
    // Campos de detalhe: o valor do campo na linha corrente (vazio sem linha) e o digitado.
    std::string textoCampo(const std::string& campo) const;
    void defineCampo(const std::string& campo, const std::string& texto);
    // Campos que a regra de alteração da linha travou (só valem em edição).
    const std::vector<std::string>& travados() const { return travados_; }

    // Ações dos botões e das teclas.
    void alterar();
    void incluir();
    bool confirmar();   // true quando gravou e voltou à navegação
    void cancelar();
    bool excluir();     // true quando excluiu
    // F2/F3 em edição: abre a lista da tecla e põe o código na linha corrente. false quando a
    // tecla não faz nada (fora de edição, tecla sem lista), o usuário desistiu ou a regra
    // da lista recusou a linha escolhida.
    bool tecla(int f);
    // A tecla abre uma lista agora (em edição, com linhas, e a janela tem lista nela); as
    // outras não fazem nada, nem fecham o editor da célula.
    bool temTecla(int f) const;
    // O botão de uma lista de escolha (nos campos de detalhe), com as mesmas regras.
    bool botaoLista(const std::string& botao);
    // "&OK" da grade livre: grava tudo; "Alteração Salva Com Sucesso!" quando deu certo.
    bool gravaGradeLivre();

    Dataset& dados() { return dados_; }
    const Dataset& dados() const { return dados_; }

private:
    enum class Aplicacao { Gravou, Recusou, Barrou };

    bool postaLinha();
    bool escolhe(const ListaEscolha& lista);
    void releLinha();
    bool recusou(const ResultadoGravacao& resultado);
    void iniciaTransacao();
    Aplicacao aplica();
    void entraEmNavegacao();
    bool obrigatoriosPreenchidos();

    DeclaracaoJanela decl_;
    ConexaoFirebird& conexao_;
    Interacao& ui_;
    Dataset dados_;
    std::unique_ptr<Transacao> transacao_;
    std::vector<std::string> titulos_;
    AbreLista abreLista_;
    std::vector<std::string> travados_;
    bool edicao_ = false;
};

}  // namespace tceal

#pragma once
// Estado de uma geração e as operações que todo gerador de arquivo usa: abrir a linha do
// arquivo (CRIAR_ARQ), carregar a consulta (SQL), registrar problemas (LOG), gravar o
// arquivo e completar a linha (Fecha_arq) e o código da entidade no Tribunal (CodigoUA).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dataset/dataset.h"
#include "generation/consulta_enviada.h"
#include "interacao.h"

namespace tceal {

class ConexaoFirebird;
class GravacaoXML;

// A linha da lista de situação de um arquivo fechado: o número que a frente deu e o que ela
// mostra. A conferência da remessa, no fim da geração, a completa com os seus problemas.
struct LinhaArquivo {
    int numero;
    LinhaStatus linha;
};

class Gerador {
public:
    Gerador(ConexaoFirebird& conexao, Interacao& interacao);
    Gerador(Gerador&&);
    ~Gerador();

    // Campos da geração (textos, como a janela os guarda).
    std::string Caminho;   // pasta de saída; durante a execução, com a subpasta da execução
    std::string Tipo_Arq;  // "Relacional", "Orçamento" ou o rótulo do período
    std::string Arquivo;   // arquivo corrente, o dado a CRIAR_ARQ
    std::string Entidade;  // código da entidade em decimal; "0" é todas
    std::string Bim;       // "00" a "07"
    std::string Ano;
    std::string Mes1, Mes2, dtini, dtfim;
    std::string Pasta;
    // Onde Fecha_arq grava: a preparação da execução (vazia: o próprio Caminho).
    std::string PastaGravacao;
    // Arquivos que não puderam ser gravados (disco cheio, erro de escrita) nesta execução.
    std::vector<std::string> NaoGravados;
    // As linhas dos arquivos fechados nesta execução, na ordem.
    std::vector<LinhaArquivo> LinhasArquivos;
    bool Erro = false;
    bool ErroGeral = false;
    std::string ErroTipo;
    std::string ErroTipoGeral;
    // Órgão e unidade dos registros de receita.
    std::string OrgaoReceita, UnidadeReceita;
    // Cópias de depuração dos leiautes (argumento "design").
    bool design = false;
    // Consultas de uma entidade lidas inteiras e filtradas na memória, como o texto original
    // as manda: a referência dos testes e do benchmark para o filtro dentro da consulta.
    bool FiltroNaMemoria = false;

    // Catálogo de eventos contábeis (TCE_PCASP.FDB): a conexão e o conjunto em memória,
    // dados pela janela ou pela linha de comando (o conjunto vive além de uma geração).
    ConexaoFirebird* ConexaoEventos = nullptr;
    Dataset* cdsEventos = nullptr;

    Dataset CdsGeral{"CdsGeral"};
    Dataset CdsLog;      // criado no primeiro LOG (ou vazio, depois de uma geração)
    bool CdsLogAberto = false;
    Dataset cdsVer{"cdsVer"};

    // false quando a geração foi cancelada: o gerador volta sem fazer nada.
    bool CRIAR_ARQ(const std::string& Tipo, const std::string& arq);
    void SQL(const std::string& T, bool FILTER);
    // Carrega a consulta em CdsGeral com o filtro que ela traz.
    void SQL(const ConsultaEnviada& consulta);
    void LOG(const std::string& TipoErro, const std::string& Problema, const std::string& correcao);
    void Fecha_arq(const std::string& Tipo, std::string arquivo, int size, Dataset& Cds);
    std::string CodigoUA(const std::string& EMPRESA);

    // Laço comum: um registro do leiaute por linha de CdsGeral, preenchido por "preenche";
    // depois de cada um, mensagens pendentes, barra do arquivo e o teste do cancelamento.
    // false quando cancelado (o arquivo então não é fechado).
    bool percorre(Dataset& leiaute, const std::function<void(Dataset&)>& preenche);
    // Depois de um registro montado à mão: mensagens, barra e cancelamento, como em percorre.
    bool registroFeito();

    // Gravação contínua: cada registro feito vai logo ao arquivo "arquivo" e sai do leiaute,
    // que fica com o que o gerador ainda usa (a contagem fica com a gravação). O arquivo só
    // ganha o nome final em fechaGravacao; cancelado, o temporário sai. Com "design" os
    // registros ficam no leiaute, para a cópia de depuração, e o arquivo é gravado no fim.
    bool percorreGravando(const std::string& arquivo, Dataset& leiaute,
                          const std::function<void(Dataset&)>& preenche);
    // Grava o registro que acaba de ser feito no leiaute e faz o que registroFeito faz.
    bool registroGravado(const std::string& arquivo, Dataset& leiaute);
    // Como Fecha_arq, com a contagem dos registros gravados.
    void fechaGravacao(const std::string& arquivo, Dataset& leiaute);

    ConexaoFirebird& conexao() { return conexao_; }
    Interacao& interacao() { return interacao_; }

private:
    std::string pastaDeGravacao() const;
    void terminaArquivo(const std::string& pasta, const std::string& elemento, bool gravado, int size,
                        bool temRegistros);

    ConexaoFirebird& conexao_;
    Interacao& interacao_;
    int linha_ = -1;  // linha da lista de situação do arquivo corrente
    Dataset cdsUA_{"cdsUA"};
    bool cdsUAAberto_ = false;
    std::unique_ptr<GravacaoXML> gravacao_;  // o arquivo corrente, na gravação contínua
    int gravados_ = 0;
};

// A tabela de entidades que CodigoUA lê uma vez por geração, no primeiro uso.
std::string ConsultaCodigosUA();

}  // namespace tceal

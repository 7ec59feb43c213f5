#pragma once
// Instalação de teste para a geração: base contábil com a entidade e o cliente, pasta do
// programa apontada para ela, pasta de saída e a interação gravada.
#include <algorithm>
#include <filesystem>
#include <vector>

#include "arquivos_teste.h"
#include "banco_teste.h"
#include "config/pasta_configuracao.h"
#include "generation/cancelamento.h"
#include "generation/execucao.h"
#include "generation/gerador.h"
#include "interacao_gravada.h"

namespace tceal::teste {

class InstalacaoGeracao {
public:
    BancoTeste banco{{.catalogoEventos = true}};
    Dataset eventos{"cdsEventos"};  // o catálogo de eventos, como o do módulo de dados
    InteracaoGravada ui;
    std::filesystem::path saida;

    InstalacaoGeracao() {
        DefinePastaPrograma(banco.pasta());
        CancelaGeracao = false;
        saida = std::filesystem::path(banco.pasta()) / "SAIDA";
        std::filesystem::create_directory(saida);
        banco.insere("CADCLI", {{"EMPRESA", 1}, {"CGC", "12.345.678/0001-95"}, {"CLNT1", "MUNICÍPIO DE TESTE"},
                                {"MEXER", 2017}});
        banco.insere("TABEMPRESA", {{"EMPRESA", 1}, {"NOME", "PREFEITURA MUNICIPAL"}, {"CGC", "12345678000195"},
                                    {"CODAUDESP", 7}, {"TIPO", 1}});
        // Uma ficha de despesa com unidade identificada: sem ela a unidade 99/9999 da
        // entidade sai sem identificador (problema impeditivo). A função 99 não está na
        // tabela de funções, então Funcao.xml sai sem registros.
        banco.insere("TABPODER", {{"PODER", "01"}, {"NOME", "PODER EXECUTIVO"}});
        banco.insere("TABUNIDADE", {{"PODER", "01"}, {"ORGAO", "01"}, {"UNIDADE", "01"}, {"NOME", "GABINETE"},
                                    {"CODAUDESP", 3}});
        banco.insere("DESDIS", {{"FICHA", 100}, {"EMPRESA", 1}, {"PODER", "01"}, {"ORGAO", "01"}, {"UNIDADE", "01"},
                                {"FUNCAO", "99"}, {"EXTRA", "N"}});
    }
    ~InstalacaoGeracao() {
        DefinePastaPrograma({});
        CancelaGeracao = false;
    }

    EscolhasGeracao escolhas(const std::string& referencia) const {
        EscolhasGeracao e;
        e.referencia = referencia;
        e.entidade = "00001 - PREFEITURA MUNICIPAL";
        e.local = saida.string() + "/";
        return e;
    }

    FimGeracao gera(const EscolhasGeracao& e) {
        Gerador g(banco.conexao(), ui);
        ligaEventos(g);
        return ExecutaGeracao(g, e);
    }
    void ligaEventos(Gerador& g) { g.ConexaoEventos = &banco.conexaoEventos(), g.cdsEventos = &eventos; }

    std::string arquivo(const std::string& pasta, const std::string& nome) const {
        return LeArquivo(saida / pasta / nome);
    }
    bool existe(const std::string& pasta, const std::string& nome) const {
        return std::filesystem::exists(saida / pasta / nome);
    }
    // As linhas da lista de situação destes arquivos, na ordem em que a geração os fez.
    std::vector<LinhaStatus> linhasDe(const std::vector<std::string>& arquivos) const {
        std::vector<LinhaStatus> r;
        for (const LinhaStatus& l : ui.linhas)
            if (std::find(arquivos.begin(), arquivos.end(), l.arquivo) != arquivos.end()) r.push_back(l);
        return r;
    }
    static std::vector<std::string> nomes(const std::vector<LinhaStatus>& linhas) {
        std::vector<std::string> r;
        for (const LinhaStatus& l : linhas) r.push_back(l.arquivo);
        return r;
    }

    std::filesystem::path logErros() const { return std::filesystem::path(banco.pasta()) / "LOG_VIDEZ.XML"; }
};

}  // namespace tceal::teste

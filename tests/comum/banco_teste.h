#pragma once
// Instalação de teste numa pasta temporária: KOVA.INI, a base contábil do exercício
// (ARQ<ano>/KOVA<ano>.FDB, com o esquema de db/kova.sql) e, quando pedido, o catálogo de
// eventos (TABDEF/TCE_PCASP.FDB, esquema de db/tce_pcasp.sql). Cada banco é a cópia de um
// modelo montado uma vez por processo, o que leva milissegundos em vez de um segundo.
//
//   BancoTeste banco;
//   banco.insere("DESPES", {{"PKEMP", 1}, {"NEMPG", 10}, {"DATAE", "15/03/2017"},
//                           {"VADEM", "1500,00"}});
//
// Valores: inteiros, nullptr, ou textos no perfil regional (vírgula decimal, datas
// dd/mm/yyyy); vão como parâmetros, convertidos pelo tipo da coluna.
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "data/conexao_firebird.h"
#include "esquema/insercao.h"
#include "pasta_temporaria.h"

namespace tceal::teste {

using esquema::Campo;
using esquema::ValorCampo;

struct OpcoesBancoTeste {
    int ano = 2017;
    bool catalogoEventos = false;  // cria também TABDEF/TCE_PCASP.FDB
};

class BancoTeste {
public:
    explicit BancoTeste(OpcoesBancoTeste opcoes = {});
    ~BancoTeste();
    BancoTeste(const BancoTeste&) = delete;
    BancoTeste& operator=(const BancoTeste&) = delete;

    // Uma linha na base contábil, confirmada na hora.
    void insere(std::string_view tabela, std::initializer_list<Campo> campos);
    // Uma linha na tabela EVENTO do catálogo (pede catalogoEventos).
    void insereEvento(std::initializer_list<Campo> campos);
    // Comando avulso na base contábil (UPDATE, DELETE...), confirmado.
    void executa(std::string_view sql);
    // A primeira coluna da primeira linha de uma consulta, como texto ("<sem linha>" sem linha).
    std::string valor(std::string_view sql);

    ConexaoFirebird& conexao() { return *conexao_; }
    ConexaoFirebird& conexaoEventos();
    ParametrosConexao parametros() const;
    ParametrosConexao parametrosEventos() const;

    // Pasta da instalação (com KOVA.INI), terminada em "/".
    std::string pasta() const { return pasta_.texto(); }
    std::string caminho() const { return caminho_.string(); }
    std::string caminhoEventos() const { return caminhoEventos_.string(); }

private:
    static void insereEm(ConexaoFirebird& conexao, std::string_view tabela,
                         std::initializer_list<Campo> campos);

    PastaTemporaria pasta_;
    std::filesystem::path caminho_;
    std::filesystem::path caminhoEventos_;
    std::unique_ptr<ConexaoFirebird> conexao_;
    std::unique_ptr<ConexaoFirebird> conexaoEventos_;
};

}  // namespace tceal::teste

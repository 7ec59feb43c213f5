#pragma once
// Módulo de dados principal: as duas conexões do sistema. Conexao vai ao banco contábil do
// exercício; ConexaoPCASP ao TCE_PCASP.FDB, com o catálogo de eventos contábeis por ano e
// estado. O banco de cada uma é composto do KOVA.INI a cada abertura, nunca guardado.
#include <exception>
#include <string>

#include "data/conexao_firebird.h"
#include "dataset/dataset.h"

namespace tceal {

class Interacao;

class TDM {
public:
    // As conexões nascem fechadas.
    explicit TDM(Interacao& interacao);
    TDM(const TDM&) = delete;
    TDM& operator=(const TDM&) = delete;

    ConexaoFirebird Conexao;
    ConexaoFirebird ConexaoPCASP;

    // Catálogo de eventos: parâmetros ANO (inteiro) e UF (texto).
    static constexpr const char* SqlEventos =
        "SELECT EVENTO, NOME, SEQ_EVENTO FROM EVENTO\n"
        "WHERE ANO =:ANO\n"
        "AND UF =:UF\n"
        "ORDER BY SEQ_EVENTO";
    // O catálogo carregado pela geração, na ordem de EVENTO; nunca fechado.
    Dataset cdsEventos{"cdsEventos"};

    // Abre a Conexao como as frentes o fazem: confere antes o KOVA.INI, e uma falha ao
    // conectar sobe com o arquivo de configuração, as suas chaves e o caminho da base.
    void abreConexao();

    // Receitas de antes de conectar, que rodam a cada abertura da conexão respectiva.
    void ConexaoBeforeConnect();
    void ConexaoPCASPBeforeConnect();

private:
    void erroFatal(const std::string& texto);
    static std::string eventosAusentes(const std::string& arquivo, std::exception_ptr falha);

    Interacao& interacao_;
};

}  // namespace tceal

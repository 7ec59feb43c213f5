#include "data/tdm.h"

#include <filesystem>

#include "config/caminho_base.h"
#include "config/confere_kova.h"
#include "config/pasta_configuracao.h"
#include "data/biblioteca_cliente.h"
#include "data/erro_banco.h"
#include "data/mensagens_conexao.h"
#include "data/testa_conexao.h"
#include "errors/app_exception.h"
#include "errors/contexto_erro.h"
#include "errors/mensagens_conexao_servidor.h"
#include "interacao.h"

namespace tceal {

namespace {

// Só brancos e controles, o que sobra vazio depois de aparado.
bool branco(const std::string& t) {
    for (char c : t)
        if (static_cast<unsigned char>(c) > ' ') return false;
    return true;
}

// Biblioteca das duas conexões: o valor de DLL como lido quando não é branco.
std::string bibliotecaDasConexoes(const std::string& dll) {
    return branco(dll) ? "gds32.DLL" : dll;
}

}  // namespace

TDM::TDM(Interacao& interacao) : interacao_(interacao) {
    Conexao.antesDeConectar([this](ConexaoFirebird&) { ConexaoBeforeConnect(); });
    ConexaoPCASP.antesDeConectar([this](ConexaoFirebird&) { ConexaoPCASPBeforeConnect(); });
}

void TDM::erroFatal(const std::string& texto) {
    interacao_.mensagem(TituloErroBaseDados, texto, Icone::Erro);
    interacao_.encerraPrograma();
}

void TDM::abreConexao() {
    ConfereKova();
    try {
        try {
            Conexao.abre();
        } catch (const ErroBanco& e) {
            RelancaFalhaServidor(e, Conexao.parametros().banco);
            throw;
        }
    } catch (const ErroBanco&) {
        RelancaComContexto(LinhasDaConfiguracao(Conexao.parametros().banco));
    }
}

// O banco dos eventos que não abre: a mensagem do produto, e depois onde ele foi procurado e
// por que não abriu (um arquivo que existe pode estar em uso por outra instalação).
std::string TDM::eventosAusentes(const std::string& arquivo, std::exception_ptr falha) {
    std::string banco = ParametrosTesteConexao(arquivo, "TD").banco;
    std::error_code erro;
    bool existe = std::filesystem::exists(CaminhoNativo(banco), erro);
    return MensagemEventosAusentes(arquivo) + "\r\rArquivo: " + banco + (existe ? " (existe, mas não abriu)" : " (não existe)") +
           "\r" + ExplicaFalha(falha);
}

void TDM::ConexaoBeforeConnect() {
    std::string ano = LeKova("Ano");
    std::string biblioteca = bibliotecaDasConexoes(LeKova("DLL"));
    // Sem a biblioteca cliente o programa não tem como seguir; a receita vai até o fim e é
    // a tentativa de conexão que falha.
    try {
        carregaBibliotecaCliente(biblioteca);
    } catch (const ErroBibliotecaCliente& e) {
        erroFatal(MensagemBibliotecaAusente(e.nome()));
    }
    ParametrosConexao& p = Conexao.parametros();
    p.banco = BancoParaConexao(CaminhoBase("B") + "KOVA" + ano + ".FDB");
    p.bibliotecaCliente = biblioteca;
}

void TDM::ConexaoPCASPBeforeConnect() {
    std::string dll = LeKova("DLL");
    const std::string arquivo = "TCE_PCASP.FDB";
    if (std::exception_ptr falha = FalhaAoTestarConexao(arquivo, "TD")) {
        erroFatal(eventosAusentes(arquivo, falha));
        return;
    }
    ParametrosConexao& p = ConexaoPCASP.parametros();
    p.bibliotecaCliente = bibliotecaDasConexoes(dll);
    p.banco = BancoParaConexao(CaminhoBase("TB") + arquivo);
}

}  // namespace tceal

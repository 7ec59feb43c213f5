/*
 * Builds connection parameters from the configuration and tests them by opening and closing a
 * throwaway ConexaoFirebird, keeping any exception instead of showing it.
 */
#include "data/testa_conexao.h"

#include "config/caminho_base.h"
#include "config/pasta_configuracao.h"

namespace tceal {

std::string CodigoLadoServidor(std::string_view codigo) {
    std::string trocado(codigo);
    std::size_t d = trocado.find('D');
    if (d != std::string::npos) trocado[d] = 'B';
    return trocado;
}

std::string BancoParaConexao(const std::string& caminho) {
    // Any colon, including a drive letter, makes the text pass unchanged.
    if (caminho.find(':') != std::string::npos) return caminho;
    return CaminhoNativo(caminho).string();
}

ParametrosConexao ParametrosTesteConexao(std::string_view arquivo, std::string_view codigo) {
    std::string dll = LeKova("DLL");
    ParametrosConexao p;
    p.banco = BancoParaConexao(CaminhoBase(CodigoLadoServidor(codigo)) + std::string(arquivo));
    // An empty DLL value falls back to fbclient.dll; a blank but non-empty value is kept as read.
    p.bibliotecaCliente = dll.empty() ? "fbclient.dll" : dll;
    return p;
}

bool TestaConexao(std::string_view arquivo, std::string_view codigo) {
    return !FalhaAoTestarConexao(arquivo, codigo);
}

std::exception_ptr FalhaAoTestarConexao(std::string_view arquivo, std::string_view codigo) {
    ConexaoFirebird conexao(ParametrosTesteConexao(arquivo, codigo));
    try {
        conexao.abre();
        conexao.fecha();
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

}  // namespace tceal

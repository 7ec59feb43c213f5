/*
 * Reads the support contact and download site from the [TCEAL] section of KOVA.INI. Each value is
 * trimmed, and a missing or blank key falls back to its default.
 */
#include "errors/enderecos_produto.h"

#include "config/pasta_configuracao.h"
#include "errors/texto_erro.h"

namespace tceal {

namespace {

std::string valorOuPadrao(const ArquivoIni& ini, const char* chave, const char* padrao) {
    std::string valor = erros::Apara(ini.le("TCEAL", chave));
    return valor.empty() ? padrao : valor;
}

}  // namespace

EnderecosProduto LeEnderecosProduto() {
    ArquivoIni ini = AbreKova();
    return {valorOuPadrao(ini, ChaveContatoSuporte, PadraoContatoSuporte),
            valorOuPadrao(ini, ChaveSiteDownload, PadraoSiteDownload)};
}

}  // namespace tceal

#pragma once
// Contato do suporte e página de downloads do fabricante, citados nas mensagens de banco
// corrompido e de erro de estrutura. Vêm da seção [TCEAL] do KOVA.INI:
//
//   [TCEAL]
//   CONTATO_SUPORTE=o suporte técnico da Tesselan pelo telefone (82) 0000-0000
//   SITE_DOWNLOAD=https://exemplo.com.br/downloads
//
// Sem as chaves (ou com elas em branco) valem os padrões abaixo.
#include <string>

namespace tceal {

inline constexpr const char* ChaveContatoSuporte = "CONTATO_SUPORTE";
inline constexpr const char* ChaveSiteDownload = "SITE_DOWNLOAD";
inline constexpr const char* PadraoContatoSuporte = "o suporte técnico da Tesselan.";
inline constexpr const char* PadraoSiteDownload = "da Tesselan.";

struct EnderecosProduto {
    std::string contatoSuporte = PadraoContatoSuporte;  // completa "... e contate "
    std::string siteDownload = PadraoSiteDownload;      // completa "... pela internet no site "
};

// Lidos agora do KOVA.INI que PastaConfiguracao designa.
EnderecosProduto LeEnderecosProduto();

}  // namespace tceal

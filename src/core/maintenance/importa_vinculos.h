#pragma once
// Importação anual da classificação de vínculos do Tribunal: os três pacotes de dados
// VIDEZ_GRUPO.XML, VIDEZ_SUBGRUPO.XML e VIDEZ_DESDOBRO.XML da pasta de definição das tabelas
// (CaminhoBase("TD")) vão para VIDEZ_GRUPO, VIDEZ_SUBGRUPO e VIDEZ_VINCULO, numa transação
// só. Roda quando o exercício ainda não tem linha em VIDEZ_VINCULO.
#include <functional>
#include <string>

namespace tceal {

class ConexaoFirebird;
class Interacao;

enum class ResultadoImportacao {
    JaImportada,      // o exercício já tem vínculos: nada foi lido
    FaltamArquivos,   // um dos três arquivos não está na pasta
    Importada,        // confirmada
    Desfeita,         // um erro desfez tudo (a mensagem já foi mostrada)
};

// Título da janela de espera durante a importação.
inline constexpr const char* kTituloImportacao = "Importando Vínculo do TCE/AL";

// ano é o exercício (CADCLI.MEXER). aguarde é chamado uma vez, depois de achados os
// arquivos e antes de começar a gravar (a janela de espera aparece aí; quem chama a
// esconde quando a função volta, de qualquer jeito que volte).
ResultadoImportacao ImportaVinculosTCE(ConexaoFirebird& conexao, Interacao& ui, const std::string& ano,
                                       const std::function<void(const std::string& titulo)>& aguarde = {});

}  // namespace tceal

#pragma once
// Instalação de teste para as janelas: base contábil com o cliente e as entidades, pasta do
// programa apontada para ela, o módulo de dados do programa e as caixas respondidas pelo
// roteiro (nenhuma caixa aparece). Os pacotes de vínculos do Tribunal podem ser gravados
// na pasta de definição das tabelas.
#include <filesystem>
#include <string>
#include <vector>

#include <QString>

#include "app/caixas.h"
#include "app/contexto.h"
#include "app/interacao_janela.h"
#include "app/ritmo.h"
#include "banco_teste.h"
#include "pacotes_vinculos.h"
#include "config/pasta_configuracao.h"
#include "data/tdm.h"
#include "generation/cancelamento.h"
#include "report/previa_log.h"

namespace tceal::teste {

struct OpcoesInstalacaoGui {
    bool vinculosDoAno = true;  // VIDEZ_VINCULO já tem linha do exercício (sem importação)
};

class InstalacaoGui {
public:
    BancoTeste banco{{.catalogoEventos = true}};
    gui::InteracaoJanela ui;
    TDM dm{ui};
    std::filesystem::path saida;

    explicit InstalacaoGui(OpcoesInstalacaoGui opcoes = {}) {
        DefinePastaPrograma(banco.pasta());
        CancelaGeracao = false;
        gui::caixas::ligaRoteiro();
        gui::caixas::limpaRegistro();
        gui::PreviasMostradas() = 0;
        gui::Ritmo::defineIntervalo(0);
        saida = std::filesystem::path(banco.pasta()) / "SAIDA";
        std::filesystem::create_directory(saida);
        banco.insere("CADCLI", {{"EMPRESA", 1}, {"CGC", "12.345.678/0001-95"}, {"CLNT1", "MUNICÍPIO DE TESTE"},
                                {"MEXER", 2017}});
        banco.insere("TABEMPRESA", {{"EMPRESA", 2}, {"NOME", "CÂMARA MUNICIPAL"}, {"CGC", "22345678000195"},
                                    {"CODAUDESP", 8}, {"TIPO", 2}});
        banco.insere("TABEMPRESA", {{"EMPRESA", 1}, {"NOME", "PREFEITURA MUNICIPAL"}, {"CGC", "12345678000195"},
                                    {"CODAUDESP", 7}, {"TIPO", 1}});
        if (opcoes.vinculosDoAno)
            banco.insere("VIDEZ_VINCULO", {{"GRUPO", "0010"}, {"SUBGRUPO", "00"}, {"DESDOBRO", "000"},
                                           {"DESCRICAO", "RECURSOS ORDINARIOS"}, {"TCE", "S"}, {"ANO", 2017}});
    }
    ~InstalacaoGui() {
        dm.Conexao.fecha();
        dm.ConexaoPCASP.fecha();
        DefinePastaPrograma({});
        CancelaGeracao = false;
        gui::caixas::limpaRegistro();
    }

    gui::ContextoGui contexto(bool design = false) { return {dm, ui, design}; }
    std::filesystem::path tabdef() const { return std::filesystem::path(banco.pasta()) / "TABDEF"; }
    std::filesystem::path logErros() const { return std::filesystem::path(banco.pasta()) / "LOG_VIDEZ.XML"; }
};

// Os textos das caixas mostradas, "Título: texto".
inline std::vector<std::string> CaixasMostradas() {
    std::vector<std::string> t;
    for (const auto& c : gui::caixas::mostradas()) t.push_back((c.titulo + QStringLiteral(": ") + c.texto).toStdString());
    return t;
}

}  // namespace tceal::teste

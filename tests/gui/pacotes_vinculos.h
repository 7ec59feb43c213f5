#pragma once
// Pacotes de dados da classificação de vínculos do Tribunal, gravados para os testes.
#include <filesystem>
#include <string>
#include <vector>

#include "dataset/pacote_dados.h"

namespace tceal::teste {

// Pacote de dados com campos de texto e as linhas dadas, na ordem dos campos.
inline void GravaPacote(const std::filesystem::path& arquivo, const std::vector<std::string>& campos,
                        const std::vector<std::vector<std::string>>& linhas) {
    Dataset ds;
    for (const auto& c : campos) ds.adicionaTexto(c, 255);
    for (const auto& l : linhas) {
        ds.append();
        for (std::size_t i = 0; i < campos.size(); ++i) ds.define(campos[i], l[i]);
        ds.post();
    }
    std::filesystem::create_directories(arquivo.parent_path());
    GravaPacoteDados(ds, arquivo);
}

// Os três pacotes da classificação do Tribunal: 2 grupos, 3 subgrupos, 4 desdobros.
inline void GravaPacotesVinculos(const std::filesystem::path& tabdef) {
    GravaPacote(tabdef / "VIDEZ_GRUPO.XML", {"GRUPO", "DESCRICAO", "TCE", "DESDOBRA"},
                {{"0010", "RECURSOS ORDINÁRIOS", "S", "N"}, {"1020", "SAÚDE", "S", "S"}});
    GravaPacote(tabdef / "VIDEZ_SUBGRUPO.XML", {"GRUPO", "SUBGRUPO", "DESCRICAO", "TCE", "DESDOBRA"},
                {{"0010", "00", "RECURSOS ORDINÁRIOS", "S", "N"},
                 {"1020", "01", "RECURSOS PRÓPRIOS", "S", "N"},
                 {"1020", "02", "TRANSFERÊNCIAS DO SUS", "S", "S"}});
    GravaPacote(tabdef / "VIDEZ_DESDOBRO.XML", {"GRUPO", "SUBGRUPO", "DESDOBRO", "DESCRICAO", "TCE"},
                {{"0010", "00", "000", "RECURSOS ORDINÁRIOS", "S"},
                 {"1020", "01", "000", "SAÚDE - PRÓPRIOS", "S"},
                 {"1020", "02", "001", "ATENÇÃO BÁSICA", "S"},
                 {"1020", "02", "002", "MÉDIA E ALTA COMPLEXIDADE", "S"}});
}

}  // namespace tceal::teste

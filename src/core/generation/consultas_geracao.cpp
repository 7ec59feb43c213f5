/*
 * Collects the queries a generation would send, grouped by output file, and renders them as SQL
 * script text. ConsultasDaGeracao adds the preparation group only when no single file is asked
 * for, then one group for each generator row that applies to Bim. TextoDasConsultas writes each
 * group as a header followed by its queries, each one preceded by comment lines for its non-empty
 * fields.
 */
#include "generation/consultas_geracao.h"

#include "generation/execucao.h"
#include "generation/gerador.h"
#include "generation/tabela_geradores.h"
#include "generation/verificacoes.h"
#include "text/rotinas_texto.h"

namespace tceal {

const char* const kPreparacao = "Preparação da geração";

ConsultasEnviadas ConsultasDaPreparacao(const Gerador& g) {
    ConsultasEnviadas c{NaBase(ConsultaExercicio())};
    // With Bim "00", only the exercise, revenue list and entity code queries go. Other periods
    // also add ConsultaOrdensSemRateio and the modulo and diario queries of both totals.
    if (g.Bim != "00") {
        const TotaisConferidos receita = ConsultasTotaisReceita(g.dtini, g.dtfim, g.Entidade);
        const TotaisConferidos despesa = ConsultasTotaisDespesa(g.dtini, g.dtfim, g.Entidade);
        c.push_back(NaBase(ConsultaOrdensSemRateio(g.Mes2, g.Ano)));
        for (const std::string& sql : {receita.modulo, receita.diario, despesa.modulo, despesa.diario})
            c.push_back(NaBase(sql));
    }
    c.push_back(NaBase(ConsultaListaReceitas()));
    c.push_back(
        NaBase(ConsultaCodigosUA(), "uma vez por geração, no primeiro arquivo que usa o código da entidade"));
    return c;
}

std::vector<ConsultasDoArquivo> ConsultasDaGeracao(const Gerador& g, const std::string& arquivo) {
    std::vector<ConsultasDoArquivo> grupos;
    if (arquivo.empty()) grupos.push_back({kPreparacao, ConsultasDaPreparacao(g)});
    for (const LinhaGerador& linha : TabelaGeradores()) {
        if (!Pertence(linha.referencias, g.Bim)) continue;
        // A named file keeps only the rows Nomeia matches; an empty name keeps every row valid for
        // Bim.
        if (!arquivo.empty() && !Nomeia(linha, arquivo)) continue;
        grupos.push_back({linha.arquivo, linha.consultas(g)});
    }
    return grupos;
}

namespace {

void nota(std::string& texto, const char* nome, const std::string& valor) {
    // Empty values produce no line, so a plain query shows only its SQL.
    if (!valor.empty()) texto += std::string("-- ") + nome + ": " + valor + "\n";
}

}  // namespace

std::string TextoDasConsultas(const std::vector<ConsultasDoArquivo>& grupos) {
    std::string texto;
    for (const ConsultasDoArquivo& grupo : grupos) {
        texto += "-- ==== " + grupo.arquivo + " ====\n\n";
        for (const ConsultaEnviada& c : grupo.consultas) {
            nota(texto, "base", c.base);
            nota(texto, "parâmetros", c.parametros);
            nota(texto, "quando", c.quando);
            // The filter is trimmed because filtroEntidade leaves a trailing space.
            nota(texto, "filtro sobre as linhas lidas", std::string(Apara(c.filtro)));
            // Each query ends with ";" and a blank line, so consecutive queries read as separate
            // statements.
            texto += c.sql + ";\n\n";
        }
    }
    return texto;
}

}  // namespace tceal

/*
 * Produces InfoRemessa.xml, a single header record naming the entity, period and dates of the
 * submission. LeiauteInfoRemessa builds the empty layout and ConsultasInfoRemessa the one query on
 * tabempresa. InfoRemessa runs that query, fills and posts the record from its row and the
 * Gerador's period fields, checks the CNPJ, and closes the file only when registroFeito still
 * allows it.
 */
#include "generation/files/remessa.h"

#include "generation/files/cabecalho.h"
#include "generation/formata_campo.h"
#include "generation/gerador.h"
#include "generation/leiaute.h"
#include "text/rotinas_texto.h"

namespace tceal {

Dataset LeiauteInfoRemessa() {
    return CriaLeiaute("InfoRemessa",
                       {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Inteiro("Bimestre"), Texto("Exercicio", 4),
                        Texto("DataInicio", 10), Texto("DataFim", 10), Texto("DataGeracao", 10), Texto("Tipo", 1)});
}

ConsultasEnviadas ConsultasInfoRemessa(const Gerador& g) {
    return {NaBase("select b.empresa, b.cgc, b.tipo   from tabempresa b  where b.empresa = " + g.Entidade)};
}

// Sempre um registro, ache ou não a entidade; CNPJ vazio é problema impeditivo.
void InfoRemessa(Gerador& g) {
    if (!g.CRIAR_ARQ(g.Tipo_Arq, "InfoRemessa.xml")) return;
    Dataset r = LeiauteInfoRemessa();
    g.SQL(ConsultasInfoRemessa(g).front());
    bool achou = !g.CdsGeral.fim();
    std::string cgc = achou ? g.CdsGeral.texto("cgc") : "";
    // Bimestre "00" sets both DataInicio and DataFim to 01/01 of the year instead of the
    // dtini/dtfim period dates.
    const std::string inicio = g.Bim == "00" ? "01/01/" + g.Ano : g.dtini;
    const std::string fim = g.Bim == "00" ? "01/01/" + g.Ano : g.dtfim;
    r.append();
    r.define("CodUndGestora", FormataCampo("I", cgc, 14));
    r.define("CodigoUA", FormataCampo("S", g.CodigoUA(g.Entidade), 4));
    r.define("Bimestre", FormataCampo("I", g.Bim, 1));
    r.define("Exercicio", FormataCampo("S", g.Ano, 4));
    r.define("DataInicio", FormataCampo("D", inicio, 10));
    r.define("DataFim", FormataCampo("D", fim, 10));
    r.define("DataGeracao", FormataCampo("D", regional::textoData(regional::hoje()), 10));
    r.define("Tipo", FormataCampo("S", achou ? g.CdsGeral.texto("tipo") : "", 1));
    r.post();
    ConfereCnpj(g, cgc);
    if (!g.registroFeito()) return;
    g.Fecha_arq(g.Tipo_Arq, "InfoRemessa.xml", r.quantidade(), r);
}

}  // namespace tceal

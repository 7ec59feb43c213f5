/*
 * Builds the RelExigibilidades.xml report for one semester. RelExigibilidades opens the file,
 * takes the date range from semestre and runs the single query from consulta into g.CdsGeral. It
 * then has g.percorre fill one record of the leiaute layout per result row through preenche, and
 * closes the file with the record count. An empty result still closes the file, with zero records,
 * after an informative message.
 */
#include "generation/files/exigibilidades.h"

#include <string>
#include <utility>

#include "generation/cancelamento.h"
#include "generation/files/cabecalho.h"
#include "generation/files/empenho_comum.h"
#include "generation/formata_campo.h"
#include "generation/gerador.h"
#include "generation/leiaute.h"
#include "interacao.h"

namespace tceal {

namespace {

// Output name shared by CRIAR_ARQ and both Fecha_arq calls, so the file opened is the one closed.
const char* const kArquivo = "RelExigibilidades.xml";

// Datas "DD.MM.YYYY" do semestre: "03" o primeiro, "06" o segundo.
std::pair<std::string, std::string> semestre(const Gerador& g) {
    // Only "03" selects the first half; any other Bim, not just "06", falls through to July to
    // December of Ano.
    if (g.Bim == "03") return {"01.01." + g.Ano, "30.06." + g.Ano};
    return {"01.07." + g.Ano, "31.12." + g.Ano};
}

// CADCLI tem uma linha só: o exercício vem dela sem a ligação pela entidade, para que os
// empenhos de todas as entidades saiam. Vínculo sem código do Tribunal sai "001000000".
std::string consulta(const std::string& d1, const std::string& d2) {
    // The same range filters the commitment, liquidation and payment dates. A row whose
    // liquidation or payment date falls outside it is dropped, and only an unmatched left join
    // (null date) passes. NUMLIQ and NUMPAG become 0 when there is no match, and the creditor
    // document loses its '.', '-' and '/' characters.
    return "select distinct C.cgc AS CODUNDGESTORA, C.empresa, D.mexer AS EXERCICIO, "
           "COALESCE(E.vinculo_tce, '001000000') AS CODRECVINCULADO, "
           "REPLACE(A.catec, '.', '') AS CATEC, "
           "REPLACE(REPLACE(REPLACE(G.insmf, '.', ''), '-', ''), '/', '') AS CODCREDOR, "
           "A.nempg AS NUMEMPRENHO, A.datae AS DATAEMP, A.vadem AS VALOREMP, "
           "COALESCE(B.numsub,0) AS NUMLIQ, B.datae AS DATALIQ, B.vadem AS VALORLIQ, "
           "COALESCE(K.ordpg,0) AS NUMPAG, K.datae AS DATAPAG, K.valor AS VALORPAG "
           "from despes A "
           "inner join CONTRATOS CON ON CON.CODIGO = A.CONTRATO "
           "inner join DESDIS F ON F.FICHA = A.FICHA "
           "inner join TABEMPRESA C ON C.empresa = F.empresa "
           "cross join CADCLI D "
           "inner join VINCODIGO E ON E.vingrupo = A.vingrupo AND E.vincodigo = A.vincodigo "
           "inner join DESFOR G ON G.CODIF = A.CODIF "
           "left join viewliq B ON B.pkemp = A.pkemp "
           "left join DESSUB I ON I.PKEMP = B.PKEMP AND I.NUMLIQ = B.NUMSUB "
           "left join SUBORD J ON J.pkemp = I.PKEMP AND J.NUMSUB = I.NUMSUB "
           "left join ORDPAG K ON K.ORDPG = J.ORDPG "
           "where CON.valcon > 650000 "
           "and A.datae between '" + d1 + "' and '" + d2 + "' " +
           "and  (b.datae between '" + d1 + "' and '" + d2 + "' OR b.datae is null) " +
           "and  (k.datae between '" + d1 + "' and '" + d2 + "' OR k.datae is null) " +
           " order by a.datae ";
}

// Field names must match those set in preenche; widths bound the text of each column in the file.
Dataset leiaute() {
    return CriaLeiaute("RelExigibilidades",
                       {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Texto("Bimestre", 1),
                        Texto("Exercicio", 4), Texto("CodRecVinculado", 9), Texto("CategoriaEconomica", 17),
                        Texto("TipoExigibilidade", 1), Texto("CodCredor", 14), Texto("NumEmpenho", 13),
                        Texto("DataEmpenho", 10), Texto("ValorEmpenho", 20), Texto("NumLiquidacao", 13),
                        Texto("DataLiquidacao", 10), Texto("ValorLiquidacao", 20), Texto("NumPagamento", 13),
                        Texto("DataPagamento", 10), Texto("ValorPagamento", 20),
                        Texto("JustificativaAlteracao", 1), Texto("LocalPublicacao", 200),
                        Texto("DataPublicacao", 10), Texto("Historico", 2000)});
}

// Número com treze dígitos, completado com zeros; nulo vale 0.
std::string numero(const Dataset& q, const char* coluna) {
    return FormataCampo("S", despesa::Mascara(q, coluna, 13), 13);
}

// As datas vão como o texto da coluna ("dd/mm/yyyy"), sem passar pelo tipo de data.
void preenche(Gerador& g, Dataset& r) {
    // Every value comes from the current row of g.CdsGeral, so each call depends on that dataset
    // being on the row that belongs to r.
    const Dataset& q = g.CdsGeral;
    ConfereCnpj(g, q.texto("CODUNDGESTORA"));
    PreencheCabecalho(g, r, q.texto("CODUNDGESTORA"), q.texto("EMPRESA"));
    r.define("CodRecVinculado", FormataCampo("S", q.texto("CODRECVINCULADO"), 9));
    r.define("CategoriaEconomica", FormataCampo("S", q.texto("CATEC"), 16));
    // Fixed values: exigibility type "3" and alteration justification "N" on every record.
    r.define("TipoExigibilidade", FormataCampo("S", "3", 1));
    r.define("CodCredor", FormataCampo("S", q.texto("CODCREDOR"), 14));
    r.define("NumEmpenho", numero(q, "NUMEMPRENHO"));
    r.define("DataEmpenho", FormataCampo("S", q.texto("DATAEMP"), 10));
    // The three amounts use the "V" format with 2 as its argument, not the field width used by the
    // text fields.
    r.define("ValorEmpenho", FormataCampo("V", q.texto("VALOREMP"), 2));
    r.define("NumLiquidacao", numero(q, "NUMLIQ"));
    r.define("DataLiquidacao", FormataCampo("S", q.texto("DATALIQ"), 10));
    r.define("ValorLiquidacao", FormataCampo("V", q.texto("VALORLIQ"), 2));
    r.define("NumPagamento", numero(q, "NUMPAG"));
    r.define("DataPagamento", FormataCampo("S", q.texto("DATAPAG"), 10));
    r.define("ValorPagamento", FormataCampo("V", q.texto("VALORPAG"), 2));
    r.define("JustificativaAlteracao", FormataCampo("S", "N", 1));
    // Publication and history fields are always blank, padded to their layout widths.
    r.define("LocalPublicacao", FormataCampo("S", "", 200));
    r.define("DataPublicacao", FormataCampo("S", "", 10));
    r.define("Historico", FormataCampo("S", "", 2000));
}

}  // namespace

void RelExigibilidades(Gerador& g) {
    // When the file cannot be created nothing else runs: no query and no message.
    if (!g.CRIAR_ARQ(g.Tipo_Arq, kArquivo)) return;
    Dataset r = leiaute();
    auto [d1, d2] = semestre(g);
    g.SQL(consulta(d1, d2), false);
    if (g.CdsGeral.quantidade() == 0) {
        g.interacao().mensagem("OK", "Não existe dados há ser gerados!", Icone::Informacao);
        g.Fecha_arq(g.Tipo_Arq, kArquivo, 0, r);
        return;
    }
    // A false return from percorre leaves without closing the file or showing any message.
    if (!g.percorre(r, [&](Dataset& registro) { preenche(g, registro); })) return;
    // O sucesso só se diz do arquivo já gravado com o seu nome.
    g.Fecha_arq(g.Tipo_Arq, kArquivo, r.quantidade(), r);
    // The success message needs both an empty NaoGravados list and no cancellation.
    if (g.NaoGravados.empty() && !CancelaGeracao)
        g.interacao().mensagem("OK", "Arquivos gerados com sucesso!", Icone::Informacao);
}

}  // namespace tceal

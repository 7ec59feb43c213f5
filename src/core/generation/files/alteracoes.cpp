/*
 * Generates the budget-law and budget-amendment files. Each file has a layout function, a function
 * returning the query list it sends, and a generator that fills one layout record per row of the
 * first query in that list. LeisOrcamentarias drives CRIAR_ARQ, percorre and Fecha_arq itself,
 * while the other three pass the file name, layout, query and fill callback to
 * despesa::GeraArquivo. AlteracaoOrcamentaria and DecretoAltOrcamentaria share consultaAlteracoes
 * and preencheDotacao and differ only in their extra columns and in the name of the account field.
 */
#include "generation/files/alteracoes.h"

#include <cstdint>
#include <string>

#include "generation/files/cabecalho.h"
#include "generation/files/empenho_comum.h"
#include "generation/formata_campo.h"
#include "generation/gerador.h"
#include "generation/leiaute.h"
#include "text/ponto_fixo.h"
#include "text/regional.h"

namespace tceal {

namespace {

// Text of a column in the current record of g.CdsGeral; every fill callback here reads its row
// through it.
std::string texto(Gerador& g, const char* coluna) { return g.CdsGeral.texto(coluna); }

// Número com ponto decimal, sem zeros à direita e com as casas que cabem no tamanho:
// 12,50 dá "12.5"; 12,25 em quatro caracteres dá "12.3". Vazio fica vazio.
std::string percentual(const std::string& valor, int tamanho) {
    // Empty input gives an empty field, not "0".
    if (valor.empty()) return {};
    // The rounding below divides d by 10000, so d holds the value scaled by 10000; 12,50 becomes
    // 125000.
    std::int64_t d = DecimilesimosDe(regional::leReal(valor));
    std::string t;
    // Tries two decimals, then one, and returns the first form that fits after trimming. 100,50 in
    // four characters gives "100.5" both times (five characters), so it falls through to the
    // integer form.
    for (int casas = 2; casas >= 1; --casas) {
        t = TextoPontoFixo(d, casas, '.', 0);
        while (t.back() == '0') t.pop_back();
        if (t.back() == '.') t.pop_back();
        if (int(t.size()) <= tamanho) return t;
    }
    // Integer fallback, with the half rounded away from zero. 100,50 gives (1005000 + 5000) /
    // 10000 = 101, which is "101"; -2,5 gives (-25000 - 5000) / 10000 = -3. The result is then cut
    // to tamanho characters.
    std::int64_t inteiro = (d + (d < 0 ? -5000 : 5000)) / 10000;  // metade para longe do zero
    return std::to_string(inteiro).substr(0, std::size_t(tamanho));
}

// Leis do plano plurianual e da LDO (PPA_CADASTRO) e da LOA (PARAMORC), em consultas de
// um valor só; a última lei de alteração do plano vem na consulta, mas não vai ao arquivo.
std::string consultaLeis() {
    // Each ppa or loa piece is a scalar subselect ending in ", ", so the pieces concatenate
    // straight into the column list. The ppa pieces read the PPA_CADASTRO row of one module (PPA
    // or LDO), and the loa pieces read PARAMORC.
    auto ppa = [](const char* coluna, const char* modulo, const char* alias) {
        return std::string("(select z.") + coluna + " from ppa_cadastro z where z.modulo = '" + modulo + "') as " +
               alias + ", ";
    };
    auto loa = [](const char* coluna, const char* alias) {
        return std::string("(select z.") + coluna + " from paramorc z) as " + alias + ", ";
    };
    // The aliases are the names the generator reads back with texto. PercOpCreditoantecipacao is
    // read with this exact spelling. The three operation-credit percentages are the literal 0, and
    // the two ALT columns take the ALT row with the highest codlei.
    return "select a.empresa, (select z.cgc from tabempresa z where z.empresa = a.empresa) as codundgestora, "
           "(select cadcli.mexer from cadcli) as exercicio, " +
           ppa("lei", "PPA", "NumLeiPPA") + ppa("dtlei", "PPA", "DataLeiPPA") + ppa("dtpubl", "PPA", "DataPubLeiPPA") +
           ppa("lei", "LDO", "NumLDO") + ppa("dtlei", "LDO", "DataLDO") + ppa("dtpubl", "LDO", "DataPubLDO") +
           loa("lei", "NumLOA") + loa("dtlei", "DataLOA") + loa("dtpublicacao", "DataPubLOA") +
           loa("perce", "PercCreditoAdicional") +
           "0 as PercOpCreditoantecipacao, 0 as PercOpCreditoInterno, 0 as PercOpCreditoExterno, "
           "(select first 1 z.lei from ppa_cadastro z where z.modulo = 'ALT' order by z.codlei desc) "
           "as NumLeiAlteracaoPPA, "
           "(select first 1 z.dtpubl from ppa_cadastro z where z.modulo = 'ALT' order by z.codlei desc) "
           "as DataPubLeiAlteracaoPPA "
           "from cadcli a";
}

// Decretos de alteração do período (menos os autorizados pela própria LOA do ano), uma vez
// por entidade que tocam, e leis de alteração do plano com início no período.
std::string consultaAlteracoesLeis(const Gerador& g) {
    // DISTINCT applies only to the first branch: amendments by decree, joined through DESALD and
    // DESDIS to each entity they touch, with LEIALTERADA '3'. UNION ALL keeps every row of the
    // second branch, the PPA ALT laws joined to g.Entidade, with LEIALTERADA '1'. Both branches
    // compare against g.dtini and g.dtfim inserted as quoted literals.
    return "SELECT DISTINCT C.EMPRESA, D.CGC AS CODUNDGESTORA, (SELECT CADCLI.MEXER FROM CADCLI) AS EXERCICIO, "
           "A.DECRETO AS DOCUMENTO, CAST(A.DTLAN AS DATE) AS DATADOCUMENTO, "
           "COALESCE(CAST(A.DATAPUB AS DATE), CAST(A.DTLEI AS DATE)) AS DATAPUBLEIALTERACAO, "
           "CAST('3' AS VARCHAR(12)) AS LEIALTERADA, CAST(A.LEI AS VARCHAR(12)) AS NUMLEIALTERACAO, A.HISTORICO "
           "FROM CADDECRETO A INNER JOIN DESALD B ON B.DECRETO = A.DECRETO "
           "INNER JOIN DESDIS C ON C.FICHA = B.FICHA INNER JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA "
           "WHERE NOT EXISTS(SELECT Z.LEI FROM PARAMORC Z WHERE Z.LEI = A.LEI AND "
           "EXTRACT(YEAR FROM A.DTLEI) = EXTRACT(YEAR FROM Z.DTLEI)) "
           "AND (CAST(A.DTLAN AS DATE) >= '" + g.dtini + "' AND CAST(A.DTLAN AS DATE) <= '" + g.dtfim + "') " +
           "UNION ALL "
           "SELECT B.EMPRESA, B.CGC AS CODUNDGESTORA, (SELECT CADCLI.MEXER FROM CADCLI) AS EXERCICIO, "
           "P.CODLEI AS DOCUMENTO, P.DTINIALT AS DATADOCUMENTO, P.DTPUBL AS DATAPUBLEIALTERACAO, "
           "CAST('1' AS VARCHAR(2)) AS LEIALTERADA, P.LEI AS NUMLEIALTERACAO, "
           "CAST(SUBSTRING(P.JUSTIFICA FROM 1 FOR 250) AS VARCHAR(250)) AS HISTORICO "
           "FROM PPA_CADASTRO P INNER JOIN TABEMPRESA B ON B.EMPRESA = " + g.Entidade + " " +
           "WHERE (P.MODULO = 'ALT') AND (P.DTINIALT >= '" + g.dtini + "' AND P.DTINIALT <= '" + g.dtfim + "')";
}

// Alterações de dotação do exercício até o fim do período, com as colunas próprias de cada
// arquivo.
std::string consultaAlteracoes(const Gerador& g, const std::string& colunasProprias) {
    // Cumulative: every DESALD entry of the exercise year up to dtfim, not only the period's.
    // colunasProprias is inserted before the CASE and must end in ", ". TIPOALTERACAO is taken
    // from the first matching branch: credit EX gives '11'. Otherwise DOTAC > 0 gives '01' to '04'
    // and DOTAC = 0 gives '05' to '08', by IE. Any remaining negative value gives '09', and IE 8
    // or 9 gives 13. For example, DOTAC 100, IE 1, VALOR -50 gives '09', and the value is sent as
    // 50.
    return "SELECT B.EMPRESA, C.CGC AS CODUNDGESTORA, B.VINGRUPO, B.VINCODIGO, "
           "(SELECT CADCLI.MEXER FROM CADCLI) AS EXERCICIO, "
           "B.PODER AS CODORGAO, B.ORGAO||B.UNIDADE AS CODUNDORCAMENTARIA, B.FUNCAO AS CODFUNCAO, "
           "B.SUBFUNCAO AS CODSUBFUNCAO, B.PROGRAMA AS CODPROGRAMA, B.PROJATIV AS CODPROJATIVIDADE, "
           "B.CATEGORIA||B.GRUPO||B.MODALIDADE||B.ELEMENTO||B.DESDOBRO||'00000000' AS CODRUBRICA, "
           "COALESCE(D.VINCULO_TCE, '001000000') AS CODRECVINCULADO, "
           "A.DECRETO AS NUMDOCUMENTO, A.DTLAN AS DATADOCUMENTO, A.NLANC AS NUMALTERACAO, " +
           colunasProprias +
           "CASE WHEN B.CREDITO = 'EX' THEN '11' "
           "WHEN B.DOTAC > 0 AND A.IE IN (3, 5) THEN '01' WHEN B.DOTAC > 0 AND A.IE = 2 THEN '02' "
           "WHEN B.DOTAC > 0 AND A.VALOR > 0 AND A.IE = 1 THEN '03' WHEN B.DOTAC > 0 AND A.IE = 4 THEN '04' "
           "WHEN B.DOTAC = 0 AND A.IE IN (3, 5) THEN '05' WHEN B.DOTAC = 0 AND A.IE = 2 THEN '06' "
           "WHEN B.DOTAC = 0 AND A.VALOR > 0 AND A.IE = 1 THEN '07' WHEN B.DOTAC = 0 AND A.IE = 4 THEN '08' "
           "WHEN A.VALOR < 0 THEN '09' WHEN A.IE IN (8, 9) THEN 13 END AS TIPOALTERACAO, "
           "CASE WHEN A.VALOR < 0 THEN A.VALOR * -1 ELSE A.VALOR END AS VALORALTERACAO "
           "FROM DESALD A INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
           "INNER JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA "
           "LEFT JOIN VINCODIGO D ON D.VINGRUPO = B.VINGRUPO AND D.VINCODIGO = B.VINCODIGO "
           "INNER JOIN CADDECRETO E ON E.DECRETO = A.DECRETO "
           "WHERE A.DTLAN <= '" + g.dtfim + "' AND EXTRACT(YEAR FROM A.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI) "
           "ORDER BY A.NLANC";
}

// Campos 1 a 12 dos dois arquivos de alteração: cabeçalho, classificação da dotação, conta
// de despesa (com o nome de cada leiaute) e vínculo do Tribunal, conferido.
void preencheDotacao(Gerador& g, Dataset& r, const char* campoConta) {
    // Fills the header first, then fields that differ between the two files only in the name of
    // the account field.
    PreencheCabecalho(g, r, texto(g, "CODUNDGESTORA"), texto(g, "EMPRESA"));
    r.define("CodOrgao", FormataCampo("S", texto(g, "CODORGAO"), 2));
    r.define("CodUndOrcamentaria", FormataCampo("S", texto(g, "CODUNDORCAMENTARIA"), 4));
    r.define("CodFuncao", FormataCampo("S", texto(g, "CODFUNCAO"), 2));
    r.define("CodSubFuncao", FormataCampo("S", texto(g, "CODSUBFUNCAO"), 3));
    r.define("CodPrograma", FormataCampo("S", texto(g, "CODPROGRAMA"), 4));
    r.define("CodProjAtividade", FormataCampo("S", texto(g, "CODPROJATIVIDADE"), 4));
    r.define(campoConta, FormataCampo("S", texto(g, "CODRUBRICA"), 16));
    r.define("CodRecVinculado", FormataCampo("S", texto(g, "CODRECVINCULADO"), 9));
    // The query already turns a missing VINCODIGO match into '001000000', so this log entry fires
    // only when the column still reads as empty. It logs an impeditive problem but still writes
    // the record.
    if (texto(g, "CODRECVINCULADO").empty())
        g.LOG("E",
              "Vinculo " + texto(g, "VINGRUPO") + "." + texto(g, "VINCODIGO") +
                  " sem informação do vinculo do TCE/AL!!!",
              "Entre no Módulo TCE/AL, clique no botão \"Classif.Vinculo\" e efetue o acerto.");
}

}  // namespace

Dataset LeiauteLeisOrcamentarias() {
    return CriaLeiaute(
        "LeisOrcamentarias",
        {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Texto("Exercicio", 4), Texto("Complementacao", 255),
         Texto("NumLeiPPA", 20), Texto("DataLeiPPA", 10), Texto("DataPubLeiPPA", 10), Texto("NumLDO", 20),
         Texto("DataLDO", 10), Texto("DataPubLDO", 10), Texto("NumLOA", 20), Texto("DataLOA", 10),
         Texto("DataPubLOA", 10), Texto("PercCreditoAdicional", 4), Texto("PercOpCreditoAntecipacao", 4),
         Texto("PercOpCreditoInterno", 4), Texto("PercOpCreditoExterno", 4)});
}

// Wrapped with NaBase rather than DaEntidadeNaConsulta, unlike the other three files; the query
// reads the single client row from cadcli.
ConsultasEnviadas ConsultasLeisOrcamentarias(const Gerador&) { return {NaBase(consultaLeis())}; }

// Um registro só (o do cliente), sem bimestre; os percentuais de operação de crédito são 0.
void LeisOrcamentarias(Gerador& g) {
    const char* arquivo = "LeisOrcamentarias.xml";
    // When CRIAR_ARQ refuses, the generator returns before sending any query.
    if (!g.CRIAR_ARQ(g.Tipo_Arq, arquivo)) return;
    Dataset leiaute = LeiauteLeisOrcamentarias();
    // The single query is sent before percorre walks its rows.
    g.SQL(ConsultasLeisOrcamentarias(g).front());
    // When percorre returns false, the function returns without calling Fecha_arq.
    const bool feito = g.percorre(leiaute, [&](Dataset& r) {
        r.define("CodUndGestora", FormataCampo("I", texto(g, "CODUNDGESTORA"), 14));
        // The UA code comes from the row's EMPRESA through g.CodigoUA, not from the query.
        r.define("CodigoUA", FormataCampo("S", g.CodigoUA(texto(g, "EMPRESA")), 4));
        r.define("Exercicio", FormataCampo("S", g.Ano, 4));
        r.define("Complementacao", FormataCampo("S", "", 255));
        for (const char* lei : {"NumLeiPPA", "NumLDO", "NumLOA"}) r.define(lei, FormataCampo("S", texto(g, lei), 20));
        for (const char* data : {"DataLeiPPA", "DataPubLeiPPA", "DataLDO", "DataPubLDO", "DataLOA", "DataPubLOA"})
            r.define(data, FormataCampo("D", texto(g, data), 10));
        // Goes through percentual instead of FormataCampo, so a decimal percentage keeps as many
        // decimals as fit in four characters.
        r.define("PercCreditoAdicional", percentual(texto(g, "PercCreditoAdicional"), 4));
        r.define("PercOpCreditoAntecipacao", FormataCampo("S", texto(g, "PercOpCreditoantecipacao"), 4));
        r.define("PercOpCreditoInterno", FormataCampo("S", texto(g, "PercOpCreditoInterno"), 4));
        r.define("PercOpCreditoExterno", FormataCampo("S", texto(g, "PercOpCreditoExterno"), 4));
    });
    if (!feito) return;
    // The record count passed to Fecha_arq is what percorre left in the layout.
    g.Fecha_arq(g.Tipo_Arq, arquivo, leiaute.quantidade(), leiaute);
}

Dataset LeiauteAlteracoesLeis() {
    return CriaLeiaute("AlteracoesLeis",
                       {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Inteiro("Bimestre"), Texto("Exercicio", 4),
                        Texto("NumDocumentoAlteracao", 20), Texto("DataDocumentoAlteracao", 10),
                        Texto("DataPublicacaoDocumentoAlteracao", 10), Texto("LeiAlterada", 1),
                        Texto("NumLeiAlterada", 20), Texto("DescricaoAlteracao", 2000)});
}

ConsultasEnviadas ConsultasAlteracoesLeis(const Gerador& g) {
    // Same entity-filtered wrapping as the two dotation files, applied to the union query.
    return {DaEntidadeNaConsulta(g, consultaAlteracoesLeis(g))};
}

void AlteracoesLeis(Gerador& g) {
    Dataset leiaute = LeiauteAlteracoesLeis();
    const ConsultaEnviada consulta = ConsultasAlteracoesLeis(g).front();
    // The layout is moved into GeraArquivo and is not used afterwards here.
    despesa::GeraArquivo(g, "AlteracoesLeis.xml", std::move(leiaute), consulta, [&](Dataset& r) {
        // Only the header is shared with the other files; this file has no dotation fields, so it
        // does not use preencheDotacao.
        PreencheCabecalho(g, r, texto(g, "CODUNDGESTORA"), texto(g, "EMPRESA"));
        r.define("NumDocumentoAlteracao", FormataCampo("S", texto(g, "DOCUMENTO"), 20));
        r.define("DataDocumentoAlteracao", FormataCampo("D", texto(g, "DATADOCUMENTO"), 10));
        r.define("DataPublicacaoDocumentoAlteracao", FormataCampo("D", texto(g, "DATAPUBLEIALTERACAO"), 10));
        r.define("LeiAlterada", FormataCampo("S", texto(g, "LEIALTERADA"), 1));
        r.define("NumLeiAlterada", FormataCampo("S", texto(g, "NUMLEIALTERACAO"), 20));
        r.define("DescricaoAlteracao", FormataCampo("S", texto(g, "HISTORICO"), 2000));
    });
}

Dataset LeiauteAlteracaoOrcamentaria() {
    return CriaLeiaute(
        "AlteracaoOrcamentaria",
        {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Texto("Bimestre", 1), Texto("Exercicio", 4),
         Texto("CodOrgao", 2), Texto("CodUndOrcamentaria", 4), Texto("CodFuncao", 2), Texto("CodSubFuncao", 3),
         Texto("CodPrograma", 4), Texto("CodProjAtividade", 4), Texto("CodContaDespesa", 17),
         Texto("CodRecVinculado", 9), Texto("DocumentoAlteracao", 1), Texto("NumDocAlteracao", 20),
         Texto("DataDocAlteracao", 10), Texto("DataPubDocAlteracao", 10), Texto("NumLeiAutorizacao", 20),
         Texto("DataLeiAutorizacao", 10), Texto("DataPubLeiAutorizacao", 10), Texto("NumAlteracao", 5),
         Texto("TipoAlteracao", 2), Texto("ValorAlteracao", 17)});
}

ConsultasEnviadas ConsultasAlteracaoOrcamentaria(const Gerador& g) {
    // The extra columns end in ", " as consultaAlteracoes requires. TIPO is the literal '2', and
    // E.DATAPUB appears twice: cast to a date as DATAPUBLICACAO and raw as DATALEIPUBLICACAO.
    return {DaEntidadeNaConsulta(g, consultaAlteracoes(g, "'2' AS TIPO, CAST(E.DATAPUB AS DATE) AS DATAPUBLICACAO, "
                                                          "E.LEI AS NUMEROLEIAUTORIZA, E.DTLEI AS DATALEIAUTORIZA, "
                                                          "E.DATAPUB AS DATALEIPUBLICACAO, "))};
}

// Leiaute AlteracaoDotacao; o elemento dos registros leva o nome do arquivo.
void AlteracaoOrcamentaria(Gerador& g) {
    Dataset leiaute = LeiauteAlteracaoOrcamentaria();
    const ConsultaEnviada sql = ConsultasAlteracaoOrcamentaria(g).front();
    despesa::GeraArquivo(g, "AlteracaoOrcamentaria.xml", std::move(leiaute), sql, [&](Dataset& r) {
        // The account goes to CodContaDespesa here and to CodRubrica in DecretoAltOrcamentaria.
        preencheDotacao(g, r, "CodContaDespesa");
        r.define("DocumentoAlteracao", FormataCampo("S", texto(g, "TIPO"), 1));
        r.define("NumDocAlteracao", FormataCampo("S", texto(g, "NUMDOCUMENTO"), 20));
        r.define("DataDocAlteracao", FormataCampo("D", texto(g, "DATADOCUMENTO"), 10));
        r.define("DataPubDocAlteracao", FormataCampo("D", texto(g, "DATAPUBLICACAO"), 10));
        r.define("NumLeiAutorizacao", FormataCampo("S", texto(g, "NUMEROLEIAUTORIZA"), 5));
        // As datas da lei vão como o conjunto de dados as dá, cortadas em 10 caracteres.
        r.define("DataLeiAutorizacao", FormataCampo("S", texto(g, "DATALEIAUTORIZA"), 10));
        r.define("DataPubLeiAutorizacao", FormataCampo("S", texto(g, "DATALEIPUBLICACAO"), 10));
        r.define("NumAlteracao", FormataCampo("S", texto(g, "NUMALTERACAO"), 5));
        r.define("TipoAlteracao", FormataCampo("S", texto(g, "TIPOALTERACAO"), 2));
        r.define("ValorAlteracao", FormataCampo("V", texto(g, "VALORALTERACAO"), 2));
    });
}

Dataset LeiauteDecretoAltOrcamentaria() {
    return CriaLeiaute(
        "AlteracaoDotacao",
        {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Texto("Bimestre", 1), Texto("Exercicio", 4),
         Texto("CodOrgao", 2), Texto("CodUndOrcamentaria", 4), Texto("CodFuncao", 2), Texto("CodSubFuncao", 3),
         Texto("CodPrograma", 4), Texto("CodProjAtividade", 4), Texto("CodRubrica", 17), Texto("CodRecVinculado", 9),
         Texto("NumDocumento", 5), Texto("DataDocumento", 10), Texto("DataAlteracao", 10), Texto("NumAlteracao", 5),
         Texto("TipoAlteracao", 2), Texto("ValorAlteracao", 20)});
}

ConsultasEnviadas ConsultasDecretoAltOrcamentaria(const Gerador& g) {
    // The only extra column is A.DTLAN, the same source as DATADOCUMENTO, so DataDocumento and
    // DataAlteracao carry the same date.
    return {DaEntidadeNaConsulta(g, consultaAlteracoes(g, "A.DTLAN AS DATAALTERACAO, "))};
}

void DecretoAltOrcamentaria(Gerador& g) {
    Dataset leiaute = LeiauteDecretoAltOrcamentaria();
    const ConsultaEnviada sql = ConsultasDecretoAltOrcamentaria(g).front();
    despesa::GeraArquivo(g, "DecretoAltOrcamentaria.xml", std::move(leiaute), sql, [&](Dataset& r) {
        // Same dotation fields as AlteracaoOrcamentaria, with the account under CodRubrica and the
        // missing-link log entry from preencheDotacao.
        preencheDotacao(g, r, "CodRubrica");
        r.define("NumDocumento", FormataCampo("S", texto(g, "NUMDOCUMENTO"), 5));
        r.define("DataDocumento", FormataCampo("D", texto(g, "DATADOCUMENTO"), 10));
        r.define("DataAlteracao", FormataCampo("D", texto(g, "DATAALTERACAO"), 10));
        r.define("NumAlteracao", FormataCampo("S", texto(g, "NUMALTERACAO"), 5));
        r.define("TipoAlteracao", FormataCampo("S", texto(g, "TIPOALTERACAO"), 5));
        r.define("ValorAlteracao", FormataCampo("V", texto(g, "VALORALTERACAO"), 2));
    });
}

}  // namespace tceal

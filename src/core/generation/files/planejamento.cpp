/*
 * Builds the planning and budget files: Ppa.xml, LoaReceita.xml, LoaDespesa.xml and
 * LdoMetasFiscaisAnexoI.xml. The first three follow one path. A SQL text built here is wrapped by
 * DaEntidadeNaConsulta and passed with the layout to despesa::GeraArquivo. A lambda then copies
 * the current row of g.CdsGeral into each record, through cabecalhoOrcamento plus the file's own
 * fields. The fiscal goals file writes exactly one record, from an entity query on TABEMPRESA and
 * from the LDOMETAS.XML data package when it exists. The public Leiaute functions return the same
 * layouts that the generators use.
 */
#include "generation/files/planejamento.h"

#include <filesystem>
#include <string>

#include "config/caminho_base.h"
#include "dataset/carrega_consulta.h"
#include "dataset/pacote_dados.h"
#include "generation/files/empenho_comum.h"
#include "generation/formata_campo.h"
#include "generation/gerador.h"
#include "generation/leiaute.h"
#include "text/regional.h"

namespace tceal {

namespace {

// Produces the text '01.01.Y' for exercise year Y. The queries compare with "<", so laws starting
// on that day or later are not counted.
const std::string kAntesDoExercicio = "'01.01.'||(select cadcli.mexer from cadcli)";

// Meta do plano (coluna "coluna" das ações) somada às alterações do mesmo grupo cuja lei
// começou antes do exercício.
std::string metaPPA(const std::string& coluna, const std::string& nome) {
    // The correlated subquery adds the alterations of the same company, power, órgão, unit,
    // program and project or activity. COALESCE makes an action without alterations add 0. For
    // example, meta1 summing 100 with alterations of -20 and +5 gives 85.
    return "sum(coalesce(a." + coluna + ", 0)) + coalesce((select sum(coalesce(z." + coluna +
           ", 0)) from ppa_acaoalt z inner join ppa_acoes y on y.codacao = z.codacao"
           " inner join ppa_programa w on w.codprog = y.codprog"
           " inner join ppa_cadastro x on x.codlei = z.codlei"
           " where y.empresa = a.empresa and y.poder = a.poder and y.orgao = a.Orgao and y.unidade = a.Unidade"
           " and w.programa = b.programa and y.projativ = a.projativ and x.dtinialt < " +
           kAntesDoExercicio + "), 0) as " + nome;
}

// Actions count when they are new (NV), or incorporated (IN) under a law that began before the
// exercise.
std::string consultaPPA() {
    std::string sql = "select a.empresa, c.cgc as codundgestora, a.poder as codOrgao, "
                      "a.Orgao||a.Unidade as codundorcamentaria, b.programa as codprograma, "
                      "a.projativ as codprojatividade";
    // Physical goals come from columns meta1..meta4 and financial goals from ano1..ano4; the
    // aliases are the names that metasPPA and confereMetasPPA read back.
    for (int k = 1; k <= 4; ++k)
        sql += ", " + metaPPA("meta" + std::to_string(k), "metafisica" + std::to_string(k) + "ano");
    for (int k = 1; k <= 4; ++k)
        sql += ", " + metaPPA("ano" + std::to_string(k), "MetaFinanceira" + std::to_string(k) + "ano");
    return sql +
           " from ppa_acoes a inner join ppa_programa b on b.codprog = a.codprog"
           " inner join tabempresa c on c.empresa = a.empresa inner join ppa_cadastro d on d.codlei = a.codlei"
           " where (a.tipo_lanc = 'NV' or (a.tipo_lanc = 'IN' and d.dtinialt < " +
           kAntesDoExercicio +
           ")) group by a.empresa, c.cgc, a.poder, a.Orgao, a.Unidade, b.programa, a.projativ";
}

// CodUndGestora, CodigoUA e Exercicio da linha corrente de CdsGeral.
void cabecalhoOrcamento(Gerador& g, Dataset& r) {
    r.define("CodUndGestora", FormataCampo("I", g.CdsGeral.texto("CODUNDGESTORA"), 14));
    r.define("CodigoUA", FormataCampo("S", g.CodigoUA(g.CdsGeral.texto("EMPRESA")), 4));
    r.define("Exercicio", FormataCampo("S", g.Ano, 4));
}

// As quatro metas de um tipo ("MetaFisica"/"metafisica") e o total, somado em ponto
// flutuante e escrito com a formatação de números do programa.
void metasPPA(Gerador& g, Dataset& r, const std::string& campo, const std::string& coluna) {
    // An empty value counts as 0 in the total but is still passed to FormataCampo as it came. For
    // example, 10, empty, 5 and 5 give a total of 20.
    double total = 0;
    for (int k = 1; k <= 4; ++k) {
        const std::string valor = g.CdsGeral.texto(coluna + std::to_string(k) + "ano");
        total += valor.empty() ? 0 : regional::leReal(valor);
        r.define(campo + std::to_string(k) + "Ano", FormataCampo("V", valor, 2));
    }
    r.define(campo + "Total", FormataCampo("V", regional::textoReal(total), 2));
}

// Empty text, which includes a null column, reads as 0.
double valorDe(const Dataset& linha, const std::string& coluna) {
    const std::string t = linha.texto(coluna);
    return t.empty() ? 0 : regional::leReal(t);
}

// Meta física zero com meta financeira no ano (valores da linha da consulta): problema
// impeditivo, um por ano.
void confereMetasPPA(Gerador& g, const Dataset& r) {
    // Only an exactly zero physical goal with a positive financial goal is reported; a zero or
    // negative financial goal passes. Each failing year logs its own "E" entry, so a row can
    // produce up to four. The program codes in the message are read from r, so this must run after
    // they are defined.
    for (int k = 1; k <= 4; ++k) {
        const std::string ano = std::to_string(k);
        const double fisica = valorDe(g.CdsGeral, "metafisica" + ano + "ano");
        if (fisica != 0 || valorDe(g.CdsGeral, "MetaFinanceira" + ano + "ano") <= 0) continue;
        g.LOG("E",
              "Programa: " + r.texto("CodPrograma") + " " + "ProjetoAtiv: " + r.texto("CodProjAtividade") +
                  " - Se o Campo \"Meta\" para o Ano " + ano + " for Igual a Zero ou Vázio, Não poderá haver Valor "
                  "no Campo \"Valor\" para o ano " + ano + "!, Inválido!!!",
              "Entre no Módulo PPA/LDO, em \"Programas PPA\" acesse \"Programas\"> Preencha os Campo Necessários!");
    }
}

Dataset leiautePPA() {
    return CriaLeiaute("PPA", {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Texto("Exercicio", 4),
                               Texto("CodOrgao", 2), Texto("CodUndOrcamentaria", 4), Texto("CodPrograma", 4),
                               Texto("CodProjAtividade", 4), Texto("MetaFisica1Ano", 15), Texto("MetaFisica2Ano", 15),
                               Texto("MetaFisica3Ano", 15), Texto("MetaFisica4Ano", 15), Texto("MetaFisicaTotal", 15),
                               Texto("MetaFinanceira1Ano", 15), Texto("MetaFinanceira2Ano", 15),
                               Texto("MetaFinanceira3Ano", 15), Texto("MetaFinanceira4Ano", 15),
                               Texto("MetaFinanceiraTotal", 15)});
}

// Expressões da receita: total com sinal (contas 9, deduções, negativas), a doze avos em
// duas casas e o nível da conta no plano do Tribunal.
const std::string kTotalReceita =
    "CASE WHEN B.BALCO_TCE LIKE '9%' THEN SUM(A.TOTOR) * -1 ELSE SUM(A.TOTOR) END";
// Each branch casts one twelfth of the yearly sum to two decimals; 100.00 gives 8.33.
const std::string kDozeAvosReceita =
    "(CASE WHEN B.BALCO_TCE LIKE '9%' THEN CAST(SUM(A.TOTOR * -1) / 12 AS NUMERIC(14,2)) "
    "ELSE CAST(SUM(A.TOTOR) / 12 AS NUMERIC(14,2)) END)";

// Compares the account with the ten level codes N1 to N10 of CONPLA_TCE in order, and the first
// equal one gives the level, as text. With no match the CASE yields null.
std::string nivelReceita() {
    std::string sql = "CASE";
    for (int n = 1; n <= 10; ++n)
        sql += " WHEN B.BALCO_TCE = E.N" + std::to_string(n) + " THEN '" + std::to_string(n) + "'";
    return sql + " END";
}

// Órgão and budget unit are fixed at '99' and '9999'. A missing TCE link falls back to '001000000'
// in both SELECT and GROUP BY. The INNER joins to VINCODIGO and CONPLA_TCE drop fichas without a
// link or a plan account.
std::string consultaLOAReceita() {
    std::string sql = "SELECT A.EMPRESA, C.CGC AS CODUNDGESTORA, (SELECT CADCLI.MEXER FROM CADCLI) AS EXERCICIO, "
                      "'99' AS CODORGAO, '9999' AS CODUNDORCAMENTARIA, "
                      "COALESCE(D.VINCULO_TCE,'001000000') AS CODRECVINCULADO, "
                      "B.BALCO_TCE AS CODCONTARECEITA, E.TITCO AS DESCRICAO, E.TIPO AS TIPONIVELCONTA, " +
                      nivelReceita() + " AS NUMNIVELCONTA, " + kTotalReceita + " AS VALORRECEITAORCADA";
    // Bimesters 1 to 5 each get two rounded twelfths.
    for (int b = 1; b <= 5; ++b)
        sql += ", " + kDozeAvosReceita + " * 2 AS METAARRECADACAO" + std::to_string(b) + "BIMESTRE";
    // The sixth bimester adds what the rounding left out, so the six sum to the total. With
    // 100.00, the first five get 16.66 each and the sixth 16.66 + (100.00 - 99.96) = 16.70.
    sql += ", " + kDozeAvosReceita + " * 2 + ((" + kTotalReceita + ") - " + kDozeAvosReceita +
           " * 12) AS METAARRECADACAO6BIMESTRE";
    return sql +
           " FROM RECORC A INNER JOIN RECDIS B ON B.FICHA = A.FICHA"
           " INNER JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA"
           " INNER JOIN VINCODIGO D ON D.VINGRUPO = A.VINGRUPO AND D.VINCODIGO = A.VINCODIGO"
           " INNER JOIN CONPLA_TCE E ON E.BALCO = B.BALCO_TCE"
           " GROUP BY A.EMPRESA, C.CGC, COALESCE(D.VINCULO_TCE,'001000000'), B.BALCO_TCE, E.TITCO, E.TIPO, " +
           nivelReceita();
}

Dataset leiauteLOAReceita() {
    return CriaLeiaute("LoaReceita",
                       {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Texto("Exercicio", 4), Texto("CodOrgao", 2),
                        Texto("CodUndOrcamentaria", 4), Texto("CodRecVinculado", 9), Texto("CodContaReceita", 17),
                        Texto("ValorReceitaOrcada", 17), Texto("Descricao", 255), Texto("TipoNivelConta", 1),
                        Inteiro("NumNivelConta"), Texto("MetaArrecadacao1Bimestre", 15),
                        Texto("MetaArrecadacao2Bimestre", 15), Texto("MetaArrecadacao3Bimestre", 15),
                        Texto("MetaArrecadacao4Bimestre", 15), Texto("MetaArrecadacao5Bimestre", 15),
                        Texto("MetaArrecadacao6Bimestre", 15)});
}

// These names are at once the query aliases, the layout fields and the names read back per row, in
// month order. Changing one changes all three.
const char* const kMeses[] = {"Janeiro", "Fevereiro", "Marco",    "Abril",   "Maio",     "Junho",
                              "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

std::string consultaLOADespesa() {
    // Months January to November take one rounded twelfth, and December adds the rounding
    // remainder. With 1000.00, eleven months of 83.33 make 916.63, and December gets 83.33 +
    // (1000.00 - 999.96) = 83.37.
    const std::string dozeAvos = "CAST(SUM(A.DOTAC) / 12 AS NUMERIC(14,2))";
    std::string sql = "SELECT A.EMPRESA, B.CGC AS CODUNDGESTORA, (SELECT CADCLI.MEXER FROM CADCLI) AS EXERCICIO, "
                      "A.PODER AS CODORGAO, A.ORGAO||A.UNIDADE AS CODUNDORCAMENTARIA, "
                      "A.FUNCAO AS CODFUNCAO, A.SUBFUNCAO AS CODSUBFUNCAO, "
                      "A.PROGRAMA AS CODPROGRAMA, A.PROJATIV AS CODPROJATIVIDADE, "
                      "A.CATEGORIA||A.GRUPO||A.MODALIDADE||A.ELEMENTO||A.DESDOBRO||'00000000' AS CODRUBRICA, "
                      "COALESCE(C.VINCULO_TCE, '001000000') AS CODRECVINCULADO, "
                      "CAST(SUM(A.DOTAC) AS NUMERIC(14,2)) AS DOTACAOINICIAL";
    // Only the first eleven names are used here; December is written separately with the
    // remainder.
    for (int m = 0; m < 11; ++m) sql += ", " + dozeAvos + " AS " + kMeses[m];
    sql += ", " + dozeAvos + " + (CAST(SUM(A.DOTAC) AS NUMERIC(14,2)) - " + dozeAvos + " * 12) AS DEZEMBRO";
    return sql +
           " FROM DESORC A INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA"
           " INNER JOIN VINCODIGO C ON C.VINGRUPO = A.VINGRUPO AND C.VINCODIGO = A.VINCODIGO"
           " GROUP BY A.EMPRESA, B.CGC, A.PODER, A.ORGAO, A.UNIDADE, A.FUNCAO, A.SUBFUNCAO,"
           " A.PROGRAMA, A.PROJATIV, A.CATEGORIA, A.GRUPO, A.MODALIDADE, A.ELEMENTO,"
           " A.DESDOBRO, COALESCE(C.VINCULO_TCE, '001000000')";
}

Dataset leiauteLOADespesa() {
    Dataset r = CriaLeiaute("LoaDespesa", {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Texto("Exercicio", 4),
                                           Texto("CodOrgao", 2), Texto("CodUndOrcamentaria", 4), Texto("CodFuncao", 2),
                                           Texto("CodSubFuncao", 3), Texto("CodPrograma", 4),
                                           Texto("CodProjAtividade", 4), Texto("CodContaDespesa", 17),
                                           Texto("CodRecVinculado", 9), Texto("DotacaoInicial", 15)});
    // The twelve month fields come after DotacaoInicial, in kMeses order, each 15 characters wide.
    for (const char* mes : kMeses) r.adicionaTexto(mes, 15);
    return r;
}

// Metas fiscais (campo do leiaute) pela chave COD do LDOMETAS.XML.
const char* const kMetasFiscais[] = {"MetasReceitasAnuais", "ReceitasPrimarias",   "MetasDespesasAnuais",
                                     "DespesasPrimarias",   "ResultadoPrimario",   "ResultadoNominal",
                                     "DividaPublicaConsolidada", "DividaConsolidadaLiquida"};

Dataset leiauteMetasFiscais() {
    Dataset r = CriaLeiaute("LdoMetasFiscaisAnexoI", {Texto("CodUndGestora", 14), Texto("CodigoUA", 4),
                                                      Inteiro("Bimestre"), Texto("Exercicio", 4), Texto("NumLDO", 20)});
    // Field order follows kMetasFiscais, whose position k matches COD k+1 in the goals file.
    for (const char* meta : kMetasFiscais) r.adicionaTexto(meta, 15);
    return r;
}

// Coluna da entidade escolhida; vazio quando a entidade não existe.
std::string daEntidade(const Gerador& g, const char* coluna) {
    // fim() is true when the query returned no row; the field is then empty rather than read from
    // a missing row.
    return g.CdsGeral.fim() ? std::string() : g.CdsGeral.texto(coluna);
}

// Valor da meta de chave "cod" no arquivo de metas; "0" sem o arquivo ou sem a chave.
std::string valorMeta(Dataset* metas, const std::string& cod) {
    // A missing file (null pointer) and a missing key both give "0"; otherwise the value is the
    // VCRRA column of the row localiza found.
    if (metas == nullptr || !metas->localiza("COD", cod)) return "0";
    return metas->texto("VCRRA");
}

}  // namespace

ConsultasEnviadas ConsultasPPA(const Gerador& g) { return {DaEntidadeNaConsulta(g, consultaPPA())}; }

void PPA(Gerador& g) {
    despesa::GeraArquivo(g, "Ppa.xml", leiautePPA(), ConsultasPPA(g).front(), [&](Dataset& r) {
        cabecalhoOrcamento(g, r);
        r.define("CodOrgao", FormataCampo("S", g.CdsGeral.texto("CODORGAO"), 2));
        r.define("CodUndOrcamentaria", FormataCampo("S", g.CdsGeral.texto("CODUNDORCAMENTARIA"), 4));
        r.define("CodPrograma", FormataCampo("S", g.CdsGeral.texto("CODPROGRAMA"), 4));
        r.define("CodProjAtividade", FormataCampo("S", g.CdsGeral.texto("CODPROJATIVIDADE"), 4));
        metasPPA(g, r, "MetaFisica", "metafisica");
        metasPPA(g, r, "MetaFinanceira", "MetaFinanceira");
        // It runs last, after CodPrograma and CodProjAtividade are already in r, because the log
        // message reads them from there.
        confereMetasPPA(g, r);
    });
}

ConsultasEnviadas ConsultasLOAReceita(const Gerador& g) { return {DaEntidadeNaConsulta(g, consultaLOAReceita())}; }

void LOAReceita(Gerador& g) {
    despesa::GeraArquivo(g, "LoaReceita.xml", leiauteLOAReceita(), ConsultasLOAReceita(g).front(), [&](Dataset& r) {
        cabecalhoOrcamento(g, r);
        r.define("CodOrgao", FormataCampo("S", g.CdsGeral.texto("CODORGAO"), 2));
        r.define("CodUndOrcamentaria", FormataCampo("S", g.CdsGeral.texto("CODUNDORCAMENTARIA"), 4));
        r.define("CodRecVinculado", FormataCampo("S", g.CdsGeral.texto("CODRECVINCULADO"), 9));
        r.define("CodContaReceita", FormataCampo("S", g.CdsGeral.texto("CODCONTARECEITA"), 16));
        r.define("ValorReceitaOrcada", FormataCampo("V", g.CdsGeral.texto("VALORRECEITAORCADA"), 2));
        r.define("Descricao", FormataCampo("S", g.CdsGeral.texto("DESCRICAO"), 255));
        r.define("TipoNivelConta", FormataCampo("S", g.CdsGeral.texto("TIPONIVELCONTA"), 1));
        // When no level matched, NUMNIVELCONTA is null and reaches FormataCampo as empty text.
        r.define("NumNivelConta", FormataCampo("I", g.CdsGeral.texto("NUMNIVELCONTA"), 2));
        for (int b = 1; b <= 6; ++b) {
            const std::string meta = "MetaArrecadacao" + std::to_string(b) + "Bimestre";
            r.define(meta, FormataCampo("V", g.CdsGeral.texto(meta), 2));
        }
    });
}

ConsultasEnviadas ConsultasLOADespesa(const Gerador& g) { return {DaEntidadeNaConsulta(g, consultaLOADespesa())}; }

void LOADespesa(Gerador& g) {
    despesa::GeraArquivo(g, "LoaDespesa.xml", leiauteLOADespesa(), ConsultasLOADespesa(g).front(), [&](Dataset& r) {
        cabecalhoOrcamento(g, r);
        r.define("CodOrgao", FormataCampo("S", g.CdsGeral.texto("CODORGAO"), 2));
        r.define("CodUndOrcamentaria", FormataCampo("S", g.CdsGeral.texto("CODUNDORCAMENTARIA"), 4));
        r.define("CodFuncao", FormataCampo("S", g.CdsGeral.texto("CODFUNCAO"), 2));
        r.define("CodSubFuncao", FormataCampo("S", g.CdsGeral.texto("CODSUBFUNCAO"), 3));
        r.define("CodPrograma", FormataCampo("S", g.CdsGeral.texto("CODPROGRAMA"), 4));
        r.define("CodProjAtividade", FormataCampo("S", g.CdsGeral.texto("CODPROJATIVIDADE"), 4));
        r.define("CodContaDespesa", FormataCampo("S", g.CdsGeral.texto("CODRUBRICA"), 16));
        r.define("CodRecVinculado", FormataCampo("S", g.CdsGeral.texto("CODRECVINCULADO"), 9));
        r.define("DotacaoInicial", FormataCampo("V", g.CdsGeral.texto("DOTACAOINICIAL"), 2));
        for (const char* mes : kMeses) r.define(mes, FormataCampo("V", g.CdsGeral.texto(mes), 2));
    });
}

ConsultasEnviadas ConsultasMetasFiscaisAnexoI(const Gerador& g) {
    // It uses NaBase instead of the entity wrappers of the other files, with g.Entidade placed
    // directly in the WHERE. NUMLDO comes from the LEI of the PPA_CADASTRO row of module LDO.
    return {NaBase("select CGC, EMPRESA,        (select Z.LEI         from PPA_CADASTRO Z         where Z.MODULO = "
                   "'LDO') as NUMLDO from TABEMPRESA A where A.EMPRESA = " + g.Entidade + " ")};
}

// Um registro sempre: a entidade escolhida (vazia quando não existe, como com todas) e as
// metas do LDOMETAS.XML da pasta de dados do ano, zero quando o arquivo não existe.
void MetasFiscaisAnexoI(Gerador& g) {
    const char* arquivo = "LdoMetasFiscaisAnexoI.xml";
    // The file is created before anything is read, and a failed creation ends the generation with
    // nothing written.
    if (!g.CRIAR_ARQ(g.Tipo_Arq, arquivo)) return;
    Dataset r = leiauteMetasFiscais();
    // LDOMETAS.XML is looked for in the data folder given by CaminhoBase("D").
    const auto caminhoMetas = CaminhoNativo(CaminhoBase("D")) / "LDOMETAS.XML";
    Dataset CdsXml("CdsXml");
    const bool temMetas = std::filesystem::exists(caminhoMetas);
    if (temMetas) {
        CdsXml = LePacoteDados(caminhoMetas);
        // The COD index is built before any lookup, since valorMeta locates each goal by that key.
        CdsXml.defineIndice("COD");
    }
    // The query is loaded straight into CdsGeral and positioned on its first row, so daEntidade
    // reads the entity row or sees fim() when there is none.
    CarregaConsulta(g.CdsGeral, g.conexao(), ConsultasMetasFiscaisAnexoI(g).front().sql);
    g.CdsGeral.primeiro();
    // Exactly one record is appended and posted, whatever the query returned.
    r.append();
    r.define("CodUndGestora", FormataCampo("I", daEntidade(g, "CGC"), 14));
    r.define("CodigoUA", FormataCampo("S", g.CodigoUA(daEntidade(g, "EMPRESA")), 4));
    r.define("Bimestre", FormataCampo("I", g.Bim, 1));
    r.define("Exercicio", FormataCampo("S", g.Ano, 4));
    r.define("NumLDO", FormataCampo("S", daEntidade(g, "NUMLDO"), 20));
    Dataset* metas = temMetas ? &CdsXml : nullptr;
    // Index k is written to kMetasFiscais[k] with the goal of COD k+1, so k = 0 reads COD "1".
    for (int k = 0; k < 8; ++k)
        r.define(kMetasFiscais[k], FormataCampo("V", valorMeta(metas, std::to_string(k + 1)), 2));
    r.post();
    // The file is closed only when registroFeito reports success; otherwise it stays open with no
    // record count written.
    if (!g.registroFeito()) return;
    g.Fecha_arq(g.Tipo_Arq, arquivo, r.quantidade(), r);
}

// These public wrappers return the same layouts the generators build, so callers see exactly the
// fields that are written.
Dataset LeiautePPA() { return leiautePPA(); }
Dataset LeiauteLOAReceita() { return leiauteLOAReceita(); }
Dataset LeiauteLOADespesa() { return leiauteLOADespesa(); }
Dataset LeiauteMetasFiscaisAnexoI() { return leiauteMetasFiscais(); }

}  // namespace tceal

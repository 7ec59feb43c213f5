/*
 * Builds the registry files of the budget structure, one record per query row. Each file has three
 * parts: a layout, a Consultas function whose first query is the one run, and a generator. The
 * generator hands them to geraCadastro along with a lambda that fills a record from the current
 * CdsGeral row. The source of the rows depends on g.Bim: "00" selects the budget-and-plan branches
 * and any other value selects the expenditure branch. The organ and unit queries also union in
 * synthetic 99 rows for the entity.
 */
#include "generation/files/registros.h"

#include <string>

#include "generation/files/cabecalho.h"
#include "generation/formata_campo.h"
#include "generation/gerador.h"
#include "generation/leiaute.h"
#include "text/regional.h"

namespace tceal {

namespace {

// Um ramo da consulta: os códigos que uma tabela do orçamento usa, com a entidade, o seu
// CNPJ e o exercício. No orçamento inicial os códigos vêm do orçamento (DESORC) e das ações
// do plano plurianual em vigor no início do exercício; nos períodos, da despesa (DESDIS).
std::string ramo(const std::string& tabela, const std::string& colunas, const std::string& juncoes) {
    // colunas and juncoes are spliced in as given, and A in colunas is the branch's own table.
    // Every branch of a UNION, and every extra UNION tail, must therefore yield the same count and
    // order of columns: the three fixed ones followed by colunas.
    return "SELECT DISTINCT A.EMPRESA, B.CGC AS CODUNDGESTORA, (SELECT CADCLI.MEXER FROM CADCLI) AS EXERCICIO, " +
           colunas + " FROM " + tabela + " A INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA " + juncoes;
}

// Ações do plano: as novas ('NV') e as incluídas ('IN') por lei de até 1º de janeiro.
std::string ramoPlano(const std::string& colunas, const std::string& juncoes) {
    // The cutoff date is '01.01.' joined with the exercise year. The caller's joins go after
    // PPA_CADASTRO and before this WHERE, so they must not carry a WHERE of their own.
    return ramo("PPA_ACOES", colunas, "INNER JOIN PPA_CADASTRO PC ON PC.CODLEI = A.CODLEI " + juncoes) +
           " WHERE (A.TIPO_LANC = 'NV' or (A.TIPO_LANC = 'IN' AND PC.DTINIALT <= '01.01.'||"
           "(SELECT CADCLI.MEXER FROM CADCLI)))";
}

// Orçamento inicial: orçamento e plano; períodos: a despesa.
std::string consulta(const Gerador& g, const std::string& colunas, const std::string& juncoes,
                     const std::string& filtroPeriodo = "") {
    // filtroPeriodo applies only to the period branch and is dropped with "00". Example: Orgao
    // with Bim "02" reads DESDIS WHERE A.EXTRA = 'N', while with "00" it reads the DESORC and plan
    // branches unfiltered. The UNION also removes rows repeated across branches.
    if (g.Bim == "00") return ramo("DESORC", colunas, juncoes) + " UNION " + ramoPlano(colunas, juncoes);
    return ramo("DESDIS", colunas, juncoes) + filtroPeriodo;
}

// Reads a column of the current CdsGeral row, which is the row the generators' lambdas fill from.
std::string texto(Gerador& g, const char* coluna) { return g.CdsGeral.texto(coluna); }

// Gera um arquivo de cadastro: linha, consulta com o filtro de entidade, um registro por
// linha e o fechamento.
void geraCadastro(Gerador& g, const char* arquivo, Dataset leiaute, const ConsultaEnviada& sql,
                  const std::function<void(Dataset&)>& preenche, const char* arquivoCriar = nullptr) {
    // The name checked for creation can differ from the written one, as it does for Orgao. Nothing
    // is written when creation is refused.
    if (!g.CRIAR_ARQ(g.Tipo_Arq, arquivoCriar ? arquivoCriar : arquivo)) return;
    g.SQL(sql);
    // On a false result the file is left without fechaGravacao.
    if (!g.percorreGravando(arquivo, leiaute, preenche)) return;
    g.fechaGravacao(arquivo, leiaute);
}

// Adds the installation's own organ 99, named by CLNT1. Its five columns line up with the Orgao
// branches, and UNION drops it when a branch already gives the same row.
const char* const kCadcli = " UNION SELECT B.EMPRESA, B.CGC, B.MEXER, '99', B.CLNT1 FROM CADCLI B";

// O órgão 99 de uma entidade que não é a da instalação (CADCLI.EMPRESA): o CNPJ e o nome
// dela, como na sua unidade 99/9999 de UndOrcamentaria.xml, que aponta para esse órgão. A da
// instalação continua com o órgão de CADCLI; com todas as entidades (0), também.
std::string orgaoSintetico(const Gerador& g) {
    // An empty entity or entity 0 adds nothing. Example: entity "3" absent from CADCLI adds (3,
    // its CGC, the exercise, '99', its name); an entity present in CADCLI adds no row.
    if (g.Entidade.empty() || regional::leInteiro(g.Entidade) == 0) return {};
    return " UNION SELECT T.EMPRESA, T.CGC, (SELECT CADCLI.MEXER FROM CADCLI), '99', T.NOME FROM TABEMPRESA T "
           "WHERE T.EMPRESA = " + g.Entidade + " AND NOT EXISTS (SELECT C.EMPRESA FROM CADCLI C WHERE C.EMPRESA = "
           "T.EMPRESA)";
}

}  // namespace

Dataset LeiauteOrgao() {
    return CriaLeiaute("Orgao", {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Inteiro("Bimestre"),
                                 Inteiro("Exercicio"), Texto("CodOrgao", 2), Texto("Nome", 100)});
}

ConsultasEnviadas ConsultasOrgao(const Gerador& g) {
    const std::string colunas = "A.PODER AS ORGAO, C.NOME";
    const std::string juncoes = "INNER JOIN TABPODER C ON C.PODER = A.PODER";
    // The tails come in this order: the branches of consulta, then CADCLI's organ, then the
    // synthetic one. All of them share the five-column shape.
    return {DaEntidade(g, consulta(g, colunas, juncoes, " WHERE A.EXTRA = 'N'") + kCadcli + orgaoSintetico(g))};
}

void Orgao(Gerador& g) {
    Dataset ds = LeiauteOrgao();
    geraCadastro(g, "Orgao.xml", std::move(ds), ConsultasOrgao(g).front(),
                 [&](Dataset& r) {
                     // O código no Tribunal é o da entidade escolhida, não o da linha.
                     PreencheCabecalho(g, r, texto(g, "CODUNDGESTORA"), g.Entidade);
                     r.define("CodOrgao", FormataCampo("S", texto(g, "ORGAO"), 2));
                     r.define("Nome", FormataCampo("S", texto(g, "NOME"), 100));
                 },
                 "Orgao.XML");
}

Dataset LeiauteUnidade() {
    return CriaLeiaute("UndOrcamentaria",
                       {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Inteiro("Bimestre"), Texto("Exercicio", 4),
                        Texto("CodOrgao", 2), Texto("CodUndOrcamentaria", 4), Texto("CNPJ", 14), Texto("Nome", 100),
                        Texto("Identificador", 2), Texto("Descricao", 200)});
}

ConsultasEnviadas ConsultasUnidade(const Gerador& g) {
    // The unit code is organ and unit concatenated. IDENTIFICADOR is TABUNIDADE.CODAUDESP and may
    // be empty, which Unidade logs.
    const std::string colunas =
        "A.PODER AS CODORGAO, A.ORGAO||A.UNIDADE AS CODUNDORCAMENTARIA, C.NOME, B.CGC AS CNPJ, "
        "C.CODAUDESP AS IDENTIFICADOR";
    const std::string juncoes =
        "INNER JOIN TABUNIDADE C ON C.PODER = A.PODER AND C.ORGAO = A.ORGAO AND C.UNIDADE = A.UNIDADE";
    // A unidade 99/9999 da entidade escolhida, com o tipo da primeira unidade da sua despesa.
    const std::string sintetica =
        " UNION SELECT B.EMPRESA, B.CGC AS CODUNDGESTORA, (SELECT CADCLI.MEXER FROM CADCLI) AS EXERCICIO, "
        "'99' AS CODORGAO, '9999' AS CODUNDORCAMENTARIA, B.NOME, B.CGC AS CNPJ, "
        "(SELECT FIRST 1 UC.CODAUDESP FROM DESDIS UA INNER JOIN TABEMPRESA UB ON UB.EMPRESA = UA.EMPRESA "
        "INNER JOIN TABUNIDADE UC ON UC.PODER = UA.PODER AND UC.ORGAO = UA.ORGAO AND UC.UNIDADE = UA.UNIDADE "
        "WHERE UA.EMPRESA  = " + g.Entidade + ") AS IDENTIFICADOR FROM TABEMPRESA AS B WHERE B.EMPRESA = " +
        g.Entidade;
    // The synthetic tail has the same eight columns, in the same order, as ramo plus colunas.
    return {DaEntidade(g, consulta(g, colunas, juncoes, " WHERE A.EXTRA = 'N'") + sintetica)};
}

void Unidade(Gerador& g) {
    Dataset ds = LeiauteUnidade();
    geraCadastro(g, "UndOrcamentaria.xml", std::move(ds), ConsultasUnidade(g).front(), [&](Dataset& r) {
                     PreencheCabecalho(g, r, texto(g, "CODUNDGESTORA"), texto(g, "EMPRESA"));
                     r.define("CodOrgao", FormataCampo("S", texto(g, "CODORGAO"), 2));
                     r.define("CodUndOrcamentaria", FormataCampo("S", texto(g, "CODUNDORCAMENTARIA"), 4));
                     r.define("CNPJ", FormataCampo("I", texto(g, "CNPJ"), 14));
                     r.define("Nome", FormataCampo("S", texto(g, "NOME"), 100));
                     std::string identificador = texto(g, "IDENTIFICADOR");
                     // An empty identifier still writes the record, with the field blank, and logs
                     // an error naming the unit.
                     if (identificador.empty()) {
                         r.define("Identificador", "");
                         g.LOG("E",
                               "Identificador da Unidade Executora " + texto(g, "CODORGAO") +
                                   texto(g, "CODUNDORCAMENTARIA") + " deverá ser informado!!!",
                               "Entre no Módulo TCE/AL, clique no botão \"Tipo Unid.Orçam.\" e efetue o acerto.");
                     } else {
                         char dois[16];
                         // The identifier is read as an integer and zero-padded to two digits: "3"
                         // gives "03", and "12" stays "12".
                         std::snprintf(dois, sizeof dois, "%02d", regional::leInteiro(identificador));
                         r.define("Identificador", FormataCampo("I", dois, 2));
                     }
                     // Descricao is always written blank.
                     r.define("Descricao", "");
                 });
}

Dataset LeiauteFuncao() {
    return CriaLeiaute("Funcao", {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Texto("Bimestre", 1),
                                  Texto("Exercicio", 4), Texto("CodFuncao", 2), Texto("Nome", 100)});
}

ConsultasEnviadas ConsultasFuncao(const Gerador& g) {
    // No period filter is passed, so in periods every DESDIS row of the entity counts, extra or
    // not.
    return {DaEntidadeNaConsulta(
        g, consulta(g, "A.FUNCAO AS CODFUNCAO, C.NOME", "INNER JOIN TABFUNCAO C ON C.FUNCAO = A.FUNCAO"))};
}

void Funcao(Gerador& g) {
    Dataset ds = LeiauteFuncao();
    geraCadastro(g, "Funcao.xml", std::move(ds), ConsultasFuncao(g).front(),
                 [&](Dataset& r) {
                     PreencheCabecalho(g, r, texto(g, "CODUNDGESTORA"), texto(g, "EMPRESA"));
                     r.define("CodFuncao", FormataCampo("S", texto(g, "CODFUNCAO"), 2));
                     r.define("Nome", FormataCampo("S", texto(g, "NOME"), 100));
                 });
}

Dataset LeiauteSubFuncao() {
    return CriaLeiaute("SubFuncao", {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Texto("Bimestre", 1),
                                     Texto("Exercicio", 4), Texto("CodSubFuncao", 3), Texto("Nome", 100)});
}

ConsultasEnviadas ConsultasSubFuncao(const Gerador& g) {
    return {DaEntidadeNaConsulta(g, consulta(g, "A.SUBFUNCAO AS CODSUBFUNCAO, C.NOME",
                                   "INNER JOIN TABSUBFUNCAO C ON C.SUBFUNCAO = A.SUBFUNCAO"))};
}

void SubFuncao(Gerador& g) {
    Dataset ds = LeiauteSubFuncao();
    geraCadastro(g, "SubFuncao.xml", std::move(ds), ConsultasSubFuncao(g).front(),
                 [&](Dataset& r) {
                     PreencheCabecalho(g, r, texto(g, "CODUNDGESTORA"), texto(g, "EMPRESA"));
                     r.define("CodSubFuncao", FormataCampo("S", texto(g, "CODSUBFUNCAO"), 3));
                     r.define("Nome", FormataCampo("S", texto(g, "NOME"), 100));
                 });
}

Dataset LeiautePrograma() {
    return CriaLeiaute(
        "Programa", {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Texto("Bimestre", 1), Texto("Exercicio", 4),
                     Texto("CodPrograma", 4), Texto("Nome", 100), Texto("Objetivo", 255), Texto("PublicoAlvo", 255)});
}

ConsultasEnviadas ConsultasPrograma(const Gerador& g) {
    const std::string colunasPrograma = "C.NOME, C.OBJETIVO, C.PUBLICO AS PUBLICOALVO";
    // Built by hand because the plan branch reaches the program code through PPA_PROGRAMA by
    // CODPROG, while the other branches read A.PROGRAMA directly. consulta would give both
    // branches the same columns.
    std::string sql =
        g.Bim == "00"
            ? ramo("DESORC", "A.PROGRAMA AS CODPROGRAMA, " + colunasPrograma,
                   "INNER JOIN TABPROGRAMA C ON C.PROGRAMA = A.PROGRAMA") +
                  " UNION " +
                  ramoPlano("D.PROGRAMA AS CODPROGRAMA, " + colunasPrograma,
                            "INNER JOIN PPA_PROGRAMA D ON D.CODPROG = A.CODPROG "
                            "INNER JOIN TABPROGRAMA C ON C.PROGRAMA = D.PROGRAMA")
            : ramo("DESDIS", "A.PROGRAMA AS CODPROGRAMA, " + colunasPrograma,
                   "INNER JOIN TABPROGRAMA C ON C.PROGRAMA = A.PROGRAMA");
    return {DaEntidadeNaConsulta(g, std::move(sql))};
}

void Programa(Gerador& g) {
    Dataset ds = LeiautePrograma();
    geraCadastro(g, "Programa.xml", std::move(ds), ConsultasPrograma(g).front(), [&](Dataset& r) {
        const std::string programa = texto(g, "CODPROGRAMA");
        const char* correcao = "Entre no Módulo PPA/LDO, clique no Menu Tabelas Auxiliares > 05 - Programas.";
        PreencheCabecalho(g, r, texto(g, "CODUNDGESTORA"), texto(g, "EMPRESA"));
        r.define("CodPrograma", FormataCampo("S", programa, 4));
        r.define("Nome", FormataCampo("S", texto(g, "NOME"), 100));
        // As conferências olham o valor já formatado, lido de volta do campo.
        r.define("Objetivo", FormataCampo("S", texto(g, "OBJETIVO"), 255));
        // An empty objective or target public logs at level "I", and the record is still written.
        if (r.texto("Objetivo").empty()) g.LOG("I", "Objetivo do Programa " + programa + " vazio!!!", correcao);
        r.define("PublicoAlvo", FormataCampo("S", texto(g, "PUBLICOALVO"), 255));
        if (r.texto("PublicoAlvo").empty()) g.LOG("I", "Público Alvo do Programa " + programa + " vazio!!!", correcao);
    });
}

Dataset LeiauteProjAtiv() {
    return CriaLeiaute("ProjetoAtividade",
                       {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Texto("Bimestre", 1), Texto("Exercicio", 4),
                        Texto("CodProjAtividade", 4), Texto("Identificador", 2), Texto("Nome", 100)});
}

ConsultasEnviadas ConsultasProjAtiv(const Gerador& g) {
    // IDENTIFICADOR follows the entity's TABEMPRESA.TIPO, which is B in ramo: 8 gives '01' and any
    // other value gives '02', for every project of that entity.
    return {DaEntidadeNaConsulta(g, consulta(g,
                                   "A.PROJATIV AS CODPROJATIVIDADE, C.NOME, "
                                   "CASE WHEN B.TIPO = 8 THEN '01' ELSE '02' END AS IDENTIFICADOR",
                                   "INNER JOIN TABPROJATIV C ON C.PROJATIV = A.PROJATIV"))};
}

void ProjAtiv(Gerador& g) {
    Dataset ds = LeiauteProjAtiv();
    // The file is written as ProjAtividade.xml, while the layout is named ProjetoAtividade.
    geraCadastro(g, "ProjAtividade.xml", std::move(ds), ConsultasProjAtiv(g).front(),
                 [&](Dataset& r) {
                     PreencheCabecalho(g, r, texto(g, "CODUNDGESTORA"), texto(g, "EMPRESA"));
                     r.define("CodProjAtividade", FormataCampo("S", texto(g, "CODPROJATIVIDADE"), 4));
                     r.define("Identificador", FormataCampo("S", texto(g, "IDENTIFICADOR"), 2));
                     r.define("Nome", FormataCampo("S", texto(g, "NOME"), 100));
                 });
}

}  // namespace tceal

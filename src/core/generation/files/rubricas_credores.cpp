/*
 * Writes three registry files: linked-resource codes (RecursoVinculado.xml), revenue and expense
 * headings (RubricasRecDesp.xml) and creditors (Credor.xml). Each pairs a Leiaute function with a
 * SQL builder wrapped by a Consultas function. The first two go through geraArquivo, which opens
 * the file, runs the query into g.CdsGeral and calls a filler lambda per row, while Credor walks
 * the rows itself to drop repeated documents. Fillers read the current row through texto and log
 * gaps with g.LOG, keeping the record either way.
 */
#include "generation/files/rubricas_credores.h"

#include <cstdio>
#include <set>

#include "generation/files/cabecalho.h"
#include "generation/formata_campo.h"
#include "generation/gerador.h"
#include "generation/leiaute.h"
#include "text/documentos.h"
#include "text/regional.h"
#include "text/rotinas_texto.h"

namespace tceal {

namespace {

// Reads a column of the row g.CdsGeral is currently on, so it is meaningful only inside a walk
// over the query result.
std::string texto(Gerador& g, const char* coluna) { return g.CdsGeral.texto(coluna); }
bool vazio(const std::string& t) { return Apara(t).empty(); }

// Linha da lista, consulta, um registro por linha e o fechamento (que não acontece
// quando a geração é cancelada).
void geraArquivo(Gerador& g, const char* arquivo, Dataset leiaute, const ConsultaEnviada& sql,
                 const std::function<void(Dataset&)>& preenche) {
    if (!g.CRIAR_ARQ(g.Tipo_Arq, arquivo)) return;
    g.SQL(sql);
    // leiaute was taken by value, so the Dataset the caller moved in is the one percorre fills and
    // whose count Fecha_arq receives.
    if (!g.percorre(leiaute, preenche)) return;
    g.Fecha_arq(g.Tipo_Arq, arquivo, leiaute.quantidade(), leiaute);
}

// Um ramo dos vínculos: os códigos do Tribunal que a tabela dada usa, por entidade.
std::string ramoVinculo(const char* tabela) {
    // Each branch joins a vínculo to its code group and to the table passed in, so only vínculos
    // that some row of that table uses come out, once per entity; TIPO is the second character of
    // A.TIPO.
    return std::string("SELECT DISTINCT C.EMPRESA, D.CGC AS CODUNDGESTORA, "
                       "(SELECT CADCLI.MEXER FROM CADCLI) AS EXERCICIO, "
                       "A.VINCULO_TCE AS CODRECVINCULADO, A.DESCRICAO AS NOME, A.FINALIDADE, "
                       "SUBSTRING(A.TIPO FROM 2 FOR 1) AS TIPO "
                       "FROM VIDEZ_VINCULO A "
                       "INNER JOIN VINCODIGO B ON B.VINCULO_TCE = A.VINCULO_TCE "
                       "INNER JOIN ") +
           tabela +
           " C ON C.VINGRUPO = B.VINGRUPO AND B.VINCODIGO = C.VINCODIGO "
           "INNER JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA";
}

// Nível de uma rubrica de receita: o inteiro com dois dígitos ("00").
std::string doisDigitos(const std::string& nivel) {
    char t[16];
    // Apara has already trimmed the level, so a blank one reads as 0 and gives "00", and "3" gives
    // "03".
    std::snprintf(t, sizeof t, "%02d", nivel.empty() ? 0 : regional::leInteiro(nivel));
    return t;
}

const char* const kCorrecaoCredor =
    "Entre no Módulo Contas, clique no menu Cadastros Auxiliares > 3 - \"Fornecedores\" e efetue o acerto.";

// Conferências do credor, na ordem: documento (uma só das quatro), endereço, cidade, UF,
// CEP e fone. "codCredor" é o documento já formatado.
void confereCredor(Gerador& g, const std::string& codCredor) {
    const std::string tipo = texto(g, "CODTIP");
    const std::string quem = texto(g, "NOME") + " (Cod:" + texto(g, "CODIF") + ") ";
    auto registra = [&](const char* prefixo, const char* fim) {
        g.LOG("E", prefixo + quem + fim, kCorrecaoCredor);
    };
    // The else-if chain logs at most one document message: empty wins, then type 01 is checked as
    // CNPJ and 02 as CPF on the padded document, and any other type is rejected even with a valid
    // number.
    if (vazio(texto(g, "CODCREDOR")))
        registra("CPF/CNPJ do Fornecedor ", "não pode ser vazio!!!");
    else if (tipo == "01" && !CnpjValido(codCredor))
        registra("CNPJ do Fornecedor ", "Inválido!!!");
    else if (tipo == "02" && !CpfValido(codCredor))
        registra("CPF do Fornecedor ", "Inválido!!!");
    else if (tipo != "01" && tipo != "02")
        registra("CPF/CPNJ do Fornecedor ", "Inválido!!!");
    // Unlike the document checks, each of these five columns is tested on its own, so one creditor
    // can log several missing-field errors.
    const std::pair<const char*, const char*> obrigatorios[] = {
        {"ENDERECO", "ENDEREÇO do Fornecedor "}, {"CIDADE", "CIDADE do Fornecedor "},
        {"UF", "UF do Fornecedor "},             {"CEP", "CEP do Fornecedor "},
        {"FONE", "FONE do Fornecedor "}};
    for (const auto& [coluna, prefixo] : obrigatorios)
        if (vazio(texto(g, coluna))) registra(prefixo, "não pode ser vazio!!!");
}

// Campo preenchido só quando a coluna não é vazia (brancos contam como preenchido).
void seHouver(Gerador& g, Dataset& r, const char* campo, const char* coluna, const char* tipo, int tamanho) {
    const std::string valor = texto(g, coluna);
    // An empty column leaves the field undefined in the record, whereas the fields set directly in
    // preencheCredor are defined even when their column is empty.
    if (!valor.empty()) r.define(campo, FormataCampo(tipo, valor, tamanho));
}

void preencheCredor(Gerador& g, Dataset& r, const std::string& codCredor, bool pessoaFisica) {
    PreencheCabecalho(g, r, texto(g, "CODUNDGESTORA"), texto(g, "EMPRESA"));
    r.define("CodCredor", codCredor);
    // The checks run inside the filler, so their log lines appear once per document written and
    // not for the duplicates Credor skips.
    confereCredor(g, codCredor);
    r.define("Nome", FormataCampo("S", texto(g, "NOME"), 100));
    r.define("InscricaoEstadual", FormataCampo("S", texto(g, "INSCRICAOESTADUAL"), 15));
    r.define("InscricaoMunicipal", FormataCampo("S", texto(g, "INSCRICAOMUNICIPAL"), 15));
    r.define("Endereco", FormataCampo("S", texto(g, "ENDERECO"), 100));
    r.define("Cidade", FormataCampo("S", texto(g, "CIDADE"), 50));
    seHouver(g, r, "UF", "UF", "S", 2);
    seHouver(g, r, "Cep", "CEP", "I", 8);
    seHouver(g, r, "Fone", "FONE", "I", 10);
    seHouver(g, r, "Fax", "FAX", "I", 10);
    r.define("Tipo", FormataCampo("I", texto(g, "TIPO"), 1));
    // Only pessoa física (CODTIP 02) gets NumeroDoRegistro, filled from the same municipal
    // registration column as InscricaoMunicipal but at width 20.
    if (pessoaFisica) r.define("NumeroDoRegistro", FormataCampo("S", texto(g, "INSCRICAOMUNICIPAL"), 20));
}

}  // namespace

std::string NivelRubricaDespesa(std::string_view codigo) {
    // Posição (a partir de 1) e tamanho de cada segmento da máscara X.X.XX.XX.XX.XX.XX.XX.XX.
    static const int posicoes[] = {1, 3, 5, 8, 11, 14, 17, 20, 23};
    for (int i = 0; i < 9; ++i) {
        // Segment i starts at posicoes[i]; the first two are one character wide, the rest two.
        // Example: "3.3.90.30.00.00.00.00.00" has segments 3, 3, 90, 30 and then 00 at position
        // 11, so the result is "05".
        const std::size_t inicio = std::size_t(posicoes[i] - 1), tamanho = i < 2 ? 1 : 2;
        // A code too short for a segment yields an empty or one-character view, which never equals
        // the zero pattern, so short codes fall through to the empty result.
        std::string_view segmento = inicio < codigo.size() ? codigo.substr(inicio, tamanho) : std::string_view{};
        if (segmento == std::string_view("00", tamanho)) return "0" + std::to_string(i + 1);
    }
    return "";
}

std::string ConsultaRecursoVinculado() {
    // UNION, not UNION ALL, merges the three branches, so a vínculo used in DESORC, RECORC and
    // DESCON for the same entity comes out once.
    return ramoVinculo("DESORC") + " UNION " + ramoVinculo("RECORC") + " UNION " + ramoVinculo("DESCON");
}

std::string ConsultaRubricaRecDespesa(const std::string& entidade) {
    // The entity only fills the EMPRESA and CODUNDGESTORA columns; neither branch filters its rows
    // by entity, only by VALIDO = 'S'.
    const std::string comuns = "'" + entidade + "' AS EMPRESA, (SELECT Z.CGC FROM TABEMPRESA Z WHERE Z.EMPRESA = " +
                               entidade + ") AS CODUNDGESTORA, (SELECT CADCLI.MEXER FROM CADCLI) AS EXERCICIO, ";
    // Expense rows carry NIVEL 'X' and CATECSUB with a '0' appended; ORDER BY 1, 5 sorts by group
    // and then by CODRUBRICA, so 'D' rows come before 'R' rows. An empty or null TIPO_CAT becomes
    // 'A'.
    return "SELECT 'R' AS GRUPO, " + comuns +
           "A.CODRE AS CODRUBRICA, A.NOMRE AS ESPECIFICACAO, A.TIPO AS TIPONIVELCONTA, A.NIVEL "
           "FROM RECTAB A WHERE A.VALIDO = 'S' "
           "UNION SELECT 'D' AS GRUPO, " + comuns +
           "(B.CATECSUB||'0') AS CODRUBRICA, B.NOME AS ESPECIFICACAO, "
           "CASE WHEN (B.TIPO_CAT IS NULL) OR (B.TIPO_CAT = '') THEN 'A' ELSE B.TIPO_CAT END AS TIPONIVELCONTA, "
           "'X' AS NIVEL FROM TABCATEC_SUB B WHERE B.VALIDO = 'S' "
           "ORDER BY 1, 5";
}

std::string ConsultaCredor(const std::string& fimPeriodo) {
    // Creditors with any non-extra commitment (C.EXTRA = 'N') dated up to fimPeriodo, with no
    // lower date bound; DISTINCT still lets the same document repeat across CODIF or EMPRESA,
    // which Credor handles. TIPO is always '2'.
    return "SELECT distinct A.CODIF, C.EMPRESA, D.CGC AS CODUNDGESTORA, "
           "(SELECT CADCLI.MEXER FROM CADCLI) AS EXERCICIO, A.CODTIP, A.INSMF AS CODCREDOR, A.NOME, "
           "A.INEST AS INSCRICAOESTADUAL, A.INSCIM AS INSCRICAOMUNICIPAL, A.ender AS ENDERECO, "
           "A.CEPCI AS CIDADE, A.UF, A.CEP, A.TELEF AS FONE, A.FAX, '2' AS TIPO "
           "FROM DESFOR A INNER JOIN DESPES B ON B.CODIF = A.CODIF "
           "INNER JOIN DESDIS C ON C.FICHA = B.FICHA "
           "INNER JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA "
           "WHERE C.EXTRA = 'N' AND B.DATAE <= '" + fimPeriodo + "' ";
}

ConsultasEnviadas ConsultasRecursoVinculado(const Gerador& g) {
    return {DaEntidadeNaConsulta(g, ConsultaRecursoVinculado())};
}

ConsultasEnviadas ConsultasRubricaRecDespesa(const Gerador& g) {
    return {NaBase(ConsultaRubricaRecDespesa(g.Entidade))};
}

ConsultasEnviadas ConsultasCredor(const Gerador& g) { return {DaEntidadeNaConsulta(g, ConsultaCredor(g.dtfim))}; }

Dataset LeiauteRecursoVinculado() {
    return CriaLeiaute("RecursoVinculado",
                       {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Texto("Bimestre", 1), Texto("Exercicio", 4),
                        Texto("CodRecVinculado", 9), Texto("Nome", 100), Texto("Finalidade", 255), Texto("Tipo", 1)});
}

void RecursoVinculado(Gerador& g) {
    Dataset ds = LeiauteRecursoVinculado();
    const char* correcao = "Clique no botão Cadatro de Vinculos e efetue o acerto.";
    geraArquivo(g, "RecursoVinculado.xml", std::move(ds), ConsultasRecursoVinculado(g).front(), [&](Dataset& r) {
        const std::string vinculo = texto(g, "CODRECVINCULADO");
        PreencheCabecalho(g, r, texto(g, "CODUNDGESTORA"), texto(g, "EMPRESA"));
        r.define("CodRecVinculado", FormataCampo("S", vinculo, 9));
        r.define("Nome", FormataCampo("S", texto(g, "NOME"), 100));
        r.define("Finalidade", FormataCampo("S", texto(g, "FINALIDADE"), 255));
        // A missing Finalidade is logged as "I" and a missing Tipo as "E"; in both cases the
        // record is still defined and written.
        if (vazio(texto(g, "FINALIDADE")))
            g.LOG("I", "Finalidade do Vinculo do TCE/AL (" + vinculo + ") vazio!!!", correcao);
        r.define("Tipo", FormataCampo("I", texto(g, "TIPO"), 1));
        if (vazio(texto(g, "TIPO")))
            g.LOG("E", "Tipo do Vinculo do TCE/AL (" + vinculo + ") não pode ser vazio!!!", correcao);
    });
}

Dataset LeiauteRubricaRecDespesa() {
    return CriaLeiaute("RubricasRecDesp",
                       {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Texto("Bimestre", 1), Texto("Exercicio", 4),
                        Texto("GrupoConta", 1), Texto("CodRubrica", 18), Texto("Especificacao", 255),
                        Texto("TipoNivelConta", 1), Texto("NumNivelConta", 2)});
}

void RubricaRecDespesa(Gerador& g) {
    Dataset ds = LeiauteRubricaRecDespesa();
    geraArquivo(g, "RubricasRecDesp.xml", std::move(ds), ConsultasRubricaRecDespesa(g).front(),
                [&](Dataset& r) {
                    const std::string rubrica = texto(g, "CODRUBRICA");
                    const std::string nivel{Apara(texto(g, "NIVEL"))};
                    PreencheCabecalho(g, r, texto(g, "CODUNDGESTORA"), g.Entidade);
                    r.define("GrupoConta", FormataCampo("S", texto(g, "GRUPO"), 1));
                    // The raw rubrica, with its separators, is what NivelRubricaDespesa receives;
                    // the file gets only its digits.
                    r.define("CodRubrica", FormataCampo("S", SoNumeros(rubrica), 16));
                    r.define("Especificacao", FormataCampo("S", texto(g, "ESPECIFICACAO"), 255));
                    r.define("TipoNivelConta", FormataCampo("S", texto(g, "TIPONIVELCONTA"), 1));
                    // Despesa com os nove segmentos diferentes de zero não tem nível: "0".
                    r.define("NumNivelConta", nivel == "X" ? FormataCampo("I", NivelRubricaDespesa(rubrica), 2)
                                                           : FormataCampo("S", doisDigitos(nivel), 2));
                });
}

Dataset LeiauteCredor() {
    return CriaLeiaute(
        "Credor",
        {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Texto("Bimestre", 1), Texto("Exercicio", 4),
         Texto("CodCredor", 14), Texto("Nome", 100), Texto("InscricaoEstadual", 15), Texto("InscricaoMunicipal", 15),
         Texto("Endereco", 100), Texto("Cidade", 50), Texto("UF", 2), Texto("Cep", 8), Texto("Fone", 10),
         Texto("Fax", 10), Texto("Tipo", 1), Texto("NumeroDoRegistro", 20)});
}

void Credor(Gerador& g) {
    Dataset ds = LeiauteCredor();
    if (!g.CRIAR_ARQ(g.Tipo_Arq, "Credor.xml")) return;
    std::set<std::string> cdstemp;  // documentos já gravados no arquivo
    g.SQL(ConsultasCredor(g).front());
    for (g.CdsGeral.primeiro(); !g.CdsGeral.fim(); g.CdsGeral.proximo()) {
        // CODTIP 02 marks pessoa física: its document is formatted to 11 positions, and any other
        // type to 14.
        const bool pessoaFisica = texto(g, "CODTIP") == "02";
        const std::string codCredor = FormataCampo("I", texto(g, "CODCREDOR"), pessoaFisica ? 11 : 14);
        // O mesmo documento de novo (outro fornecedor ou outra entidade): fica de fora, sem log.
        if (cdstemp.insert(codCredor).second) {
            ds.append();
            preencheCredor(g, ds, codCredor, pessoaFisica);
            ds.post();
        }
        // registroFeito is checked after every row, duplicates included; when it fails the
        // function returns before Fecha_arq.
        if (!g.registroFeito()) return;
    }
    g.Fecha_arq(g.Tipo_Arq, "Credor.xml", ds.quantidade(), ds);
}

}  // namespace tceal

// Entidades, instalação, classificação orçamentária, fornecedores e publicações.
#include "data/transacao.h"
#include "demo.h"

namespace tceal::demo {

// A static list of three entities, built on first use and shared. criaEntidades uses it for
// TABEMPRESA, and its first element (the prefeitura) supplies the CNPJ for CADCLI.
const std::vector<Entidade>& entidades() {
    static const std::vector<Entidade> lista = {
        {1, "PREFEITURA MUNICIPAL DE VILA DEMO", "123456780001", 2011, 1},
        {2, "CAMARA MUNICIPAL DE VILA DEMO", "234567890001", 2012, 2},
        {3, "FUNDO MUNICIPAL DE SAUDE DE VILA DEMO", "345678900001", 2013, 8},
    };
    return lista;
}

// Inserts one TABEMPRESA row per entity, one CADCLI row for entity 1, and two CONFIG_KOVA flags
// under module CONTAS, both set to "S".
void criaEntidades(Contexto& c) {
    Insercao empresa(c.t, "TABEMPRESA", {"EMPRESA", "NOME", "CGC", "CODAUDESP", "TIPO"});
    for (const Entidade& e : entidades())
        empresa.insere({e.codigo, e.nome, cnpj(e.raizCnpj), e.codigoSicap, e.tipo});
    // entidades()[0] is the prefeitura, so the client record carries the prefeitura's CNPJ.
    esquema::insere(c.t, "CADCLI", {{"EMPRESA", 1}, {"CGC", cnpj(entidades()[0].raizCnpj)},
                                    {"CLNT1", "MUNICIPIO DE VILA DEMO"}, {"MEXER", Ano},
                                    {"BLOQBANCO", "N"}});
    Insercao config(c.t, "CONFIG_KOVA", {"MODULO", "PARAMETRO", "VALOR"});
    config.insere({"CONTAS", "RECEITA_DETALHE", "S"});
    config.insere({"CONTAS", "CTA_PAG_DESCO", "S"});
}

namespace {

// A code/name pair of C strings. The pointers refer to string literals, so they stay valid for the
// whole program.
struct Codigo {
    const char *codigo, *nome;
};

// Inserts (code, NOME) rows into any table whose key column is given by name, in the order the
// codes are listed.
void insereCodigos(Contexto& c, const char* tabela, const char* coluna,
                   const std::vector<Codigo>& codigos) {
    Insercao ins(c.t, tabela, {coluna, "NOME"});
    for (const Codigo& k : codigos) ins.insere({k.codigo, k.nome});
}

// CODLO joins poder, órgão and unidade with dots. The last value matches the code of the owning
// entity in entidades(): the Câmara unit gets 2, the Fundo de Saúde unit gets 3, and the rest get
// 1.
void criaUnidades(Contexto& c) {
    Insercao ins(c.t, "TABUNIDADE", {"PODER", "ORGAO", "UNIDADE", "CODLO", "NOME", "CODAUDESP"});
    ins.insere({"01", "01", "01", "01.01.01", "CAMARA MUNICIPAL", 2});
    ins.insere({"02", "02", "01", "02.02.01", "GABINETE DO PREFEITO", 1});
    ins.insere({"03", "03", "01", "03.03.01", "SECRETARIA DE ADMINISTRACAO E FINANCAS", 1});
    ins.insere({"04", "04", "01", "04.04.01", "SECRETARIA DE EDUCACAO", 1});
    ins.insere({"05", "05", "01", "05.05.01", "FUNDO MUNICIPAL DE SAUDE", 3});
    ins.insere({"06", "06", "01", "06.06.01", "SECRETARIA DE OBRAS", 1});  // só no PPA
}

// Five programs, 0001 to 0005, each with a name, an objective and a target public.
void criaProgramas(Contexto& c) {
    Insercao ins(c.t, "TABPROGRAMA", {"PROGRAMA", "NOME", "OBJETIVO", "PUBLICO"});
    ins.insere({"0001", "PROCESSO LEGISLATIVO", "Garantir o funcionamento do Poder Legislativo",
                "Sociedade"});
    ins.insere({"0002", "GESTAO ADMINISTRATIVA", "Manter os servicos administrativos do municipio",
                "Servidores e cidadaos"});
    ins.insere({"0003", "EDUCACAO DE QUALIDADE", "Ampliar e manter o ensino fundamental",
                "Alunos da rede municipal"});
    ins.insere({"0004", "SAUDE PARA TODOS", "Manter a atencao basica a saude", "Populacao"});
    ins.insere({"0005", "CIDADE MELHOR", "Pavimentar vias urbanas", "Moradores"});
}

// Rubricas de despesa com separadores (X.X.XX.XX.XX.XX.XX.XX.X), sintéticas e analíticas.
void criaRubricasDespesa(Contexto& c) {
    // TIPO_CAT marks the kind of heading: "S" for synthetic headings, empty for analytic ones, and
    // "A" for the single invalid item at the end.
    Insercao ins(c.t, "TABCATEC_SUB", {"CATECSUB", "NOME", "TIPO_CAT", "VALIDO"});
    const std::vector<Codigo> sinteticas = {
        {"3.0.00.00.00.00.00.00.0", "DESPESAS CORRENTES"},
        {"3.1.00.00.00.00.00.00.0", "PESSOAL E ENCARGOS SOCIAIS"},
        {"3.1.90.00.00.00.00.00.0", "APLICACOES DIRETAS"},
        {"3.3.00.00.00.00.00.00.0", "OUTRAS DESPESAS CORRENTES"},
        {"3.3.90.00.00.00.00.00.0", "APLICACOES DIRETAS"},
        {"4.0.00.00.00.00.00.00.0", "DESPESAS DE CAPITAL"},
        {"4.4.00.00.00.00.00.00.0", "INVESTIMENTOS"},
        {"4.4.90.00.00.00.00.00.0", "APLICACOES DIRETAS"},
    };
    for (const Codigo& k : sinteticas) ins.insere({k.codigo, k.nome, "S", "S"});
    const std::vector<Codigo> analiticas = {
        {"3.1.90.11.00.00.00.00.0", "VENCIMENTOS E VANTAGENS FIXAS - PESSOAL CIVIL"},
        {"3.3.90.14.00.00.00.00.0", "DIARIAS - CIVIL"},
        {"3.3.90.30.00.00.00.00.0", "MATERIAL DE CONSUMO"},
        {"3.3.90.33.00.00.00.00.0", "PASSAGENS E DESPESAS COM LOCOMOCAO"},
        {"3.3.90.39.00.00.00.00.0", "OUTROS SERVICOS DE TERCEIROS - PESSOA JURIDICA"},
        {"4.4.90.51.00.00.00.00.0", "OBRAS E INSTALACOES"},
        {"4.4.90.52.00.00.00.00.0", "EQUIPAMENTOS E MATERIAL PERMANENTE"},
    };
    // Analytic items are inserted with an empty TIPO_CAT and VALIDO "S".
    for (const Codigo& k : analiticas) ins.insere({k.codigo, k.nome, "", "S"});
    // The only item with VALIDO "N", which gives the demo one heading that is not valid.
    ins.insere({"3.3.90.92.00.00.00.00.0", "DESPESAS DE EXERCICIOS ANTERIORES", "A", "N"});
}

}  // namespace

// Fills the budget classification in this order: poderes 01–06 (matching the PODER codes used in
// TABUNIDADE), unidades, funções, subfunções, programs, projects/activities and expenditure
// headings.
void criaClassificacao(Contexto& c) {
    insereCodigos(c, "TABPODER", "PODER",
                  {{"01", "CAMARA MUNICIPAL"}, {"02", "GABINETE DO PREFEITO"},
                   {"03", "SECRETARIA DE ADMINISTRACAO E FINANCAS"},
                   {"04", "SECRETARIA DE EDUCACAO"}, {"05", "FUNDO MUNICIPAL DE SAUDE"},
                   {"06", "SECRETARIA DE OBRAS"}});
    criaUnidades(c);
    insereCodigos(c, "TABFUNCAO", "FUNCAO",
                  {{"01", "LEGISLATIVA"}, {"04", "ADMINISTRACAO"}, {"10", "SAUDE"},
                   {"12", "EDUCACAO"}, {"15", "URBANISMO"}});
    insereCodigos(c, "TABSUBFUNCAO", "SUBFUNCAO",
                  {{"031", "ACAO LEGISLATIVA"}, {"122", "ADMINISTRACAO GERAL"},
                   {"301", "ATENCAO BASICA"}, {"361", "ENSINO FUNDAMENTAL"},
                   {"451", "INFRA-ESTRUTURA URBANA"}});
    criaProgramas(c);
    insereCodigos(c, "TABPROJATIV", "PROJATIV",
                  {{"1001", "CONSTRUCAO DE ESCOLA"}, {"1002", "PAVIMENTACAO DE RUAS"},
                   {"2001", "MANUTENCAO DA CAMARA"}, {"2002", "MANUTENCAO DO GABINETE"},
                   {"2003", "MANUTENCAO DA ADMINISTRACAO"},
                   {"2004", "MANUTENCAO DO ENSINO FUNDAMENTAL"},
                   {"2005", "MANUTENCAO DA ATENCAO BASICA"}});
    criaRubricasDespesa(c);
}

// Nine suppliers: six companies with 12-digit roots passed to cnpj, and three individuals
// (pessoaFisica true) with 9-digit roots passed to cpf.
const std::vector<Fornecedor>& fornecedores() {
    static const std::vector<Fornecedor> lista = {
        {1, false, "112233440001", "PAPELARIA CENTRAL LTDA", "RUA DO COMERCIO, 10", "MACEIO", "57020000", "8233214455"},
        {2, false, "223344550001", "CONSTRUTORA ALAGOAS LTDA", "AV. FERNANDES LIMA, 500", "MACEIO", "57050000", "8233310000"},
        {3, false, "334455660001", "INFORMATICA DEMO LTDA", "RUA DO SOL, 45", "ARAPIRACA", "57300000", "8235221100"},
        {4, false, "445566770001", "DISTRIBUIDORA DE MEDICAMENTOS NORDESTE LTDA", "RUA DAS FLORES, 88", "RECIFE", "50010000", "8134445566"},
        {5, false, "556677880001", "VIACAO LITORAL LTDA", "RODOVIA AL 101, KM 5", "MACEIO", "57080000", "8232216677"},
        {6, false, "667788990001", "SERVICOS GERAIS VILA DEMO ME", "RUA NOVA, 12", "VILA DEMO", "57900000", "8232801122"},
        {7, true, "123456789", "MARIA DA SILVA", "RUA A, 1", "VILA DEMO", "57900000", "8299991111"},
        {8, true, "234567891", "JOSE DOS SANTOS", "RUA B, 2", "VILA DEMO", "57900000", "8299992222"},
        {9, true, "345678912", "ANA PEREIRA", "RUA C, 3", "VILA DEMO", "57900000", "8299993333"},
    };
    return lista;
}

void criaFornecedores(Contexto& c) {
    Insercao ins(c.t, "DESFOR", {"CODIF", "CODTIP", "INSMF", "NOME", "INEST", "INSCIM", "ENDER",
                                 "CEPCI", "UF", "CEP", "TELEF", "FAX"});
    for (const Fornecedor& f : fornecedores()) {
        // The tax document is built from the root according to the person type: cpf for
        // individuals, cnpj for companies.
        std::string doc = f.pessoaFisica ? cpf(f.raiz) : cnpj(f.raiz);
        // The 8-digit CEP is split after the fifth digit. For example, "57020000" becomes
        // "57020-000".
        std::string cep = std::string(f.cep).substr(0, 5) + "-" + std::string(f.cep).substr(5);
        // CODTIP is "02" for individuals and "01" for companies. INEST is empty for individuals;
        // for companies it is "24" followed by the first seven digits of the root, so
        // "112233440001" gives "241122334". INSCIM is 1000 + codif, so supplier 1 gets 1001. UF is
        // "PE" only for RECIFE. The phone number fills both TELEF and FAX.
        ins.insere({f.codif, f.pessoaFisica ? "02" : "01", doc, f.nome,
                    f.pessoaFisica ? "" : "24" + std::string(f.raiz).substr(0, 7),
                    std::to_string(1000 + f.codif), f.endereco, f.cidade,
                    std::string(f.cidade) == "RECIFE" ? "PE" : "AL", cep, f.fone, f.fone});
    }
    // Two bids are created: bid 2 is a price-registry bid and bid 1 is not.
    Insercao lic(c.t, "CADLIC", {"NUMLIC", "REGISTROPRECO"});
    lic.insere({1, "N"});
    lic.insere({2, "S"});
    // Three 2017 contracts, with signature dates and amounts written as text in Brazilian format.
    esquema::insere(c.t, "CONTRATOS", {{"CODIGO", "0012017"}, {"ANO", Ano}, {"DTASSI", "02/01/2017"},
                                       {"VALCON", "1.200.000,00"}});
    esquema::insere(c.t, "CONTRATOS", {{"CODIGO", "0022017"}, {"ANO", Ano}, {"DTASSI", "02/01/2017"},
                                       {"VALCON", "180.000,00"}});
    esquema::insere(c.t, "CONTRATOS", {{"CODIGO", "0032017"}, {"ANO", Ano}, {"DTASSI", "03/01/2017"},
                                       {"VALCON", "800.000,00"}});
    // One agreement signed in the previous year and one public work, each with sequence number 1.
    esquema::insere(c.t, "CADCONV", {{"CONVENIO", 1}, {"NUMCONV", "812345/2016"}, {"DATA", "20/12/2016"}});
    esquema::insere(c.t, "CADOBRA", {{"SEQUENCIAL", 1}, {"NUMERO", "OBRA-001/2017"}});
}

// Inserts one RREO row for each of the six bimesters, plus an RGF row for bimesters 2, 4 and 6,
// all with date day 28 of the month after the bimester.
void criaPublicacoes(Contexto& c) {
    Insercao ins(c.t, "VIDEZ_PUBL", {"TIPO", "BIMESTRE", "EXERCICIO", "DATA", "LOCAL", "TEXTO"});
    for (int bim = 1; bim <= 6; ++bim) {
        // The month after the bimester is 2*bim+1, capped at 12. For example, bimester 1 gives 3
        // and bimester 5 gives 11, while bimester 6 would give 13 and is capped to 12.
        int mesSeguinte = bim * 2 + 1 > 12 ? 12 : bim * 2 + 1;
        std::string b = std::to_string(bim);
        ins.insere({"RREO", b, "2017", data(28, mesSeguinte), "MURAL DA PREFEITURA",
                    "Relatorio Resumido da Execucao Orcamentaria do " + b + "o bimestre"});
        // RGF: quadrimestral, publicado ao fim do 2o, 4o e 6o bimestres.
        if (bim % 2 == 0)
            ins.insere({"RGF", b, "2017", data(28, mesSeguinte), "DIARIO OFICIAL DOS MUNICIPIOS",
                        "Relatorio de Gestao Fiscal do " + std::to_string(bim / 2) + "o quadrimestre"});
    }
}

}  // namespace tceal::demo

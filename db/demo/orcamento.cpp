// Orçamento da despesa, planejamento (PPA/LDO) e alterações orçamentárias.
#include "data/transacao.h"
#include "demo.h"

namespace tceal::demo {

// Built once on first call and shared by the budget tables, the ledger postings and
// empresaDaFicha. Values follow the header comment's order, with the dotação in centavos. Ficha 24
// has no dotação: it stays out of DESORC and gets credit only from decree 002/2017.
const std::vector<FichaDespesa>& fichasDespesa() {
    // ficha, ent, órgão, unid.(orgão, unidade), função, subfunção, programa, ação,
    // categoria, grupo, modalidade, elemento, desdobro, dotação, vínculo, tipo de empenho
    static const std::vector<FichaDespesa> lista = {
        {1, 2, "01", "01", "01", "01", "031", "0001", "2001", "3", "1", "90", "11", "00", 120000000, "001", "000", "ES"},
        {2, 2, "01", "01", "01", "01", "031", "0001", "2001", "3", "3", "90", "39", "00", 30000000, "001", "000", "GL"},
        {3, 2, "01", "01", "01", "01", "031", "0001", "2001", "3", "3", "90", "30", "00", 6000000, "001", "000", "OR"},
        {4, 2, "01", "01", "01", "01", "031", "0001", "2001", "3", "3", "90", "14", "00", 2000000, "001", "000", "OR"},
        {10, 1, "02", "02", "01", "04", "122", "0002", "2002", "3", "1", "90", "11", "00", 60000000, "001", "000", "ES"},
        {11, 1, "02", "02", "01", "04", "122", "0002", "2002", "3", "3", "90", "33", "00", 4000000, "001", "000", "AD"},
        {20, 1, "03", "03", "01", "04", "122", "0002", "2003", "3", "1", "90", "11", "00", 150000000, "001", "000", "ES"},
        {21, 1, "03", "03", "01", "04", "122", "0002", "2003", "3", "3", "90", "30", "00", 25000000, "001", "000", "OR"},
        {22, 1, "03", "03", "01", "04", "122", "0002", "2003", "3", "3", "90", "39", "00", 40000000, "001", "000", "GL"},
        {23, 1, "03", "03", "01", "04", "122", "0002", "2003", "4", "4", "90", "52", "00", 15000000, "001", "000", "OR"},
        {24, 1, "03", "03", "01", "04", "122", "0002", "2003", "3", "3", "90", "14", "00", 0, "001", "000", "OR"},
        {30, 1, "04", "04", "01", "12", "361", "0003", "2004", "3", "1", "90", "11", "00", 300000000, "118", "000", "ES"},
        {31, 1, "04", "04", "01", "12", "361", "0003", "2004", "3", "3", "90", "30", "00", 50000000, "101", "000", "OR"},
        {32, 1, "04", "04", "01", "12", "361", "0003", "1001", "4", "4", "90", "51", "00", 150000000, "101", "000", "GL"},
        {40, 3, "05", "05", "01", "10", "301", "0004", "2005", "3", "1", "90", "11", "00", 180000000, "102", "000", "ES"},
        {41, 3, "05", "05", "01", "10", "301", "0004", "2005", "3", "3", "90", "30", "00", 70000000, "103", "000", "OR"},
        {42, 3, "05", "05", "01", "10", "301", "0004", "2005", "3", "3", "90", "39", "00", 35000000, "102", "000", "GL"},
    };
    return lista;
}

// Joins the five economic classification parts with dots: ficha 1 gives "3.1.90.11.00".
std::string catec(const FichaDespesa& f) {
    return std::string(f.categoria) + "." + f.grupo + "." + f.modalidade + "." + f.elemento + "." +
           f.desdobro;
}

namespace {

// The order must match the values classificacao returns. criaDesdis also fills extra-budget rows
// by index into it: 0 FICHA, 1 EMPRESA, 2 EXTRA, 15 DOTAC.
const std::vector<std::string> colunasClassificacao = {
    "FICHA", "EMPRESA", "EXTRA", "PODER", "ORGAO", "UNIDADE", "FUNCAO", "SUBFUNCAO", "PROGRAMA",
    "PROJATIV", "CATEGORIA", "GRUPO", "MODALIDADE", "ELEMENTO", "DESDOBRO", "DOTAC", "VINGRUPO",
    "VINCODIGO"};

// Gives one value per colunasClassificacao entry, with EXTRA always "N" for budget fichas.
std::vector<ValorCampo> classificacao(const FichaDespesa& f) {
    return {f.ficha, f.empresa, "N", f.poder, f.orgao, f.unidade, f.funcao, f.subfuncao,
            f.programa, f.projativ, f.categoria, f.grupo, f.modalidade, f.elemento, f.desdobro,
            valor(f.dotacao), f.vingrupo, f.vincodigo};
}

// Fills DESDIS with every ficha, including those without a dotação, and then adds one extra-budget
// ficha per entity.
void criaDesdis(Contexto& c) {
    std::vector<std::string> colunas = colunasClassificacao;
    // The three columns are appended last, so each budget row appends CODLO, CREDITO and
    // FICHA_EXTRA in that order.
    colunas.insert(colunas.end(), {"CODLO", "CREDITO", "FICHA_EXTRA"});
    Insercao ins(c.t, "DESDIS", colunas);
    for (const FichaDespesa& f : fichasDespesa()) {
        std::vector<ValorCampo> v = classificacao(f);
        // CODLO joins poder, órgão and unidade: ficha 30 gives "04.04.01".
        std::string codlo = std::string(f.poder) + "." + f.orgao + "." + f.unidade;
        // CREDITO is "ES" only when the dotação is zero (ficha 24) and empty otherwise. Budget
        // fichas have no FICHA_EXTRA.
        v.insert(v.end(), {codlo, f.dotacao ? "" : "ES", nullptr});
        ins.insere(v);
    }
    // Fichas extraorçamentárias (repasse das retenções), ligadas ao item de EXTRA.
    for (const Entidade& e : entidades()) {
        // Starts all 21 columns as null and fills only the ones an extra ficha needs.
        std::vector<ValorCampo> v(colunas.size(), nullptr);
        // This is the same number criaFichasExtra writes to RECDIS, so entity 1 gets 901 in both
        // tables.
        v[0] = fichaExtraInss(e.codigo);
        v[1] = e.codigo;
        v[2] = "S";
        v[15] = "0,00";
        v.back() = e.codigo;  // FICHA_EXTRA = EXTRA.EXTRA
        ins.insere(v);
    }
}

}  // namespace

// Writes DESORC only for fichas with a dotação. Each one is posted to the ledger on 2 January,
// between dotação inicial and crédito disponível. DESDIS and PARAMORC come after.
void criaOrcamentoDespesa(Contexto& c) {
    Insercao orc(c.t, "DESORC", colunasClassificacao);
    for (const FichaDespesa& f : fichasDespesa()) {
        if (f.dotacao == 0) continue;
        orc.insere(classificacao(f));
        c.razao.lanca(f.empresa, data(2, 1), 110, IeOrcamento, "52211000000000000",
                      "62211000000000000", f.dotacao, "FIXACAO DA DESPESA - FICHA " + std::to_string(f.ficha));
    }
    criaDesdis(c);
    // The law and its dates match the decrees below that cite 1500/2016.
    esquema::insere(c.t, "PARAMORC", {{"LEI", "1500/2016"}, {"DTLEI", "15/12/2016"},
                                      {"DTPUBLICACAO", "16/12/2016"}, {"PERCE", "20,00"}});
}

// ---- PPA e LDO ----

namespace {

// CODLEI 1 to 4 are the codes AcaoPpa.codlei and PPA_ACAOALT refer to.
void criaLeisPlanejamento(Contexto& c) {
    Insercao ins(c.t, "PPA_CADASTRO",
                 {"CODLEI", "MODULO", "LEI", "DTLEI", "DTPUBL", "DTINIALT", "JUSTIFICA"});
    ins.insere({1, "PPA", "1400/2013", "10/12/2013", "11/12/2013", "01/01/2014", "PLANO PLURIANUAL 2014-2017"});
    ins.insere({2, "LDO", "1480/2016", "30/06/2016", "01/07/2016", "01/01/2017", "DIRETRIZES ORCAMENTARIAS 2017"});
    ins.insere({3, "ALT", "1450/2016", "05/10/2016", "06/10/2016", "10/10/2016", "INCLUSAO DA ACAO DE PAVIMENTACAO"});
    ins.insere({4, "ALT", "1515/2017", "14/03/2017", "16/03/2017", "15/03/2017", "REVISAO DAS METAS DA SAUDE"});
    Insercao prog(c.t, "PPA_PROGRAMA", {"CODPROG", "PROGRAMA"});
    // Programs 1 to 5 get "0001" to "0005", the codes fichasDespesa uses. The prefix yields four
    // digits only while i stays below 10.
    for (int i = 1; i <= 5; ++i) prog.insere({i, "000" + std::to_string(i)});
}

struct AcaoPpa {
    int empresa;
    const char *poder, *orgao, *unidade, *funcao, *subfuncao;
    int codprog;
    const char* projativ;
    int codlei;
    const char* tipo;
    std::int64_t anual;  // meta financeira de cada ano, centavos
};

// codacao comes from each action's position (the first is 1), so reordering changes what
// PPA_ACAOALT points to. For the codlei 1 actions, anual is the sum of their fichas' dotações:
// 2001 has 120+30+6+2 million centavos = 158000000.
const std::vector<AcaoPpa>& acoesPpa() {
    static const std::vector<AcaoPpa> lista = {
        {2, "01", "01", "01", "01", "031", 1, "2001", 1, "NV", 158000000},
        {1, "02", "02", "01", "04", "122", 2, "2002", 1, "NV", 64000000},
        {1, "03", "03", "01", "04", "122", 2, "2003", 1, "NV", 230000000},
        {1, "04", "04", "01", "12", "361", 3, "2004", 1, "NV", 350000000},
        {1, "04", "04", "01", "12", "361", 3, "1001", 1, "NV", 150000000},
        {3, "05", "05", "01", "10", "301", 4, "2005", 1, "NV", 285000000},
        // incluída por lei de 2016: entra no orçamento de 2017
        {1, "06", "06", "01", "15", "451", 5, "1002", 3, "IN", 80000000},
        // incluída por lei de 2017: só no próximo orçamento
        {3, "05", "05", "01", "10", "301", 4, "2005", 4, "IN", 10000000},
    };
    return lista;
}

}  // namespace

void criaPlanejamento(Contexto& c) {
    criaLeisPlanejamento(c);
    Insercao ins(c.t, "PPA_ACOES",
                 {"CODACAO", "EMPRESA", "PODER", "ORGAO", "UNIDADE", "FUNCAO", "SUBFUNCAO",
                  "CODPROG", "PROJATIV", "CODLEI", "TIPO_LANC", "META1", "META2", "META3",
                  "META4", "ANO1", "ANO2", "ANO3", "ANO4"});
    int codacao = 0;
    for (const AcaoPpa& a : acoesPpa()) {
        ++codacao;
        // The yearly values grow 5%, 10% and 15% over ANO1 using integer division: 158000000 gives
        // 165900000, 173800000 and 181700000.
        ins.insere({codacao, a.empresa, a.poder, a.orgao, a.unidade, a.funcao, a.subfuncao,
                    a.codprog, a.projativ, a.codlei, a.tipo, "100,00", "100,00", "100,00",
                    "100,00", valor(a.anual), valor(a.anual * 105 / 100),
                    valor(a.anual * 110 / 100), valor(a.anual * 115 / 100)});
    }
    Insercao alt(c.t, "PPA_ACAOALT", {"CODACAO", "CODLEI", "META1", "META2", "META3", "META4",
                                      "ANO1", "ANO2", "ANO3", "ANO4"});
    // Action 4 is the 2004 education action, amended by law 3. Action 6 is the health action that
    // law 4 revises.
    alt.insere({4, 3, "10,00", "10,00", "10,00", "10,00", "0,00", "0,00", "0,00", "500.000,00"});
    alt.insere({6, 4, "5,00", "5,00", "5,00", "5,00", "0,00", "0,00", "0,00", "100.000,00"});
}

// ---- alterações orçamentárias ----

namespace {

// dia and mes repeat the date inside data so that data() can format the publication and posting
// day.
struct Decreto {
    const char *numero, *data, *lei, *dataLei;
    int dia, mes;
};

// A negative valor reduces the ficha and a positive one supplements it.
struct Alteracao {
    int decreto;  // índice em decretos()
    int ficha;
    std::int64_t valor;
    int ie;
};

// Alteracao.decreto indexes this list, so inserting an entry shifts every later reference.
const std::vector<Decreto>& decretos() {
    static const std::vector<Decreto> lista = {
        {"001/2017", "15/02/2017 10:00:00", "1500/2016", "15/12/2016", 15, 2},
        {"002/2017", "10/03/2017 09:30:00", "1511/2017", "01/03/2017", 10, 3},
        {"003/2017", "20/04/2017 11:00:00", "1500/2016", "15/12/2016", 20, 4},
        {"004/2017", "25/04/2017 16:00:00", "1512/2017", "20/04/2017", 25, 4},
        {"005/2017", "10/06/2017 10:00:00", "1500/2016", "15/12/2016", 10, 6},
        {"006/2017", "15/08/2017 10:00:00", "1500/2016", "15/12/2016", 15, 8},
        {"007/2017", "10/10/2017 10:00:00", "1500/2016", "15/12/2016", 10, 10},
        {"008/2017", "05/12/2017 10:00:00", "1500/2016", "15/12/2016", 5, 12},
    };
    return lista;
}

// Each anulação pair cancels within its decree. For example, decree 0 adds 2000000 to ficha 21 and
// takes the same from ficha 22.
const std::vector<Alteracao>& alteracoes() {
    // IE: 1 anulação, 2 excesso de arrecadação, 3 superávit, 4 operação de crédito
    static const std::vector<Alteracao> lista = {
        {0, 21, 2000000, 1},   {0, 22, -2000000, 1}, {1, 24, 1500000, 2},
        {2, 31, 5000000, 3},   {3, 32, 20000000, 4}, {4, 40, 3000000, 1},
        {4, 42, -3000000, 1},  {5, 2, 1000000, 2},   {6, 11, 500000, 1},
        {6, 10, -500000, 1},   {7, 20, 10000000, 3},
    };
    return lista;
}

// Searches fichasDespesa in a linear pass. An unknown ficha gives entity 0, but every ficha in
// alteracoes is listed.
int empresaDaFicha(int ficha) {
    for (const FichaDespesa& f : fichasDespesa())
        if (f.ficha == ficha) return f.empresa;
    return 0;
}

}  // namespace

// Writes the decrees, then one DESALD row per alteration with NLANC 1 to 11 in list order. Each
// row is also posted to the ledger on its decree's day.
void criaAlteracoesOrcamentarias(Contexto& c) {
    Insercao dec(c.t, "CADDECRETO", {"DECRETO", "DTLAN", "DATAPUB", "LEI", "DTLEI", "HISTORICO"});
    for (const Decreto& d : decretos())
        dec.insere({d.numero, d.data, data(d.dia, d.mes), d.lei, d.dataLei,
                    std::string("ABRE CREDITO ADICIONAL - DECRETO ") + d.numero});
    Insercao ins(c.t, "DESALD", {"NLANC", "FICHA", "DECRETO", "DTLAN", "VALOR", "IE"});
    int nlanc = 0;
    for (const Alteracao& a : alteracoes()) {
        const Decreto& d = decretos()[std::size_t(a.decreto)];
        std::string dia = data(d.dia, d.mes);
        ins.insere({++nlanc, a.ficha, d.numero, dia, valor(a.valor), a.ie});
        // A supplement puts the supplementary-credit account first and crédito disponível second.
        // A reduction swaps them and posts the amount as positive, so ficha 22's -2000000 is
        // posted as 2000000.
        bool suplementa = a.valor > 0;
        c.razao.lanca(empresaDaFicha(a.ficha), dia, 120, IeAlteracao,
                      suplementa ? "52212010000000000" : "62211000000000000",
                      suplementa ? "62211000000000000" : "52212010000000000",
                      suplementa ? a.valor : -a.valor, std::string("DECRETO ") + d.numero);
    }
}

}  // namespace tceal::demo

/*
 * Builds the two revenue files for the chosen entity and period. Receita runs its queries into
 * CdsGeral and folds each row into one record per revenue code, found again through a key map. It
 * then pads the empty months and reorders the records by code. Only after that does it log faulty
 * deduction entries and close the file. ReceitaArrecadada writes one record per collection entry
 * of the period. The Consultas functions build the same SQL the generators run, and
 * TemContaAnalitica expects the sorted list that CodigosAnaliticos returns.
 */
#include "generation/files/receita.h"

#include <algorithm>
#include <unordered_map>

#include "dataset/carrega_consulta.h"
#include "generation/files/cabecalho.h"
#include "generation/files/niveis_receita.h"
#include "generation/formata_campo.h"
#include "generation/gerador.h"
#include "generation/leiaute.h"
#include "text/regional.h"

namespace tceal {

namespace {

// Index mes - 1 gives a month's field, so month 1 is kMeses[0] and month 12 is kMeses[11].
// leiauteReceita, preencheLinhas and completaMeses all use these names, so they stay in step.
const char* const kMeses[12] = {"RealizadaJaneiro", "RealizadaFevereiro", "RealizadaMarco",   "RealizadaAbril",
                                "RealizadaMaio",    "RealizadaJunho",     "RealizadaJulho",   "RealizadaAgosto",
                                "RealizadaSetembro", "RealizadaOutubro",  "RealizadaNovembro", "RealizadaDezembro"};

// PreencheCabecalho fills the four leading fields. The twelve month fields are text of width 15
// and stay empty until a row or completaMeses fills them.
Dataset leiauteReceita() {
    return CriaLeiaute("Receita",
                       {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Inteiro("Bimestre"), Texto("Exercicio", 4),
                        Texto("CodOrgao", 2), Texto("CodUndOrcamentaria", 4), Texto("CodContaReceita", 17),
                        Texto("CodContaContabil", 17), Texto(kMeses[0], 15), Texto(kMeses[1], 15),
                        Texto(kMeses[2], 15), Texto(kMeses[3], 15), Texto(kMeses[4], 15), Texto(kMeses[5], 15),
                        Texto(kMeses[6], 15), Texto(kMeses[7], 15), Texto(kMeses[8], 15), Texto(kMeses[9], 15),
                        Texto(kMeses[10], 15), Texto(kMeses[11], 15), Texto("CaracPeculiar", 3)});
}

// Campos fixos do registro de um código, da linha corrente de CdsGeral.
void preencheCodigo(Gerador& g, Dataset& r) {
    // Runs only when a code gets its record, so the fixed fields come from the first row of that
    // code. Later rows only add their month value.
    const Dataset& q = g.CdsGeral;
    PreencheCabecalho(g, r, q.texto("CODUNDGESTORA"), q.texto("EMPRESA"));
    r.define("CodOrgao", FormataCampo("S", q.texto("CODORGAO"), 2));
    r.define("CodUndOrcamentaria", FormataCampo("S", q.texto("CODUNDORCAMENTARIA"), 4));
    r.define("CodContaReceita", FormataCampo("I", q.texto("CODCONTARECEITA"), 16));
    r.define("CodContaContabil", FormataCampo("I", q.texto("BALCO_TCE"), 17));
    r.define("CaracPeculiar", FormataCampo("I", q.texto("CARACTERISTICA"), 3));
}

// Registros por chave (CodContaReceita), na ordem de inclusão do leiaute: o registro de um
// código é achado pela chave sem percorrer o leiaute nem reordená-lo a cada inclusão.
using Chaves = std::unordered_map<std::string, int>;

// As linhas de CdsGeral, cada uma do seu mês e nível (os dados, ou os da linha). false
// quando a geração foi cancelada.
bool preencheLinhas(Gerador& g, Dataset& r, Chaves& chaves, const std::vector<std::string>& analiticos,
                    const ConsultaMesNivel& c) {
    Dataset& q = g.CdsGeral;
    for (q.primeiro(); !q.fim(); q.proximo()) {
        // A nonzero c.mes or c.nivel overrides the row's own columns for every row of that query.
        const int mes = c.mes ? c.mes : int(regional::leInteiro(q.texto("MES")));
        const int nivel = c.nivel ? c.nivel : int(regional::leInteiro(q.texto("NIVEL_CONSULTA")));
        const std::string codigo = q.texto("CODCONTARECEITA");
        // A synthetic row (TIPO "S") is dropped when no analytic code shares its level prefix.
        // Analytic rows are always kept, and so are synthetic rows that have such a code.
        bool sinteticaSemAnalitica = q.texto("TIPO") == "S" && !TemContaAnalitica(analiticos, codigo, nivel);
        if (!sinteticaSemAnalitica) {
            // The key is the code as it is written to CodContaReceita, so two rows whose codes
            // format alike share one record.
            const std::string chave = FormataCampo("I", codigo, 16);
            auto achou = chaves.find(chave);
            if (achou != chaves.end()) {
                r.vaiPara(achou->second);
                r.edit();
            } else {
                // The stored position is the count before append, which is where the new record
                // lands while the layout keeps insertion order. completaMeses reorders the layout
                // only after every query is read, so these positions hold for the whole fill.
                chaves.emplace(chave, r.quantidade());
                r.append();
                preencheCodigo(g, r);
            }
            // A later row with the same code and month overwrites the earlier value. Example: rows
            // (X, month 3, 100) and then (X, month 5, 40) give one record with RealizadaMarco and
            // RealizadaMaio set. A month above 12 still posts the record, but without a value.
            if (mes <= 12) r.define(kMeses[mes - 1], FormataCampo("V", q.texto("VALOR"), 2));
            r.post();
        }
        // Every row counts here, skipped or not. A false answer stops at once and leaves r partly
        // filled.
        if (!g.registroFeito()) return false;
    }
    return true;
}

// Meses sem valor ficam "0.00"; o leiaute passa a seguir a ordem de CodContaReceita.
void completaMeses(Dataset& r) {
    // After this the positions kept in Chaves no longer match the layout, so this must follow
    // every call to preencheLinhas.
    r.defineIndice("CodContaReceita");
    for (r.primeiro(); !r.fim(); r.proximo()) {
        r.edit();
        for (const char* mes : kMeses)
            if (r.texto(mes).empty()) r.define(mes, FormataCampo("V", "0", 2));
        r.post();
    }
}

// Deduções (códigos "95") até o último mês do período sem a ficha de que são retidas.
void confereDeducoes(Gerador& g) {
    // Reads through its own dataset. Each row found becomes one error entry, and the file is still
    // written afterwards.
    Dataset CdsAux("CdsAux");
    CarregaConsulta(CdsAux, g.conexao(), ConsultaDeducoesSemFicha(g));
    for (CdsAux.primeiro(); !CdsAux.fim(); CdsAux.proximo())
        g.LOG("E",
              "Lançamento da Receita de Dedução com Problema, Nº Lanc. " + CdsAux.texto("NLANC") +
                  ", sem informação de Retenção da Ficha de Receita!!!",
              "Entre no Módulo Contas, clique no botão \"Receitas/Lançamento\" e efetue o acerto.");
}

}  // namespace

std::string ConsultaReceita(const Gerador& g) {
    // Na prestação de contas os meses vão até 14, mas os depois de dezembro não têm campo.
    const int meses = std::min(2 * int(regional::leInteiro(g.Bim)), 12);
    // meses is twice the bimester, capped at 12. Bimester "03" gives 6, so months 1 to 6; "07"
    // would give 14 and is cut to 12.
    MovimentoReceita m;
    // Raw movement: one row per revenue entry with its code, origin code, posting month and value.
    // It covers only codes accepted by codigoSomavel and only the chosen entity.
    m.linhas = "SELECT RECDIS.CODRE, RECTAB.CODRE_ORIGEM AS ORIGEM, EXTRACT(MONTH FROM RECEIT.DTLAN) AS MES, "
               "RECEIT.VAREC AS VALOR FROM RECEIT INNER JOIN RECDIS ON RECDIS.FICHA = RECEIT.FICHA "
               "INNER JOIN RECTAB ON RECTAB.CODRE = RECDIS.CODRE WHERE " + codigoSomavel("RECDIS.CODRE") +
               " AND (RECDIS.EMPRESA = " + g.Entidade + ")";
    m.somas = {"VALOR"};
    m.meses = meses;
    // A ordem é a do DISTINCT das consultas de um mês e um nível: todas as colunas, em ordem.
    return valoresPorNivel(m) + " SELECT DISTINCT G.MES, G.NIVEL AS NIVEL_CONSULTA, " +
           colunasCodigoReceita(g, nivelDaTabela()) + ", " + colunaDoCodigoEfetivo("TIPO") +
           ", CAST(G.VALOR AS NUMERIC(14,2)) AS VALOR" + kValoresComCodigo +
           " ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12";
}

std::string ConsultaDeducoesSemFicha(const Gerador& g) {
    // Takes entries whose distributed code starts with 95 and whose posting month is up to g.Mes2,
    // and keeps those with FICHADEDUZ null.
    return "SELECT A.* FROM RECEIT A INNER JOIN RECDIS B ON B.FICHA = A.FICHA WHERE     (B.CODRE LIKE '95%') "
           "AND (EXTRACT(MONTH FROM A.DTLAN)<= '" + g.Mes2 + "') AND (A.FICHADEDUZ IS NULL)";
}

std::string ConsultaReceitaArrecadada(const Gerador& g) {
    // Organ and unit are fixed at '99' and '9999', and codes starting with 9 get one fixed
    // accounting code while the rest get the other. FORMA_ARRECADACAO is '1' when the bank is null
    // or '000', otherwise '2'. CODRECVINCULADO falls back to '001000000'. Only non-extra entries
    // with a nonzero value, dated from dtini to dtfim inclusive, are kept, ordered by column 6,
    // the revenue code.
    return "SELECT DISTINCT D.EMPRESA, E.CGC AS CODUNDGESTORA, '99' AS CODORGAO, '9999' AS CODUNDORCAMENTARIA, "
           "(SELECT CADCLI.MEXER FROM CADCLI) AS EXERCICIO, Z.CODRE AS CODCONTARECEITA, "
           "CASE WHEN Z.CODRE LIKE '9%' THEN '62131000000000000' ELSE '62120000000000000' END AS BALCO_TCE, "
           "R.DTLAN AS DATA, D.BANCO AS CODBANCO, D.AGENCIA AS CODAGENCIA, D.CONTAC AS NUMCONTA, "
           "COALESCE(V.VINCULO_TCE, '001000000') AS CODRECVINCULADO, "
           "CASE WHEN COALESCE(D.BANCO, '000') = '000' THEN '1' ELSE '2' END AS FORMA_ARRECADACAO, "
           "D.BALCO_TCE AS CODCONTAATIVO, R.VAREC AS VALOR FROM RECEIT R "
           "INNER JOIN RECDIS Z ON Z.FICHA = R.FICHA INNER JOIN RECTAB Y ON Y.CODRE = Z.CODRE "
           "INNER JOIN DESCON D ON D.CONTA = R.CONTA INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA "
           "INNER JOIN VINCODIGO V ON V.VINGRUPO = D.VINGRUPO AND V.VINCODIGO = D.VINCODIGO "
           "WHERE Z.EXTRA = 'N' AND R.VAREC <> 0 AND (R.DTLAN >= '" + g.dtini + "' AND R.DTLAN <= '" + g.dtfim +
           "') ORDER BY 6";
}

std::vector<std::string> CodigosAnaliticos(Dataset& cdsVer) {
    std::vector<std::string> analiticos;
    // Clears any filter so every row of cdsVer is seen. The filter is not restored, and the cursor
    // ends past the last row.
    cdsVer.defineFiltro("");
    for (cdsVer.primeiro(); !cdsVer.fim(); cdsVer.proximo())
        if (cdsVer.texto("TIPO") == "A") analiticos.push_back(cdsVer.texto("CODRE"));
    // Sorted so that TemContaAnalitica can use a binary search on it.
    std::sort(analiticos.begin(), analiticos.end());
    return analiticos;
}

bool TemContaAnalitica(const std::vector<std::string>& analiticos, const std::string& codigo, int nivel) {
    // substr keeps the whole code when it is shorter than the level's prefix length.
    const std::string prefixo = codigo.substr(0, std::size_t(nivelReceita(nivel).prefixo));
    // In sorted order, any string starting with prefix is at or after the first string not less
    // than it, so only that one is tested. Example: with {"411", "4121", "4210"}, prefix "412"
    // stops at "4121" and gives true, while "413" stops at "4210" and gives false. An empty list
    // gives false.
    auto primeiro = std::lower_bound(analiticos.begin(), analiticos.end(), prefixo);
    return primeiro != analiticos.end() && primeiro->starts_with(prefixo);
}

// Os meses e os níveis numa consulta só; depois a das deduções sem ficha.
ConsultasEnviadas ConsultasReceita(const Gerador& g) {
    ConsultasEnviadas consultas;
    // With bimester 0 the revenue query is left out and only the deduction query is listed,
    // matching what Receita runs.
    if (regional::leInteiro(g.Bim) > 0) consultas.push_back(DaEntidadeNaConsulta(g, ConsultaReceita(g)));
    consultas.push_back(NaBase(ConsultaDeducoesSemFicha(g)));
    return consultas;
}

void Receita(Gerador& g) {
    std::vector<ConsultaMesNivel> consultas;
    // With bimester 0 there is no query, so the file is still written, but with no records.
    if (regional::leInteiro(g.Bim) > 0) consultas.push_back({ConsultaReceita(g)});
    Receita(g, consultas);
}

void Receita(Gerador& g, const std::vector<ConsultaMesNivel>& consultas) {
    // When creation is refused nothing runs, not even the deduction check.
    if (!g.CRIAR_ARQ(g.Tipo_Arq, "Receita.xml")) return;
    Dataset r = leiauteReceita();
    Chaves chaves;
    // Built once and shared by every query.
    const std::vector<std::string> analiticos = CodigosAnaliticos(g.cdsVer);
    for (const ConsultaMesNivel& c : consultas) {
        // Each query gets the entity filter, in the same way ConsultasReceita lists it.
        g.SQL(DaEntidadeNaConsulta(g, c.sql));
        // A cancel returns before the months are padded, before the deduction check and before the
        // file is closed.
        if (!preencheLinhas(g, r, chaves, analiticos, c)) return;
    }
    completaMeses(r);
    // Runs on the finished records; the errors it logs do not stop the file from being closed.
    confereDeducoes(g);
    // completaMeses leaves the cursor at the end, so it is moved back to the first record.
    r.primeiro();
    g.Fecha_arq(g.Tipo_Arq, "Receita.xml", r.quantidade(), r);
}

Dataset LeiauteReceitaArrecadada() {
    return CriaLeiaute(
        "ReceitaArrecadada",
        {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Inteiro("Bimestre"), Texto("Exercicio", 4),
         Texto("CodOrgao", 2), Texto("CodUndOrcamentaria", 4), Texto("CodContaReceita", 17),
         Texto("CodContaContabil", 17), Texto("CodBanco", 5), Texto("CodAgencia", 5), Texto("NumConta", 20),
         Texto("CodContaAtivo", 17), Texto("DataArrecadacao", 10), Texto("Valor", 20), Texto("CodRecVinculado", 9),
         Texto("FormaArrecadacao", 1), Texto("DataRegistro", 10)});
}

ConsultasEnviadas ConsultasReceitaArrecadada(const Gerador& g) {
    // ReceitaArrecadada runs the first entry of this list, so the listed query and the one that
    // runs are the same text.
    return {DaEntidadeNaConsulta(g, ConsultaReceitaArrecadada(g))};
}

void ReceitaArrecadada(Gerador& g) {
    if (!g.CRIAR_ARQ(g.Tipo_Arq, "ReceitaArrecadada.xml")) return;
    Dataset ds = LeiauteReceitaArrecadada();
    g.SQL(ConsultasReceitaArrecadada(g).front());
    const Dataset& q = g.CdsGeral;
    // A false result from percorre returns without closing the file.
    if (!g.percorre(ds, [&](Dataset& r) {
            PreencheCabecalho(g, r, q.texto("CODUNDGESTORA"), q.texto("EMPRESA"));
            r.define("CodOrgao", FormataCampo("S", q.texto("CODORGAO"), 2));
            r.define("CodUndOrcamentaria", FormataCampo("S", q.texto("CODUNDORCAMENTARIA"), 4));
            r.define("CodContaReceita", FormataCampo("I", q.texto("CODCONTARECEITA"), 16));
            r.define("CodContaContabil", FormataCampo("I", q.texto("BALCO_TCE"), 17));
            r.define("CodBanco", FormataCampo("S", q.texto("CODBANCO"), 5));
            r.define("CodAgencia", FormataCampo("S", q.texto("CODAGENCIA"), 5));
            r.define("NumConta", FormataCampo("S", q.texto("NUMCONTA"), 20));
            r.define("CodContaAtivo", FormataCampo("I", q.texto("CODCONTAATIVO"), 17));
            // Both dates come from the entry's posting date, DTLAN.
            r.define("DataArrecadacao", FormataCampo("D", q.texto("DATA"), 0));
            r.define("Valor", FormataCampo("V", q.texto("VALOR"), 2));
            r.define("CodRecVinculado", FormataCampo("S", q.texto("CODRECVINCULADO"), 9));
            r.define("FormaArrecadacao", FormataCampo("S", q.texto("FORMA_ARRECADACAO"), 1));
            r.define("DataRegistro", FormataCampo("D", q.texto("DATA"), 0));
        }))
        return;
    g.Fecha_arq(g.Tipo_Arq, "ReceitaArrecadada.xml", ds.quantidade(), ds);
}

Dataset LeiauteReceita() { return leiauteReceita(); }

}  // namespace tceal

/*
 * Inserts CONDIA_TCE rows that all use IE 2, to exercise the ordering and grouping of ledger
 * entries. Most rows share entity 1, sequence 900001 and event 10, and differ only in the history
 * or in one column after it. Smaller groups cover a null event next to event 0, rows with no
 * sequence number on the year and bimester edges, and the same sequence under other entities or
 * none.
 */
#include "bordas_eventos.h"

#include <string>
#include <vector>

#include "data/transacao.h"
#include "esquema/insercao.h"

namespace tceal::teste {

namespace {

using esquema::ValorCampo;

// Each column is a ValorCampo, so any of them, including the sequence, event and history, can be
// null.
struct Linha {
    ValorCampo ug, sequencia, evento, historico, data;
    ValorCampo debito, credito;
    ValorCampo conta;
};

}  // namespace

void InsereBordasEventos(Transacao& t) {
    // Appending one letter gives two 2000-character histories that differ only in their last
    // character. The "B" one is inserted before the "A" one.
    const std::string longo(1999, 'X');
    // This is the same level-10 account code that the balancete edge data uses for its ledger.
    const char* conta = "81111111110000000";
    const std::vector<Linha> linhas = {
        // Um lançamento e evento em que o histórico decide a ordem.
        {1, 900001, 10, "ZEBRA", "15/03/2017", "1,00", "0", conta},
        {1, 900001, 10, "ÁRVORE", "15/03/2017", "1,00", "0", conta},
        {1, 900001, 10, "árvore", "15/03/2017", "1,00", "0", conta},
        {1, 900001, 10, "€ EURO", "15/03/2017", "1,00", "0", conta},
        {1, 900001, 10, "abc", "15/03/2017", "1,00", "0", conta},
        {1, 900001, 10, "ABC", "15/03/2017", "1,00", "0", conta},
        {1, 900001, 10, "AB", "15/03/2017", "1,00", "0", conta},
        {1, 900001, 10, "", "15/03/2017", "1,00", "0", conta},
        {1, 900001, 10, nullptr, "15/03/2017", "1,00", "0", conta},
        {1, 900001, 10, longo + "B", "15/03/2017", "1,00", "0", conta},
        {1, 900001, 10, longo + "A", "15/03/2017", "1,00", "0", conta},
        {1, 900001, 10, "LINHA\r\nQUEBRADA", "15/03/2017", "1,00", "0", conta},
        // Repetidas, e as que diferem numa só coluna depois do histórico.
        {1, 900001, 10, "REPETIDO", "15/03/2017", "2,00", "0", conta},
        {1, 900001, 10, "REPETIDO", "15/03/2017", "2,00", "0", conta},
        {1, 900001, 10, "REPETIDO", "14/03/2017", "2,00", "0", conta},
        {1, 900001, 10, "REPETIDO", nullptr, "2,00", "0", conta},
        {1, 900001, 10, "REPETIDO", "15/03/2017", "0", "2,00", conta},
        {1, 900001, 10, "REPETIDO", "15/03/2017", nullptr, "2,00", conta},
        {1, 900001, 10, "REPETIDO", "15/03/2017", "2,00", "0", "7200"},
        {1, 900001, 10, "REPETIDO", "15/03/2017", "2,00", "0", nullptr},
        {1, 900001, 10, "REPETIDO", "15/03/2017", "-3,00", "0", conta},
        {1, 900001, 10, "REPETIDO", "15/03/2017", "10,00", "0", conta},
        {1, 900001, 10, "REPETIDO", "15/03/2017", "0", nullptr, conta},
        {1, 900001, 10, "REPETIDO", "15/03/2017", "0", nullptr, conta},
        // Evento nulo e evento 0 são o mesmo evento; eventos fora de ordem.
        {1, 900002, nullptr, "SEM EVENTO", "20/10/2017", "5,00", "0", conta},
        {1, 900002, 0, "SEM EVENTO", "20/10/2017", "5,00", "0", conta},
        {1, 900002, 3, "EVENTO 3", "20/10/2017", "5,00", "0", conta},
        {1, 900002, 1, "EVENTO 1", "20/10/2017", "5,00", "0", conta},
        // Sem número de lançamento, nos limites do ano e dos bimestres.
        {1, nullptr, 10, "SEM NUMERO B", "01/01/2017", "1,00", "0", conta},
        {1, nullptr, 10, "SEM NUMERO A", "28/02/2017", "1,00", "0", conta},
        {1, nullptr, 10, "SEM NUMERO A", "28/02/2017", "1,00", "0", conta},
        {1, 900003, 10, "FIM DO ANO", "31/12/2017", "1,00", "0", conta},
        // O mesmo número em outras entidades e sem entidade.
        {2, 900001, 10, "OUTRA ENTIDADE", "15/03/2017", "1,00", "0", conta},
        {3, 900001, 10, "TERCEIRA", "15/03/2017", "1,00", "0", conta},
        {nullptr, 900001, 10, "SEM ENTIDADE", "15/03/2017", "1,00", "0", conta},
        {nullptr, 900001, 10, "SEM ENTIDADE", "15/03/2017", "1,00", "0", conta},
    };
    // The history goes to DISCRI and the sequence to SEQUENCIA. IE is 2 for every row, so the type
    // never separates these lines.
    for (const Linha& l : linhas)
        esquema::insere(t, "CONDIA_TCE", {{"UG", l.ug}, {"SEQUENCIA", l.sequencia}, {"EVENTO", l.evento},
                                          {"DISCRI", l.historico}, {"DATAE", l.data}, {"DEBIT", l.debito},
                                          {"CREDI", l.credito}, {"BALCO", l.conta}, {"IE", 2}});
}

}  // namespace tceal::teste

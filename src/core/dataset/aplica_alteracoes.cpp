/*
 * Turns each pending change of a Dataset into one parameterized INSERT, UPDATE or DELETE and runs
 * it in the caller's transaction. comandoDe picks the builder by change type. Each builder fills a
 * Comando whose parameter list and SQL placeholders grow together, so the WHERE built by onde
 * continues the numbering after the SET values. AplicaAlteracoes binds the values in that order as
 * P0, P1 and so on, then runs the statement. It records refusals by the database, including an
 * UPDATE or DELETE that touched no row, and carries on instead of stopping.
 */
#include "dataset/aplica_alteracoes.h"

#include <cstdio>

#include "data/consulta.h"
#include "data/transacao.h"
#include "erros.h"
#include "text/rotinas_texto.h"

namespace tceal {

namespace {

// Texto SQL e valores dos parâmetros :P0, :P1... na ordem.
struct Comando {
    std::string sql;
    std::vector<Valor> valores;

    // Appends the value and returns its placeholder; the first call gives :P0, so a value's
    // position in valores is the number in its name.
    std::string parametro(const Valor& v) {
        valores.push_back(v);
        return ":P" + std::to_string(valores.size() - 1);
    }
};

void atribui(Consulta& c, const std::string& nome, const Valor& v) {
    if (auto s = std::get_if<std::string>(&v)) return c.parametroTexto(nome, *s);
    if (auto i = std::get_if<std::int64_t>(&v)) return c.parametroInteiro(nome, *i);
    if (auto d = std::get_if<double>(&v)) return c.parametroReal(nome, *d);
    if (auto d = std::get_if<regional::Data>(&v)) return c.parametroData(nome, *d);
    if (auto dh = std::get_if<DataHora>(&v)) {
        char t[32];
        // DataHora is sent as text day.month.year hours:minutes:seconds with zero padding, so each
        // part has a fixed width: day 5 and minute 7 become 05 and 07.
        std::snprintf(t, sizeof t, "%02d.%02d.%04d %02d:%02d:%02d", dh->data.dia, dh->data.mes, dh->data.ano,
                      dh->hora, dh->minuto, dh->segundo);
        return c.parametroTexto(nome, t);
    }
    // A value that matched none of the types above is bound as null.
    c.parametroNulo(nome);
}

// Igualdade com o valor de antes; nulo não é igual a nada no SQL, daí o IS NULL.
std::string termo(const std::string& campo, const Valor& antes, Comando& cmd) {
    if (std::holds_alternative<std::monostate>(antes)) return campo + " IS NULL";
    return campo + " = " + cmd.parametro(antes);
}

bool entraNaCondicao(const Dataset& ds, std::size_t f, const Alteracao& a) {
    const Campo& c = ds.campos()[f];
    // Fields left out of updates never enter the WHERE either.
    if (!c.atualiza || c.tipo == TipoCampo::Memo) return false;  // texto longo não se compara
    for (const auto& chave : ds.chaves())
        if (IguaisSemCaixa(chave, c.nome)) return false;  // já está na condição
    switch (ds.modoAtualizacao()) {
    case ModoAtualizacao::SoChave: return false;
    // The type test comes first, so a.atual, which is empty for deletions, is never indexed here;
    // in this mode a deletion compares only the key.
    case ModoAtualizacao::Alterados: return a.tipo == TipoAlteracao::Modificacao && a.atual[f] != a.original[f];
    case ModoAtualizacao::Todos: return true;
    }
    return false;
}

std::string onde(const Dataset& ds, const Alteracao& a, Comando& cmd) {
    // Without keys no WHERE can be built, so this fails before any statement is sent.
    if (ds.chaves().empty()) throw ErroDados(ds.nome() + ": Unable to find record. No key specified");
    std::string texto;
    // The first term is prefixed with WHERE and every later one with AND.
    auto junta = [&](const std::string& t) { texto += (texto.empty() ? " WHERE " : " AND ") + t; };
    // Keys use the original values, so a key edited in memory still finds the stored row. Example:
    // key ID, mode Alterados, NOME changed from A to B gives SET NOME = :P0 WHERE ID = :P1 AND
    // NOME = :P2, with :P2 bound to A.
    for (const auto& chave : ds.chaves()) junta(termo(chave, a.original[std::size_t(ds.campo(chave))], cmd));
    for (std::size_t f = 0; f < ds.campos().size(); ++f)
        if (entraNaCondicao(ds, f, a)) junta(termo(ds.campos()[f].nome, a.original[f], cmd));
    return texto;
}

Comando insercao(const Dataset& ds, const Alteracao& a) {
    Comando cmd;
    std::string colunas, valores;
    for (std::size_t f = 0; f < ds.campos().size(); ++f) {
        // Only fields marked atualiza go to the column and value lists, in field order, so the
        // k-th listed column pairs with :Pk.
        if (!ds.campos()[f].atualiza) continue;
        colunas += (colunas.empty() ? "" : ", ") + ds.campos()[f].nome;
        valores += (valores.empty() ? "" : ", ") + cmd.parametro(a.atual[f]);
    }
    cmd.sql = "INSERT INTO " + ds.tabela() + " (" + colunas + ") VALUES (" + valores + ")";
    return cmd;
}

// Só os campos que mudaram, como faz o provedor do produto; nada mudou, nada a mandar.
Comando atualizacao(const Dataset& ds, const Alteracao& a) {
    Comando cmd;
    std::string conjunto;
    for (std::size_t f = 0; f < ds.campos().size(); ++f)
        if (ds.campos()[f].atualiza && a.atual[f] != a.original[f])
            conjunto += (conjunto.empty() ? "" : ", ") + ds.campos()[f].nome + " = " + cmd.parametro(a.atual[f]);
    // When no field changed, the Comando keeps an empty SQL text and the caller skips it.
    if (conjunto.empty()) return cmd;
    cmd.sql = "UPDATE " + ds.tabela() + " SET " + conjunto;
    // Appended after the SET so the WHERE parameters are numbered after the new values.
    cmd.sql += onde(ds, a, cmd);
    return cmd;
}

Comando exclusao(const Dataset& ds, const Alteracao& a) {
    Comando cmd;
    cmd.sql = "DELETE FROM " + ds.tabela();
    cmd.sql += onde(ds, a, cmd);
    return cmd;
}

Comando comandoDe(const Dataset& ds, const Alteracao& a) {
    switch (a.tipo) {
    case TipoAlteracao::Inclusao: return insercao(ds, a);
    case TipoAlteracao::Modificacao: return atualizacao(ds, a);
    case TipoAlteracao::Exclusao: return exclusao(ds, a);
    }
    // An unknown change type yields empty SQL, which AplicaAlteracoes skips.
    return {};
}

}  // namespace

// O texto com que o provedor do produto recusa a linha que não achou mais como a leu.
const char* const kLinhaMudou = "Record not found or changed by another user";

ResultadoGravacao AplicaAlteracoes(const Dataset& ds, Transacao& transacao) {
    // Checked once, before any statement runs.
    if (ds.tabela().empty()) throw ErroDados(ds.nome() + ": No table name specified");
    ResultadoGravacao resultado;
    // Changes arrive ordered by the sequence of each record's first change (see
    // LogAlteracoes::alteracoes).
    for (Alteracao& a : ds.alteracoes()) {
        Comando cmd = comandoDe(ds, a);
        // Updates with nothing changed are skipped and not counted as refusals.
        if (cmd.sql.empty()) continue;
        try {
            Consulta c(transacao, cmd.sql);
            // Names are bound without the colon, in the order cmd.parametro issued them.
            for (std::size_t i = 0; i < cmd.valores.size(); ++i) atribui(c, "P" + std::to_string(i), cmd.valores[i]);
            c.executa();
            // UPDATE ou DELETE que não achou a linha: outro a mudou ou excluiu depois da leitura.
            if (a.tipo != TipoAlteracao::Inclusao && c.linhasAfetadas() == 0) throw ErroBanco(kLinhaMudou, {});
        } catch (const ErroBanco& e) {
            // The failed change is moved into the result with the engine's error and the loop goes
            // on; committing or rolling back stays with the caller.
            ++resultado.recusadas;
            resultado.recusas.push_back({std::move(a), e});
        }
    }
    return resultado;
}

}  // namespace tceal

#include "dataset/aplica_alteracoes.h"

#include <cstdio>

#include "data/consulta.h"
#include "data/transacao.h"
#include "erros.h"

namespace tceal {

namespace {

// Texto SQL e valores dos parâmetros :P0, :P1... na ordem.
struct Comando {
    std::string sql;
    std::vector<Valor> valores;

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
        std::snprintf(t, sizeof t, "%02d.%02d.%04d %02d:%02d:%02d", dh->data.dia, dh->data.mes, dh->data.ano,
                      dh->hora, dh->minuto, dh->segundo);
        return c.parametroTexto(nome, t);
    }
    c.parametroNulo(nome);
}

std::string ondeChave(const Dataset& ds, const std::vector<Valor>& original, Comando& cmd) {
    if (ds.chaves().empty()) throw ErroDados(ds.nome() + ": Unable to find record. No key specified");
    std::string onde;
    for (const auto& chave : ds.chaves())
        onde += (onde.empty() ? " WHERE " : " AND ") + chave + " = " + cmd.parametro(original[std::size_t(ds.campo(chave))]);
    return onde;
}

Comando insercao(const Dataset& ds, const Alteracao& a) {
    Comando cmd;
    std::string colunas, valores;
    for (std::size_t f = 0; f < ds.campos().size(); ++f) {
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
    if (conjunto.empty()) return cmd;
    cmd.sql = "UPDATE " + ds.tabela() + " SET " + conjunto;
    cmd.sql += ondeChave(ds, a.original, cmd);
    return cmd;
}

Comando exclusao(const Dataset& ds, const Alteracao& a) {
    Comando cmd;
    cmd.sql = "DELETE FROM " + ds.tabela();
    cmd.sql += ondeChave(ds, a.original, cmd);
    return cmd;
}

Comando comandoDe(const Dataset& ds, const Alteracao& a) {
    switch (a.tipo) {
    case TipoAlteracao::Inclusao: return insercao(ds, a);
    case TipoAlteracao::Modificacao: return atualizacao(ds, a);
    case TipoAlteracao::Exclusao: return exclusao(ds, a);
    }
    return {};
}

}  // namespace

ResultadoGravacao AplicaAlteracoes(const Dataset& ds, Transacao& transacao) {
    if (ds.tabela().empty()) throw ErroDados(ds.nome() + ": No table name specified");
    ResultadoGravacao resultado;
    for (Alteracao& a : ds.alteracoes()) {
        Comando cmd = comandoDe(ds, a);
        if (cmd.sql.empty()) continue;
        try {
            Consulta c(transacao, cmd.sql);
            for (std::size_t i = 0; i < cmd.valores.size(); ++i) atribui(c, "P" + std::to_string(i), cmd.valores[i]);
            c.executa();
        } catch (const ErroBanco& e) {
            ++resultado.recusadas;
            resultado.recusas.push_back({std::move(a), e});
        }
    }
    return resultado;
}

}  // namespace tceal

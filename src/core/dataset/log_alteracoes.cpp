/*
 * Tracks changes by record index in parallel arrays that follow registros_: a state, the sequence
 * number of the first change, and the original values of a modification. Deleted records leave
 * these arrays and go to excluidos_ with their own sequence number. alteracoes merges both by
 * sequence, so changes come out in the order of each record's first change, and desfaz rebuilds
 * the records from the same data. The arrays grow only as far as the highest changed index, and
 * indices beyond them count as unchanged. When recording is off, incluiu, modificou and excluiu do
 * nothing.
 */
#include "dataset/log_alteracoes.h"

#include <algorithm>

namespace tceal {

void LogAlteracoes::garante(int registro) {
    // Grows the arrays to cover registro; new entries are unchanged, with sequence 0.
    auto n = std::size_t(registro) + 1;
    if (estados_.size() < n) {
        estados_.resize(n, Estado::Inalterado);
        sequencias_.resize(n, 0);
        originais_.resize(n);
    }
}

void LogAlteracoes::incluiu(int registro) {
    if (!ativo_) return;
    garante(registro);
    estados_[std::size_t(registro)] = Estado::Incluido;
    sequencias_[std::size_t(registro)] = ++sequencia_;
}

void LogAlteracoes::modificou(int registro, const std::vector<Valor>& antes) {
    if (!ativo_) return;
    garante(registro);
    auto r = std::size_t(registro);
    // A record that was already inserted stays an insert with its current values, and a second
    // edit keeps the first original and sequence.
    if (estados_[r] != Estado::Inalterado) return;  // guarda o original da primeira mudança
    estados_[r] = Estado::Modificado;
    sequencias_[r] = ++sequencia_;
    originais_[r] = antes;
}

void LogAlteracoes::excluiu(int registro, const std::vector<Valor>& antes) {
    if (!ativo_) return;
    garante(registro);
    auto r = std::size_t(registro);
    // A modified record is deleted with its values from before the first edit, so the DELETE looks
    // for what the database holds.
    if (estados_[r] == Estado::Modificado)
        excluidos_.push_back({++sequencia_, originais_[r]});
    else if (estados_[r] == Estado::Inalterado)
        excluidos_.push_back({++sequencia_, antes});
    // Incluído e excluído antes de gravar: não há o que mandar ao banco.
    estados_.erase(estados_.begin() + registro);
    sequencias_.erase(sequencias_.begin() + registro);
    originais_.erase(originais_.begin() + registro);
}

void LogAlteracoes::limpa() {
    estados_.clear();
    sequencias_.clear();
    originais_.clear();
    excluidos_.clear();
}

std::vector<Alteracao> LogAlteracoes::alteracoes(const std::vector<std::vector<Valor>>& registros) const {
    std::vector<std::pair<std::int64_t, Alteracao>> lista;
    // Bounded by both sizes; unchanged records produce nothing.
    for (std::size_t r = 0; r < estados_.size() && r < registros.size(); ++r) {
        if (estados_[r] == Estado::Incluido)
            lista.push_back({sequencias_[r], {TipoAlteracao::Inclusao, registros[r], {}}});
        else if (estados_[r] == Estado::Modificado)
            lista.push_back({sequencias_[r], {TipoAlteracao::Modificacao, registros[r], originais_[r]}});
    }
    for (const Excluido& e : excluidos_) lista.push_back({e.sequencia, {TipoAlteracao::Exclusao, {}, e.original}});
    // Sorting by sequence interleaves deletions with inserts and edits in the order they happened.
    std::stable_sort(lista.begin(), lista.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<Alteracao> r;
    for (auto& [seq, alteracao] : lista) r.push_back(std::move(alteracao));
    return r;
}

int LogAlteracoes::quantidade() const {
    auto alterados = std::count_if(estados_.begin(), estados_.end(), [](Estado e) { return e != Estado::Inalterado; });
    return int(alterados) + int(excluidos_.size());
}

void LogAlteracoes::desfaz(std::vector<std::vector<Valor>>& registros) {
    std::vector<std::vector<Valor>> restantes;
    for (std::size_t r = 0; r < registros.size(); ++r) {
        Estado e = r < estados_.size() ? estados_[r] : Estado::Inalterado;
        if (e == Estado::Incluido) continue;
        // Inserted records are dropped, modified ones get their originals back, and the rest stay.
        restantes.push_back(e == Estado::Modificado ? originais_[r] : std::move(registros[r]));
    }
    // Deleted records return after all the others, not at their former places.
    for (Excluido& e : excluidos_) restantes.push_back(std::move(e.original));
    registros = std::move(restantes);
    limpa();
}

}  // namespace tceal

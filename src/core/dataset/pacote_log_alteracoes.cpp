/*
 * Works out which ROWs are current, and in what order, from the RowState values and the CHANGE_LOG
 * text. numeros splits the log into non-negative integers in groups of three. anteriores turns
 * each group into a link from a row to the row it replaces, and raiz follows those links to the
 * first row of the chain. RegistrosCorrentes keeps the rows that have neither state bit and are
 * replaced by no other row, and sorts them by the position of their root.
 */
#include "dataset/pacote_log_alteracoes.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "dataset/pacote_tipos.h"

namespace tceal::pacote {

namespace {

constexpr int kOriginal = 1;
constexpr int kExcluido = 2;

[[noreturn]] void recusa(const std::string& motivo) { throw MotivoInvalido("CHANGE_LOG inválido: " + motivo); }

std::vector<int> numeros(std::string_view log) {
    std::vector<int> lidos;
    std::size_t pos = 0;
    while ((pos = log.find_first_not_of(" \t\r\n", pos)) != std::string_view::npos) {
        int n = -1;
        auto r = std::from_chars(log.data() + pos, log.data() + log.size(), n);
        // A character that is neither whitespace nor part of a number makes from_chars fail here,
        // e.g. in "1 2 x".
        if (r.ec != std::errc() || n < 0) recusa("\"" + std::string(log) + "\"");
        lidos.push_back(n);
        pos = std::size_t(r.ptr - log.data());
    }
    if (lidos.size() % 3 != 0) recusa("a quantidade de números não é múltipla de 3");
    return lidos;
}

// anterior[i]: índice da ROW que a ROW i substitui, -1 quando nenhuma.
std::vector<int> anteriores(int total, std::string_view log) {
    std::vector<int> anterior(std::size_t(total), -1);
    const std::vector<int> n = numeros(log);
    for (std::size_t i = 0; i < n.size(); i += 3) {
        const int registro = n[i], substituido = n[i + 1];
        // Only the first two numbers of a trinca are used; the third appears only in the message.
        // Example: "3 1 8" with 3 rows sets anterior[2] = 0. A later trinca for the same row
        // overwrites the earlier one.
        if (registro < 1 || registro > total || substituido > total || substituido == registro)
            recusa("a trinca \"" + std::to_string(registro) + " " + std::to_string(substituido) + " " +
                   std::to_string(n[i + 2]) + "\" não corresponde às " + std::to_string(total) + " linhas");
        anterior[std::size_t(registro - 1)] = substituido - 1;
    }
    return anterior;
}

int raiz(const std::vector<int>& anterior, int i) {
    for (std::size_t passos = 0; anterior[std::size_t(i)] >= 0; ++passos) {
        // A chain longer than the row count must repeat a row. Example: anterior {1, 0} is
        // rejected after two steps.
        if (passos >= anterior.size()) recusa("há um ciclo de registros anteriores");
        i = anterior[std::size_t(i)];
    }
    return i;
}

}  // namespace

std::vector<int> RegistrosCorrentes(const std::vector<int>& estados, std::string_view log) {
    const int total = int(estados.size());
    const std::vector<int> anterior = anteriores(total, log);
    std::vector<bool> substituido(estados.size(), false);
    for (int a : anterior)
        if (a >= 0) substituido[std::size_t(a)] = true;

    std::vector<std::pair<int, int>> posicoes;  // (posição da raiz, índice da ROW)
    for (int i = 0; i < total; ++i) {
        const int posicao = raiz(anterior, i);  // também para as não correntes: acusa ciclos
        if ((estados[std::size_t(i)] & (kOriginal | kExcluido)) == 0 && !substituido[std::size_t(i)])
            posicoes.emplace_back(posicao, i);
    }
    // Example: RowStates {1, 4, 8} with log "3 1 8". Row 0 is an original and is replaced, row 1
    // has root 1 and row 2 has root 0, so the order is {2, 1}. Rows with equal roots sort by ROW
    // index.
    std::sort(posicoes.begin(), posicoes.end());
    std::vector<int> ordem;
    for (const auto& p : posicoes) ordem.push_back(p.second);
    return ordem;
}

}  // namespace tceal::pacote

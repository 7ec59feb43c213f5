#pragma once
// Registro das alterações de um conjunto de dados (incluídos, modificados, excluídos),
// guardadas em memória até serem gravadas no banco ou desfeitas.
#include <cstdint>
#include <vector>

#include "dataset/valor.h"

namespace tceal {

enum class TipoAlteracao { Inclusao, Modificacao, Exclusao };

struct Alteracao {
    TipoAlteracao tipo;
    std::vector<Valor> atual;     // vazio na exclusão
    std::vector<Valor> original;  // vazio na inclusão
};

class LogAlteracoes {
public:
    bool ativo() const { return ativo_; }
    void ativa(bool ativo) { ativo_ = ativo; }

    // Avisos do conjunto de dados; "registro" é a posição na ordem de inclusão.
    void incluiu(int registro);
    void modificou(int registro, const std::vector<Valor>& antes);
    void excluiu(int registro, const std::vector<Valor>& antes);
    void limpa();

    // As alterações na ordem em que foram feitas, com os valores atuais dos registros.
    std::vector<Alteracao> alteracoes(const std::vector<std::vector<Valor>>& registros) const;
    int quantidade() const;
    // Valores de antes, para desfazer: registros incluídos saem, modificados voltam,
    // excluídos reaparecem no fim.
    void desfaz(std::vector<std::vector<Valor>>& registros);

private:
    enum class Estado : std::uint8_t { Inalterado, Incluido, Modificado };
    struct Excluido {
        std::int64_t sequencia;
        std::vector<Valor> original;
    };

    void garante(int registro);

    bool ativo_ = false;
    std::int64_t sequencia_ = 0;
    // Por registro, na ordem de inclusão.
    std::vector<Estado> estados_;
    std::vector<std::int64_t> sequencias_;
    std::vector<std::vector<Valor>> originais_;
    std::vector<Excluido> excluidos_;
};

}  // namespace tceal

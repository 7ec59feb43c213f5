/*
 * Checks the exercise year read from CADCLI.MEXER and builds the message for when it is not a
 * four-digit year, worded differently for an empty read and for a value that is not a year.
 */
#include "generation/exercicio_cadcli.h"

namespace tceal {

bool ExercicioValido(const std::string& ano) {
    // Only exactly four ASCII digits pass, so "17", "2017 " and "" all fail.
    return ano.size() == 4 && ano.find_first_not_of("0123456789") == std::string::npos;
}

std::string MensagemExercicioAusente(const std::string& lido) {
    // An empty read is worded as an empty table or a null column, since either gives an empty
    // string here.
    const std::string qual = lido.empty() ? "a tabela CADCLI (os dados do cliente) está vazia, ou a sua coluna MEXER "
                                            "está nula"
                                          : "a coluna MEXER da tabela CADCLI (os dados do cliente) tem \"" + lido +
                                                "\", que não é um ano";
    return "O exercício não foi encontrado na base de dados: " + qual +
           ".\rCadastre os dados do cliente com o exercício (CADCLI.MEXER, por exemplo 2017) no Módulo Principal e "
           "gere de novo.";
}

}  // namespace tceal

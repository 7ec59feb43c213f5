/*
 * Builds the full texts the program shows when the database structure lags behind the table
 * definitions: a missing field in a named table, a changed field type, a missing table and a
 * missing column without a table name. Each function joins the given name into fixed wording that
 * uses "\r" for line breaks and ends with the same download site. The tests compare these with the
 * program's output character by character, so any change in wording must be made in both places.
 */
#pragma once
// Textos completos das mensagens de estrutura, reescritos para os testes conferirem os do
// programa letra por letra.
#include <string>

namespace tceal::teste {

// Every text ends with this site, placed right after "no site " or "pelo site " with no final
// punctuation.
inline const std::string kSite = "https://exemplo.test/downloads";

// The field name goes in double quotes; the table name is inserted bare, followed directly by "!!
// ".
inline std::string estruturaCampoNaoEncontrado(const std::string& campo, const std::string& tabela) {
    return "O Campo \"" + campo + "\" não foi encontrado na tabela " + tabela +
           "!! \rAtualize a estrutura dos arquivos!!!\rComo: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização "
           "da Base de Dados\" !!!\r\rCaso a atualização não resolver o problema, atualize a \"Definição das "
           "tabelas\"-\"TABDEF\" pelo \"ATUALIZADOR AUTOMÁTICO\" ou pela internet no site " +
           kSite;
}

// Only the field is named; this is the one text that points to the correction menu rather than the
// update menu.
inline std::string estruturaTipoDoCampo(const std::string& campo) {
    return "O Tipo do Campo \"" + campo +
           "\" foi modificado !!  \rAtualize a estrutura dos arquivos!!!\rEntre no \"Módulo Principal\"- Menu "
           "\"Utilitarios\"-\"Correção da Base de Dados\" - \"Correção da Estrutura\"!!!\r\rCaso a atualização não "
           "resolver o problema, atualize a \"Definição das tabelas\" pela internet no site " +
           kSite;
}

// Differs from the field text in wording and in writing "atualizador automático" in lower case.
inline std::string estruturaTabela(const std::string& tabela) {
    return "A Tabela \"" + tabela +
           "\" não foi encontrada no banco de dados !! \rAtualize a estrutura dos arquivos!!!\rComo: \"Módulo "
           "Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!\r\rCaso a atualização não resolver "
           "o problema, atualize a \"Definição das tabelas\"-\"TABDEF\" pelo atualizador automático ou pela internet "
           "no site " +
           kSite;
}

// Same form as the field text but without a table name, and it ends with "ou pelo site" instead of
// "pela internet no site".
inline std::string estruturaColuna(const std::string& coluna) {
    return "O Campo \"" + coluna +
           "\" não foi encontrado na tabela !! \rAtualize a estrutura dos arquivos!!!\rComo: \"Módulo Principal\"- "
           "Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!\r\rCaso a atualização não resolver o problema, "
           "atualize a \"Definição das tabelas\"-\"TABDEF\" através do módulo \"atualizador automático via internet\" "
           "ou pelo site " +
           kSite;
}

}  // namespace tceal::teste

#include "data/mensagens_conexao.h"

namespace tceal {

// Linhas separadas por "\r", como todas as mensagens do programa (a frente converte).
std::string MensagemBibliotecaAusente(const std::string& biblioteca) {
    return "Um arquivo DLL necessário para o correto funcionamento do sistema não foi "
           "encontrado (" + biblioteca + ") !!! \r"
           "\r"
           "SOLUÇÃO:\r"
           "Faça atualização do sistema utilizando o atualizador automático e marque a opção "
           "\"Biblioteca para Conexão Nova\" .\r"
           "\r"
           "O Sistema será finalizado.";
}

std::string MensagemEventosAusentes(const std::string& arquivo) {
    return "Base de Dados com os Eventos Contábeis não encontrada " + arquivo +
           "!!! O Sistema será finalizado.";
}

}  // namespace tceal

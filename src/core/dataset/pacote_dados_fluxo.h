#pragma once
// Leitura de um pacote de dados registro a registro, sem montar o documento nem o conjunto
// inteiro: o log de erros (LOG_VIDEZ.XML) de uma geração com milhões de problemas é lido com
// memória limitada, qualquer que seja o seu tamanho.
#include <filesystem>
#include <functional>

#include "dataset/dataset.h"

namespace tceal {

// Entrega cada registro corrente, na ordem em que LePacoteDados os daria, num conjunto com os
// campos do pacote e só esse registro (o corrente). `registro` devolve false para parar. Um
// pacote com log de alterações (CHANGE_LOG), cuja ordem depende de todas as linhas, é lido
// inteiro por LePacoteDados. Falhas como as de LePacoteDados (Erro com o arquivo e a linha);
// registros entregues antes de um erro do XML ficam entregues.
void PercorrePacoteDados(const std::filesystem::path& arquivo, const std::function<bool(const Dataset&)>& registro);

}  // namespace tceal

#pragma once
// Carga da biblioteca cliente do Firebird em tempo de execução, pelo nome que a
// configuração dá (chave DLL).
#include <string>
#include <string_view>

namespace Firebird {
class IMaster;
}

namespace tceal {

// Nome do arquivo a carregar. Os nomes das bibliotecas cliente do Windows ("gds32.DLL",
// "fbclient.dll", sem diferença de caixa) não são bibliotecas nesta plataforma: em seu
// lugar vai o cliente da plataforma, libfbclient.so.2. Qualquer outro nome vai como veio.
std::string arquivoBibliotecaCliente(std::string_view nomeDll);

// Carrega a biblioteca (uma vez por nome; fica carregada até o fim do processo) e devolve
// a interface mestra. Lança ErroBibliotecaCliente com o nome do arquivo tentado.
Firebird::IMaster* carregaBibliotecaCliente(std::string_view nomeDll);

}  // namespace tceal

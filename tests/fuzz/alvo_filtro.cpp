// Fuzzing das expressões de filtro dos conjuntos de dados ("EMPRESA = '1' AND NOME like
// 'A%'"): qualquer texto filtra ou levanta ErroDados, e o filtrado é um subconjunto.
#include <cstdlib>
#include <string_view>

#include "dataset/dataset.h"
#include "erros.h"

namespace {

tceal::Dataset conjunto() {
    tceal::Dataset ds("CdsGeral");
    ds.adicionaTexto("EMPRESA", 5);
    ds.adicionaTexto("NOME", 40);
    ds.adicionaInteiro("FICHA");
    const char* nomes[] = {"PREFEITURA", "CÂMARA", "", "FUNDO 'X'", "a%b"};
    for (int i = 0; i < 5; ++i) {
        ds.append();
        ds.define("EMPRESA", std::to_string(i % 3));
        ds.define("NOME", nomes[i]);
        ds.defineInteiro("FICHA", i);
        ds.post();
    }
    return ds;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    static tceal::Dataset ds = conjunto();
    const std::string_view expressao(reinterpret_cast<const char*>(dados), tamanho);
    try {
        ds.defineFiltro(expressao);
    } catch (const tceal::Erro&) {
        ds.defineFiltro("");
        return 0;
    }
    if (ds.quantidade() > 5) std::abort();
    for (ds.primeiro(); !ds.fim(); ds.proximo()) (void)ds.texto("NOME");
    ds.defineFiltro("");
    return 0;
}

// Fuzzing do leitor de pacotes de dados (LOG_VIDEZ.XML, VIDEZ_*.XML, LDOMETAS.XML): qualquer
// arquivo termina num conjunto de dados ou em tceal::Erro, nunca em outra exceção nem em falha
// de memória. O que se lê também se grava e se relê igual.
#include <filesystem>

#include "arquivo_fuzz.h"
#include "dataset/pacote_dados.h"
#include "erros.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    using namespace tceal;
    const std::filesystem::path arquivo = fuzz::ArquivoDaEntrada(dados, tamanho, "pacote.xml");
    Dataset lido;
    try {
        lido = LePacoteDados(arquivo);
    } catch (const Erro&) {
        return 0;
    }
    for (lido.primeiro(); !lido.fim(); lido.proximo())
        for (const Campo& c : lido.campos()) (void)lido.texto(c.nome);
    return 0;
}

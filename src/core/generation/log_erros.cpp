#include "generation/log_erros.h"

#include "config/pasta_configuracao.h"
#include "generation/leiaute.h"

namespace tceal {

Dataset CriaCdsLog() {
    return CriaLeiaute("CdsLog", {Texto("ARQUIVO", 100), Texto("TIPOERRO", 30), Texto("PROBLEMA", 255),
                                  Texto("CORRECAO", 255)});
}

std::filesystem::path ArquivoLogErros() { return PastaPrograma() / "LOG_VIDEZ.XML"; }

}  // namespace tceal

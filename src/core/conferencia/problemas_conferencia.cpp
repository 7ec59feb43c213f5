#include "conferencia/problemas_conferencia.h"

#include <utility>

#include "conferencia/regras_conferencia.h"
#include "generation/log_erros.h"

namespace tceal {

std::string TextoDaOcorrencia(const std::string& modelo, const Ocorrencia& o) {
    const std::pair<const char*, const std::string*> marcas[] = {
        {"{arquivo}", &o.arquivo},   {"{registro}", &o.registro}, {"{campo}", &o.campo},          {"{valor}", &o.valor},
        {"{esperado}", &o.esperado}, {"{linha}", &o.linha},       {"{declarante}", &o.declarante}};
    std::string texto = modelo;
    for (const auto& [marca, valor] : marcas) {
        const std::string m = marca;
        for (auto p = texto.find(m); p != std::string::npos; p = texto.find(m, p + valor->size()))
            texto.replace(p, m.size(), *valor);
    }
    return texto;
}

ProblemasConferencia::ProblemasConferencia() : log_(CriaCdsLog()) {}

void ProblemasConferencia::acusa(const RegraConferencia& regra, const Ocorrencia& o) {
    acrescenta(o.arquivo, std::string(1, regra.tipo), TextoDaOcorrencia(regra.problema, o),
               TextoDaOcorrencia(regra.correcao, o));
}

void ProblemasConferencia::acrescenta(const std::string& arquivo, const std::string& tipo, const std::string& problema,
                                      const std::string& correcao) {
    log_.append();
    log_.define("ARQUIVO", arquivo);
    log_.define("TIPOERRO", tipo == "E" ? "Impeditivo" : tipo == "I" ? "Indicativo" : tipo);
    log_.define("PROBLEMA", problema);
    log_.define("CORRECAO", correcao);
    log_.post();
    if (tipo == "E" || tipo == "Impeditivo")
        pior_ = 'E';
    else if (pior_ == ' ')
        pior_ = 'I';
}

}  // namespace tceal

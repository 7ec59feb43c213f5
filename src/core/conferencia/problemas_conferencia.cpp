/*
 * Gathers conference problems as rows of a log Dataset. acusa fills a rule's templates from an
 * Ocorrencia, and acrescenta takes lines that are already written. Both go through registra, which
 * raises pior_ and uses cabe to let each (file, type, rule identity) write at most kLinhasPorRegra
 * rows plus one summary row. log() writes the final counts into those summary rows, so it must be
 * read after every problem is in.
 */
#include "conferencia/problemas_conferencia.h"

#include <utility>

#include "conferencia/regras_conferencia.h"
#include "generation/log_erros.h"

namespace tceal {

// Example: "{registro}: o órgão {valor}" with registro "Unidade 5" and valor "12" gives "Unidade
// 5: o órgão 12". A template with no marks comes back unchanged.
std::string TextoDaOcorrencia(const std::string& modelo, const Ocorrencia& o) {
    const std::pair<const char*, const std::string*> marcas[] = {
        {"{arquivo}", &o.arquivo},   {"{registro}", &o.registro}, {"{campo}", &o.campo},          {"{valor}", &o.valor},
        {"{esperado}", &o.esperado}, {"{linha}", &o.linha},       {"{declarante}", &o.declarante}};
    std::string texto = modelo;
    for (const auto& [marca, valor] : marcas) {
        const std::string m = marca;
        // The search resumes after the inserted value, so a value that contains a mark is not
        // expanded again.
        for (auto p = texto.find(m); p != std::string::npos; p = texto.find(m, p + valor->size()))
            texto.replace(p, m.size(), *valor);
    }
    return texto;
}

ProblemasConferencia::ProblemasConferencia() : log_(CriaCdsLog()) {}

// A regra é identificada pelo seu texto de problema sem os valores; um problema já escrito (o
// log da geração), pelo texto da correção, que não leva valores.
void ProblemasConferencia::acusa(const RegraConferencia& regra, const Ocorrencia& o) {
    // The raw problem template identifies the rule, so two occurrences with different values still
    // count under the same key.
    registra(regra.problema, o.arquivo, std::string(1, regra.tipo), TextoDaOcorrencia(regra.problema, o),
             TextoDaOcorrencia(regra.correcao, o));
}

void ProblemasConferencia::acrescenta(const std::string& arquivo, const std::string& tipo, const std::string& problema,
                                      const std::string& correcao) {
    registra(correcao, arquivo, tipo, problema, correcao);
}

void ProblemasConferencia::registra(const std::string& regra, const std::string& arquivo, const std::string& tipo,
                                    const std::string& problema, const std::string& correcao) {
    // Types other than "E" and "I" pass through unchanged, as names.
    const std::string nomeTipo = tipo == "E" ? "Impeditivo" : tipo == "I" ? "Indicativo" : tipo;
    // pior_ only rises. An impeditive sets 'E' for good, and anything else sets 'I' only while
    // pior_ is still ' '.
    if (nomeTipo == "Impeditivo")
        pior_ = 'E';
    else if (pior_ == ' ')
        pior_ = 'I';
    if (cabe({arquivo, nomeTipo, regra}, arquivo, nomeTipo, correcao)) grava(arquivo, nomeTipo, problema, correcao);
}

// Conta a ocorrência; false quando a regra já mostrou as suas linhas neste arquivo (a primeira
// a mais abre a linha do resumo).
bool ProblemasConferencia::cabe(const Chave& chave, const std::string& arquivo, const std::string& tipo,
                                const std::string& correcao) {
    Contagem& c = contagens_[chave];
    if (c.mostradas < kLinhasPorRegra) {
        ++c.mostradas;
        return true;
    }
    // Only the first extra occurrence writes a row, with an empty problem text; its index is kept
    // so log() can fill in the count.
    if (++c.demais == 1) {
        grava(arquivo, tipo, "", correcao);
        c.linhaResumo = log_.quantidade() - 1;
    }
    return false;
}

void ProblemasConferencia::grava(const std::string& arquivo, const std::string& tipo, const std::string& problema,
                                 const std::string& correcao) {
    log_.append();
    log_.define("ARQUIVO", arquivo);
    log_.define("TIPOERRO", tipo);
    log_.define("PROBLEMA", problema);
    log_.define("CORRECAO", correcao);
    log_.post();
}

Dataset& ProblemasConferencia::log() {
    // Each summary row is rewritten with the current count, so calling log() again is harmless.
    // Example: 25 occurrences give 20 rows plus "(e mais 5 registros)".
    for (const auto& [chave, c] : contagens_) {
        if (c.linhaResumo < 0) continue;
        log_.vaiPara(c.linhaResumo);
        log_.edit();
        log_.define("PROBLEMA", "(e mais " + std::to_string(c.demais) + " registros)");
        log_.post();
    }
    return log_;
}

}  // namespace tceal

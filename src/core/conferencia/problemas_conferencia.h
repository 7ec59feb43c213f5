#pragma once
// Os problemas que a conferência acha, no formato do log de erros (CdsLog): arquivo, tipo,
// problema e correção, com os textos da regra completados pela ocorrência.
#include <string>

#include "dataset/dataset.h"

namespace tceal {

struct RegraConferencia;

// O que completa os textos da regra ({arquivo}, {registro}, ...).
struct Ocorrencia {
    std::string arquivo = {};
    std::string registro = {};
    std::string campo = {};
    std::string valor = {};
    std::string esperado = {};
    std::string linha = {};
    std::string declarante = {};
};

class ProblemasConferencia {
public:
    ProblemasConferencia();

    void acusa(const RegraConferencia& regra, const Ocorrencia& o);
    // Um problema já escrito (o log da geração), com o tipo "I" ou "E".
    void acrescenta(const std::string& arquivo, const std::string& tipo, const std::string& problema,
                    const std::string& correcao);

    Dataset& log() { return log_; }
    bool vazio() const { return log_.quantidade() == 0; }
    // 'E' quando há impeditivo, 'I' quando só indicativos, ' ' sem problemas.
    char pior() const { return pior_; }

private:
    Dataset log_;
    char pior_ = ' ';
};

// O texto da regra com as marcas trocadas pelos valores da ocorrência.
std::string TextoDaOcorrencia(const std::string& modelo, const Ocorrencia& o);

}  // namespace tceal

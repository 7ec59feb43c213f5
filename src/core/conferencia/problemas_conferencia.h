#pragma once
// Os problemas que a conferência acha, no formato do log de erros (CdsLog): arquivo, tipo,
// problema e correção, com os textos da regra completados pela ocorrência.
#include <map>
#include <string>
#include <tuple>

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

// Cada regra mostra no máximo kLinhasPorRegra linhas por arquivo; as demais ocorrências viram
// uma linha "(e mais N registros)" logo depois delas. Um arquivo com milhões de registros
// errados dá poucas linhas, e a memória da conferência não cresce com ele.
inline constexpr int kLinhasPorRegra = 20;

class ProblemasConferencia {
public:
    ProblemasConferencia();

    void acusa(const RegraConferencia& regra, const Ocorrencia& o);
    // Um problema já escrito (o log da geração), com o tipo "I" ou "E".
    void acrescenta(const std::string& arquivo, const std::string& tipo, const std::string& problema,
                    const std::string& correcao);

    // O log com as linhas "(e mais N registros)" já com a contagem final.
    Dataset& log();
    bool vazio() const { return log_.quantidade() == 0; }
    // 'E' quando há impeditivo, 'I' quando só indicativos, ' ' sem problemas.
    char pior() const { return pior_; }

private:
    struct Contagem {
        int mostradas = 0;
        long long demais = 0;
        int linhaResumo = -1;  // a linha "(e mais N registros)" no log
    };
    // Arquivo, tipo e a identidade da regra.
    using Chave = std::tuple<std::string, std::string, std::string>;
    void registra(const std::string& regra, const std::string& arquivo, const std::string& tipo,
                  const std::string& problema, const std::string& correcao);
    bool cabe(const Chave& chave, const std::string& arquivo, const std::string& tipo, const std::string& correcao);
    void grava(const std::string& arquivo, const std::string& tipo, const std::string& problema,
               const std::string& correcao);

    Dataset log_;
    char pior_ = ' ';
    std::map<Chave, Contagem> contagens_;
};

// O texto da regra com as marcas trocadas pelos valores da ocorrência.
std::string TextoDaOcorrencia(const std::string& modelo, const Ocorrencia& o);

}  // namespace tceal

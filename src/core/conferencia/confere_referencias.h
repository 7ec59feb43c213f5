#pragma once
// Referências entre os arquivos de uma remessa: cada código que um registro usa tem de
// estar no arquivo que lista esses códigos. Os arquivos são lidos na ordem da geração, em
// que quem declara vem antes de quem usa.
#include <map>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "conferencia/leitura_remessa.h"

namespace tceal {

class ProblemasConferencia;
struct RegraConferencia;

class ConfereReferencias {
public:
    explicit ConfereReferencias(ProblemasConferencia& problemas);

    // O arquivo que se vai ler, e se ele foi lido por inteiro (bem formado).
    void comecaArquivo(const std::string& arquivo);
    void terminaArquivo(bool completo);
    void registro(std::span<const ElementoLido> elementos, int linha);
    // Acusa os códigos usados e não declarados: um problema por arquivo, regra e código,
    // com o primeiro registro que o usa e quantos outros.
    void fecha();

private:
    struct Falta {
        const RegraConferencia* regra;
        std::string campo;
        std::string valor;
        std::string registro;
        int outros = 0;
    };
    struct Uso {
        const RegraConferencia* regra;
        std::vector<std::string> campos;
    };
    struct Declaracao {
        std::string chave;  // os campos declarantes, como a regra os escreve
        std::vector<std::string> campos;
    };
    void confereUso(const Uso& uso, std::span<const ElementoLido> elementos, int linha);

    ProblemasConferencia& problemas_;
    std::string arquivo_;
    // Códigos declarados, por arquivo declarante e campos; e quais declarantes foram lidos.
    std::map<std::pair<std::string, std::string>, std::unordered_set<std::string>> declarados_;
    std::set<std::string> lidos_;
    std::vector<Uso> usos_;            // regras em que o arquivo corrente usa códigos
    std::vector<Declaracao> declara_;  // códigos que o arquivo corrente declara
    std::map<std::tuple<std::string, const RegraConferencia*, std::string>, std::size_t> indice_;
    std::vector<std::pair<std::string, Falta>> faltas_;  // na ordem em que aparecem
};

}  // namespace tceal

#pragma once
// Forma dos registros de um arquivo da remessa: o elemento do registro, os elementos do
// leiaute na ordem, e cada valor no seu tipo e tamanho, com caracteres que a codificação do
// arquivo representa.
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "conferencia/leitura_remessa.h"
#include "dataset/dataset.h"

namespace tceal {

class ProblemasConferencia;

enum class TipoValor { Texto, Data, Valor, Inteiro };

// O tipo de um campo do leiaute: inteiro pelo leiaute, data e valor pelo nome (regras Data e
// Valor da tabela), texto nos demais.
TipoValor TipoDoCampo(const Campo& campo);

// Nome do registro nos textos: "Empenho 2017020000012" ou "Registro da linha 15".
std::string NomeDoRegistro(const std::string& arquivo, std::span<const ElementoLido> elementos, int linha);

class ConfereForma {
public:
    // arquivo: o nome na pasta; o elemento de cada registro é ele sem ".xml".
    ConfereForma(std::string arquivo, const Dataset& leiaute, ProblemasConferencia& problemas);

    void registro(const std::string& elemento, std::span<const ElementoLido> elementos, int linha);

private:
    struct CampoConferido {
        std::string nome;
        TipoValor tipo;
        int tamanho;
    };
    std::string desvioDoLeiaute(std::span<const ElementoLido> elementos) const;
    static bool valorConforme(const CampoConferido& campo, const std::string& valor);
    void confereValor(const CampoConferido& campo, const std::string& valor, const std::string& registro);

    std::string arquivo_;
    std::string elemento_;
    std::vector<CampoConferido> campos_;
    std::unordered_map<std::string, std::size_t> posicao_;
    ProblemasConferencia& problemas_;
};

}  // namespace tceal

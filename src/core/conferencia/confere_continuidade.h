#pragma once
// Continuidade de uma remessa com a do bimestre anterior: o saldo anterior de cada conta do
// balancete de verificação é o saldo anterior da remessa anterior mais o movimento do
// período dela, no sentido da natureza da conta; e os códigos de cadastro que a anterior
// declarava e esta ainda usa continuam declarados. A remessa anterior é lida antes (só o
// balancete e os cadastros); a corrente chega registro a registro, na ordem da geração.
#include <filesystem>
#include <map>
#include <optional>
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

// O nome da pasta da remessa do bimestre anterior (BIM<p-1><ano>, como a geração a grava) a
// uma pasta de remessa dos bimestres 2 a 6; vazio nas outras referências.
std::string NomeDaPastaAnterior(const std::filesystem::path& pasta);
// Essa pasta ao lado desta, quando existe; vazia quando não.
std::filesystem::path PastaAnteriorVizinha(const std::filesystem::path& pasta);

class ConfereContinuidade {
public:
    // anterior vazia: nada a conferir. indicada: a pasta veio do usuário (--anterior), e uma
    // pasta que não é a remessa anterior a esta é um problema; a vizinha de outra entidade
    // só não é conferida.
    ConfereContinuidade(const std::filesystem::path& pasta, const std::filesystem::path& anterior, bool indicada,
                        ProblemasConferencia& problemas);

    void comecaArquivo(const std::string& arquivo);
    void registro(std::span<const ElementoLido> elementos, int linha);
    void terminaArquivo(bool completo);
    void fecha();

private:
    struct Conta {
        std::int64_t saldoAnterior = 0, debito = 0, credito = 0;
        char natureza = 0;  // 'D', 'C', ou 0 quando o arquivo não a mostra
    };
    struct Diferenca {
        bool sintetica;
        std::string conta;
        std::int64_t valor, esperado;
    };
    struct Falta {
        const RegraConferencia* regra;
        std::string registro;
        int outros = 0;
    };
    using Chave = std::pair<std::string, std::string>;  // arquivo declarante e os seus campos

    bool anteriorValida(const std::filesystem::path& pasta, bool indicada);
    void leBalanceteAnterior();
    void leCadastrosAnteriores();
    void confereSaldo(std::span<const ElementoLido> elementos);
    void confereUso(const RegraConferencia& regra, std::span<const ElementoLido> elementos, int linha);

    ProblemasConferencia& problemas_;
    std::filesystem::path anterior_;
    std::string nomeAnterior_;
    bool ativa_ = false;
    std::string arquivo_;
    std::map<std::string, Conta> contasAnteriores_;
    bool balanceteAnterior_ = false;
    bool saldos_ = false;  // o arquivo corrente é o balancete de verificação, a conferir
    std::vector<Diferenca> diferencas_;
    // Códigos que a remessa anterior declarava e esta ainda não declarou; depois do arquivo
    // declarante, os que esta deixou de declarar.
    std::map<Chave, std::unordered_set<std::string>> faltando_;
    std::set<Chave> lidos_;                         // declarantes lidos por inteiro nesta remessa
    std::vector<Chave> declara_;                    // o que o arquivo corrente declara
    std::vector<const RegraConferencia*> usos_;     // regras em que o arquivo corrente usa códigos
    std::map<std::tuple<std::string, const RegraConferencia*, std::string>, std::size_t> indice_;
    std::vector<std::tuple<std::string, std::string, Falta>> faltas_;  // arquivo, código, falta
};

}  // namespace tceal

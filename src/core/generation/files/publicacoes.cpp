#include "generation/files/publicacoes.h"

#include <string>

#include "generation/formata_campo.h"
#include "generation/gerador.h"
#include "generation/leiaute.h"
#include "text/regional.h"

namespace tceal {

namespace {

// A publicação do tipo dado ('RGF' ou 'RREO') do bimestre (sem o zero à esquerda) e do
// exercício; o CNPJ é o da entidade escolhida, a entidade a do cliente.
std::string consulta(const Gerador& g, const std::string& tipo) {
    return "select  (select tabempresa.cgc from tabempresa where tabempresa.empresa  = " + g.Entidade +
           ") as cgc," + " (select cadcli.empresa from cadcli) as empresa," + "a.* from videz_publ a " +
           "where a.bimestre = '" + std::to_string(regional::leInteiro(g.Bim)) + "' " +
           "and a.exercicio = (select cadcli.mexer from cadcli) " + "and a.tipo = '" + tipo + "'";
}

Dataset leiauteDeclaracao(const std::string& tipo) {
    const std::string nome = "DeclaracaoPublicacao" + tipo;
    const std::string local = "LocalDeclaracaoPublicacao" + tipo, data = "DataDeclaracaoPublicacao" + tipo;
    return CriaLeiaute(nome.c_str(), {Texto("Texto", 31000), Texto(local.c_str(), 255), Texto(data.c_str(), 10),
                                      Texto("CodUndGestora", 14), Inteiro("Bimestre"), Texto("Exercicio", 4),
                                      Texto("CodigoUA", 4)});
}

// Um registro por publicação: o texto como está guardado (acentos e quebras de linha
// inclusive), o local, a data e, no fim, os campos do cabeçalho.
void geraDeclaracao(Gerador& g, const std::string& tipo, const std::string& arquivoCriar) {
    const std::string nome = "DeclaracaoPublicacao" + tipo;
    const std::string local = "LocalDeclaracaoPublicacao" + tipo, data = "DataDeclaracaoPublicacao" + tipo;
    const std::string arquivo = nome + ".xml";
    if (!g.CRIAR_ARQ(g.Tipo_Arq, arquivoCriar)) return;
    Dataset leiaute = leiauteDeclaracao(tipo);
    g.SQL(NaBase(consulta(g, tipo)));
    const bool feito = g.percorre(leiaute, [&](Dataset& r) {
        r.define("Texto", g.CdsGeral.texto("TEXTO"));
        r.define(local, FormataCampo("S", g.CdsGeral.texto("LOCAL"), 255));
        r.define(data, FormataCampo("D", g.CdsGeral.texto("DATA"), 10));
        r.define("CodUndGestora", FormataCampo("I", g.CdsGeral.texto("CGC"), 14));
        r.define("Bimestre", FormataCampo("I", g.Bim, 1));
        r.define("Exercicio", FormataCampo("S", g.Ano, 4));
        r.define("CodigoUA", FormataCampo("S", g.CodigoUA(g.CdsGeral.texto("EMPRESA")), 4));
    });
    if (!feito) return;
    g.Fecha_arq(g.Tipo_Arq, arquivo, leiaute.quantidade(), leiaute);
}

}  // namespace

ConsultasEnviadas ConsultasDeclaracaoPublicacaoRGF(const Gerador& g) { return {NaBase(consulta(g, "RGF"))}; }
ConsultasEnviadas ConsultasDeclaracaoPublicacaoRREO(const Gerador& g) { return {NaBase(consulta(g, "RREO"))}; }

void DeclaracaoPublicacaoRGF(Gerador& g) { geraDeclaracao(g, "RGF", "DeclaracaoPublicacaoRGF.xml"); }

// A linha da lista leva o nome com ".XML"; o arquivo sai com ".xml".
void DeclaracaoPublicacaoRREO(Gerador& g) { geraDeclaracao(g, "RREO", "DeclaracaoPublicacaoRREO.XML"); }

Dataset LeiauteDeclaracaoPublicacaoRGF() { return leiauteDeclaracao("RGF"); }
Dataset LeiauteDeclaracaoPublicacaoRREO() { return leiauteDeclaracao("RREO"); }

}  // namespace tceal

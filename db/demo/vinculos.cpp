// Vínculos de recursos do produto e a classificação de vínculos do TCE/AL.
#include "data/transacao.h"
#include "demo.h"

namespace tceal::demo {

namespace {

// Each row is one classification entry, keyed by grupo, subgrupo and desdobro.
struct VinculoTce {
    const char *grupo, *subgrupo, *desdobro, *descricao, *finalidade, *tipo;
    int ano;  // 0: criado pelo município, sem ANO
};

// Built once on the first call. The last entry has ano 0, which makes it the only row written with
// TCE "N" and a NULL ANO.
const std::vector<VinculoTce>& vinculosTce() {
    static const std::vector<VinculoTce> lista = {
        {"0010", "00", "000", "RECURSOS ORDINARIOS", "Recursos livres do tesouro", "03 - Municipal", Ano},
        {"1010", "01", "000", "MANUTENCAO E DESENVOLVIMENTO DO ENSINO", "Aplicacao minima de 25% em educacao", "03 - Municipal", Ano},
        {"1010", "02", "000", "FUNDEB 60%", "Remuneracao do magisterio", "01 - Federal", Ano},
        {"1020", "01", "000", "ACOES E SERVICOS PUBLICOS DE SAUDE", "Aplicacao minima de 15% em saude", "03 - Municipal", Ano},
        {"1020", "02", "001", "SUS - ATENCAO BASICA", "Piso da atencao basica", "01 - Federal", Ano},
        {"1020", "XX", "XXX", "SAUDE - GENERICO", "Desdobro generico do Tribunal", "01 - Federal", Ano},
        {"1020", "02", "900", "SUS - OUTROS (MUNICIPIO)", "Desdobro criado pelo municipio", "01 - Federal", 0},
    };
    return lista;
}

// Fills the three tables in order: groups, then subgroups, then vínculos. Each vínculo's
// grupo/subgrupo pair is among the subgroups inserted just above.
void criaClassificacaoTce(Contexto& c) {
    Insercao grupo(c.t, "VIDEZ_GRUPO", {"GRUPO", "DESCRICAO", "TCE", "DESDOBRA"});
    grupo.insere({"0010", "RECURSOS ORDINARIOS", "S", "N"});
    grupo.insere({"1010", "EDUCACAO", "S", "S"});
    grupo.insere({"1020", "SAUDE", "S", "S"});
    Insercao subgrupo(c.t, "VIDEZ_SUBGRUPO", {"GRUPO", "SUBGRUPO", "DESCRICAO", "TCE", "DESDOBRA"});
    subgrupo.insere({"0010", "00", "RECURSOS ORDINARIOS", "S", "N"});
    subgrupo.insere({"1010", "01", "MDE", "S", "N"});
    subgrupo.insere({"1010", "02", "FUNDEB", "S", "N"});
    subgrupo.insere({"1020", "01", "RECURSOS PROPRIOS - SAUDE", "S", "N"});
    subgrupo.insere({"1020", "02", "TRANSFERENCIAS DO SUS", "S", "S"});
    subgrupo.insere({"1020", "XX", "GENERICO", "S", "S"});
    Insercao vinculo(c.t, "VIDEZ_VINCULO", {"GRUPO", "SUBGRUPO", "DESDOBRO", "DESCRICAO",
                                            "FINALIDADE", "TIPO", "TCE", "ANO"});
    for (const VinculoTce& v : vinculosTce())
        vinculo.insere({v.grupo, v.subgrupo, v.desdobro, v.descricao, v.finalidade, v.tipo,
                        v.ano ? "S" : "N", v.ano ? ValorCampo(v.ano) : ValorCampo(nullptr)});
}

}  // namespace

// The classification is created first. Each VINCULO_TCE joins the grupo, subgrupo and desdobro of
// one VIDEZ_VINCULO row; for example "1010"+"02"+"000" gives "101002000". The VINGRUPO/VINCODIGO
// pairs are the ones contasBancarias uses.
void criaVinculos(Contexto& c) {
    criaClassificacaoTce(c);
    Insercao ins(c.t, "VINCODIGO", {"VINGRUPO", "VINCODIGO", "VINCODIGONOME", "CLASSE", "VINCULO_TCE"});
    ins.insere({"001", "000", "RECURSOS ORDINARIOS", "L", "001000000"});
    ins.insere({"101", "000", "MDE - 25%", "V", "101001000"});
    ins.insere({"118", "000", "FUNDEB - 60%", "V", "101002000"});
    ins.insere({"102", "000", "SAUDE - 15%", "V", "102001000"});
    ins.insere({"103", "000", "SUS - ATENCAO BASICA", "V", "102002001"});
    // Sem código do Tribunal: os arquivos mandam 001000000.
    ins.insere({"999", "001", "CAIXA GERAL", "L", nullptr});
}

}  // namespace tceal::demo

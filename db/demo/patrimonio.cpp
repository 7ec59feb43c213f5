// Patrimônio: departamentos, setores, bens, o empenho de cada bem e os movimentos
// (aquisição, depreciação, reavaliação e baixa).
#include "data/transacao.h"
#include "demo.h"

namespace tceal::demo {

namespace {

void criaLocais(Contexto& c) {
    Insercao dep(c.t, "PT_CADPATD", {"CODIGO_DES", "EMPRESA_DES", "PODER_DES", "ORGAO_DES", "UNIDADE_DES"});
    dep.insere({1, 1, "03", "03", "01"});
    dep.insere({2, 1, "04", "04", "01"});
    // Os bens vão na remessa de todas as entidades (a consulta não filtra a entidade): um
    // departamento de outra entidade levaria à remessa da prefeitura uma unidade que o
    // UndOrcamentaria.xml dela não declara. Todos os departamentos são da prefeitura.
    dep.insere({3, 1, "03", "03", "01"});
    Insercao set(c.t, "PT_CADPATS", {"CODIGO_SET", "NOSET_SET", "CODIGO_DES_SET"});
    set.insere({1, "SETOR DE PATRIMONIO", 1});
    set.insere({2, "ESCOLA MUNICIPAL CENTRAL", 2});
    set.insere({3, "ALMOXARIFADO CENTRAL", 3});
}

class Bens {
public:
    explicit Bens(Contexto& c)
        : bem_(c.t, "PT_CADPAT", {"CODIGO_PAT", "CODIGO_GRU_PAT", "CHAPA_PAT", "DISCR_PAT"}),
          empenho_(c.t, "PT_CADPAT_EMPEN", {"CODIGO_PTE", "CODIGO_PAT_PTE", "PKEMP_PTE"}),
          movimento_(c.t, "PT_MOVBEM", {"CODIGO_PAT_MOV", "CODIGO_SET_MOV", "DATA_MOV", "TIPO_MOV",
                                        "DEPRECIACAO_MOV", "VALOR_MOV", "PERCENTUAL_MOV",
                                        "CODIGO_CPL_MOV"}) {}

    int novo(const char* descricao, int pkemp) {
        int codigo = ++codigo_;
        bem_.insere({codigo, "0452", std::to_string(100000 + codigo), descricao});
        if (pkemp) empenho_.insere({codigo, codigo, pkemp});
        return codigo;
    }

    void move(int bem, int setor, int dia, int mes, const char* tipo, const char* depreciacao,
              std::int64_t centavos, const char* percentual) {
        movimento_.insere({bem, setor, data(dia, mes), tipo, depreciacao, valor(centavos),
                           percentual, "12311010100000000"});
    }

private:
    Insercao bem_, empenho_, movimento_;
    int codigo_ = 0;
};

}  // namespace

void criaPatrimonio(Contexto& c) {
    criaLocais(c);
    Bens bens(c);
    // Bens de exercícios anteriores, do fundo de saúde: depreciação mensal.
    for (int i = 0; i < 3; ++i) {
        int bem = bens.novo("EQUIPAMENTO ODONTOLOGICO", 0);
        for (int mes = 1; mes <= 12; ++mes) bens.move(bem, 3, 28, mes, "R", "S", 5000 + i * 1000, "1,0000");
    }
    // Bens comprados no ano (empenhos de equipamentos): aquisição e depreciação nos meses seguintes.
    int n = 0;
    for (const Aquisicao& a : c.aquisicoes) {
        int bem = bens.novo("MICROCOMPUTADOR COMPLETO", a.pkemp);
        bens.move(bem, 1, a.dia, a.mes, "A", "N", a.centavos, "0,0000");
        for (int mes = a.mes + 1; mes <= 12; ++mes)
            bens.move(bem, 1, 28, mes, "R", "S", a.centavos / 100, "1,0000");
        if (++n % 5 == 0 && a.mes < 12) bens.move(bem, 1, 15, a.mes + 1, "B", "N", a.centavos, "0,0000");
    }
    // Reavaliação (sem depreciação) e outro movimento que não vai ao Tribunal.
    int escola = bens.novo("MOBILIARIO ESCOLAR", 0);
    bens.move(escola, 2, 10, 4, "R", "N", 150000, "5,0000");
    bens.move(escola, 2, 12, 4, "T", "N", 0, "0,0000");
}

}  // namespace tceal::demo

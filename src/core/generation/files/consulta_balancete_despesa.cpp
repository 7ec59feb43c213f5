// Consulta do balancete da despesa somando cada tabela de movimento uma vez só: as fichas do
// grupo, as movimentações das fichas e as somas de empenhos, liquidações e pagamentos por
// ficha e vínculo vêm juntas (UNION ALL) e são agrupadas por classificação e vínculo do TCE.
// Cada grupo é o de uma ficha listada (HAVING); as demais linhas só entram nas somas.
// Mesmas linhas, mesmos valores e a mesma ordem (a do agrupamento) da consulta com uma soma
// correlacionada por coluna.
#include "generation/files/balancetes.h"

#include <utility>
#include <vector>

#include "generation/gerador.h"

namespace tceal {

namespace {

// Classificação (sem a entidade) e vínculo do TCE de uma linha, com a ficha em "y" e o
// vínculo em "v".
const char* const kClassificacao =
    "y.poder, y.orgao, y.unidade, y.funcao, y.subfuncao, y.programa, y.projativ, y.categoria, y.grupo, "
    "y.modalidade, y.elemento, y.desdobro, coalesce(v.vinculo_tce, '001000000')";

// Na soma correlacionada, ficha com coluna da classificação nula não casa com grupo nenhum.
const char* const kClassificacaoPreenchida =
    "(y.poder is not null) and (y.orgao is not null) and (y.unidade is not null)"
    " and (y.funcao is not null) and (y.subfuncao is not null) and (y.programa is not null)"
    " and (y.projativ is not null) and (y.categoria is not null) and (y.grupo is not null)"
    " and (y.modalidade is not null) and (y.elemento is not null) and (y.desdobro is not null)";

// Colunas de valor das linhas juntadas: a posição e o nome no UNION ALL.
enum ColunaValor {
    Dotacao, SuplSuperavit, SuplExcesso, SuplOperacao, SuplReducao, EspSuperavit, EspExcesso, EspOperacao,
    EspReducao, Extraordinario, Reducao, VinculadoMais, VinculadoMenos, Empenhado, Liquidado, Pago, kQuantidadeValores
};
const char* const kColunasValor[kQuantidadeValores] = {
    "dotac",      "suplSuperavit", "suplExcesso",    "suplOperacao",  "suplReducao",   "espSuperavit",
    "espExcesso", "espOperacao",   "espReducao",     "extraordinario", "reducao",      "vinculadoMais",
    "vinculadoMenos", "empenhado", "liquidado",      "pago"};

const char* const kNaoEx = " and ((y.credito is null) or (y.credito <> 'EX'))";

// "z.valor" quando a condição vale, senão nulo (fica fora da soma).
std::string seValer(const std::string& condicao) { return "case when " + condicao + " then z.valor end"; }

// Valores de uma linha: o dado na posição, nulo tipado nas demais.
std::string valores(const std::vector<std::pair<ColunaValor, std::string>>& dados) {
    std::string r;
    for (int i = 0; i < kQuantidadeValores; ++i) {
        std::string v = "cast(null as numeric(18,2))";
        for (const auto& [posicao, expressao] : dados)
            if (posicao == i) v = expressao;
        r += (i ? ", " : "") + v + " as " + kColunasValor[i];
    }
    return r;
}

// As fichas que formam os grupos (as do arquivo), com a dotação.
std::string fichasListadas(const std::string& fim) {
    return "select a.empresa, b.cgc, a.poder, a.orgao, a.unidade, a.funcao, a.subfuncao, a.programa, a.projativ, "
           "a.categoria, a.grupo, a.modalidade, a.elemento, a.desdobro, coalesce(c.vinculo_tce, '001000000') as "
           "vinculo, " + valores({{Dotacao, "a.dotac"}}) +
           " from desdis a inner join tabempresa b on b.empresa = a.empresa "
           "inner join vincodigo c on c.vingrupo = a.vingrupo and c.vincodigo = a.vincodigo "
           "where (a.extra = 'N') and ((a.dotac > 0) or ((a.dotac = 0) and exists (select z.ficha from desald z "
           "where z.ficha = a.ficha and z.dtlan <= '" + fim + "')))";
}

// Movimentações das fichas até o fim do período, pelo vínculo da ficha.
std::string movimentos(const std::string& fim) {
    const std::string vinculado = " and (coalesce(v.vinculo_tce, '001000000') not like '0010%')";
    const std::string reducao = "(z.ie = 1) and (z.valor < 0)";
    return "select y.empresa, b.cgc, " + std::string(kClassificacao) + ", " +
           valores({{SuplSuperavit, seValer("(y.dotac <> 0) and (z.ie in (3, 5)) and (z.valor <> 0)")},
                    {SuplExcesso, seValer("(y.dotac <> 0) and (z.ie = 2) and (z.valor <> 0)")},
                    {SuplOperacao, seValer("(y.dotac <> 0) and (z.ie = 4) and (z.valor <> 0)")},
                    {SuplReducao, seValer("(y.dotac <> 0) and (z.ie = 1) and (z.valor > 0)" + std::string(kNaoEx))},
                    {EspSuperavit, seValer("(y.dotac = 0) and (z.ie in (3, 5)) and (z.valor <> 0)" + std::string(kNaoEx))},
                    {EspExcesso, seValer("(y.dotac = 0) and (z.ie = 2) and (z.valor <> 0)" + std::string(kNaoEx))},
                    {EspOperacao, seValer("(y.dotac = 0) and (z.ie = 4) and (z.valor <> 0)" + std::string(kNaoEx))},
                    {EspReducao, seValer("(y.dotac = 0) and (z.ie = 1) and (z.valor > 0)" + std::string(kNaoEx))},
                    {Extraordinario, seValer("(y.dotac = 0) and (y.credito = 'EX') and (z.valor <> 0)")},
                    {Reducao, seValer(reducao)},
                    {VinculadoMais, seValer("(z.valor > 0)" + vinculado)},
                    {VinculadoMenos, seValer("(z.valor < 0)" + vinculado)}}) +
           " from desald z inner join desdis y on y.ficha = z.ficha "
           "inner join vincodigo v on v.vingrupo = y.vingrupo and v.vincodigo = y.vincodigo "
           "inner join tabempresa b on b.empresa = y.empresa where (z.dtlan <= '" + fim + "') and " +
           kClassificacaoPreenchida;
}

// Empenhos (z) do exercício até o fim do período, fora os 'RD' e os filhos de 'RD', somados
// por ficha e vínculo do empenho; "de" e "data" dizem a tabela somada e a sua data.
std::string execucao(const std::string& fim, ColunaValor posicao, const char* soma, const char* de, const char* data) {
    const std::string d = data;
    return "select y.empresa, b.cgc, " + std::string(kClassificacao) + ", " + valores({{posicao, "e.valor"}}) +
           " from (select z.ficha, z.vingrupo, z.vincodigo, sum(" + soma + ") as valor from " + de + "where (" + d +
           " <= '" + fim + "') and (extract(year from " + d + ") = (select cadcli.mexer from cadcli)) and "
           "(z.tpem not in ('RD')) and not exists (select x.pkemp from despes x where x.pkemp = z.pkempa and "
           "x.tpem = 'RD') group by z.ficha, z.vingrupo, z.vincodigo) e "
           "inner join desdis y on y.ficha = e.ficha "
           "inner join vincodigo v on v.vingrupo = e.vingrupo and v.vincodigo = e.vincodigo "
           "inner join tabempresa b on b.empresa = y.empresa where " + kClassificacaoPreenchida;
}

// Soma de uma coluna das linhas do grupo, 0 quando não há.
std::string soma(const char* coluna, const char* nome) {
    return std::string("coalesce(sum(g.") + coluna + "), 0) as " + nome + ", ";
}

}  // namespace

std::string ConsultaBalanceteDespesa(const Gerador& g) {
    const std::string& f = g.dtfim;
    const std::string duodecimo = "cast(sum(g.dotac) as numeric(14,2)) / 12";
    return "select g.empresa, g.cgc as codundgestora, (select cadcli.mexer from cadcli) as exercicio, "
           "g.poder as codorgao, g.orgao||g.unidade as codundorcamentaria, g.funcao as codfuncao, "
           "g.subfuncao as codsubfuncao, g.programa as codprograma, g.projativ as codprojatividade, "
           "g.categoria||g.grupo||g.modalidade||g.elemento||g.desdobro||'000000000' as codrubrica, "
           "g.vinculo as codrecvinculado, sum(g.dotac) as dotacaoInicial, "
           "cast(0 as numeric(14,2)) as atualizacaoMonetaria, " +
           soma("suplSuperavit", "cSuplSupeFinanceiro") + soma("suplExcesso", "cSuplExcArrecadacao") +
           soma("suplOperacao", "cSuplOpeCredito") + soma("suplReducao", "cSuplRedDotacao") +
           soma("espSuperavit", "cEspSupeFinanceiro") + soma("espExcesso", "cEspExcArrecadacao") +
           soma("espOperacao", "cEspOpeCredito") + soma("espReducao", "cEspRedDotacao") +
           soma("extraordinario", "cExtraordinario") +
           "coalesce(sum(g.reducao), 0) * -1 as redDotOrcamentaria, "
           "sum(g.dotac) + coalesce(sum(g.reducao), 0) as AtualizacaoDotacao, " +
           soma("vinculadoMais", "suplRecVinculado") +
           "coalesce(sum(g.vinculadoMenos), 0) * -1 as redRecVinculado, " + soma("empenhado", "valorEmpenhado") +
           soma("liquidado", "valorLiquidado") + soma("pago", "valorPago") +
           "cast(0 as numeric(14,2)) as ValorLimitadoLRF, cast(0 as numeric(14,2)) as ValorRecLRF, "
           "cast(0 as numeric(14,2)) as ValorPrevLRF, " + duodecimo + " as cronoDesenMensal1, case when '" + g.Mes2 +
           "' = '12' then cast(sum(g.dotac) / 12 as numeric(14,2)) + (cast(sum(g.dotac) as numeric(14,2)) - 12 * "
           "cast(sum(g.dotac) / 12 as numeric(14,2))) else " + duodecimo + " end as cronoDesenMensal2 from (" +
           fichasListadas(f) + " union all " + movimentos(f) + " union all " +
           execucao(f, Empenhado, "z.vadem", "despes z ", "z.datae") + " union all " +
           execucao(f, Liquidado, "h.vadem", "viewliq h inner join despes z on z.pkemp = h.pkemp ", "h.datae") +
           " union all " +
           execucao(f, Pago, "h.valor", "rateio_pagamento h inner join despes z on z.pkemp = h.pkemp ", "h.dtlan") +
           ") g group by g.empresa, g.cgc, g.poder, g.orgao, g.unidade, g.funcao, g.subfuncao, g.programa, "
           "g.projativ, g.categoria, g.grupo, g.modalidade, g.elemento, g.desdobro, g.vinculo "
           "having count(g.dotac) > 0";
}

}  // namespace tceal

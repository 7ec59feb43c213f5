#include "generation/files/contabeis.h"

#include <stdexcept>
#include <vector>

#include "data/consulta.h"
#include "data/tdm.h"
#include "dataset/carrega_consulta.h"
#include "generation/files/cabecalho.h"
#include "generation/files/empenho_comum.h"
#include "generation/files/lancamentos_distintos.h"
#include "generation/formata_campo.h"
#include "generation/gerador.h"
#include "generation/leiaute.h"
#include "text/regional.h"
#include "text/rotinas_texto.h"

namespace tceal {

namespace {

std::string coluna(const Gerador& g, const char* nome) { return g.CdsGeral.texto(nome); }

// Até "tamanho" caracteres a partir da posição (contada de 1), sem brancos nas pontas.
std::string trecho(std::string_view conta, std::size_t posicao, std::size_t tamanho = 8) {
    if (posicao > conta.size()) return {};
    return std::string(Apara(conta.substr(posicao - 1, tamanho)));
}

// Caractere na posição (contada de 1); fora do código, nenhum.
char caractere(std::string_view conta, int posicao) {
    return posicao >= 1 && std::size_t(posicao) <= conta.size() ? conta[std::size_t(posicao) - 1] : '\0';
}

// Nível pelos zeros do fim do código (7 quando nenhuma regra vale, código fora do plano).
int nivelPelosZeros(std::string_view conta) {
    if (trecho(conta, 8, 2) != "00") return 7;
    if (conta.size() > 1 && conta.substr(1, 8) == "00000000") return 1;
    if (trecho(conta, 3) == "0000000") return 2;
    if (trecho(conta, 4) == "000000") return 3;
    if (trecho(conta, 5) == "00000") return 4;
    if (trecho(conta, 6) == "0000") return 5;
    if (trecho(conta, 8) == "00") return 6;
    return 7;
}

const char* const kTituloSemEvento = "SALDO BALANÇO/AJUSTES";

// D quando há débito, senão C.
const char* const kDebitoCredito = "CASE      WHEN DEBIT<>0 THEN 'D'      ELSE 'C'    END AS D_C";

// O plano inteiro; a entidade escolhida vai no texto (sem filtro de entidade).
std::string consultaContas(const Gerador& g) {
    const std::string entidade = "WHERE EMPRESA = '" + g.Entidade + "')";
    return "SELECT (SELECT EMPRESA FROM TABEMPRESA " + entidade + " AS EMPRESA, (SELECT CGC FROM TABEMPRESA " +
           entidade +
           " AS CODUNDGESTORA, (SELECT CADCLI.MEXER FROM CADCLI) AS EXERCICIO, P.BALCO, P.TITCO, P.TIPO, CASE "
           "WHEN(P.ESCRITURACAO = '') OR (P.ESCRITURACAO IS NULL) THEN 'S' ELSE P.ESCRITURACAO END AS "
           "ESCRITURACAO, CASE WHEN SUBSTRING(P.BALCO FROM 1 FOR 1) <= 4 THEN 'P' WHEN (SUBSTRING(P.BALCO FROM 1 "
           "FOR 1) = 6) OR (SUBSTRING(P.BALCO FROM 1 FOR 1) = 7)  THEN 'O' ELSE 'C' END AS GRUPO, CASE WHEN "
           "(P.IDENTIFICADOR_SUP_FINAN = '') OR (P.IDENTIFICADOR_SUP_FINAN IS NULL) THEN 'X' ELSE "
           "P.IDENTIFICADOR_SUP_FINAN END AS IDENTIFICADOR_SUP_FINAN FROM CONPLA_TCE P order by P.BALCO";
}


// Lançamentos do período na ordem e sem as repetições do DISTINCT de todas as colunas; a
// entidade vai na consulta (na memória só para comparar com o texto original).
ConsultaEnviada consultaLancamentos(const Gerador& g) {
    const int entidade = g.FiltroNaMemoria ? 0 : regional::leInteiro(g.Entidade);
    const std::string sql = ConsultaLancamentosDoPeriodo(g.dtini, g.dtfim, entidade);
    return g.FiltroNaMemoria ? DaEntidade(g, sql) : NaBase(sql);
}

const char* const kUFCatalogo = "SP";

// A leitura do catálogo, com os valores dos seus parâmetros.
ConsultaEnviada consultaCatalogo(const Gerador& g) {
    ConsultaEnviada c = NaBase(TDM::SqlEventos, "uma vez por sessão, no primeiro arquivo que usa o catálogo");
    c.base = "TCE_PCASP.FDB";
    c.parametros = "ANO = " + std::to_string(regional::leInteiro(g.Ano)) + "; UF = '" + kUFCatalogo + "'";
    return c;
}

// O catálogo de eventos, carregado na primeira vez que um gerador o acha fechado (sem
// estrutura) e nunca fechado depois: serve às gerações seguintes como foi carregado.
Dataset& catalogo(Gerador& g) {
    if (g.ConexaoEventos == nullptr || g.cdsEventos == nullptr)
        throw std::logic_error("Catálogo de eventos contábeis não ligado à geração");
    Dataset& eventos = *g.cdsEventos;
    if (eventos.campos().empty()) {
        Consulta q(*g.ConexaoEventos, TDM::SqlEventos);
        q.parametroInteiro("ANO", regional::leInteiro(g.Ano));
        q.parametroTexto("UF", kUFCatalogo);
        CarregaConsulta(eventos, q);
        eventos.defineIndice("EVENTO");
        eventos.primeiro();
    }
    return eventos;
}

// Procura o evento da linha no catálogo, que fica posicionado nele quando achado.
bool achaEvento(const Gerador& g, Dataset& eventos) { return eventos.localiza("EVENTO", coluna(g, "EVENTO")); }

// Código do evento no Tribunal (SEQ_EVENTO do catálogo) ou "0" fora dele.
std::string codigoEvento(bool achou, const Dataset& eventos) {
    return achou ? FormataCampo("S", eventos.texto("SEQ_EVENTO"), 6) : "0";
}

// Início comum dos registros de eventos: unidade gestora, entidade, exercício e bimestre.
void cabecalhoEvento(Gerador& g, Dataset& r) {
    PreencheCabecalho(g, r, coluna(g, "CODUNDGESTORA"), coluna(g, "EMPRESA"));
}

}  // namespace

// Eventos e contas do razão de todo o exercício até agora, sem data. As combinações
// distintas saem primeiro (na ordem da entidade, como saíam com o CNPJ e o exercício junto,
// que só dependem dela); o CNPJ é lido depois, uma vez por combinação em vez de por linha.
std::string ConsultaRelEventosContabeis() {
    return std::string("SELECT D.UG AS EMPRESA, (SELECT CGC FROM TABEMPRESA WHERE EMPRESA = D.UG) AS "
                       "CODUNDGESTORA, (SELECT CADCLI.MEXER FROM CADCLI) AS EXERCICIO, D.UG, D.EVENTO, D.BALCO, "
                       "D.D_C FROM (SELECT DISTINCT UG, COALESCE(EVENTO,0) AS EVENTO, BALCO, ") +
           kDebitoCredito + " FROM CONDIA_TCE) D";
}

std::string NivelContaContabil(std::string_view conta) {
    int nivel = nivelPelosZeros(conta);
    if (nivel <= 6 && caractere(conta, nivel == 1 ? 1 : nivel - 1) == '0') --nivel;
    if (nivel == 6 && caractere(conta, 4) == '0') nivel = 5;
    if (nivel == 7 && caractere(conta, 5) == '0') nivel = 6;
    return std::string{'0', char('0' + nivel)};
}

Dataset LeiauteAtribContContabeis() {
    return CriaLeiaute(
        "AtribContContabeis",
        {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Texto("Bimestre", 1), Texto("Exercicio", 4),
         Texto("CodContaBalancete", 17), Texto("Descricao", 255), Texto("TipoConta", 1), Texto("NivelConta", 2),
         Texto("Escrituracao", 1), Texto("NaturezaInformacao", 1), Texto("IndicadorSuperavitFinanceiro", 1)});
}

ConsultasEnviadas ConsultasAtribContContabeis(const Gerador& g) { return {NaBase(consultaContas(g))}; }

void AtribContContabeis(Gerador& g) {
    const char* const arquivo = "AtribContContabeis.xml";
    Dataset ds = LeiauteAtribContContabeis();
    if (!g.CRIAR_ARQ(g.Tipo_Arq, arquivo)) return;
    g.SQL(ConsultasAtribContContabeis(g).front());
    const bool feito = g.percorre(ds, [&](Dataset& r) {
        const std::string conta = coluna(g, "BALCO");
        PreencheCabecalho(g, r, coluna(g, "CODUNDGESTORA"), coluna(g, "EMPRESA"));
        r.define("CodContaBalancete", FormataCampo("S", SoNumeros(conta), 17));
        r.define("Descricao", FormataCampo("S", coluna(g, "TITCO"), 255));
        r.define("TipoConta", FormataCampo("S", coluna(g, "TIPO"), 1));
        r.define("NivelConta", NivelContaContabil(conta));
        r.define("Escrituracao", FormataCampo("S", coluna(g, "ESCRITURACAO"), 1));
        r.define("NaturezaInformacao", FormataCampo("S", coluna(g, "GRUPO"), 1));
        r.define("IndicadorSuperavitFinanceiro", FormataCampo("S", coluna(g, "IDENTIFICADOR_SUP_FINAN"), 1));
    });
    if (feito) g.Fecha_arq(g.Tipo_Arq, arquivo, ds.quantidade(), ds);
}

Dataset LeiauteRelEventosContabeis() {
    return CriaLeiaute("RelEventosContabeis", {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Texto("Exercicio", 4),
                                               Texto("Bimestre", 1), Texto("CodEvento", 6), Texto("TituloEvento", 255),
                                               Texto("IdentificadorDebCred", 1), Texto("CodContaContabil", 17)});
}

ConsultasEnviadas ConsultasRelEventosContabeis(const Gerador& g) {
    return {consultaCatalogo(g), DaEntidadeNaConsulta(g, ConsultaRelEventosContabeis())};
}

void RelEventosContabeis(Gerador& g) { RelEventosContabeis(g, ConsultaRelEventosContabeis()); }

void RelEventosContabeis(Gerador& g, const std::string& consulta) {
    Dataset ds = LeiauteRelEventosContabeis();
    Dataset& eventos = catalogo(g);
    const ConsultaEnviada enviada = DaEntidadeNaConsulta(g, consulta);
    despesa::GeraArquivo(g, "RelEventosContabeis.xml", std::move(ds), enviada, [&](Dataset& r) {
        const bool achou = achaEvento(g, eventos);
        cabecalhoEvento(g, r);
        r.define("CodEvento", codigoEvento(achou, eventos));
        r.define("TituloEvento", achou ? FormataCampo("S", eventos.texto("NOME"), 255) : kTituloSemEvento);
        r.define("IdentificadorDebCred", FormataCampo("S", coluna(g, "D_C"), 1));
        r.define("CodContaContabil", FormataCampo("S", coluna(g, "BALCO"), 17));
    });
}

Dataset LeiauteEventosContabeis() {
    return CriaLeiaute(
        "EventosContabeis",
        {Texto("CodUndGestora", 14), Texto("CodigoUA", 4), Texto("Exercicio", 4), Texto("Bimestre", 1),
         Texto("NumEvento", 6), Texto("CodEvento", 6), Texto("Historico", 2000), Texto("DataLancamento", 10),
         Texto("IdentificadorDebCred", 1), Texto("CodContaContabil", 17), Texto("ValorLancamento", 17)});
}

ConsultasEnviadas ConsultasEventosContabeis(const Gerador& g) {
    return {consultaCatalogo(g), consultaLancamentos(g)};
}

namespace {

// Os lançamentos da consulta: com "distintas", os do DISTINCT na ordem dele (lidos um grupo
// de cada vez quando a entidade vai na consulta); senão todos, na ordem em que vêm.
void geraEventos(Gerador& g, const ConsultaEnviada& consulta, bool distintas) {
    Dataset ds = LeiauteEventosContabeis();
    Dataset& eventos = catalogo(g);
    if (!g.CRIAR_ARQ(g.Tipo_Arq, "EventosContabeis.xml")) return;
    // Um registro por linha de CdsGeral nas posições dadas, gravado já.
    auto grava = [&](const std::vector<int>& linhas) {
        for (int linha : linhas) {
            g.CdsGeral.vaiPara(linha);
            ds.append();
            cabecalhoEvento(g, ds);
            ds.define("NumEvento", FormataCampo("S", coluna(g, "NUMEVENTO"), 6));
            ds.define("CodEvento", codigoEvento(achaEvento(g, eventos), eventos));
            ds.define("Historico", FormataCampo("S", coluna(g, "DISCRI"), 2000));
            ds.define("DataLancamento", FormataCampo("D", coluna(g, "DATAE"), 10));
            ds.define("IdentificadorDebCred", FormataCampo("S", coluna(g, "D_C"), 1));
            ds.define("CodContaContabil", FormataCampo("S", coluna(g, "BALCO"), 17));
            ds.define("ValorLancamento", FormataCampo("V", coluna(g, "VALOR"), 2));
            ds.post();
            if (!g.registroGravado("EventosContabeis.xml", ds)) return false;
        }
        return true;
    };
    bool feito;
    if (distintas && consulta.filtro.empty()) {
        // Só um grupo de lançamentos em CdsGeral de cada vez.
        feito = PercorreLancamentosDistintos(g.conexao(), consulta.sql, g.CdsGeral, grava);
    } else {
        g.SQL(consulta);
        std::vector<int> linhas;
        if (distintas) {
            linhas = LinhasDistintas(g.CdsGeral);
        } else {
            for (int i = 0; i < g.CdsGeral.quantidade(); ++i) linhas.push_back(i);
        }
        feito = grava(linhas);
    }
    if (feito) g.fechaGravacao("EventosContabeis.xml", ds);
}

}  // namespace

void EventosContabeis(Gerador& g) { geraEventos(g, ConsultasEventosContabeis(g).back(), true); }

void EventosContabeis(Gerador& g, const std::string& consulta) { geraEventos(g, DaEntidade(g, consulta), false); }

}  // namespace tceal

// Arquivos de cadastro do orçamento (Orgao, UndOrcamentaria, Funcao, SubFuncao, Programa,
// ProjAtividade) e InfoRemessa comparados com os arquivos esperados de
// tests/golden/registros/<caso>/: cada caso é uma base contábil pequena, uma geração
// (referência e entidade) e a pasta com os arquivos esperados, o log de erros esperado
// (log.tsv: ARQUIVO, TIPOERRO, PROBLEMA, CORRECAO) e as linhas da lista de situação
// (linhas.tsv: arquivo, situação, tipo, registros, data, tamanho, imagem).
//
// A ordem dos registros de um arquivo é a que o banco devolve (as consultas não têm ORDER
// BY): os registros são comparados como conjunto ordenado, byte a byte cada um; o envelope
// e o resto do arquivo, byte a byte. A data da geração entra nos esperados como @HOJE@.
#include <gtest/gtest.h>

#include <set>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "banco_teste.h"
#include "config/pasta_configuracao.h"
#include "dataset/pacote_dados.h"
#include "generation/cancelamento.h"
#include "generation/execucao.h"
#include "generation/gerador.h"
#include "interacao_gravada.h"
#include "arquivos_teste.h"

namespace tceal {
namespace {

namespace fs = std::filesystem;
using teste::BancoTeste;
using teste::InteracaoGravada;

// --- Base contábil -------------------------------------------------------------------------

// Duas entidades (a prefeitura, tipo 1, e a câmara, tipo 8), o registro do cliente e as
// tabelas de nomes que os casos usam. Os nomes trazem acentos, "&", apóstrofo, vírgula,
// "º", travessão (que o Windows-1252 guarda em 0x96) e quebras de linha.
void cadastros(BancoTeste& b, int ano) {
    b.insere("CADCLI", {{"EMPRESA", 1}, {"CGC", "11.222.333/0001-81"}, {"CLNT1", "MUNICÍPIO DE SÃO JOSÉ & CIA"},
                        {"MEXER", ano}});
    b.insere("TABEMPRESA", {{"EMPRESA", 1}, {"NOME", "PREFEITURA MUNICIPAL DE SÃO JOSÉ"},
                            {"CGC", "12.345.678/0001-95"}, {"CODAUDESP", 21}, {"TIPO", 1}});
    b.insere("TABEMPRESA", {{"EMPRESA", 2}, {"NOME", "CÂMARA MUNICIPAL DE SÃO JOSÉ"}, {"CGC", "98765432000110"},
                            {"CODAUDESP", 35}, {"TIPO", 8}});

    for (auto [poder, nome] : {std::pair{"01", "PODER EXECUTIVO"}, {"03", "SECRETARIA DE SAÚDE"},
                               {"04", "EDUCAÇÃO & CULTURA"}, {"05", "OBRAS"}, {"06", "CÂMARA DE VEREADORES"},
                               {"07", "ADMINISTRAÇÃO"}, {"08", "PREVIDÊNCIA"}})
        b.insere("TABPODER", {{"PODER", poder}, {"NOME", nome}});

    struct Unidade {
        const char *poder, *orgao, *unidade, *nome;
        esquema::ValorCampo codaudesp;
    };
    for (const auto& u : {Unidade{"01", "02", "01", "GABINETE DO PREFEITO", 7},
                          Unidade{"03", "01", "01", "FUNDO MUNICIPAL DE SAÚDE", nullptr},
                          Unidade{"04", "01", "02", "ESCOLA 'MODELO'", 12}, Unidade{"05", "01", "03", "OBRAS E VIAÇÃO", 0},
                          Unidade{"06", "01", "01", "SECRETARIA DA CÂMARA", 3}, Unidade{"07", "01", "01", "ALMOXARIFADO", 4},
                          Unidade{"08", "01", "01", "INSTITUTO DE PREVIDÊNCIA", 7}})
        b.insere("TABUNIDADE", {{"PODER", u.poder}, {"ORGAO", u.orgao}, {"UNIDADE", u.unidade}, {"NOME", u.nome},
                                {"CODAUDESP", u.codaudesp}});

    for (auto [funcao, nome] : {std::pair{"01", "LEGISLATIVA"}, {"04", "ADMINISTRAÇÃO"}, {"09", "PREVIDÊNCIA SOCIAL"},
                                {"10", "SAÚDE"}, {"12", "EDUCAÇÃO"}, {"15", "URBANISMO"}, {"28", "ENCARGOS ESPECIAIS"}})
        b.insere("TABFUNCAO", {{"FUNCAO", funcao}, {"NOME", nome}});
    for (auto [sub, nome] : {std::pair{"031", "AÇÃO LEGISLATIVA"}, {"122", "ADMINISTRAÇÃO GERAL"},
                             {"272", "PREVIDÊNCIA DO REGIME ESTATUTÁRIO"}, {"301", "ATENÇÃO BÁSICA"},
                             {"361", "ENSINO FUNDAMENTAL"}, {"451", "INFRA-ESTRUTURA URBANA"},
                             {"846", "OUTROS ENCARGOS ESPECIAIS"}})
        b.insere("TABSUBFUNCAO", {{"SUBFUNCAO", sub}, {"NOME", nome}});

    struct Programa {
        const char* codigo;
        const char* nome;
        esquema::ValorCampo objetivo, publico;
    };
    // 0002: objetivo só de quebras de linha e público nulo (dois avisos); 0003: objetivo
    // maior que o campo, com quebra de linha no meio.
    const std::string objetivo3 = "Ensino de qualidade\r\n" + std::string(240, 'A') + "FIM";
    for (const auto& p : {Programa{"0001", "GESTÃO ADMINISTRATIVA", "Manter a administração, com eficiência",
                                   "Servidores & munícipes"},
                          Programa{"0002", "SAÚDE PARA TODOS", "\r\n\r\n", nullptr},
                          Programa{"0003", "EDUCAÇÃO DE 1º GRAU", objetivo3, "Alunos\r\nda rede"},
                          Programa{"0004", "PAVIMENTAÇÃO", "Pavimentar", "População"},
                          Programa{"0005", "PREVIDÊNCIA", "Pagar benefícios", "Aposentados"},
                          Programa{"0006", "PROCESSO LEGISLATIVO", "Legislar", "Munícipes"},
                          Programa{"0007", "ENCARGOS", "Encargos", "Município"}})
        b.insere("TABPROGRAMA", {{"PROGRAMA", p.codigo}, {"NOME", p.nome}, {"OBJETIVO", p.objetivo},
                                 {"PUBLICO", p.publico}});
    for (int cod = 1; cod <= 7; ++cod)
        b.insere("PPA_PROGRAMA", {{"CODPROG", cod}, {"PROGRAMA", "000" + std::to_string(cod)}});

    for (auto [projativ, nome] : {std::pair{"1001", "ATENÇÃO BÁSICA – UBS"}, {"1002", "MERENDA ESCOLAR"},
                                  {"1003", "PAVIMENTAÇÃO DE RUAS"}, {"2001", "MANUTENÇÃO DO GABINETE"},
                                  {"2002", "PAGAMENTO DE APOSENTADORIAS"}, {"2003", "MANUTENÇÃO DA CÂMARA"},
                                  {"2099", "ENCARGOS DIVERSOS"}})
        b.insere("TABPROJATIV", {{"PROJATIV", projativ}, {"NOME", nome}});

    // Leis do plano: a data de início das alterações decide se a ação incluída vale no
    // orçamento inicial (até 1º de janeiro).
    const std::string a = std::to_string(ano);
    b.insere("PPA_CADASTRO", {{"CODLEI", 1}, {"LEI", "100/" + a}, {"DTINIALT", "15/03/" + a}});
    b.insere("PPA_CADASTRO", {{"CODLEI", 2}, {"LEI", "101/" + a}, {"DTINIALT", "01/01/" + a}});
    b.insere("PPA_CADASTRO", {{"CODLEI", 3}, {"LEI", "102/" + a}, {"DTINIALT", "02/01/" + a}});
    b.insere("PPA_CADASTRO", {{"CODLEI", 4}, {"LEI", "103/" + a}, {"DTINIALT", "31/12/" + std::to_string(ano - 1)}});
}

// A classificação de uma ficha ou ação: poder (órgão), órgão e unidade (a unidade
// orçamentária), função, subfunção, programa e projeto/atividade.
struct Classificacao {
    const char *poder, *orgao, *unidade, *funcao, *subfuncao, *programa, *projativ;
};

void ficha(BancoTeste& b, const char* tabela, int ficha, int empresa, const char* extra, Classificacao c) {
    b.insere(tabela, {{"FICHA", ficha}, {"EMPRESA", empresa}, {"EXTRA", extra}, {"PODER", c.poder},
                      {"ORGAO", c.orgao}, {"UNIDADE", c.unidade}, {"FUNCAO", c.funcao}, {"SUBFUNCAO", c.subfuncao},
                      {"PROGRAMA", c.programa}, {"PROJATIV", c.projativ}});
}

// Ação do plano; o programa é o CODPROG de PPA_PROGRAMA (n dá "000n").
void acao(BancoTeste& b, int codigo, int empresa, const char* tipo, int lei, Classificacao c) {
    b.insere("PPA_ACOES", {{"CODACAO", codigo}, {"EMPRESA", empresa}, {"TIPO_LANC", tipo}, {"CODLEI", lei},
                           {"PODER", c.poder}, {"ORGAO", c.orgao}, {"UNIDADE", c.unidade}, {"FUNCAO", c.funcao},
                           {"SUBFUNCAO", c.subfuncao}, {"CODPROG", std::stoi(c.programa)},
                           {"PROJATIV", c.projativ}});
}

const Classificacao kGabinete{"01", "02", "01", "04", "122", "0001", "2001"};
const Classificacao kSaude{"03", "01", "01", "10", "301", "0002", "1001"};
const Classificacao kEscola{"04", "01", "02", "12", "361", "0003", "1002"};
const Classificacao kObras{"05", "01", "03", "15", "451", "0004", "1003"};
const Classificacao kCamara{"06", "01", "01", "01", "031", "0006", "2003"};
const Classificacao kAlmoxarifado{"07", "01", "01", "28", "846", "0007", "2099"};
const Classificacao kPrevidencia{"08", "01", "01", "09", "272", "0005", "2002"};

// Orçamento inicial da prefeitura: o gabinete no orçamento (duas fichas) e no plano; a
// saúde só no plano (ação nova); a escola em duas ações incluídas por leis de 01/01 e de
// 31/12 do ano anterior; as obras numa ação incluída por lei de 02/01 (fora); a
// previdência numa ação de outro tipo (fora); o almoxarifado só na despesa (fora do
// orçamento inicial, mas é dele o tipo da unidade 9999); a câmara em ficha da entidade 2.
void orcamentoInicial(BancoTeste& b) {
    ficha(b, "DESORC", 1, 1, "N", kGabinete);
    ficha(b, "DESORC", 2, 1, "N", kGabinete);
    ficha(b, "DESORC", 3, 2, "N", kCamara);
    acao(b, 1, 1, "NV", 1, kGabinete);
    acao(b, 2, 1, "NV", 1, kSaude);
    acao(b, 3, 1, "IN", 2, kEscola);
    acao(b, 4, 1, "IN", 4, kEscola);
    acao(b, 5, 1, "IN", 3, kObras);
    acao(b, 6, 1, "EX", 4, kPrevidencia);
    ficha(b, "DESDIS", 100, 1, "N", kAlmoxarifado);
}

// Bimestre da prefeitura: o gabinete em duas fichas comuns, a previdência numa ficha
// extra (só funções, subfunções, programas e projetos), a câmara em ficha da entidade 2;
// orçamento e plano não contam num bimestre.
void bimestreExtra(BancoTeste& b) {
    ficha(b, "DESDIS", 100, 1, "N", kGabinete);
    ficha(b, "DESDIS", 101, 1, "N", kGabinete);
    ficha(b, "DESDIS", 102, 1, "S", kPrevidencia);
    ficha(b, "DESDIS", 103, 2, "N", kCamara);
    ficha(b, "DESORC", 1, 1, "N", kSaude);
    acao(b, 1, 1, "NV", 1, kObras);
}

// A câmara escolhida: o registro do cliente é da entidade 1; o órgão 99 é o da câmara.
void camara(BancoTeste& b) {
    ficha(b, "DESDIS", 200, 2, "N", kCamara);
    ficha(b, "DESDIS", 201, 1, "N", kGabinete);
}

// As duas entidades usam os mesmos códigos.
void todasEntidades(BancoTeste& b) {
    ficha(b, "DESDIS", 300, 1, "N", kGabinete);
    ficha(b, "DESDIS", 301, 2, "N", kGabinete);
}

// Todas as entidades, com a entidade 0 cadastrada (é quando a lista a oferece): ela dá o
// CodigoUA dos órgãos, a unidade 99/9999 (sem despesa, sem tipo) e o cabeçalho da remessa;
// cada entidade traz a sua despesa, a câmara também numa ficha extra.
void entidadeZero(BancoTeste& b) {
    b.insere("TABEMPRESA", {{"EMPRESA", 0}, {"NOME", "MUNICÍPIO DE SÃO JOSÉ – CONSOLIDADO"},
                            {"CGC", "55.666.777/0001-88"}, {"CODAUDESP", 9}, {"TIPO", 12}});
    ficha(b, "DESDIS", 400, 1, "N", kGabinete);
    ficha(b, "DESDIS", 401, 1, "N", kObras);
    ficha(b, "DESDIS", 402, 2, "N", kCamara);
    ficha(b, "DESDIS", 403, 2, "S", kPrevidencia);
}

// --- Casos ----------------------------------------------------------------------------------

struct Caso {
    const char* nome;  // pasta dos esperados
    int ano;
    const char* referencia;
    const char* entidade;
    void (*monta)(BancoTeste&);
    FimGeracao fim;
    const char* pasta;  // subpasta da execução
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

const Caso kCasos[] = {
    {"orcamento_inicial", 2017, "00 - ORÇAMENTO", "00001 - PREFEITURA MUNICIPAL DE SÃO JOSÉ", orcamentoInicial,
     FimGeracao::Impeditivos, "ORC_INICIAL"},
    {"bimestre_extra", 2017, "02 - BIMESTRE", "00001 - PREFEITURA MUNICIPAL DE SÃO JOSÉ", bimestreExtra,
     FimGeracao::Sucesso, "BIM022017"},
    {"camara_tipo8", 2017, "06 - BIMESTRE", "00002 - CÂMARA MUNICIPAL DE SÃO JOSÉ", camara, FimGeracao::Sucesso,
     "BIM062017"},
    {"todas_entidades", 2016, "01 - BIMESTRE", "00000 - TODAS", todasEntidades, FimGeracao::Impeditivos,
     "BIM012016"},
    {"entidade_zero", 2017, "03 - BIMESTRE", "00000 - MUNICÍPIO DE SÃO JOSÉ – CONSOLIDADO", entidadeZero,
     FimGeracao::Impeditivos, "BIM032017"},
};

const char* const kArquivos[] = {"Orgao.xml",    "UndOrcamentaria.xml", "Funcao.xml",     "SubFuncao.xml",
                                 "Programa.xml", "ProjAtividade.xml",   "InfoRemessa.xml"};

// --- Apoio ----------------------------------------------------------------------------------

// A data do computador: o dia do calendário local, não o do UTC.
std::string hoje() {
    std::time_t agora = std::time(nullptr);
    std::tm local{};
    localtime_r(&agora, &local);
    char texto[16];
    std::strftime(texto, sizeof texto, "%d/%m/%Y", &local);
    return texto;
}

std::string trocaHoje(std::string t, const std::string& data) {
    const std::string marca = "@HOJE@";
    for (auto p = t.find(marca); p != std::string::npos; p = t.find(marca, p + data.size()))
        t.replace(p, marca.size(), data);
    return t;
}

// O arquivo com os seus registros (de "<N>\r\n" a "</N>\r\n") em ordem de bytes, para
// comparar sem depender da ordem em que o banco devolveu as linhas. O que vem antes do
// primeiro e depois do último registro fica como está.
std::string registrosOrdenados(const std::string& arquivo, const std::string& elemento) {
    const std::string abre = "<" + elemento + ">\r\n", fecha = "</" + elemento + ">\r\n";
    const std::size_t inicio = arquivo.find(abre);
    if (inicio == std::string::npos) return arquivo;
    const std::size_t fim = arquivo.rfind(fecha) + fecha.size();
    std::vector<std::string> registros;
    for (std::size_t p = inicio; p < fim;) {
        std::size_t f = arquivo.find(fecha, p) + fecha.size();
        registros.push_back(arquivo.substr(p, f - p));
        p = f;
    }
    std::sort(registros.begin(), registros.end());
    std::string juntos;
    for (const auto& r : registros) juntos += r;
    return arquivo.substr(0, inicio) + juntos + arquivo.substr(fim);
}

std::vector<std::vector<std::string>> leTsv(const fs::path& arquivo) {
    std::vector<std::vector<std::string>> linhas;
    std::istringstream in(teste::LeArquivo(arquivo));
    for (std::string linha; std::getline(in, linha);) {
        std::vector<std::string> campos;
        std::size_t p = 0;
        for (auto t = linha.find('\t'); t != std::string::npos; p = t + 1, t = linha.find('\t', p))
            campos.push_back(linha.substr(p, t - p));
        campos.push_back(linha.substr(p));
        linhas.push_back(std::move(campos));
    }
    return linhas;
}

// --- O teste --------------------------------------------------------------------------------

class Registros : public ::testing::TestWithParam<Caso> {
protected:
    void TearDown() override {
        DefinePastaPrograma({});
        CancelaGeracao = false;
    }
};

TEST_P(Registros, ArquivosLogELinhasComoEsperado) {
    const Caso& c = GetParam();
    const fs::path esperados = fs::path(TCEAL_TESTES_DIR) / "golden/registros" / c.nome;
    ASSERT_TRUE(fs::is_directory(esperados)) << esperados;

    BancoTeste banco({.ano = c.ano, .catalogoEventos = true});
    DefinePastaPrograma(banco.pasta());
    CancelaGeracao = false;
    const fs::path saida = fs::path(banco.pasta()) / "SAIDA";
    fs::create_directory(saida);
    cadastros(banco, c.ano);
    c.monta(banco);

    InteracaoGravada ui;
    EscolhasGeracao e;
    e.referencia = c.referencia;
    e.entidade = c.entidade;
    e.local = saida.string() + "/";
    Gerador g(banco.conexao(), ui);
    Dataset eventos;
    g.ConexaoEventos = &banco.conexaoEventos(), g.cdsEventos = &eventos;
    const std::string dia = hoje();
    FimGeracao fim = ExecutaGeracao(g, e);
    if (hoje() != dia) GTEST_SKIP() << "o dia virou durante a geração: a data dos arquivos é incerta";

    // A geração escreve outros arquivos também; aqui contam só os sete, pelos nomes da lista
    // de situação (Orgao.XML) e pelos gravados (Orgao.xml).
    auto linhasEsperadas = leTsv(esperados / "linhas.tsv");
    std::set<std::string> daLista;
    for (const auto& l : linhasEsperadas) daLista.insert(l.at(0));

    const fs::path pasta = saida / c.pasta;
    for (const char* nome : kArquivos) {
        SCOPED_TRACE(nome);
        ASSERT_TRUE(fs::exists(pasta / nome));
        const std::string elemento = fs::path(nome).stem().string();
        const std::string esperado = trocaHoje(teste::LeArquivo(esperados / nome), dia);
        const std::string obtido = teste::LeArquivo(pasta / nome);
        EXPECT_EQ(registrosOrdenados(obtido, elemento), registrosOrdenados(esperado, elemento));
    }
    EXPECT_FALSE(fs::exists(pasta / "Orgao.XML"));

    // O log de erros gravado, na ordem em que os problemas foram registrados.
    const auto logEsperado = leTsv(esperados / "log.tsv");
    std::vector<std::vector<std::string>> logObtido, logDosOutros;
    if (fs::exists(fs::path(banco.pasta()) / "LOG_VIDEZ.XML")) {
        Dataset log = LePacoteDados(fs::path(banco.pasta()) / "LOG_VIDEZ.XML");
        for (log.primeiro(); !log.fim(); log.proximo()) {
            std::vector<std::string> r = {log.texto("ARQUIVO"), log.texto("TIPOERRO"), log.texto("PROBLEMA"),
                                          log.texto("CORRECAO")};
            (daLista.count(r[0]) ? logObtido : logDosOutros).push_back(r);
        }
    }
    EXPECT_EQ(logObtido, logEsperado);
    // O fim da geração é o destes arquivos quando nenhum outro registrou problema.
    if (logDosOutros.empty()) {
        EXPECT_EQ(fim, c.fim);
    }

    // A lista de situação: as linhas destes arquivos.
    std::vector<std::vector<std::string>> linhas;
    for (const LinhaStatus& l : ui.linhas)
        if (daLista.count(l.arquivo))
            linhas.push_back({l.arquivo, l.status, l.tipoArquivo, l.registros, l.data, l.tamanho, std::to_string(l.imagem)});
    for (auto& l : linhasEsperadas)
        for (auto& campo : l) campo = trocaHoje(campo, dia);
    EXPECT_EQ(linhas, linhasEsperadas);
}

INSTANTIATE_TEST_SUITE_P(Golden, Registros, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace tceal

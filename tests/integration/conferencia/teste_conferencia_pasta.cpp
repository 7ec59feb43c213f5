// Conferência da pasta de uma remessa: as remessas da demonstração não têm problema; cada
// regra, quebrada numa cópia editada de uma remessa boa, dá exatamente o problema esperado;
// uma pasta mexida depois da geração é acusada pelo registro ao lado dela.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "conferencia/confere_pasta.h"
#include "conferencia/problemas_conferencia.h"
#include "conferencia/regras_conferencia.h"
#include "generation/periodo.h"
#include "generation/registro_pasta.h"
#include "remessas_demo.h"
#include "arquivos_teste.h"

namespace tceal {
namespace {

namespace fs = std::filesystem;
using teste::RemessasDemo;

void grava(const fs::path& arquivo, const std::string& texto) {
    std::ofstream(arquivo, std::ios::binary | std::ios::trunc) << texto;
}

// Os problemas, um por linha: arquivo, tipo e problema.
std::string problemas(const fs::path& pasta) {
    ProblemasConferencia p;
    EXPECT_TRUE(ConferePasta(pasta, p));
    std::string r;
    Dataset& log = p.log();
    for (log.primeiro(); !log.fim(); log.proximo())
        r += log.texto("ARQUIVO") + "\t" + log.texto("TIPOERRO") + "\t" + log.texto("PROBLEMA") + "\n";
    return r;
}

// O valor do elemento no trecho, e o trecho com ele trocado.
std::string valorEm(const std::string& trecho, const std::string& campo) {
    auto a = trecho.find("<" + campo + ">"), b = trecho.find("</" + campo + ">");
    return a == std::string::npos ? "" : trecho.substr(a + campo.size() + 2, b - a - campo.size() - 2);
}
std::string trocaEm(std::string trecho, const std::string& campo, const std::string& novo) {
    auto a = trecho.find("<" + campo + ">") + campo.size() + 2, b = trecho.find("</" + campo + ">");
    return trecho.replace(a, b - a, novo);
}

// O primeiro registro do arquivo (do elemento de abertura ao fim da linha do fechamento).
std::string primeiroRegistro(const std::string& texto, const std::string& elemento) {
    auto a = texto.find("<" + elemento + ">");
    auto b = texto.find("</" + elemento + ">\r\n", a) + elemento.size() + 5;
    return texto.substr(a, b - a);
}

struct Caso {
    std::string nome;
    std::string arquivo;  // o arquivo editado (sem ".xml", também o elemento do registro)
    // Edição do texto do arquivo; devolve o registro de que o problema fala, para as marcas
    // {Campo} do problema esperado.
    std::function<std::string(std::string& texto)> edita;
    std::string esperado;  // "" nenhum problema
    std::string referencia = "02";
};

// Uma cópia do primeiro registro com campos trocados, no fim do arquivo. Um valor "=Campo" é
// o do outro campo da cópia. Os valores da cópia, quando somam nos totais que a conferência
// compara (empenhos, lançamentos, liquidações, pagamentos, execução do balancete), vão zerados: a cópia
// quebra só a regra do caso.
std::function<std::string(std::string&)> copiaCom(std::vector<std::pair<std::string, std::string>> trocas,
                                                  const std::string& elemento) {
    if (elemento == "Empenho" || elemento == "LancamentosEmpenho" || elemento == "Liquidacao" ||
        elemento == "Pagamento")
        trocas.insert(trocas.begin(), {"Valor", "0.00"});
    if (elemento == "BalanceteDespesa")
        trocas.insert(trocas.begin(), {{"ValorEmpenhado", "0.00"}, {"ValorLiquidado", "0.00"},
                                       {"ValorPago", "0.00"}, {"SaldoDotacao", "=DotacaoAtualizada"}});
    return [=](std::string& texto) {
        std::string copia = primeiroRegistro(texto, elemento);
        for (const auto& [campo, valor] : trocas)
            copia = trocaEm(copia, campo, valor.starts_with("=") ? valorEm(copia, valor.substr(1)) : valor);
        texto.insert(texto.rfind("</Sicap>"), copia);
        return copia;
    };
}

// O primeiro registro com um campo trocado.
std::function<std::string(std::string&)> primeiroCom(const std::string& campo, const std::string& valor,
                                                     const std::string& elemento) {
    return [=](std::string& texto) {
        const std::string antes = primeiroRegistro(texto, elemento), depois = trocaEm(antes, campo, valor);
        texto.replace(texto.find(antes), antes.size(), depois);
        return depois;
    };
}

// Sem o registro em que o campo tem o valor.
std::function<std::string(std::string&)> semRegistroCom(const std::string& campo, const std::string& valor,
                                                        const std::string& elemento) {
    return [=](std::string& texto) {
        auto p = texto.find("<" + campo + ">" + valor + "</" + campo + ">");
        auto a = texto.rfind("<" + elemento + ">", p);
        auto b = texto.find("</" + elemento + ">\r\n", p) + elemento.size() + 5;
        texto.erase(a, b - a);
        return std::string();
    };
}

std::function<std::string(std::string&)> troca(const std::string& de, const std::string& para, bool todas = false) {
    return [=](std::string& texto) {
        for (auto p = texto.find(de); p != std::string::npos;
             p = todas ? texto.find(de, p + para.size()) : std::string::npos)
            texto.replace(p, de.size(), para);
        return std::string();
    };
}

// {Campo} do texto esperado: o valor do campo no registro editado; {linha}, onde ele está.
std::string completa(std::string esperado, const std::string& registro, const std::string& texto) {
    for (auto a = esperado.find('{'); a != std::string::npos; a = esperado.find('{', a)) {
        auto b = esperado.find('}', a);
        const std::string campo = esperado.substr(a + 1, b - a - 1);
        std::string valor =
            campo != "linha"
                ? valorEm(registro, campo)
                : std::to_string(
                      std::count(texto.begin(), texto.begin() + std::ptrdiff_t(texto.rfind(registro)), '\n') + 1);
        esperado.replace(a, b - a + 1, valor);
    }
    return esperado;
}

class RegraQuebrada : public testing::TestWithParam<Caso> {};

TEST_P(RegraQuebrada, DaOProblemaEsperado) {
    const Caso& c = GetParam();
    teste::PastaTemporaria copia;
    const fs::path pasta = copia.caminho() / RemessasDemo::instancia().remessa(c.referencia).filename();
    fs::copy(RemessasDemo::instancia().remessa(c.referencia), pasta);
    std::string registro, texto;
    if (c.arquivo == "-Credor") {
        fs::remove(pasta / "Credor.xml");
    } else if (c.arquivo == "+LeisOrcamentarias") {
        fs::copy(RemessasDemo::instancia().remessa("00") / "LeisOrcamentarias.xml", pasta / "LeisOrcamentarias.xml");
    } else {
        texto = teste::LeArquivo(pasta / (c.arquivo + ".xml"));
        registro = c.edita(texto);
        grava(pasta / (c.arquivo + ".xml"), texto);
    }
    EXPECT_EQ(problemas(pasta), completa(c.esperado, registro, texto));
}

const std::string kLinha3 = "Registro da linha 3";

INSTANTIATE_TEST_SUITE_P(
    Conferencia, RegraQuebrada,
    testing::Values(
        // Forma.
        Caso{"BemFormado", "Funcao", troca("</Nome>", "</Nom>"),
             "Funcao.xml\tImpeditivo\tFuncao.xml não é um XML bem formado (linha 9: Opening and ending tag "
             "mismatch: Nome line 9 and Nom).\n"},
        Caso{"Envelope", "Funcao", troca("Sicap>", "Remessa>", true),
             "Funcao.xml\tImpeditivo\tFuncao.xml não tem o envelope <Sicap>: o elemento raiz é <Remessa>.\n"},
        Caso{"Codificacao", "Funcao", troca("ISO-8859-1", "US-ASCII"),
             "Funcao.xml\tImpeditivo\tFuncao.xml declara a codificação \"US-ASCII\", e não ISO-8859-1.\n"},
        Caso{"ElementoRegistro", "Funcao",
             [](std::string& texto) {
                 troca("<Funcao>\r\n", "<Funcoes>\r\n")(texto);
                 return troca("</Funcao>\r\n", "</Funcoes>\r\n")(texto);
             },
             "Funcao.xml\tImpeditivo\t" + kLinha3 + ": o registro é <Funcoes>, e não <Funcao>.\n"},
        Caso{"Elementos", "Funcao", troca("</Nome>\r\n", "</Nome>\r\n<Sigla>ADM</Sigla>\r\n"),
             "Funcao.xml\tImpeditivo\t" + kLinha3 + ": os elementos não seguem o leiaute (<Sigla> a mais).\n"},
        Caso{"ElementoTrocado", "Funcao",
             [](std::string& texto) {
                 troca("<Nome>", "<Titulo>")(texto);
                 return troca("</Nome>", "</Titulo>")(texto);
             },
             "Funcao.xml\tImpeditivo\t" + kLinha3 +
                 ": os elementos não seguem o leiaute (<Titulo> onde o leiaute "
                 "pede <Nome>).\n"},
        Caso{"Data", "Empenho", primeiroCom("DataEmpenho", "2017-02-10", "Empenho"),
             "Empenho.xml\tImpeditivo\tEmpenho {NumEmpenho}: DataEmpenho \"2017-02-10\" não é uma data "
             "dd/mm/aaaa.\n"},
        Caso{"Valor", "Empenho", primeiroCom("Valor", "1500,00", "Empenho"),
             "Empenho.xml\tImpeditivo\tEmpenho {NumEmpenho}: Valor \"1500,00\" não é um valor com ponto e duas "
             "casas decimais.\n"},
        Caso{"Inteiro", "Orgao", primeiroCom("Exercicio", "2O17", "Orgao"),
             "Orgao.xml\tImpeditivo\t" + kLinha3 + ": Exercicio \"2O17\" não é um número inteiro.\n"},
        Caso{"Tamanho", "Funcao", primeiroCom("Nome", std::string(101, 'A'), "Funcao"),
             "Funcao.xml\tImpeditivo\t" + kLinha3 + ": Nome tem 101 caracteres; o leiaute aceita 100.\n"},
        Caso{"Caractere", "Funcao", primeiroCom("Nome", "ADMINISTRA\x96\x41O", "Funcao"),
             "Funcao.xml\tIndicativo\t" + kLinha3 +
                 ": Nome tem um caractere que a codificação ISO-8859-1 do arquivo não representa.\n"},
        // Presença.
        Caso{"Falta", "-Credor", nullptr, "Credor.xml\tImpeditivo\tCredor.xml falta na remessa da referência 02.\n"},
        Caso{"Sobra", "+LeisOrcamentarias", nullptr,
             "LeisOrcamentarias.xml\tImpeditivo\tLeisOrcamentarias.xml não é da referência 02: é de outra remessa.\n"},
        // Referências.
        Caso{"Orgao", "UndOrcamentaria", copiaCom({{"CodOrgao", "88"}}, "UndOrcamentaria"),
             "UndOrcamentaria.xml\tImpeditivo\tUnidade {CodUndOrcamentaria}: o órgão 88 não está em Orgao.xml.\n"},
        Caso{"Unidade", "Empenho", copiaCom({{"CodOrgao", "88"}, {"CodUndOrcamentaria", "8888"}}, "Empenho"),
             "Empenho.xml\tImpeditivo\tEmpenho {NumEmpenho}: a unidade orçamentária 88/8888 não está em "
             "UndOrcamentaria.xml.\n"},
        Caso{"Funcao", "Empenho", copiaCom({{"CodFuncao", "77"}}, "Empenho"),
             "Empenho.xml\tImpeditivo\tEmpenho {NumEmpenho}: a função 77 não está em Funcao.xml.\n"},
        Caso{"SubFuncao", "AlteracaoOrcamentaria", copiaCom({{"CodSubFuncao", "777"}}, "AlteracaoOrcamentaria"),
             "AlteracaoOrcamentaria.xml\tImpeditivo\tAlteração {NumAlteracao}: a subfunção 777 não está em "
             "SubFuncao.xml.\n"},
        Caso{"Programa", "BalanceteDespesa", copiaCom({{"CodPrograma", "7777"}}, "BalanceteDespesa"),
             "BalanceteDespesa.xml\tImpeditivo\tRegistro da linha {linha}: o programa 7777 não está em "
             "Programa.xml.\n"},
        Caso{"ProjAtividade", "Empenho", copiaCom({{"CodProjAtividade", "7777"}}, "Empenho"),
             "Empenho.xml\tImpeditivo\tEmpenho {NumEmpenho}: o projeto/atividade 7777 não está em "
             "ProjAtividade.xml.\n"},
        Caso{"RecursoVinculado", "Empenho", copiaCom({{"CodRecVinculado", "777777777"}}, "Empenho"),
             "Empenho.xml\tImpeditivo\tEmpenho {NumEmpenho}: o recurso vinculado 777777777 não está em "
             "RecursoVinculado.xml.\n"},
        // Sem o vínculo padrão em RecursoVinculado.xml: indicativo, um por arquivo que o usa
        // (no balancete da receita, o vínculo padrão é o dos códigos sem ficha da entidade: a
        // ausência do vínculo, que não se procura).
        Caso{"VinculoPadrao", "RecursoVinculado", semRegistroCom("CodRecVinculado", "001000000", "RecursoVinculado"),
             []() {
                 const std::string fim =
                     ": CodRecVinculado 001000000 é o vínculo padrão, que RecursoVinculado.xml "
                     "não lista; vale se o Tribunal o tiver nas suas tabelas.\n";
                 return "AlteracaoOrcamentaria.xml\tIndicativo\tAlteração 1 (e mais 2 registros)" + fim +
                        "BalanceteDespesa.xml\tIndicativo\tRegistro da linha 3 (e mais 6 registros)" + fim +
                        "ReceitaArrecadada.xml\tIndicativo\tRegistro da linha 3 (e mais 21 registros)" + fim +
                        "Empenho.xml\tIndicativo\tEmpenho 2017010000001 (e mais 31 registros)" + fim +
                        "ContaDisponibilidade.xml\tIndicativo\tConta 11111010100000000 (e mais 2 registros)" + fim +
                        "DecretoAltOrcamentaria.xml\tIndicativo\tAlteração 1 (e mais 2 registros)" + fim;
             }()},
        // No balancete da receita o vínculo de uma ficha continua conferido.
        Caso{"RecursoVinculadoDaReceita", "BalanceteReceita", copiaCom({{"CodRecVinculado", "777777777"}}, "BalanceteReceita"),
             "BalanceteReceita.xml\tImpeditivo\tRegistro da linha {linha}: o recurso vinculado 777777777 não está em "
             "RecursoVinculado.xml.\n"},
        Caso{"Credor", "Empenho", copiaCom({{"CodCredor", "77777777777777"}}, "Empenho"),
             "Empenho.xml\tImpeditivo\tEmpenho {NumEmpenho}: o credor 77777777777777 não está em Credor.xml.\n"},
        Caso{"Rubrica", "Empenho", copiaCom({{"CodContaDespesa", "77777777777777777"}}, "Empenho"),
             "Empenho.xml\tImpeditivo\tEmpenho {NumEmpenho}: a rubrica da despesa 77777777777777777 não está em "
             "RubricasRecDesp.xml.\n"},
        Caso{"RubricaDoDecreto", "DecretoAltOrcamentaria",
             copiaCom({{"CodRubrica", "7777777777777777"}}, "DecretoAltOrcamentaria"),
             "DecretoAltOrcamentaria.xml\tImpeditivo\tAlteração {NumAlteracao}: a rubrica da despesa 7777777777777777 "
             "não está em RubricasRecDesp.xml.\n"},
        Caso{"RubricaDaReceita", "ReceitaArrecadada",
             copiaCom({{"CodContaReceita", "1999999999999999"}}, "ReceitaArrecadada"),
             "ReceitaArrecadada.xml\tImpeditivo\tRegistro da linha {linha}: a rubrica da receita 1999999999999999 "
             "não está em RubricasRecDesp.xml.\n"},
        Caso{"EmpenhoDaLiquidacao", "Liquidacao", copiaCom({{"NumEmpenho", "2017019999999"}}, "Liquidacao"),
             "Liquidacao.xml\tImpeditivo\tLiquidação {NumLiquidacao}: o empenho 2017019999999 não está em "
             "Empenho.xml.\n"},
        // Empenho de outro exercício (restos a pagar): veio na remessa daquele exercício.
        Caso{"EmpenhoDeOutroExercicio", "Liquidacao", copiaCom({{"NumEmpenho", "2016019999999"}}, "Liquidacao"), ""},
        Caso{"EmpenhoDoLancamento", "LancamentosEmpenho",
             copiaCom({{"NumEmpenho", "2017019999999"}}, "LancamentosEmpenho"),
             "LancamentosEmpenho.xml\tImpeditivo\tLançamento do empenho 2017019999999: o empenho 2017019999999 "
             "não está em Empenho.xml.\n"},
        Caso{"LiquidacaoDoPagamento", "Pagamento", copiaCom({{"NumLiquidacao", "9999999999999"}}, "Pagamento"),
             "Pagamento.xml\tImpeditivo\tPagamento {NumPagamento}: a liquidação {NumEmpenho}/9999999999999 não "
             "está em Liquidacao.xml.\n"},
        Caso{"PagamentoDoDeposito", "PagamentoFinanceiro",
             copiaCom({{"NumPagamento", "9999999999999"}}, "PagamentoFinanceiro"),
             "PagamentoFinanceiro.xml\tImpeditivo\tPagamento financeiro 9999999999999: o pagamento "
             "{NumEmpenho}/{NumLiquidacao}/9999999999999 não está em Pagamento.xml.\n"},
        Caso{"ContaContabil", "BalanceteVerificacao",
             copiaCom({{"CodContaBalancete", "99999999999999999"}}, "BalanceteVerificacao"),
             "BalanceteVerificacao.xml\tImpeditivo\tConta 99999999999999999: a conta contábil 99999999999999999 "
             "não está em AtribContContabeis.xml.\n"}),
    [](const testing::TestParamInfo<Caso>& i) { return i.param.nome; });

// As remessas da demonstração não têm problema de forma, de presença nem de referência.
class RemessaDaDemo : public testing::TestWithParam<std::string> {};

TEST_P(RemessaDaDemo, SemProblemas) { EXPECT_EQ(problemas(RemessasDemo::instancia().remessa(GetParam())), ""); }

INSTANTIATE_TEST_SUITE_P(Conferencia, RemessaDaDemo, testing::Values("00", "02", "07"));

// Milhões de registros errados não dão milhões de linhas: cada regra mostra kLinhasPorRegra
// linhas por arquivo e depois delas uma linha com quantas mais; outra regra e outro arquivo
// têm as suas próprias linhas, e o pior tipo conta as que não aparecem.
TEST(ProblemasConferencia, LinhasPorRegraEArquivoLimitadas) {
    ProblemasConferencia p;
    const int total = kLinhasPorRegra + 5;
    for (int i = 0; i < total; ++i) {
        p.acusa(RegraDe(Regra::Data), {.arquivo = "Empenho.xml", .registro = "R" + std::to_string(i), .campo = "Data", .valor = "x"});
        if (i == 0) p.acusa(RegraDe(Regra::Caractere), {.arquivo = "Empenho.xml", .registro = "R0", .campo = "Nome"});
    }
    for (int i = 0; i < 2; ++i) p.acusa(RegraDe(Regra::Data), {.arquivo = "Liquidacao.xml", .registro = "L", .campo = "Data"});
    std::vector<std::string> linhas;
    Dataset& log = p.log();
    for (log.primeiro(); !log.fim(); log.proximo()) linhas.push_back(log.texto("ARQUIVO") + " " + log.texto("PROBLEMA"));
    ASSERT_EQ(linhas.size(), std::size_t(kLinhasPorRegra + 1 + 1 + 2));
    EXPECT_EQ(linhas[1], "Empenho.xml R0: Nome tem um caractere que a codificação ISO-8859-1 do arquivo não representa.");
    EXPECT_EQ(linhas[std::size_t(kLinhasPorRegra)], "Empenho.xml R19: Data \"x\" não é uma data dd/mm/aaaa.");
    EXPECT_EQ(linhas[std::size_t(kLinhasPorRegra + 1)], "Empenho.xml (e mais 5 registros)");
    EXPECT_EQ(linhas.back(), "Liquidacao.xml L: Data \"\" não é uma data dd/mm/aaaa.");
    EXPECT_EQ(p.pior(), 'E');
}

// Sem InfoRemessa.xml, a referência vem do nome da pasta.
TEST(ReferenciaDaPasta, PeloInfoRemessaOuPeloNome) {
    EXPECT_EQ(ReferenciaDaPasta(RemessasDemo::instancia().remessa("07")), "07");
    teste::PastaTemporaria vazia;
    fs::create_directory(vazia.caminho() / "BIM032017");
    EXPECT_EQ(ReferenciaDaPasta(vazia.caminho() / "BIM032017"), "03");
    EXPECT_EQ(ReferenciaDaPasta(vazia.caminho()), "");
}

// Uma pasta mexida à mão depois da geração, comparada com o registro que a geração deixou ao
// lado dela: cada arquivo que não é o que a geração gravou é um problema impeditivo.
struct Mistura {
    std::string nome;
    std::function<void(const fs::path& pasta)> mexe;
    std::string esperado;  // as linhas do fim dos problemas ({pasta}: onde está a pasta); "" nenhum
};

// A primeira letra do primeiro <Nome> trocada por outra: mesmo tamanho, XML ainda válido.
void trocaUmaLetra(const fs::path& arquivo) {
    std::string texto = teste::LeArquivo(arquivo);
    char& c = texto[texto.find("<Nome>") + 6];
    c = c == 'Z' ? 'Y' : 'Z';
    grava(arquivo, texto);
}

class PastaMexida : public testing::TestWithParam<Mistura> {};

TEST_P(PastaMexida, ComparadaComORegistro) {
    const Mistura& m = GetParam();
    teste::PastaTemporaria copia;
    const fs::path original = RemessasDemo::instancia().remessa("02");
    const fs::path pasta = copia.caminho() / original.filename();
    fs::copy(original, pasta);
    fs::copy(ArquivoDoRegistro(original), ArquivoDoRegistro(pasta));
    m.mexe(pasta);
    std::string esperado = m.esperado;
    if (auto marca = esperado.find("{pasta}"); marca != std::string::npos)
        esperado.replace(marca, 7, copia.caminho().string());
    // O tamanho do Orgao.xml gravado, lido aqui e não na lista dos casos (que o gtest monta ao
    // listar os testes, antes de haver demonstração).
    const auto bytes = fs::file_size(original / "Orgao.xml");
    for (auto [marca, valor] : {std::pair{std::string("{bytes+2}"), bytes + 2}, std::pair{std::string("{bytes}"), bytes}})
        if (auto i = esperado.find(marca); i != std::string::npos) esperado.replace(i, marca.size(), std::to_string(valor));
    const std::string todos = problemas(pasta);
    const std::string fim = todos.substr(todos.size() - std::min(todos.size(), esperado.size()));
    EXPECT_EQ(fim, esperado) << todos;
    if (m.esperado.empty()) EXPECT_EQ(todos, "");
}

INSTANTIATE_TEST_SUITE_P(
    Conferencia, PastaMexida,
    testing::Values(
        Mistura{"Intacta", [](const fs::path&) {}, ""},
        Mistura{"MesmoTamanho", [](const fs::path& p) { trocaUmaLetra(p / "Funcao.xml"); },
                "Funcao.xml\tImpeditivo\tFuncao.xml não é o arquivo que a geração gravou: o conteúdo (SHA-256) "
                "difere do que a geração gravou.\n"},
        // Um arquivo de outra geração (a da prestação de contas) no lugar do desta.
        Mistura{"DeOutraGeracao",
                [](const fs::path& p) {
                    fs::copy_file(RemessasDemo::instancia().remessa("07") / "InfoRemessa.xml", p / "InfoRemessa.xml",
                                  fs::copy_options::overwrite_existing);
                },
                "InfoRemessa.xml\tImpeditivo\tInfoRemessa.xml não é o arquivo que a geração gravou: o conteúdo "
                "(SHA-256) difere do que a geração gravou.\n"},
        Mistura{"OutroTamanho",
                [](const fs::path& p) { std::ofstream(p / "Orgao.xml", std::ios::app | std::ios::binary) << "\r\n"; },
                "Orgao.xml\tImpeditivo\tOrgao.xml não é o arquivo que a geração gravou: tem {bytes+2} bytes; a "
                "geração gravou {bytes}.\n"},
        Mistura{"Retirado", [](const fs::path& p) { fs::remove(p / "Credor.xml"); },
                "Credor.xml\tImpeditivo\tCredor.xml foi gravado pela geração e não está mais na pasta.\n"},
        Mistura{"DeOutraRemessa",
                [](const fs::path& p) {
                    fs::copy(RemessasDemo::instancia().remessa("00") / "LeisOrcamentarias.xml",
                             p / "LeisOrcamentarias.xml");
                },
                "LeisOrcamentarias.xml\tImpeditivo\tLeisOrcamentarias.xml não foi gravado pela última geração desta "
                "pasta: é de outra geração.\n"},
        // Arquivo do usuário, que a remessa não tem: não é da comparação com o registro.
        // A nota do usuário não é comparada com o registro: só o aviso do arquivo estranho.
        Mistura{"NotaDoUsuario", [](const fs::path& p) { grava(p / "nota.txt", "do usuário"); },
                "nota.txt\tIndicativo\tnota.txt não é arquivo de remessa nenhuma.\n"},
        Mistura{"RegistroDanificado",
                [](const fs::path& p) {
                    std::ofstream(ArquivoDoRegistro(p), std::ios::app) << "Orgao.xml\tmuitos\tabc\n";
                },
                "BIM022017.registro.txt\tImpeditivo\tO registro {pasta}/BIM022017.registro.txt está danificado "
                "(linha 40). A pasta não pode ser comparada com o registro da geração.\n"},
        // Durante a troca o registro traz as duas gerações: a pasta inteira de uma delas vale.
        Mistura{"GeracaoAnteriorDoRegistro",
                [](const fs::path& p) {
                    RegistroPasta r = *LeRegistro(ArquivoDoRegistro(p));
                    ArquivosGeracao outra = r.geracoes[0];
                    outra[0].sha256 = std::string(64, '0');
                    GravaRegistro(ArquivoDoRegistro(p), {{outra, r.geracoes[0]}});
                },
                ""}),
    [](const testing::TestParamInfo<Mistura>& i) { return i.param.nome; });

}  // namespace
}  // namespace tceal

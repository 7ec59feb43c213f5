// Contas que fecham e continuidade com a remessa anterior: as remessas da demonstração (e os
// pares de bimestres seguidos) fecham; cada regra, quebrada numa cópia editada de uma remessa
// boa, dá exatamente o seu problema; um lançamento feito num bimestre já enviado aparece na
// continuidade do seguinte, com a conta.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <sstream>
#include <tuple>

#include "arquivos_teste.h"
#include "conferencia/confere_contas.h"
#include "conferencia/confere_continuidade.h"
#include "conferencia/confere_pasta.h"
#include "conferencia/conferencia_geracao.h"
#include "conferencia/regras_conferencia.h"
#include "conferencia/problemas_conferencia.h"
#include "data/conexao_firebird.h"
#include "data/transacao.h"
#include "esquema/insercao.h"
#include "esquema/instalacao.h"
#include "remessas_demo.h"

namespace tceal {
namespace {

namespace fs = std::filesystem;
using teste::RemessasDemo;

// Os problemas, um por linha: arquivo, tipo e problema.
std::string linhas(ProblemasConferencia& p) {
    std::string r;
    Dataset& log = p.log();
    for (log.primeiro(); !log.fim(); log.proximo())
        r += log.texto("ARQUIVO") + "\t" + log.texto("TIPOERRO") + "\t" + log.texto("PROBLEMA") + "\n";
    return r;
}

std::string problemas(const fs::path& pasta, const fs::path& anterior = {}) {
    ProblemasConferencia p;
    EXPECT_TRUE(ConferePasta(pasta, p, anterior));
    return linhas(p);
}

// ---- os registros de um arquivo, como texto ----

struct Registro {
    std::size_t inicio, fim;  // no texto do arquivo, do elemento de abertura ao fim da linha
    std::string texto;
};

std::vector<Registro> registros(const std::string& texto, const std::string& elemento) {
    std::vector<Registro> r;
    const std::string abre = "<" + elemento + ">", fecha = "</" + elemento + ">\r\n";
    for (auto a = texto.find(abre); a != std::string::npos; a = texto.find(abre, a + 1)) {
        const auto b = texto.find(fecha, a) + fecha.size();
        r.push_back({a, b, texto.substr(a, b - a)});
    }
    return r;
}

std::string valorEm(const std::string& registro, const std::string& campo) {
    auto a = registro.find("<" + campo + ">"), b = registro.find("</" + campo + ">");
    return a == std::string::npos ? "" : registro.substr(a + campo.size() + 2, b - a - campo.size() - 2);
}

std::string trocaEm(std::string registro, const std::string& campo, const std::string& novo) {
    auto a = registro.find("<" + campo + ">") + campo.size() + 2, b = registro.find("</" + campo + ">");
    return registro.replace(a, b - a, novo);
}

std::int64_t centavos(const std::string& valor) { return LeCentavos(valor).value(); }
std::string texto(std::int64_t c) { return TextoCentavos(c); }

// O campo somado em todos os registros do arquivo da pasta.
std::int64_t soma(const fs::path& pasta, const std::string& arquivo, const std::string& campo) {
    std::int64_t s = 0;
    for (const Registro& r : registros(teste::LeArquivo(pasta / (arquivo + ".xml")), arquivo))
        s += centavos(valorEm(r.texto, campo));
    return s;
}

// O primeiro registro do arquivo cujo campo tem o valor.
std::string registroCom(const fs::path& pasta, const std::string& arquivo, const std::string& campo,
                        const std::string& valor) {
    for (const Registro& r : registros(teste::LeArquivo(pasta / (arquivo + ".xml")), arquivo))
        if (valorEm(r.texto, campo) == valor) return r.texto;
    return {};
}

// ---- edições ----

using Edicao = std::function<void(std::string& texto)>;

// Acrescenta, no fim do arquivo, cópias do primeiro registro com os campos trocados.
Edicao copias(const std::string& elemento, std::vector<std::vector<std::pair<std::string, std::string>>> trocas) {
    return [=](std::string& texto) {
        const std::string primeiro = registros(texto, elemento).front().texto;
        std::string novas;
        for (const auto& copia : trocas) {
            std::string r = primeiro;
            for (const auto& [campo, valor] : copia) r = trocaEm(r, campo, valor);
            novas += r;
        }
        texto.insert(texto.rfind("</Sicap>"), novas);
    };
}

// Soma centavos ao campo do primeiro registro.
Edicao somaNoPrimeiro(const std::string& elemento, const std::string& campo, std::int64_t mais) {
    return [=](std::string& texto) {
        const Registro r = registros(texto, elemento).front();
        const std::string novo = TextoCentavos(centavos(valorEm(r.texto, campo)) + mais);
        texto.replace(r.inicio, r.fim - r.inicio, trocaEm(r.texto, campo, novo));
    };
}

// As contas de nível 1 do balancete de verificação (a classe seguida de zeros; vêm primeiro)
// com o movimento zerado, menos a primeira, que fica com 5.00 a débito e 3.00 a crédito. De
// trás para a frente, para que as posições dos registros não mudem.
Edicao nivel1Desequilibrado(const std::string& debito, const std::string& credito) {
    return [=](std::string& texto) {
        static const std::regex classe("[1-9]0{16}");
        const auto lista = registros(texto, "BalanceteVerificacao");
        for (auto r = lista.rbegin(); r != lista.rend(); ++r) {
            if (!std::regex_match(valorEm(r->texto, "CodContaBalancete"), classe)) continue;
            const bool primeira = r->inicio == lista.front().inicio;
            texto.replace(r->inicio, r->fim - r->inicio,
                          trocaEm(trocaEm(r->texto, debito, primeira ? "5.00" : "0.00"), credito,
                                  primeira ? "3.00" : "0.00"));
        }
    };
}

// Uma linha do balancete da despesa com os valores zerados, menos os dados.
std::vector<std::pair<std::string, std::string>> linhaDaDespesa(
    std::vector<std::pair<std::string, std::string>> valores) {
    std::vector<std::pair<std::string, std::string>> r;
    for (const char* campo :
         {"DotacaoInicial", "AtualizacaoMonetaria", "CreditoSupSuperavit", "CreditoSupExcessoArrecadacao",
          "CreditoSupOpCredito", "CreditoSupReducao", "CredEspSuperavit", "CredEspExcessoArrecadacao",
          "CredEspOpCredito", "CredEspReducao", "CreditoExtraordinario", "ReducaoDotacoes", "DotacaoAtualizada",
          "SupRecVinculado", "RedRecVinculado", "ValorEmpenhado", "ValorLiquidado", "ValorPago", "SaldoDotacao"})
        r.emplace_back(campo, "0.00");
    for (const auto& [campo, valor] : valores)
        for (auto& [c, v] : r)
            if (c == campo) v = valor;
    return r;
}

std::string classificacao(const std::string& registro) {
    std::string r = "Classificação ";
    for (const char* campo : {"CodOrgao", "CodUndOrcamentaria", "CodFuncao", "CodSubFuncao", "CodPrograma",
                              "CodProjAtividade", "CodContaDespesa", "CodRecVinculado"})
        r += valorEm(registro, campo) + (std::string(campo) == "CodRecVinculado" ? "" : "/");
    return r;
}

struct Caso {
    std::string nome;
    std::string arquivo;  // o arquivo editado, sem ".xml" (também o elemento do registro)
    Edicao edita;
    // As linhas esperadas, a partir da remessa original (sem edição).
    std::function<std::string(const fs::path& original)> esperado;
};

const std::string kDespesa = "BalanceteDespesa.xml\tIndicativo\t";

std::vector<Caso> casosDasContas() {
    return {
        {"RazaoDesequilibradoNoPeriodo", "BalanceteVerificacao",
         nivel1Desequilibrado("MovDebitoNoMes", "MovCreditoNoMes"),
         [](const fs::path&) {
             return "BalanceteVerificacao.xml\tImpeditivo\tBalanceteVerificacao.xml: as contas de nível 1 somam "
                    "5.00 a débito e 3.00 a crédito no movimento do período; o razão do período não está "
                    "equilibrado.\n";
         }},
        {"RazaoDesequilibradoAteOPeriodo", "BalanceteVerificacao",
         nivel1Desequilibrado("MovDebitoAteMes", "MovCreditoAteMes"),
         [](const fs::path&) {
             return "BalanceteVerificacao.xml\tImpeditivo\tBalanceteVerificacao.xml: as contas de nível 1 somam "
                    "5.00 a débito e 3.00 a crédito no movimento até o fim do período; o razão do período não "
                    "está equilibrado.\n";
         }},
        {"DotacaoAtualizada", "BalanceteDespesa",
         copias("BalanceteDespesa", {linhaDaDespesa({{"DotacaoInicial", "100.00"}, {"CreditoSupReducao", "10.00"},
                                                     {"CredEspSuperavit", "7.00"}, {"ReducaoDotacoes", "5.00"},
                                                     {"DotacaoAtualizada", "100.00"}, {"SaldoDotacao", "112.00"}})}),
         [](const fs::path& o) {
             return kDespesa + classificacao(registros(teste::LeArquivo(o / "BalanceteDespesa.xml"),
                                                       "BalanceteDespesa").front().texto) +
                    ": DotacaoAtualizada 100.00 não é a dotação inicial mais os créditos suplementares, "
                    "especiais e "
                    "extraordinários menos as reduções da linha (112.00).\n";
         }},
        {"SaldoDotacao", "BalanceteDespesa",
         copias("BalanceteDespesa", {linhaDaDespesa({{"DotacaoInicial", "100.00"}, {"DotacaoAtualizada", "100.00"},
                                                     {"SaldoDotacao", "90.00"}})}),
         [](const fs::path& o) {
             return kDespesa + classificacao(registros(teste::LeArquivo(o / "BalanceteDespesa.xml"),
                                                       "BalanceteDespesa").front().texto) +
                    ": SaldoDotacao 90.00 não é a dotação atualizada menos o valor empenhado da linha (100.00).\n";
         }},
        // Duas linhas que se anulam nos totais; só a primeira passa do limite.
        {"LiquidadoAcimaDoEmpenhado", "BalanceteDespesa",
         copias("BalanceteDespesa", {linhaDaDespesa({{"ValorLiquidado", "10.00"}, {"ValorPago", "10.00"}}),
                                     linhaDaDespesa({{"ValorLiquidado", "-10.00"}, {"ValorPago", "-10.00"}})}),
         [](const fs::path& o) {
             return kDespesa + classificacao(registros(teste::LeArquivo(o / "BalanceteDespesa.xml"),
                                                       "BalanceteDespesa").front().texto) +
                    ": o valor liquidado (10.00) passa do empenhado (0.00).\n";
         }},
        {"PagoAcimaDoLiquidado", "BalanceteDespesa",
         copias("BalanceteDespesa",
                {linhaDaDespesa({{"ValorPago", "10.00"}}), linhaDaDespesa({{"ValorPago", "-10.00"}})}),
         [](const fs::path& o) {
             return kDespesa + classificacao(registros(teste::LeArquivo(o / "BalanceteDespesa.xml"),
                                                       "BalanceteDespesa").front().texto) +
                    ": o valor pago (10.00) passa do liquidado (0.00).\n";
         }},
        {"EmpenhosContraOBalancete", "Empenho", somaNoPrimeiro("Empenho", "Valor", 100),
         [](const fs::path& o) {
             const std::int64_t s = soma(o, "BalanceteDespesa", "ValorEmpenhado");
             return "Empenho.xml\tIndicativo\tEmpenho.xml: os empenhos somam " + texto(s + 100) +
                    "; o ValorEmpenhado de BalanceteDespesa.xml soma " + texto(s) + ".\n";
         }},
        {"LancamentosContraOsEmpenhosDoPeriodo", "LancamentosEmpenho",
         somaNoPrimeiro("LancamentosEmpenho", "Valor", 100),
         [](const fs::path& o) {
             std::int64_t s = 0;
             for (const Registro& r : registros(teste::LeArquivo(o / "LancamentosEmpenho.xml"), "LancamentosEmpenho"))
                 s += (valorEm(r.texto, "Sinal") == "-" ? -1 : 1) * centavos(valorEm(r.texto, "Valor"));
             return "LancamentosEmpenho.xml\tIndicativo\tLancamentosEmpenho.xml: os lançamentos do período somam " +
                    texto(s + 100) + "; os empenhos de Empenho.xml com data no período somam " + texto(s) + ".\n";
         }},
        {"LiquidacoesContraOBalancete", "Liquidacao", somaNoPrimeiro("Liquidacao", "Valor", 100),
         [](const fs::path& o) {
             const std::int64_t s = soma(o, "BalanceteDespesa", "ValorLiquidado");
             return "Liquidacao.xml\tIndicativo\tLiquidacao.xml: as liquidações de empenhos do exercício somam " +
                    texto(s + 100) + "; o ValorLiquidado de BalanceteDespesa.xml soma " + texto(s) + ".\n";
         }},
        {"PagamentosContraOBalancete", "Pagamento", somaNoPrimeiro("Pagamento", "Valor", 100),
         [](const fs::path& o) {
             const std::int64_t s = soma(o, "BalanceteDespesa", "ValorPago");
             return "Pagamento.xml\tIndicativo\tPagamento.xml: os pagamentos de empenhos do exercício somam " +
                    texto(s + 100) + "; o ValorPago de BalanceteDespesa.xml soma " + texto(s) + ".\n";
         }},
        // Janeiro é do acumulado, não dos dois meses do 2º bimestre.
        {"ReceitaRealizada", "Receita", somaNoPrimeiro("Receita", "RealizadaJaneiro", 100),
         [](const fs::path& o) {
             const std::string codigo = valorEm(
                 registros(teste::LeArquivo(o / "Receita.xml"), "Receita").front().texto, "CodContaReceita");
             const std::int64_t r = centavos(
                 valorEm(registroCom(o, "BalanceteReceita", "CodContaReceita", codigo), "ReceitaRealizada"));
             return "Receita.xml\tIndicativo\tReceita " + codigo + ": os meses de janeiro ao fim do período somam " +
                    texto(r + 100) + "; a ReceitaRealizada de BalanceteReceita.xml é " + texto(r) + ".\n";
         }},
        {"ReceitaDoBimestre", "BalanceteReceita", somaNoPrimeiro("BalanceteReceita", "MetaArrecadacaoBimestral", 100),
         [](const fs::path& o) {
             const std::string primeiro =
                 registros(teste::LeArquivo(o / "BalanceteReceita.xml"), "BalanceteReceita").front().texto;
             const std::int64_t m = centavos(valorEm(primeiro, "MetaArrecadacaoBimestral"));
             return "Receita.xml\tIndicativo\tReceita " + valorEm(primeiro, "CodContaReceita") +
                    ": os dois meses do período somam " + texto(m) +
                    "; a MetaArrecadacaoBimestral de BalanceteReceita.xml é " + texto(m + 100) + ".\n";
         }},
    };
}

// Cada regra de contas, quebrada numa cópia da remessa do 2º bimestre (sem a anterior ao
// lado), dá exatamente o seu problema.
TEST(ContasDaRemessa, CadaRegraQuebradaDaOSeuProblema) {
    const fs::path original = RemessasDemo::instancia().remessa("02");
    for (const Caso& c : casosDasContas()) {
        SCOPED_TRACE(c.nome);
        teste::PastaTemporaria copia;
        const fs::path pasta = copia.caminho() / original.filename();
        fs::copy(original, pasta);
        std::string t = teste::LeArquivo(pasta / (c.arquivo + ".xml"));
        c.edita(t);
        std::ofstream(pasta / (c.arquivo + ".xml"), std::ios::binary | std::ios::trunc) << t;
        EXPECT_EQ(problemas(pasta), c.esperado(original));
    }
}

// ---- continuidade ----

// O problema é de uma das regras dadas: o texto casa com o modelo da regra (as marcas
// trocadas por qualquer texto).
bool daRegra(const std::string& problema, std::initializer_list<Regra> regras) {
    for (Regra regra : regras) {
        std::string modelo = RegraDe(regra).problema, padrao;
        for (std::size_t i = 0; i < modelo.size(); ++i) {
            if (modelo[i] == '{') {
                i = modelo.find('}', i);
                padrao += ".*";
            } else {
                if (std::string("\\^$.|?*+()[]{}").find(modelo[i]) != std::string::npos) padrao += '\\';
                padrao += modelo[i];
            }
        }
        if (std::regex_match(problema, std::regex(padrao))) return true;
    }
    return false;
}

const std::initializer_list<Regra> kRegrasNovas = {
    Regra::RazaoEquilibrado,     Regra::DotacaoAtualizada,    Regra::SaldoDotacao,    Regra::LiquidadoAcimaEmpenhado,
    Regra::PagoAcimaLiquidado,   Regra::EmpenhadoNoBalancete, Regra::LiquidadoNoBalancete,
    Regra::PagoNoBalancete,      Regra::LancamentosDoPeriodo, Regra::ReceitaRealizada,     Regra::ReceitaDoBimestre,
    Regra::SaldoAnterior,        Regra::CadastroAnterior,     Regra::RemessaAnterior};

// As linhas de problemas que são das regras de contas e de continuidade.
std::string dasRegrasNovas(const std::string& linhas) {
    std::string r;
    std::istringstream in(linhas);
    for (std::string linha; std::getline(in, linha);)
        if (daRegra(linha.substr(linha.rfind('\t') + 1), kRegrasNovas)) r += linha + "\n";
    return r;
}

// A linha da continuidade de uma conta com o saldo anterior escrito e o esperado.
std::string linhaDoSaldo(const std::string& conta, std::int64_t escrito, std::int64_t esperado) {
    return "BalanceteVerificacao.xml\tIndicativo\tConta " + conta + ": o SaldoAnterior " + texto(escrito) +
           " não é o saldo anterior mais o movimento do período da remessa anterior BIM012017 (" + texto(esperado) +
           "); o diário mudou num período já enviado.\n";
}

// O saldo anterior da conta no balancete da pasta.
std::int64_t saldoAnterior(const fs::path& pasta, const std::string& conta) {
    return centavos(valorEm(registroCom(pasta, "BalanceteVerificacao", "CodContaBalancete", conta), "SaldoAnterior"));
}

// A linha de uma conta do balancete do 2º bimestre cujo saldo anterior esperado difere do
// escrito.
std::string saldoDiferente(const fs::path& bim02, const std::string& conta, std::int64_t diferenca) {
    const std::int64_t saldo = saldoAnterior(bim02, conta);
    return linhaDoSaldo(conta, saldo, saldo + diferenca);
}

// A primeira conta analítica do balancete cujo código começa assim.
std::string contaAnalitica(const fs::path& pasta, const std::string& comeco) {
    for (const Registro& r : registros(teste::LeArquivo(pasta / "BalanceteVerificacao.xml"), "BalanceteVerificacao"))
        if (valorEm(r.texto, "TipoNivelConta") == "A" && valorEm(r.texto, "CodContaBalancete").starts_with(comeco))
            return valorEm(r.texto, "CodContaBalancete");
    return {};
}

// Soma centavos ao campo da conta no balancete de verificação.
Edicao naConta(const std::string& conta, const std::string& campo, std::int64_t mais) {
    return [=](std::string& t) {
        for (const Registro& r : registros(t, "BalanceteVerificacao"))
            if (valorEm(r.texto, "CodContaBalancete") == conta) {
                t.replace(r.inicio, r.fim - r.inicio,
                          trocaEm(r.texto, campo, texto(centavos(valorEm(r.texto, campo)) + mais)));
                return;
            }
    };
}

// Cada quebra da continuidade, num par de cópias do 1º e do 2º bimestre lado a lado (ou com a
// anterior indicada), dá exatamente o seu problema.
TEST(ContinuidadeDaRemessa, CadaQuebraDaOSeuProblema) {
    const fs::path bim01 = RemessasDemo::instancia().remessa("01"), bim02 = RemessasDemo::instancia().remessa("02");
    const std::string caixa = contaAnalitica(bim02, "111");
    ASSERT_FALSE(caixa.empty());
    struct CasoPar {
        std::string nome;
        std::string pasta, arquivo;  // a cópia editada ("01" ou "02") e o arquivo, sem ".xml"
        Edicao edita;
        std::string esperado;
        fs::path anterior = {};  // indicada; vazia: a vizinha
    };
    const std::vector<CasoPar> casos = {
        {"SemQuebra", "02", "InfoRemessa", [](std::string&) {}, ""},
        // Um débito a mais no período anterior: o saldo anterior desta devia tê-lo.
        {"MovimentoDoAnterior", "01", "BalanceteVerificacao", naConta(caixa, "MovDebitoNoMes", 123),
         saldoDiferente(bim02, caixa, 123)},
        {"SaldoAnteriorDoAnterior", "01", "BalanceteVerificacao", naConta(caixa, "SaldoAnterior", -45),
         saldoDiferente(bim02, caixa, -45)},
        {"SaldoAnteriorDesta", "02", "BalanceteVerificacao", naConta(caixa, "SaldoAnterior", 7),
         linhaDoSaldo(caixa, saldoAnterior(bim02, caixa) + 7, saldoAnterior(bim02, caixa))},
        {"AnteriorDeOutraReferencia", "02", "InfoRemessa", [](std::string&) {},
         "InfoRemessa.xml\tIndicativo\tA pasta " + RemessasDemo::instancia().remessa("00").string() +
             " não é a remessa do bimestre anterior a esta (a anterior a esta é a do bimestre 01 de 2017, unidade "
             "gestora " + valorEm(teste::LeArquivo(bim02 / "InfoRemessa.xml"), "CodUndGestora") +
             "): a continuidade com ela não foi conferida.\n",
         RemessasDemo::instancia().remessa("00")},
    };
    for (const CasoPar& c : casos) {
        SCOPED_TRACE(c.nome);
        teste::PastaTemporaria copia;
        fs::copy(bim01, copia.caminho() / bim01.filename());
        fs::copy(bim02, copia.caminho() / bim02.filename());
        const fs::path editada = copia.caminho() / (c.pasta == "01" ? bim01 : bim02).filename() / (c.arquivo + ".xml");
        std::string t = teste::LeArquivo(editada);
        c.edita(t);
        std::ofstream(editada, std::ios::binary | std::ios::trunc) << t;
        EXPECT_EQ(problemas(copia.caminho() / bim02.filename(), c.anterior), c.esperado);
    }
}

// Um código de cadastro que a remessa anterior declarava, que esta ainda usa e que ela não
// declara mais: além da referência que falta (impeditiva, de outra regra), a continuidade diz
// que ele era da remessa anterior.
TEST(ContinuidadeDaRemessa, CadastroRetirado) {
    const fs::path bim01 = RemessasDemo::instancia().remessa("01"), bim02 = RemessasDemo::instancia().remessa("02");
    teste::PastaTemporaria copia;
    fs::copy(bim01, copia.caminho() / bim01.filename());
    fs::copy(bim02, copia.caminho() / bim02.filename());
    const fs::path programas = copia.caminho() / bim02.filename() / "Programa.xml";
    std::string t = teste::LeArquivo(programas);
    const Registro primeiro = registros(t, "Programa").front();
    const std::string programa = valorEm(primeiro.texto, "CodPrograma");
    t.erase(primeiro.inicio, primeiro.fim - primeiro.inicio);
    std::ofstream(programas, std::ios::binary | std::ios::trunc) << t;
    const std::string todas = problemas(copia.caminho() / bim02.filename());
    // Cada arquivo que usa o programa tem as duas linhas: a referência e a continuidade.
    std::istringstream in(todas);
    int referencias = 0, continuidade = 0;
    for (std::string linha; std::getline(in, linha);) {
        SCOPED_TRACE(linha);
        const std::string problema = linha.substr(linha.rfind('\t') + 1);
        if (daRegra(problema, {Regra::CadastroAnterior})) {
            ++continuidade;
            EXPECT_NE(problema.find(": CodPrograma " + programa + ", que Programa.xml declarava na remessa anterior "
                                    "BIM012017 e esta ainda usa, não está mais em Programa.xml."),
                      std::string::npos);
        } else {
            ++referencias;
            EXPECT_NE(problema.find(": o programa " + programa + " não está em Programa.xml."), std::string::npos);
        }
    }
    EXPECT_GT(continuidade, 0);
    EXPECT_EQ(continuidade, referencias);
}

// A conferência pela geração (a do botão "Conferir Remessa") procura a remessa anterior na
// pasta de saída escolhida: um débito a mais no balancete dela aparece na continuidade.
TEST(ContinuidadeDaRemessa, ConferenciaPelaGeracaoUsaAAnteriorDaPastaDeSaida) {
    RemessasDemo& demo = RemessasDemo::instancia();
    const fs::path bim01 = demo.remessa("01"), bim02 = demo.remessa("02");
    const std::string caixa = contaAnalitica(bim02, "111");
    teste::PastaTemporaria saida;
    fs::copy(bim01, saida.caminho() / bim01.filename());
    const fs::path balancete = saida.caminho() / bim01.filename() / "BalanceteVerificacao.xml";
    std::string t = teste::LeArquivo(balancete);
    naConta(caixa, "MovDebitoNoMes", 123)(t);
    std::ofstream(balancete, std::ios::binary | std::ios::trunc) << t;

    DefinePastaPrograma(demo.instalacao());
    teste::InteracaoGravada ui;
    ui.respostas = {true, true};
    TDM dm(ui);
    dm.Conexao.abre();
    Gerador g(dm.Conexao, ui);
    g.ConexaoEventos = &dm.ConexaoPCASP, g.cdsEventos = &dm.cdsEventos;
    EscolhasGeracao e;
    e.referencia = "02 - BIMESTRE";
    e.entidade = "00001 - PREFEITURA";
    e.local = saida.caminho().string() + "/";
    ProblemasConferencia p;
    EXPECT_EQ(ConfereGeracao(g, e, p), FimGeracao::Impeditivos);  // as pendências da demonstração
    DefinePastaPrograma({});
    EXPECT_EQ(dasRegrasNovas(linhas(p)), saldoDiferente(bim02, caixa, 123));
}

// Um lançamento feito no diário de janeiro depois de gerada a remessa do 1º bimestre: a do 2º,
// gerada depois, tem o saldo anterior das duas contas diferente do da remessa enviada.
TEST(ContinuidadeDaRemessa, LancamentoNumBimestreJaEnviado) {
    teste::PastaTemporaria instalacao;
    demo::criaDemo(instalacao.caminho(), 1);
    const fs::path saida = instalacao.caminho() / "SAIDA";
    teste::GeraRemessaDemo(instalacao.caminho(), saida, "01");
    {
        ParametrosConexao p;
        p.banco = esquema::caminhoBaseContabil(instalacao.caminho(), 2017).string();
        ConexaoFirebird conexao(p);
        Transacao t(conexao);
        for (const auto& [conta, debito, credito] :
             {std::tuple{"11111010100000000", "250,00", "0,00"}, std::tuple{"44510000000000000", "0,00", "250,00"}})
            esquema::insere(t, "CONDIA_TCE",
                            {{"UG", 1}, {"SEQUENCIA", 999999}, {"EVENTO", 700}, {"DISCRI", "LANCAMENTO ATRASADO"},
                             {"DATAE", "20/01/2017"}, {"DEBIT", debito}, {"CREDI", credito}, {"BALCO", conta},
                             {"IE", 11}});
        t.confirma();
    }
    const fs::path bim02 = teste::GeraRemessaDemo(instalacao.caminho(), saida, "02");
    EXPECT_EQ(dasRegrasNovas(problemas(bim02)),
              saldoDiferente(bim02, "44510000000000000", -25000) + saldoDiferente(bim02, "11111010100000000", -25000));
}

// As remessas da demonstração fecham: 00, 01, 02, 06 e 07 da prefeitura, cada bimestre com o
// anterior ao lado (01 e 02, 05 e 06), e as da câmara e do fundo de saúde nas regras de contas
// e de continuidade.
TEST(RemessasDaDemo, ContasFecham) {
    RemessasDemo& demo = RemessasDemo::instancia();
    for (const char* rr : {"00", "01", "05", "02", "06", "07"}) {
        SCOPED_TRACE(rr);
        const fs::path pasta = demo.remessa(rr);
        if (std::string(rr) == "02" || std::string(rr) == "06") {
            EXPECT_EQ(PastaAnteriorVizinha(pasta), demo.remessa(rr == std::string("02") ? "01" : "05"));
        }
        EXPECT_EQ(problemas(pasta), "");
    }
    for (int entidade : {2, 3})
        for (const char* rr : {"01", "02"}) {
            SCOPED_TRACE(std::string(rr) + " da entidade " + std::to_string(entidade));
            EXPECT_EQ(dasRegrasNovas(problemas(demo.remessa(rr, entidade))), "");
        }
}

}  // namespace
}  // namespace tceal

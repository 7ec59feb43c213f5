// A geração confere a remessa que gravou: para cada entidade da demonstração e cada
// referência, a saída da geração nunca é melhor que a de "tceal conferir --remessa" sobre a
// pasta dela, e o log guardado traz os problemas da conferência. Com as pendências
// deliberadas da demonstração resolvidas, toda geração e toda conferência terminam limpas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "conferencia/confere_pasta.h"
#include "conferencia/problemas_conferencia.h"
#include "config/pasta_configuracao.h"
#include "cria_demo.h"
#include "data/tdm.h"
#include "data/transacao.h"
#include "dataset/pacote_dados.h"
#include "generation/execucao.h"
#include "generation/gerador.h"
#include "generation/log_erros.h"
#include "generation/periodo.h"
#include "interacao_gravada.h"
#include "pasta_temporaria.h"

namespace tceal {
namespace {

namespace fs = std::filesystem;
using teste::InteracaoGravada;

// A saída do tceal para o fim da geração (0, 1, 2) e para o pior problema da conferência.
int saidaDaGeracao(FimGeracao fim) {
    switch (fim) {
    case FimGeracao::Sucesso: return 0;
    case FimGeracao::Indicativos: return 1;
    case FimGeracao::Impeditivos:
    case FimGeracao::NaoGravada:
    case FimGeracao::LogNaoGravado: return 2;
    default: return 3;
    }
}
int saidaDaConferencia(const ProblemasConferencia& p) { return p.pior() == 'E' ? 2 : p.pior() == 'I' ? 1 : 0; }

std::string minusculas(std::string t) {
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return t;
}

// Os registros de um log: arquivo (em minúsculas), tipo e problema.
std::multiset<std::string> registros(Dataset& log) {
    std::multiset<std::string> r;
    for (log.primeiro(); !log.fim(); log.proximo())
        r.insert(minusculas(log.texto("ARQUIVO")) + "\t" + log.texto("TIPOERRO") + "\t" + log.texto("PROBLEMA"));
    return r;
}

// A demonstração (escala 1) montada uma vez por processo; com "resolvida", sem as
// pendências que as janelas de "Parâmetros" corrigem.
class Demo {
public:
    explicit Demo(bool resolvida) {
        demo::criaDemo(pasta_.caminho(), 1);
        fs::create_directory(pasta_.caminho() / "SAIDA");
        if (resolvida) resolve();
    }

    struct Geracao {
        FimGeracao fim;
        fs::path remessa;
        InteracaoGravada ui;
    };
    Geracao gera(int entidade, const std::string& rr) {
        DefinePastaPrograma(pasta_.caminho());
        Geracao r;
        r.ui.respostas = {true, true, true, true};  // conferências do período que falhem: prosseguir
        TDM dm(r.ui);
        dm.Conexao.abre();
        Gerador g(dm.Conexao, r.ui);
        g.ConexaoEventos = &dm.ConexaoPCASP, g.cdsEventos = &dm.cdsEventos;
        EscolhasGeracao e;
        for (const char* item : kReferencias)
            if (std::string(item).starts_with(rr)) e.referencia = item;
        e.entidade = "0000" + std::to_string(entidade) + " - ENTIDADE";
        const fs::path saida = pasta_.caminho() / "SAIDA" / std::to_string(entidade);
        fs::create_directories(saida);
        e.local = saida.string() + "/";
        if (rr == "07") e.dataInicial = "01/01/2017", e.dataFinal = "31/12/2017";
        r.fim = ExecutaGeracao(g, e);
        r.remessa = saida / g.Pasta.substr(0, g.Pasta.size() - 1);
        DefinePastaPrograma({});
        return r;
    }
    fs::path log() const { return pasta_.caminho() / "LOG_VIDEZ.XML"; }

private:
    // As pendências de db/demo/pendencias.cpp acertadas como as janelas as acertariam.
    void resolve() {
        DefinePastaPrograma(pasta_.caminho());
        InteracaoGravada ui;
        TDM dm(ui);
        dm.Conexao.abre();
        Transacao t(dm.Conexao);
        t.executa("UPDATE TABUNIDADE SET CODAUDESP = 1 WHERE CODLO = '04.04.01'");
        t.executa("UPDATE DESCON SET TIPO_AL = '3', CLASS_AL = '1' WHERE CONTA = '5'");
        t.executa("UPDATE EXTRA SET TIPO_TCE = 3 WHERE EXTRA = 1");
        t.confirma();
        DefinePastaPrograma({});
    }
    teste::PastaTemporaria pasta_;
};

Demo& demoDeFabrica() {
    static Demo d(false);
    return d;
}
Demo& demoResolvida() {
    static Demo d(true);
    return d;
}

struct Caso {
    int entidade;
    std::string referencia;
};
std::string nomeDo(const testing::TestParamInfo<Caso>& i) {
    return "Entidade" + std::to_string(i.param.entidade) + "_" + i.param.referencia;
}
std::vector<Caso> casos() {
    std::vector<Caso> c;
    for (int entidade : {1, 2, 3})
        for (const char* rr : {"00", "02", "06", "07"}) c.push_back({entidade, rr});
    return c;
}

class VereditoDaGeracao : public testing::TestWithParam<Caso> {};

// A saída da geração nunca é melhor que a da conferência da sua pasta, e o log guardado tem
// cada problema da conferência, depois dos dos geradores.
TEST_P(VereditoDaGeracao, NuncaMelhorQueAConferenciaDaPasta) {
    Demo& demo = demoDeFabrica();
    Demo::Geracao g = demo.gera(GetParam().entidade, GetParam().referencia);
    ASSERT_LE(saidaDaGeracao(g.fim), 2) << "a geração não terminou";
    ProblemasConferencia conferencia;
    ASSERT_TRUE(ConferePasta(g.remessa, conferencia));
    EXPECT_GE(saidaDaGeracao(g.fim), saidaDaConferencia(conferencia));

    std::multiset<std::string> noLog;
    if (fs::exists(demo.log())) {
        Dataset log = LePacoteDados(demo.log());
        noLog = registros(log);
    }
    for (const std::string& problema : registros(conferencia.log())) EXPECT_EQ(noLog.count(problema), 1u) << problema;
    // A mensagem final diz o mesmo que a saída.
    const char* esperada = g.fim == FimGeracao::Sucesso       ? "Arquivos gerados com sucesso!"
                           : g.fim == FimGeracao::Indicativos ? "Arquivos gerados com erros Indicativos!"
                                                              : "Arquivos gerados com erros Impeditivos!";
    ASSERT_FALSE(g.ui.mensagens.empty());
    EXPECT_EQ(g.ui.mensagens.back().texto, esperada);
}

INSTANTIATE_TEST_SUITE_P(Demonstracao, VereditoDaGeracao, testing::ValuesIn(casos()), nomeDo);

class DemoResolvida : public testing::TestWithParam<Caso> {};

// Sem as pendências deliberadas, nada a dizer: nem a geração nem a conferência da pasta.
TEST_P(DemoResolvida, GeracaoEConferenciaLimpas) {
    Demo::Geracao g = demoResolvida().gera(GetParam().entidade, GetParam().referencia);
    ProblemasConferencia conferencia;
    ASSERT_TRUE(ConferePasta(g.remessa, conferencia));
    std::string problemas;
    Dataset& log = conferencia.log();
    for (log.primeiro(); !log.fim(); log.proximo()) problemas += log.texto("ARQUIVO") + ": " + log.texto("PROBLEMA") + "\n";
    EXPECT_EQ(problemas, "");
    EXPECT_EQ(g.fim, FimGeracao::Sucesso);
    EXPECT_TRUE(g.ui.perguntas.empty());
}

INSTANTIATE_TEST_SUITE_P(Demonstracao, DemoResolvida, testing::ValuesIn(casos()), nomeDo);

}  // namespace
}  // namespace tceal

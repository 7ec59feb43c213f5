// Os arquivos das consultas reescritas saem byte a byte iguais aos escritos com as consultas
// literais, com o mesmo log de erros: os balancetes da despesa, de verificação e da receita e
// a receita (cada tabela de movimento somada uma vez, contra uma soma correlacionada por
// coluna e por linha, e na receita por nível e mês) em todos os bimestres, na prestação de
// contas e em todas as entidades da demonstração, a 0 inclusive, e a relação de eventos e
// contas (o CNPJ lido depois do DISTINCT) em todas as entidades, e os eventos contábeis (o
// histórico fora da ordenação do motor) em todas as referências e entidades; na escala 1 e
// numa escala pequena com os dados de borda.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "bordas_balancetes.h"
#include "bordas_eventos.h"
#include "bordas_receita.h"
#include "consultas_literais.h"
#include "cria_demo.h"
#include "data/conexao_firebird.h"
#include "data/transacao.h"
#include "dataset/carrega_consulta.h"
#include "dataset/dataset.h"
#include "esquema/instalacao.h"
#include "generation/cancelamento.h"
#include "generation/execucao.h"
#include "generation/files/balancete_verificacao.h"
#include "generation/files/balancetes.h"
#include "generation/files/contabeis.h"
#include "generation/files/receita.h"
#include "generation/gerador.h"
#include "generation/periodo.h"
#include "interacao_gravada.h"
#include "pasta_temporaria.h"
#include "text/regional.h"
#include "arquivos_teste.h"

namespace tceal {
namespace {

namespace fs = std::filesystem;

struct Referencia {
    const char* bim;
    Periodo periodo;
};

std::vector<Referencia> referencias() {
    std::vector<Referencia> r;
    for (const char* bim : {"01", "02", "03", "04", "05", "06"}) r.push_back({bim, PeriodoDoBimestre(bim, 2017)});
    auto data = [](int d, int m) { return regional::Data{2017, m, d}; };
    r.push_back({"07", PeriodoDasDatas(data(1, 1), data(31, 12))});
    r.push_back({"07", PeriodoDasDatas(data(15, 3), data(20, 10))});
    return r;
}

// Primeira linha diferente, para a mensagem (os arquivos inteiros seriam grandes demais).
std::string primeiraDiferenca(const std::string& a, const std::string& b) {
    std::istringstream x(a), y(b);
    std::string la, lb;
    for (int n = 1;; ++n) {
        bool fa = !std::getline(x, la), fb = !std::getline(y, lb);
        if (fa && fb) return "iguais";
        if (fa != fb || la != lb) return "linha " + std::to_string(n) + ":\n  reescrita: " + la + "\n  literal:   " + lb;
    }
}

class ConsultasReescritas : public testing::Test {
protected:
    teste::PastaTemporaria pasta;
    std::unique_ptr<ConexaoFirebird> conexao, eventos;
    Dataset catalogo{"cdsEventos"};

    void SetUp() override { CancelaGeracao = false; }

    void monta(int escala, bool bordas) {
        demo::criaDemo(pasta.caminho(), escala);
        conexao = std::make_unique<ConexaoFirebird>();
        conexao->parametros().banco = esquema::caminhoBaseContabil(pasta.caminho(), 2017).string();
        eventos = std::make_unique<ConexaoFirebird>();
        eventos->parametros().banco = esquema::caminhoCatalogoEventos(pasta.caminho()).string();
        if (!bordas) return;
        Transacao t(*conexao);
        teste::InsereBordasBalancetes(t);
        teste::InsereBordasReceita(t);
        teste::InsereBordasEventos(t);
        t.confirma();
    }

    // Gera o arquivo com "gera" numa pasta própria e devolve o conteúdo e o log de erros.
    // Na pasta "literal", a consulta literal lida inteira e filtrada na memória.
    std::string gera(const Referencia& r, const std::string& entidade, const std::string& pastaSaida,
                     const std::string& arquivo, const std::function<void(Gerador&)>& gera) {
        teste::InteracaoGravada ui;
        Gerador g(*conexao, ui);
        g.FiltroNaMemoria = pastaSaida == "literal";
        fs::create_directories(pasta.caminho() / pastaSaida);
        g.Caminho = (pasta.caminho() / pastaSaida).string() + "/";
        g.Bim = r.bim, g.Ano = "2017", g.Entidade = entidade, g.Tipo_Arq = "Bimestre";
        g.Mes1 = r.periodo.Mes1, g.Mes2 = r.periodo.Mes2, g.dtini = r.periodo.dtini, g.dtfim = r.periodo.dtfim;
        g.ConexaoEventos = eventos.get(), g.cdsEventos = &catalogo;
        g.OrgaoReceita = "99", g.UnidadeReceita = "9999";
        CarregaConsulta(g.cdsVer, *conexao, ConsultaListaReceitas());
        gera(g);
        return teste::LeArquivo(pasta.caminho() / pastaSaida / arquivo) + "\nlog: " + std::to_string(g.CdsLog.quantidade()) +
               (g.ErroGeral ? " com erro" : "");
    }

    void comparaTudo() {
        int arquivos = 0;
        for (const Referencia& r : referencias())
            for (const char* entidade : {"0", "1", "2", "3"}) {
                SCOPED_TRACE(std::string("bimestre ") + r.bim + " de " + r.periodo.dtini + " a " + r.periodo.dtfim +
                             ", entidade " + entidade);
                compara(r, entidade, "BalanceteDespesa.xml", [](Gerador& g) { BalanceteDespesa(g); },
                        [](Gerador& g) { BalanceteDespesa(g, teste::ConsultaLiteralBalanceteDespesa(g)); });
                compara(r, entidade, "BalanceteVerificacao.xml", [](Gerador& g) { BalanceteVerificacao(g); },
                        [](Gerador& g) {
                            teste::ContasLiterais contas;
                            BalanceteVerificacao(g, contas);
                        });
                compara(r, entidade, "BalanceteReceita.xml", [](Gerador& g) { BalanceteReceita(g); },
                        [](Gerador& g) { BalanceteReceita(g, teste::ConsultasLiteraisBalanceteReceita); });
                compara(r, entidade, "Receita.xml", [](Gerador& g) { Receita(g); },
                        [](Gerador& g) { Receita(g, teste::ConsultasLiteraisReceita(g)); });
                compara(r, entidade, "EventosContabeis.xml", [](Gerador& g) { EventosContabeis(g); },
                        [](Gerador& g) { EventosContabeis(g, teste::ConsultaLiteralEventosContabeis(g)); });
                arquivos += 5;
            }
        const Referencia segundo = referencias()[1];
        for (const char* entidade : {"0", "1", "2", "3"}) {
            SCOPED_TRACE(std::string("relação de eventos, entidade ") + entidade);
            compara(segundo, entidade, "RelEventosContabeis.xml", [](Gerador& g) { RelEventosContabeis(g); },
                    [](Gerador& g) { RelEventosContabeis(g, teste::ConsultaLiteralRelEventosContabeis()); });
            ++arquivos;
        }
        EXPECT_EQ(arquivos, 164);
    }

    void compara(const Referencia& r, const char* entidade, const std::string& arquivo,
                 const std::function<void(Gerador&)>& reescrita, const std::function<void(Gerador&)>& literal) {
        const std::string a = gera(r, entidade, "reescrita", arquivo, reescrita);
        const std::string b = gera(r, entidade, "literal", arquivo, literal);
        const std::string registro = "<" + arquivo.substr(0, arquivo.find('.')) + ">";
        EXPECT_NE(a.find(registro), std::string::npos) << arquivo << " sem registros";
        EXPECT_TRUE(a == b) << arquivo << ", " << primeiraDiferenca(a, b);
    }
};

TEST_F(ConsultasReescritas, MesmosArquivosNaDemonstracao) {
    monta(1, false);
    comparaTudo();
}

TEST_F(ConsultasReescritas, MesmosArquivosComDadosDeBorda) {
    monta(3, true);
    comparaTudo();
}

}  // namespace
}  // namespace tceal

// tceal-gui: o módulo TCE/AL com janelas.
//   tceal-gui [--pasta DIR] [design]
// A pasta do programa (KOVA.INI, LOG_VIDEZ.XML) é DIR ou, sem --pasta, a da regra de
// LocalizaPastaPrograma. "design" como segundo argumento põe " (Debug)" no título e grava as
// cópias de depuração dos leiautes.
#include <cstdio>

#include <QStringList>

#include "ajuda/ajuda.h"
#include "app/aplicacao.h"
#include "app/interacao_janela.h"
#include "app/janela_principal.h"
#include "app/sinais.h"
#include "config/pasta_configuracao.h"
#include "data/tdm.h"

namespace {

struct Argumentos {
    QString pasta;
    bool design = false;
    bool valido = true;
};

// "--pasta DIR" sai da lista; o que sobra são os argumentos do produto.
Argumentos leArgumentos(const QStringList& todos) {
    Argumentos a;
    QStringList resto;
    for (int i = 1; i < todos.size(); ++i) {
        if (todos[i] == QStringLiteral("--pasta") && i + 1 < todos.size())
            a.pasta = todos[++i];
        else if (todos[i].startsWith(QStringLiteral("--")))
            a.valido = false;
        else
            resto << todos[i];
    }
    a.design = !resto.isEmpty() && resto.first() == QStringLiteral("design");
    return a;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tceal;
    gui::BloqueiaSinais();
    gui::Aplicacao app(argc, argv);  // título da aplicação "TCE-AL"
    Argumentos a = leArgumentos(app.arguments());
    if (!a.valido) {
        std::fputs(ajuda::TextoAjuda(ajuda::AjudaTcealGui()).c_str(), stderr);
        return 2;
    }
    if (!a.pasta.isEmpty()) DefinePastaPrograma(a.pasta.toStdString());

    // O módulo de dados (conexões fechadas), depois a janela principal; as figuras são
    // desenhadas quando pedidas e os leiautes nascem com cada gerador.
    gui::ObservaSinais();  // SIGTERM, SIGINT e SIGHUP fecham o programa
    gui::InteracaoJanela ui;
    TDM dm(ui);
    gui::JanelaPrincipal janela({dm, ui, a.design});
    int codigo = 0;
    QObject::connect(&janela, &gui::JanelaPrincipal::encerramentoPedido, [&codigo] { codigo = 1; });
    janela.showMaximized();
    int saida = app.exec();
    return codigo ? codigo : saida;
}

// O texto de uso do tceal-cria-demo e da página de manual tceal-cria-demo(1).
#include "ajuda/ajuda.h"

namespace tceal::ajuda {

// Builds the Ajuda once, on the first call, and returns it by reference. gera-manual and the usage
// text both read this same object.
const Ajuda& AjudaCriaDemo() {
    // The fields, in order, are program name, summary, synopsis forms, description paragraphs,
    // sections and see-also. The exit codes are text only. Each see-also entry keeps "(1)" because
    // the manual page splits it at the parenthesis.
    static const Ajuda ajuda{
        "tceal-cria-demo",
        "monta a instalação de demonstração do módulo TCE-AL",
        {"tceal-cria-demo [--pasta DIR] [--escala N]"},
        {"Monta um município de demonstração do exercício de 2017 (prefeitura, câmara e um fundo municipal, "
         "com orçamento, receita, empenhos, liquidações, pagamentos e o diário do Tribunal coerentes) em DIR: "
         "DIR/KOVA.INI, DIR/ARQ2017/KOVA2017.FDB e DIR/TABDEF/TCE_PCASP.FDB. Sem --pasta, monta na pasta do "
         "programa. Uma pasta que já tem um KOVA.INI fica como está: a demonstração não substitui uma "
         "instalação."},
        {{"opções",
          {{"--pasta DIR", "onde montar a demonstração"},
           {"--escala N", "multiplica o movimento do exercício (padrão 1), para medir tempos"},
           {"--help", "mostra este texto"}}},
         {"saída",
          {{"0", "demonstração montada"},
           {"1", "não montada: a pasta já tem um KOVA.INI, não pôde ser criada ou gravada, ou o Firebird não "
                 "conseguiu usar a pasta das suas travas; a mensagem em stderr (\"Título: texto\") diz o "
                 "motivo"},
           {"2", "uso errado (opção desconhecida, escala menor que 1)"}}},
         SecaoPastaDoPrograma()},
        {"tceal(1)", "tceal-gui(1)"}};
    return ajuda;
}

}  // namespace tceal::ajuda

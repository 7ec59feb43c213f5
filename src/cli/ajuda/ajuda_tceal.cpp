// O texto de "tceal --help" e da página de manual tceal(1).
#include "ajuda/ajuda.h"

namespace tceal::ajuda {

namespace {

// Each Item pairs a command name with its description. The name is the term: bold on the manual
// page, and aligned to column 12 in the terminal. The description is one long paragraph that the
// terminal text wraps at 79 columns and roff reflows.
Secao comandos() {
    // The term names must match the commands main dispatches (gerar, log, exigibilidade, conferir,
    // sql). This text is not built from the dispatcher, so renaming a command means editing both.
    return {"comandos",
            {{"gerar", "gera os arquivos da remessa ao TCE-AL (SICAP) da referência RR (00 orçamento, 01 a 06 "
                       "bimestres, 07 prestação de contas com as datas) e da entidade N (o código de "
                       "TABEMPRESA.EMPRESA) em DIR/BIM<RR><ano> ou DIR/ORC_INICIAL, uma linha por arquivo. "
                       "Sem terminal, uma conferência que falha para a geração, a não ser com --prosseguir. "
                       "Ctrl+C, SIGTERM e SIGHUP cancelam (a pasta da remessa fica como estava)."},
             {"log", "mostra o log de erros da última geração (LOG_VIDEZ.XML da pasta do programa): arquivo, "
                     "tipo, problema e correção, separados por tabulação."},
             {"exigibilidade", "grava o relatório de exigibilidades (RelExigibilidades.xml) direto em DIR: os "
                               "empenhos de contratos acima de 650000 do 1º semestre (03) ou do 2º (06), de "
                               "todas as entidades, com liquidações e pagamentos. Os problemas se somam ao log "
                               "de erros guardado. Ctrl+C cancela."},
             {"conferir", "confere uma remessa inteira e lista todos os problemas de uma vez, como o log. Com "
                          "--referencia e --entidade (e as datas, no 07), gera a remessa numa pasta temporária "
                          "própria e a confere, sem tocar na pasta de saída nem no log de erros; com --remessa "
                          "DIR, confere uma pasta já gravada, sem banco. Além da forma dos arquivos e das "
                          "referências entre eles, confere as contas: o balancete de verificação equilibrado, "
                          "as linhas do balancete da despesa, os empenhos, liquidações, pagamentos e a receita "
                          "contra os balancetes; e, nos bimestres 02 a 06, a continuidade com a remessa do "
                          "bimestre anterior: a de --anterior DIR ou, sem ela, a pasta BIM<RR-1><ano> ao lado "
                          "(saldos anteriores do balancete de verificação e cadastros ainda usados). Ctrl+C "
                          "cancela."},
             {"sql", "mostra, sem executá-las, as consultas que gerar mandaria ao banco para a referência e "
                     "a entidade, com o período e a entidade preenchidos: primeiro as da preparação, depois as "
                     "de cada arquivo (ou só as do arquivo NOME, como na lista de situação). Cada uma termina "
                     "em \";\" e traz em comentário, quando há, a base, os parâmetros, quando vai e o filtro de "
                     "entidade aplicado às linhas lidas."}}};
}

// Exit codes of tceal, matching the Saida enum in main.cpp (Gerado 0 through ErroUso 4). Each term
// is short enough to sit before column 12 in the terminal layout.
Secao saida() {
    // These follow saidaDe: NaoGravada and LogNaoGravado also give 2, Interrompida and Cancelada
    // give 3, and PastaSemGravacao gives 4.
    return {"saída",
            {{"0", "gerado sem problemas (conferir: nenhum problema; sql: listado)"},
             {"1", "com problemas indicativos"},
             {"2", "com problemas impeditivos, ou com arquivo não gravado"},
             {"3", "nada gerado (conferência, recusa, pasta de saída inexistente, cancelamento)"},
             {"4", "erro de uso, de configuração (KOVA.INI), de banco ou pasta em que não se pode gravar"}}};
}

}  // namespace

// Built once, on the first call. main prints TextoAjuda of it on --help and again after every
// usage error.
const Ajuda& AjudaTceal() {
    // Every synopsis form begins with the program name. The manual page takes the first
    // programa.size() characters as the bold name, and the terminal aligns continuation lines
    // after the command, as in "tceal gerar ". The sections appear in this order: commands,
    // program folder, exit codes.
    static const Ajuda ajuda{
        "tceal",
        "remessa ao Tribunal de Contas do Estado de Alagoas pela linha de comando",
        {"tceal gerar [--pasta DIR] --referencia RR --entidade N --saida DIR "
         "[--data-inicial DD/MM/AAAA --data-final DD/MM/AAAA] [--prosseguir]",
         "tceal log [--pasta DIR]",
         "tceal exigibilidade [--pasta DIR] --referencia 03|06 --entidade N --saida DIR",
         "tceal conferir [--pasta DIR] --referencia RR --entidade N "
         "[--data-inicial DD/MM/AAAA --data-final DD/MM/AAAA]",
         "tceal conferir --remessa DIR [--anterior DIR]",
         "tceal sql [--pasta DIR] --referencia RR --entidade N "
         "[--data-inicial DD/MM/AAAA --data-final DD/MM/AAAA] [--arquivo NOME]",
         "tceal --help | --version"},
        {"O módulo TCE/AL do KOVA 8.0 sem janelas: gera a remessa bimestral ao Tribunal de Contas do Estado de "
         "Alagoas (SICAP, leiaute 2.1) a partir da base contábil do exercício (Firebird) que o KOVA.INI da "
         "pasta do programa indica, e confere remessas. As mensagens saem em stderr como \"Título: texto\"."},
        {comandos(), SecaoPastaDoPrograma(), saida()},
        {"tceal-gui(1)", "tceal-cria-demo(1)"}};
    // The caller gets a reference to the function-local static, so no copy is made per call.
    return ajuda;
}

}  // namespace tceal::ajuda

#pragma once
// A geração dos arquivos de uma remessa: valida as escolhas, confere os dados do período,
// chama os geradores na ordem fixa e, no fim, guarda o log de erros e diz como terminou.
#include <string>

namespace tceal {

class Gerador;
class Interacao;

// O que o usuário escolheu, como a janela mostra.
struct EscolhasGeracao {
    std::string referencia;   // item da lista de referências ("02 - BIMESTRE")
    std::string entidade;     // item da lista de entidades ("00001 - PREFEITURA ...")
    int indiceEntidade = 0;   // posição do item na lista (guardada no TCEALPARAM.INI)
    std::string local;        // pasta de saída, como digitada
    std::string dataInicial;  // só para "07": "dd/mm/yyyy"
    std::string dataFinal;
    // Geração para conferir a remessa: as conferências do período entram no log como
    // problemas impeditivos (a geração segue), e nada fica guardado para a próxima vez (nem
    // as escolhas no TCEALPARAM.INI, nem o LOG_VIDEZ.XML); sem mensagem final.
    bool conferencia = false;
    // A geração confere a remessa que gravou antes de passá-la à pasta da execução.
    // Desligada só para medir o custo dessa conferência.
    bool confereRemessa = true;
    // Pasta em que a conferência da remessa procura a do bimestre anterior (BIM<p-1><ano>);
    // vazia: a pasta de saída da própria geração. A conferência, que gera numa pasta
    // temporária, procura a anterior na pasta de saída escolhida.
    std::string saidaAnterior = {};
};

enum class FimGeracao {
    Interrompida,  // parou antes de gerar (escolha inválida, conferência, resposta Não)
    Cancelada,
    Sucesso,
    Indicativos,
    Impeditivos,
    NaoGravada,        // um arquivo não pôde ser gravado: a pasta da execução ficou como estava
    PastaSemGravacao,  // não se pode gravar na pasta da execução: nada foi gerado
    LogNaoGravado,     // arquivos gerados, mas o log desta geração não substituiu o guardado
};

// Depois dos geradores, a remessa gravada na preparação é conferida (as mesmas regras de
// "tceal conferir"), e só então vai para a pasta da execução. Um erro de banco ou de
// conversão dentro de um gerador sobe depois dos passos de fechamento (controles de volta),
// sem a mensagem final de sucesso ou de problemas: quem mostra o que houve é o tratador do
// erro. Uma geração que deixa a pasta da execução como estava (falha, cancelamento, recusa,
// arquivo não gravado) deixa também o LOG_VIDEZ.XML como estava.
FimGeracao ExecutaGeracao(Gerador& g, const EscolhasGeracao& escolhas);

// Partes da geração que o relatório de exigibilidades também usa.
// Exercício (CADCLI.MEXER), período (Bim) e entidade lidos das escolhas.
void LeEscolhas(Gerador& g, const EscolhasGeracao& escolhas);
// Pasta de saída informada e existente? Cada recusa já mostrou a sua mensagem (pasta
// inexistente abre também a escolha de pasta).
bool LocalValido(Interacao& ui, const std::string& local);
// Pasta digitada sem o separador final ganha um.
std::string ComSeparador(const std::string& pasta);
// Arquivos em g.NaoGravados: a mensagem que diz quais e que a pasta ficou como estava, e o
// log impresso quando houve problemas.
FimGeracao AvisaNaoGravados(Gerador& g);

// Partes que "tceal sql" também usa. Referência, exercício e datas válidos (sem a pasta de
// saída)? Cada recusa já mostrou a sua mensagem. Lê o exercício e a entidade (LeEscolhas).
bool EscolhasDoPeriodoValidas(Gerador& g, const EscolhasGeracao& escolhas);
// Meses e datas do período (Mes1, Mes2, dtini, dtfim), órgão e unidade da receita.
void DefinePeriodo(Gerador& g, const EscolhasGeracao& escolhas);
// O exercício (CADCLI.MEXER) e a lista de códigos de receita que os geradores de receita
// consultam (cdsVer).
std::string ConsultaExercicio();
std::string ConsultaListaReceitas();

}  // namespace tceal

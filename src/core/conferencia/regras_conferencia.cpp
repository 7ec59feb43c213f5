/*
 * Holds the fixed table of conference rules and the lookups the checks make on it. Each rule
 * carries the files it applies to (space-separated names, or "*" for all), its kind and its type
 * ('E' impeditive, 'I' indicative). It also has problem and correction templates with {marks} that
 * TextoDaOcorrencia fills, and, for some kinds, the fields used, the declaring file and its
 * fields. RegrasConferencia and RegraDe hand out entries of kRegras, and NomeDosRegistros searches
 * kNomes. SemCodigo and CodigoDoTribunal decide which code values the reference check skips or
 * reports under another rule. All tables are const.
 */
#include "conferencia/regras_conferencia.h"

#include <algorithm>

namespace tceal {

namespace {

// Correction shared by the form and register rules, whose problems lie in the written files
// themselves, so the remedy is to generate again and not to edit.
const char* const kGereDeNovo = "Gere a remessa de novo; não altere os arquivos depois de gerados.";
// Correction for rules where files of one remessa must agree with each other: the missing file,
// the credor, empenho, liquidação and pagamento references, and the totals compared between files.
const char* const kMesmaGeracao =
    "Gere a remessa de novo numa só vez: arquivos de gerações diferentes não se completam.";

// Arquivos que trazem a classificação completa da despesa.
#define DESPESA "Empenho.xml AlteracaoOrcamentaria.xml DecretoAltOrcamentaria.xml BalanceteDespesa.xml LoaDespesa.xml"
// Each macro expands to a single string literal by joining adjacent literals. The space at the
// start of each continuation keeps the file names apart, because palavras splits on spaces and a
// fused name would match no file. COM_UNIDADE adds to DESPESA the other files whose CodOrgao and
// CodUndOrcamentaria are checked against UndOrcamentaria.xml.
#define COM_UNIDADE                                                                                          \
    DESPESA " Ppa.xml LoaReceita.xml Receita.xml BalanceteReceita.xml ReceitaArrecadada.xml "               \
            "ContaDisponibilidade.xml BalanceteVerificacao.xml AtivoPermanente.xml BemVinculado.xml"
// These are the files whose CodRecVinculado is checked against RecursoVinculado.xml. Like the
// other macros, it only exists to build the file lists in kRegras and is undefined after the
// table.
#define COM_VINCULO                                                                                     \
    DESPESA " LoaReceita.xml BalanceteReceita.xml ReceitaArrecadada.xml ContaDisponibilidade.xml"
// Correction shared by the rules that check a despesa rubric against RubricasRecDesp.xml.
const char* const kCorrigeRubrica =
    "Confira o elemento de despesa no Módulo Contas (tabela de categorias válidas no exercício) e gere a remessa de "
    "novo.";
// Correction shared by the função, subfunção, programa and projeto/atividade reference rules.
const char* const kCorrigeFicha = "Confira a classificação da ficha no Módulo Contas e gere a remessa de novo.";

// Positional entries give, in order: the files, the kind, the type and the problem and correction
// templates. For Referencia they then give the using fields, the declaring file, its fields and an
// optional year field. Designated entries name the same members. Using and declaring fields are
// joined by "/" in their own order, so names may differ (CodContaDespesa against CodRubrica) but
// positions must line up. Rules with the same declaring file and fields, such as the three on
// RubricasRecDesp.xml with CodRubrica, share one set of declared codes.
const std::vector<RegraConferencia> kRegras = {
    // Forma de cada arquivo.
    {"*", Regra::BemFormado, 'E', "{arquivo} não é um XML bem formado (linha {linha}: {valor}).", kGereDeNovo},
    {"*", Regra::Envelope, 'E', "{arquivo} não tem o envelope <Sicap>: o elemento raiz é <{valor}>.", kGereDeNovo},
    {"*", Regra::Codificacao, 'E', "{arquivo} declara a codificação \"{valor}\", e não ISO-8859-1.", kGereDeNovo},
    {"*", Regra::ElementoRegistro, 'E', "{registro}: o registro é <{valor}>, e não <{esperado}>.", kGereDeNovo},
    {"*", Regra::Elementos, 'E', "{registro}: os elementos não seguem o leiaute ({valor}).", kGereDeNovo},
    {"*", Regra::Data, 'E', "{registro}: {campo} \"{valor}\" não é uma data dd/mm/aaaa.", kGereDeNovo,
     "Data*"},
    {"*", Regra::Valor, 'E', "{registro}: {campo} \"{valor}\" não é um valor com ponto e duas casas decimais.",
     kGereDeNovo,
     "Valor* Saldo* Dotacao* MovDebito* MovCredito* PrevInicialReceita PrevAtualizadaReceita ReceitaRealizada "
     "MetaArrecadacao* MetaFisica* MetaFinanceira* CreditoSup* CredEsp* CreditoExtraordinario ReducaoDotacoes "
     "AtualizacaoMonetaria SupRecVinculado RedRecVinculado"},
    {"*", Regra::Inteiro, 'E', "{registro}: {campo} \"{valor}\" não é um número inteiro.", kGereDeNovo},
    {"*", Regra::Tamanho, 'E', "{registro}: {campo} tem {valor} caracteres; o leiaute aceita {esperado}.",
     kGereDeNovo},
    {"*", Regra::Caractere, 'I',
     "{registro}: {campo} tem um caractere que a codificação ISO-8859-1 do arquivo não representa.",
     "Troque o caractere (aspas e travessões de editores de texto, por exemplo) no cadastro de origem e gere a "
     "remessa de novo."},

    // Presença dos arquivos da referência.
    {"*", Regra::Falta, 'E', "{arquivo} falta na remessa da referência {valor}.", kMesmaGeracao},
    {"*", Regra::Sobra, 'E', "{arquivo} não é da referência {valor}: é de outra remessa.",
     "Retire o arquivo da pasta ou gere a remessa de novo numa pasta vazia."},
    {"*", Regra::NomeNaCaixa, 'E',
     "{arquivo} está na pasta com nomes que diferem só na caixa ({valor}): no Windows, e para o Tribunal, são o "
     "mesmo arquivo, e não se sabe qual vai.",
     "Deixe na pasta só um deles, o da última geração (ou gere a remessa de novo numa pasta vazia)."},
    {"*", Regra::Estranho, 'I', "{arquivo} não é arquivo de remessa nenhuma.",
     "Retire-o da pasta: a pasta é o que se envia ao Tribunal."},
    {"*", Regra::Ilegivel, 'E', "{arquivo} não pode ser lido ({valor}); a conferência seguiu sem ele.",
     "Troque-o pelo arquivo gerado (gere a remessa de novo) ou corrija a permissão ou o atalho."},

    // A pasta comparada com o registro do que a geração gravou, ao lado dela.
    {"*", Regra::Alterado, 'E', "{arquivo} não é o arquivo que a geração gravou: {valor}.", kGereDeNovo},
    {"*", Regra::Retirado, 'E', "{arquivo} foi gravado pela geração e não está mais na pasta.", kGereDeNovo},
    {"*", Regra::ForaDoRegistro, 'E', "{arquivo} não foi gravado pela última geração desta pasta: é de outra geração.",
     "Retire o arquivo da pasta: a geração desta referência não o grava."},
    {"*", Regra::RegistroDanificado, 'E', "{valor} A pasta não pode ser comparada com o registro da geração.",
     "Gere a remessa de novo: a geração grava um registro novo ao lado da pasta."},

    // Referências entre os arquivos da mesma remessa.
    {"UndOrcamentaria.xml", Regra::Referencia, 'E', "{registro}: o órgão {valor} não está em {declarante}.",
     "Confira o órgão (poder) da unidade no Módulo Contas e gere a remessa de novo.", "CodOrgao", "Orgao.xml",
     "CodOrgao"},
    {COM_UNIDADE, Regra::Referencia, 'E', "{registro}: a unidade orçamentária {valor} não está em {declarante}.",
     "Confira o órgão e a unidade da ficha no Módulo Contas e gere a remessa de novo.",
     "CodOrgao CodUndOrcamentaria", "UndOrcamentaria.xml", "CodOrgao CodUndOrcamentaria"},
    {DESPESA, Regra::Referencia, 'E', "{registro}: a função {valor} não está em {declarante}.", kCorrigeFicha,
     "CodFuncao", "Funcao.xml", "CodFuncao"},
    {DESPESA, Regra::Referencia, 'E', "{registro}: a subfunção {valor} não está em {declarante}.", kCorrigeFicha,
     "CodSubFuncao", "SubFuncao.xml", "CodSubFuncao"},
    {DESPESA " Ppa.xml", Regra::Referencia, 'E', "{registro}: o programa {valor} não está em {declarante}.",
     kCorrigeFicha, "CodPrograma", "Programa.xml", "CodPrograma"},
    {DESPESA " Ppa.xml", Regra::Referencia, 'E', "{registro}: o projeto/atividade {valor} não está em {declarante}.",
     kCorrigeFicha, "CodProjAtividade", "ProjAtividade.xml", "CodProjAtividade"},
    {COM_VINCULO, Regra::Referencia, 'E', "{registro}: o recurso vinculado {valor} não está em {declarante}.",
     "Entre no Módulo TCE/AL, clique no botão \"Vinculo TCE/AL\", ligue o vínculo a um código do Tribunal e gere "
     "a remessa de novo.",
     "CodRecVinculado", "RecursoVinculado.xml", "CodRecVinculado"},
    {"Empenho.xml Liquidacao.xml", Regra::Referencia, 'E', "{registro}: o credor {valor} não está em {declarante}.",
     kMesmaGeracao, "CodCredor", "Credor.xml", "CodCredor"},
    {"Empenho.xml LancamentosEmpenho.xml AlteracaoOrcamentaria.xml BalanceteDespesa.xml LoaDespesa.xml",
     Regra::Referencia, 'E', "{registro}: a rubrica da despesa {valor} não está em {declarante}.", kCorrigeRubrica,
     "CodContaDespesa", "RubricasRecDesp.xml", "CodRubrica"},
    {"DecretoAltOrcamentaria.xml", Regra::Referencia, 'E',
     "{registro}: a rubrica da despesa {valor} não está em {declarante}.", kCorrigeRubrica, "CodRubrica",
     "RubricasRecDesp.xml", "CodRubrica"},
    {"LoaReceita.xml Receita.xml BalanceteReceita.xml ReceitaArrecadada.xml", Regra::Referencia, 'E',
     "{registro}: a rubrica da receita {valor} não está em {declarante}.",
     "Confira o código da receita no Módulo Contas (tabela de receitas válidas no exercício) e gere a remessa de "
     "novo.",
     "CodContaReceita", "RubricasRecDesp.xml", "CodRubrica"},
    {"BalanceteVerificacao.xml", Regra::Referencia, 'E',
     "{registro}: a conta contábil {valor} não está em {declarante}.",
     "Confira a conta no plano de contas do Módulo Contas (conta válida no exercício) e gere a remessa de novo.",
     "CodContaBalancete", "AtribContContabeis.xml", "CodContaBalancete"},
    {"LancamentosEmpenho.xml", Regra::Referencia, 'E', "{registro}: o empenho {valor} não está em {declarante}.",
     kMesmaGeracao, "NumEmpenho", "Empenho.xml", "NumEmpenho"},
    // Empenho.xml traz os empenhos do exercício até o fim do período; os de exercícios
    // anteriores (restos a pagar, bens antigos) vieram nas remessas daqueles exercícios.
    {"Liquidacao.xml Pagamento.xml AtivoPermanente.xml", Regra::Referencia, 'E',
     "{registro}: o empenho {valor} não está em {declarante}.", kMesmaGeracao, "NumEmpenho", "Empenho.xml",
     "NumEmpenho", "NumEmpenho"},
    // Liquidacao.xml traz as liquidações do exercício até o fim do período: as dos empenhos
    // do exercício estão todas nela.
    {"ComprovanteLiquidacao.xml Pagamento.xml", Regra::Referencia, 'E',
     "{registro}: a liquidação {valor} não está em {declarante}.", kMesmaGeracao, "NumEmpenho NumLiquidacao",
     "Liquidacao.xml", "NumEmpenho NumLiquidacao", "NumEmpenho"},
    {"DepositoPagamento.xml PagamentoFinanceiro.xml", Regra::Referencia, 'E',
     "{registro}: o pagamento {valor} não está em {declarante}.", kMesmaGeracao,
     "NumEmpenho NumLiquidacao NumPagamento", "Pagamento.xml", "NumEmpenho NumLiquidacao NumPagamento"},

    // Vínculo padrão: sem código do Tribunal no vínculo do produto, a remessa usa
    // "001000000", que RecursoVinculado.xml não lista; o Tribunal o tem nas suas tabelas.
    {"*", Regra::TabelaTribunal, 'I',
     "{registro}: {campo} {valor} é o vínculo padrão, que {declarante} não lista; vale se o Tribunal o tiver "
     "nas suas tabelas.",
     "Se o recurso tem vínculo próprio, entre no Módulo TCE/AL, clique no botão \"Vinculo TCE/AL\" e ligue-o a "
     "um código do Tribunal."},

    // Contas que fecham. Cada igualdade vale na condição dita; os valores são comparados em
    // centavos, como os arquivos os escrevem.
    {.arquivos = "BalanceteVerificacao.xml",
     .regra = Regra::RazaoEquilibrado,
     .tipo = 'E',
     .problema = "{arquivo}: as contas de nível 1 somam {valor} a débito e {esperado} a crédito no {campo}; o "
                 "razão do período não está equilibrado.",
     .correcao = "No Módulo Contas, confira os lançamentos do diário do TCE até o fim do período (cada um com "
                 "débito e crédito do mesmo valor, em contas do plano do TCE) e gere a remessa de novo.",
     .condicao = "Sempre. Cada linha do diário soma na conta de nível 1 acima da sua: MovDebitoNoMes e "
                 "MovCreditoNoMes são as somas brutas do período, e MovDebitoAteMes menos MovCreditoAteMes é o "
                 "movimento líquido até o fim do período em qualquer natureza; num diário de partidas dobradas, "
                 "débitos e créditos de nível 1 se igualam nos dois. Nível 1: o código com um só dígito "
                 "significativo (a classe do plano)."},
    {.arquivos = "BalanceteDespesa.xml",
     .regra = Regra::DotacaoAtualizada,
     .tipo = 'I',
     .problema = "{registro}: DotacaoAtualizada {valor} não é a dotação inicial mais os créditos suplementares, "
                 "especiais e extraordinários menos as reduções da linha ({esperado}).",
     .correcao = kGereDeNovo,
     .condicao = "Sempre: a geração calcula assim a dotação atualizada da linha (DotacaoInicial + CreditoSup* + "
                 "CredEsp* + CreditoExtraordinario - ReducaoDotacoes)."},
    {.arquivos = "BalanceteDespesa.xml",
     .regra = Regra::SaldoDotacao,
     .tipo = 'I',
     .problema = "{registro}: SaldoDotacao {valor} não é a dotação atualizada menos o valor empenhado da linha "
                 "({esperado}).",
     .correcao = kGereDeNovo,
     .condicao = "Sempre: o saldo da dotação é a dotação atualizada (calculada como na regra acima) menos "
                 "ValorEmpenhado."},
    {.arquivos = "BalanceteDespesa.xml",
     .regra = Regra::LiquidadoAcimaEmpenhado,
     .tipo = 'I',
     .problema = "{registro}: o valor liquidado ({valor}) passa do empenhado ({esperado}).",
     .correcao = "No Módulo Contas, confira os empenhos dessa classificação (anulação de empenho já liquidado, "
                 "liquidação de empenho de outra ficha) e gere a remessa de novo.",
     .condicao = "Sempre: ValorLiquidado soma as liquidações dos mesmos empenhos que ValorEmpenhado soma, até o "
                 "mesmo dia; só se liquida o que foi empenhado."},
    {.arquivos = "BalanceteDespesa.xml",
     .regra = Regra::PagoAcimaLiquidado,
     .tipo = 'I',
     .problema = "{registro}: o valor pago ({valor}) passa do liquidado ({esperado}).",
     .correcao = "No Módulo Contas, confira os pagamentos dos empenhos dessa classificação (pagamento sem "
                 "liquidação, liquidação estornada depois de paga) e gere a remessa de novo.",
     .condicao = "Sempre: ValorPago soma os rateios de pagamento dos mesmos empenhos, até o mesmo dia; só se "
                 "paga o que foi liquidado."},
    {.arquivos = "Empenho.xml",
     .regra = Regra::EmpenhadoNoBalancete,
     .tipo = 'I',
     .problema = "{arquivo}: os empenhos somam {valor}; o ValorEmpenhado de {declarante} soma {esperado}.",
     .correcao = "No Módulo Contas, confira se a ficha de cada empenho tem dotação ou crédito no período e "
                 "vínculo ligado a um código do Tribunal (Módulo TCE/AL, \"Vinculo TCE/AL\"), o mesmo do "
                 "empenho; gere a remessa de novo numa só vez.",
     .declarante = "BalanceteDespesa.xml",
     .condicao = "Os dois somam os movimentos de empenho do exercício até o fim do período, sem os do tipo RD "
                 "(com sinal: as anulações subtraem). Vale quando a ficha de cada empenho está no balancete "
                 "(dotação inicial, ou movimento de crédito até o fim do período, e vínculo em VINCODIGO) e o "
                 "vínculo do próprio empenho tem o código do Tribunal de uma linha da mesma classificação."},
    {.arquivos = "Liquidacao.xml",
     .regra = Regra::LiquidadoNoBalancete,
     .tipo = 'I',
     .problema = "{arquivo}: as liquidações de empenhos do exercício somam {valor}; o ValorLiquidado de "
                 "{declarante} soma {esperado}.",
     .correcao = "No Módulo Contas, confira os empenhos liquidados (ficha, vínculo, credor) e gere a remessa de "
                 "novo numa só vez.",
     .declarante = "BalanceteDespesa.xml",
     .condicao = "Só as liquidações cujo NumEmpenho é do ano de Exercicio: as de empenhos de anos anteriores "
                 "(restos a pagar) ficam fora do ValorLiquidado. Vale nas condições do empenhado, com credor em "
                 "cada empenho liquidado e nenhuma liquidação de empenho do tipo RD."},
    {.arquivos = "Pagamento.xml",
     .regra = Regra::PagoNoBalancete,
     .tipo = 'I',
     .problema = "{arquivo}: os pagamentos de empenhos do exercício somam {valor}; o ValorPago de {declarante} "
                 "soma {esperado}.",
     .correcao = "No Módulo Contas, confira o rateio dos pagamentos (entidade e empenho de cada rateio) e gere a "
                 "remessa de novo numa só vez.",
     .declarante = "BalanceteDespesa.xml",
     .condicao = "Só os pagamentos cujo NumEmpenho é do ano de Exercicio (com sinal). Vale nas condições do "
                 "empenhado, com a entidade de cada rateio igual à da ficha do empenho e nenhum pagamento de "
                 "empenho do tipo RD."},
    {.arquivos = "LancamentosEmpenho.xml",
     .regra = Regra::LancamentosDoPeriodo,
     .tipo = 'I',
     .problema = "{arquivo}: os lançamentos do período somam {valor}; os empenhos de {declarante} com data no "
                 "período somam {esperado}.",
     .correcao = kMesmaGeracao,
     .declarante = "Empenho.xml",
     .condicao = "Bimestres 1 a 6: os dois arquivos têm os mesmos movimentos de empenho (sem os do tipo RD, com "
                 "sinal), um os do período, o outro os do exercício até o fim do período, cada um com a sua data. "
                 "Na prestação de contas (7) as datas são do usuário, e o arquivo não as diz."},
    {.arquivos = "Receita.xml",
     .regra = Regra::ReceitaRealizada,
     .tipo = 'I',
     .problema = "{registro}: os meses de janeiro ao fim do período somam {valor}; a ReceitaRealizada de "
                 "{declarante} é {esperado}.",
     .correcao = kMesmaGeracao,
     .declarante = "BalanceteReceita.xml",
     .condicao = "Bimestres 1 a 6, lançamentos de receita do exercício: os dois somam as mesmas entradas pelo "
                 "prefixo do código no nível, uma mês a mês até o último mês do período, a outra até o "
                 "último dia dele. Na prestação de contas (7) as datas são do usuário e a igualdade não vale."},
    {.arquivos = "Receita.xml",
     .regra = Regra::ReceitaDoBimestre,
     .tipo = 'I',
     .problema = "{registro}: os dois meses do período somam {valor}; a MetaArrecadacaoBimestral de {declarante} "
                 "é {esperado}.",
     .correcao = kMesmaGeracao,
     .declarante = "BalanceteReceita.xml",
     .condicao = "Bimestres 1 a 6: MetaArrecadacaoBimestral soma as entradas dos dois meses do período, que são "
                 "dois meses distintos de Receita.xml."},

    // Continuidade com a remessa do bimestre anterior ({declarante}: a pasta dela).
    {.arquivos = "BalanceteVerificacao.xml",
     .regra = Regra::SaldoAnterior,
     .tipo = 'I',
     .problema = "{registro}: o SaldoAnterior {valor} não é o saldo anterior mais o movimento do período da "
                 "remessa anterior {declarante} ({esperado}); o diário mudou num período já enviado.",
     .correcao = "Gere e envie de novo a remessa {declarante}, com o diário como está agora, e depois esta; ou "
                 "desfaça no Módulo Contas o lançamento feito no período já enviado.",
     .condicao = "Bimestres 2 a 6, com a remessa do bimestre anterior. O saldo anterior de um bimestre que não "
                 "começa em janeiro soma as linhas do diário de tipo até 30 com data anterior ao seu 1º dia; o do "
                 "1º bimestre, as de tipo até 1 (abertura) de qualquer data; o movimento do período, as de tipo 2 "
                 "a 30 do período. Vale quando toda linha de tipo 1 ou menos tem data anterior a 1º de março (no "
                 "1º bimestre ou antes) e nenhuma de tipo 2 a 30 é de antes de 1º de janeiro. Na natureza da "
                 "conta: as sintéticas pelo primeiro dígito (ímpar devedora), as demais pelo lado do saldo atual "
                 "numa das remessas."},
    {.arquivos = "*",
     .regra = Regra::CadastroAnterior,
     .tipo = 'I',
     .problema = "{registro}: {campo} {valor}, que {declarante} declarava na remessa anterior {esperado} e esta "
                 "ainda usa, não está mais em {declarante}.",
     .correcao = "No Módulo Contas, restaure o cadastro retirado ou alterado depois da remessa {esperado} e gere "
                 "a remessa de novo.",
     .condicao = "Bimestres 2 a 6, com a remessa do bimestre anterior: os cadastros (órgãos, unidades, funções, "
                 "programas, ações, vínculos, rubricas, contas e credores) de um código ainda usado continuam "
                 "declarados."},
    {.arquivos = "InfoRemessa.xml",
     .regra = Regra::RemessaAnterior,
     .tipo = 'I',
     .problema = "A pasta {valor} não é a remessa do bimestre anterior a esta ({esperado}): a continuidade com "
                 "ela não foi conferida.",
     .correcao = "Indique em --anterior a pasta da remessa do bimestre anterior, da mesma entidade e do mesmo "
                 "exercício."},
};

#undef DESPESA
#undef COM_UNIDADE
#undef COM_VINCULO

// Each entry gives a file, the field whose value identifies a record in it, and the label for that
// record. NomeDosRegistros compares file names exactly, so case matters, and a file with no entry
// gets null. Several files share a field and label, such as the three files listed under "Conta".
const NomeRegistro kNomes[] = {
    {"Empenho.xml", "NumEmpenho", "Empenho"},
    {"LancamentosEmpenho.xml", "NumEmpenho", "Lançamento do empenho"},
    {"Liquidacao.xml", "NumLiquidacao", "Liquidação"},
    {"ComprovanteLiquidacao.xml", "NumLiquidacao", "Comprovante da liquidação"},
    {"Pagamento.xml", "NumPagamento", "Pagamento"},
    {"DepositoPagamento.xml", "NumPagamento", "Depósito do pagamento"},
    {"PagamentoFinanceiro.xml", "NumPagamento", "Pagamento financeiro"},
    {"Credor.xml", "CodCredor", "Credor"},
    {"BalanceteVerificacao.xml", "CodContaBalancete", "Conta"},
    {"AtribContContabeis.xml", "CodContaBalancete", "Conta"},
    {"UndOrcamentaria.xml", "CodUndOrcamentaria", "Unidade"},
    {"AlteracaoOrcamentaria.xml", "NumAlteracao", "Alteração"},
    {"DecretoAltOrcamentaria.xml", "NumAlteracao", "Alteração"},
    {"AtivoPermanente.xml", "NumBem", "Bem"},
    {"BemVinculado.xml", "NumBem", "Bem"},
    {"ContaDisponibilidade.xml", "CodContaBalancete", "Conta"},
};

// Valores que um arquivo escreve no lugar de um código que não há, e que por isso não se
// procuram no declarante.
struct Ausencia {
    // The file name, compared exactly and case-sensitively.
    const char* arquivo;
    // The field name as it appears in the file.
    const char* campo;
    // The literal value that stands for an absent code in that file and field.
    const char* valor;
};
// An entry applies only when the file, field and value all match exactly. The same value in
// another file is still looked up: in LoaReceita.xml or ReceitaArrecadada.xml it reaches the
// reference check, which reports it through CodigoDoTribunal. ConfereReferencias consults this
// table only for uses with a single field.
const Ausencia kAusencias[] = {
    // O balancete da receita lista todos os códigos da tabela de receitas para toda entidade;
    // um código analítico sem ficha de receita da entidade escolhida leva o vínculo padrão, que
    // o RecursoVinculado.xml dela não lista. Nenhum dado da entidade o evita e o gerador o
    // escreve pela regra do arquivo: é a ausência do vínculo, como o 000000000 dos códigos
    // sintéticos. Um vínculo padrão de uma ficha da entidade aparece também em
    // ReceitaArrecadada.xml e LoaReceita.xml, onde a regra do vínculo padrão continua.
    {"BalanceteReceita.xml", "CodRecVinculado", "001000000"},
};

}  // namespace

// Returns the table in declaration order. ConfereReferencias walks it in this order for each file,
// so the codes a single record lacks are queued in this order.
const std::vector<RegraConferencia>& RegrasConferencia() { return kRegras; }

// Returns the first rule of the given kind. For kinds with a single entry that entry is the rule.
// Referencia has many entries, so reference problems are reported through the rule pointer each
// use carries. Precondition: the kind must be in the table, because the find_if result is
// dereferenced without a check.
const RegraConferencia& RegraDe(Regra regra) {
    // A linear search over the fixed table on every call.
    return *std::find_if(kRegras.begin(), kRegras.end(), [&](const RegraConferencia& r) { return r.regra == regra; });
}

// Returns a pointer into the static table, valid for the whole run. The file name must match
// exactly, case included, or the result is null.
const NomeRegistro* NomeDosRegistros(std::string_view arquivo) {
    for (const NomeRegistro& n : kNomes)
        if (arquivo == n.arquivo) return &n;
    return nullptr;
}

// True when no character differs from '0': "0000" and "000000000" count as no code, while "0010"
// does not.
bool SemCodigo(std::string_view valor) { return valor.find_first_not_of('0') == std::string_view::npos; }

// First skips any all-zero value, in any file and field, then checks the exact triple in
// kAusencias. Example: ("BalanceteReceita.xml", "CodRecVinculado", "001000000") gives true, while
// the same field and value in "LoaReceita.xml" gives false.
bool SemCodigo(std::string_view arquivo, std::string_view campo, std::string_view valor) {
    if (SemCodigo(valor)) return true;
    // A linear scan; every entry needs all three parts to match.
    for (const Ausencia& a : kAusencias)
        if (arquivo == a.arquivo && campo == a.campo && valor == a.valor) return true;
    return false;
}

// Recognizes only the default vínculo in CodRecVinculado; the same value in any other field gives
// false. ConfereReferencias::fecha uses it to report that code under the indicative TabelaTribunal
// rule and not under the impeditive reference rule.
bool CodigoDoTribunal(std::string_view campo, std::string_view valor) {
    return campo == "CodRecVinculado" && valor == "001000000";
}

}  // namespace tceal

#include "conferencia/regras_conferencia.h"

#include <algorithm>

namespace tceal {

namespace {

const char* const kGereDeNovo = "Gere a remessa de novo; não altere os arquivos depois de gerados.";
const char* const kMesmaGeracao =
    "Gere a remessa de novo numa só vez: arquivos de gerações diferentes não se completam.";

// Arquivos que trazem a classificação completa da despesa.
#define DESPESA "Empenho.xml AlteracaoOrcamentaria.xml DecretoAltOrcamentaria.xml BalanceteDespesa.xml LoaDespesa.xml"
#define COM_UNIDADE                                                                                          \
    DESPESA " Ppa.xml LoaReceita.xml Receita.xml BalanceteReceita.xml ReceitaArrecadada.xml "               \
            "ContaDisponibilidade.xml BalanceteVerificacao.xml AtivoPermanente.xml BemVinculado.xml"
#define COM_VINCULO                                                                                     \
    DESPESA " LoaReceita.xml BalanceteReceita.xml ReceitaArrecadada.xml ContaDisponibilidade.xml"
const char* const kCorrigeRubrica =
    "Confira o elemento de despesa no Módulo Contas (tabela de categorias válidas no exercício) e gere a remessa de "
    "novo.";
const char* const kCorrigeFicha = "Confira a classificação da ficha no Módulo Contas e gere a remessa de novo.";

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
};

#undef DESPESA
#undef COM_UNIDADE
#undef COM_VINCULO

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
    const char* arquivo;
    const char* campo;
    const char* valor;
};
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

const std::vector<RegraConferencia>& RegrasConferencia() { return kRegras; }

const RegraConferencia& RegraDe(Regra regra) {
    return *std::find_if(kRegras.begin(), kRegras.end(), [&](const RegraConferencia& r) { return r.regra == regra; });
}

const NomeRegistro* NomeDosRegistros(std::string_view arquivo) {
    for (const NomeRegistro& n : kNomes)
        if (arquivo == n.arquivo) return &n;
    return nullptr;
}

bool SemCodigo(std::string_view valor) { return valor.find_first_not_of('0') == std::string_view::npos; }

bool SemCodigo(std::string_view arquivo, std::string_view campo, std::string_view valor) {
    if (SemCodigo(valor)) return true;
    for (const Ausencia& a : kAusencias)
        if (arquivo == a.arquivo && campo == a.campo && valor == a.valor) return true;
    return false;
}

bool CodigoDoTribunal(std::string_view campo, std::string_view valor) {
    return campo == "CodRecVinculado" && valor == "001000000";
}

}  // namespace tceal

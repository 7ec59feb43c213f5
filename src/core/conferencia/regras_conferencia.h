#pragma once
// As regras da conferência de uma remessa, todas numa tabela: forma de cada arquivo,
// presença dos arquivos da referência, referências entre os arquivos, contas que fecham
// (igualdades entre números da remessa) e continuidade com a remessa do bimestre anterior.
#include <string_view>
#include <vector>

namespace tceal {

enum class Regra {
    BemFormado,        // XML bem formado
    Envelope,          // elemento raiz <Sicap>
    Codificacao,       // declaração ISO-8859-1, a do gravador
    ElementoRegistro,  // cada registro é o elemento do nome do arquivo
    Elementos,         // os elementos do leiaute, na ordem, sem elementos dentro
    Data,              // dd/mm/aaaa
    Valor,             // ponto decimal e duas casas
    Inteiro,           // só dígitos
    Tamanho,           // no tamanho do campo no leiaute
    Caractere,         // só caracteres que a codificação do arquivo representa
    Falta,             // arquivo da referência que não está na pasta
    Sobra,             // arquivo de outra referência
    NomeNaCaixa,       // dois arquivos cujos nomes diferem só na caixa
    Estranho,          // arquivo que não é de remessa nenhuma
    Ilegivel,          // arquivo que não se lê (permissão, atalho em laço, não é arquivo comum)
    Referencia,        // código declarado pelo arquivo que lista esses códigos
    TabelaTribunal,    // código que as tabelas do próprio Tribunal podem ter
    Alterado,          // arquivo que não é o que a geração gravou (registro ao lado da pasta)
    Retirado,          // arquivo que a geração gravou e não está mais na pasta
    ForaDoRegistro,    // arquivo da remessa que a geração não gravou (de uma geração anterior)
    RegistroDanificado,

    // Contas que fecham: números que as definições dos arquivos fazem iguais.
    RazaoEquilibrado,         // débitos e créditos das contas de nível 1 do balancete
    DotacaoAtualizada,        // a dotação atualizada da linha do balancete da despesa
    SaldoDotacao,             // o saldo da dotação da linha
    LiquidadoAcimaEmpenhado,  // liquidado da linha acima do empenhado
    PagoAcimaLiquidado,       // pago da linha acima do liquidado
    EmpenhadoNoBalancete,     // Empenho.xml contra o ValorEmpenhado do balancete
    LiquidadoNoBalancete,     // Liquidacao.xml contra o ValorLiquidado
    PagoNoBalancete,          // Pagamento.xml contra o ValorPago
    LancamentosDoPeriodo,     // LancamentosEmpenho.xml contra os empenhos do período
    ReceitaRealizada,         // Receita.xml contra a receita realizada do balancete da receita
    ReceitaDoBimestre,        // Receita.xml contra a receita dos dois meses do período

    // Continuidade com a remessa do bimestre anterior.
    SaldoAnterior,     // saldo anterior = saldo anterior e movimento da remessa anterior
    CadastroAnterior,  // código declarado na remessa anterior, usado e não mais declarado
    RemessaAnterior,   // a pasta indicada não é a remessa anterior a esta
};

// Uma linha da tabela. Os textos aceitam {arquivo}, {registro}, {campo}, {valor},
// {esperado}, {linha} e {declarante}. Nas regras de contas os valores vêm como no arquivo
// (ponto decimal, duas casas).
struct RegraConferencia {
    const char* arquivos;  // os arquivos conferidos, separados por branco; "*" vale para todos
    Regra regra;
    char tipo;  // 'E' impeditivo, 'I' indicativo
    const char* problema;
    const char* correcao;
    // Data e Valor: os campos do tipo, separados por branco ("Data*" começa por "Data").
    // Referência: os campos do registro que formam o código, o arquivo que declara os
    // códigos e os campos dele, na mesma ordem.
    const char* campos = "";
    const char* declarante = "";
    const char* camposDeclarante = "";
    // Referência que vale só quando o ano deste campo (4 primeiros dígitos) é o exercício
    // do registro: o que é de outro exercício veio em outra remessa.
    const char* anoDe = "";
    // Regras de igualdade: quando as definições dos dois números os fazem iguais. A
    // conferência só aplica a regra nessa condição (a parte que os arquivos mostram, como a
    // referência, é conferida; a que só a base mostra fica dita aqui).
    const char* condicao = "";
};

const std::vector<RegraConferencia>& RegrasConferencia();

// A regra de forma ou de presença (uma só por tipo).
const RegraConferencia& RegraDe(Regra regra);

// Como os textos chamam um registro do arquivo: "Empenho 2017020000012"; sem campo que o
// identifique, "Registro da linha 15".
struct NomeRegistro {
    const char* arquivo;
    const char* campo;
    const char* rotulo;
};
const NomeRegistro* NomeDosRegistros(std::string_view arquivo);

// Código só de zeros: a ausência do código (o vínculo dos níveis sintéticos da receita, o
// empenho de um bem sem empenho do exercício), que não se procura no declarante.
bool SemCodigo(std::string_view valor);
// A ausência do código num campo de um arquivo: o código só de zeros, ou o valor que o
// arquivo escreve no lugar de um código que não há (tabela kAusencias).
bool SemCodigo(std::string_view arquivo, std::string_view campo, std::string_view valor);

// Códigos que as tabelas do Tribunal têm mesmo quando a remessa não os lista.
bool CodigoDoTribunal(std::string_view campo, std::string_view valor);

}  // namespace tceal

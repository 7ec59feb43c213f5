#pragma once
// Município de demonstração: um exercício de 2017 completo e coerente (três entidades,
// orçamento, PPA, receita, empenhos, liquidações, pagamentos, tesouraria, patrimônio e o
// diário do TCE que bate com a receita e a despesa). Tudo determinístico: os mesmos
// argumentos dão sempre o mesmo banco. A escala multiplica o movimento (empenhos,
// liquidações, pagamentos, lançamentos de receita, transferências, razão), não os cadastros.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "esquema/insercao.h"

namespace tceal {
class Transacao;
}

namespace tceal::demo {

using esquema::Insercao;
using esquema::ValorCampo;

inline constexpr int Ano = 2017;

// ---- valores, datas e documentos ----

// "dd/mm/2017"; um dia além do fim do mês vira o último dia do mês.
std::string data(int dia, int mes);
int diasDoMes(int mes);
// Valor em centavos como texto no perfil regional ("1500,00").
std::string valor(std::int64_t centavos);
// Variação determinística de 80% a 120% do valor, pela semente.
std::int64_t varia(std::int64_t centavos, int semente);
// CNPJ formatado (00.000.000/0000-00) com dígitos verificadores, a partir dos 12 primeiros.
std::string cnpj(const std::string& doze);
// CPF formatado (000.000.000-00) com dígitos verificadores, a partir dos 9 primeiros.
std::string cpf(const std::string& nove);

// ---- cadastros compartilhados pelas famílias ----

struct Entidade {
    int codigo;
    const char* nome;
    const char* raizCnpj;  // 12 dígitos
    int codigoSicap;       // TABEMPRESA.CODAUDESP
    int tipo;
};
const std::vector<Entidade>& entidades();

struct FichaDespesa {
    int ficha, empresa;
    const char *poder, *orgao, *unidade, *funcao, *subfuncao, *programa, *projativ;
    const char *categoria, *grupo, *modalidade, *elemento, *desdobro;
    std::int64_t dotacao;  // centavos; 0 = crédito especial aberto no ano
    const char *vingrupo, *vincodigo;
    const char* tipoEmpenho;  // OR, GL, ES
};
const std::vector<FichaDespesa>& fichasDespesa();
// "3.3.90.39.00": o elemento com pontos, como DESPES.CATEC.
std::string catec(const FichaDespesa& f);

struct FichaReceita {
    int ficha, empresa;
    const char* codre;  // código do produto (RECTAB.CODRE)
    std::int64_t previsao;  // centavos por ano (negativo nas deduções)
    const char *vingrupo, *vincodigo;
    int fichaDeduzida;  // dedução: ficha de que é retida; 0 = não é dedução
};
const std::vector<FichaReceita>& fichasReceita();
// Ficha de receita do ISS retido na fonte de uma entidade (0 se não há).
int fichaIssRetido(int empresa);
// Ficha extraorçamentária (RECDIS e DESDIS) do INSS retido de uma entidade.
int fichaExtraInss(int empresa);

struct ContaBancaria {
    const char* conta;
    int empresa;
    const char *banco, *agencia, *contac, *descricao, *balco, *balcoTce, *contaXml;
    const char *tipo, *classificacao, *vingrupo, *vincodigo;
};
const std::vector<ContaBancaria>& contasBancarias();
// Conta de movimento da entidade por vínculo (a do vínculo, ou a de recursos ordinários).
const ContaBancaria& contaDoVinculo(int empresa, const std::string& vingrupo);

struct Fornecedor {
    int codif;
    bool pessoaFisica;
    const char* raiz;  // 12 dígitos (CNPJ) ou 9 (CPF)
    const char *nome, *endereco, *cidade, *cep, *fone;
};
const std::vector<Fornecedor>& fornecedores();

// ---- razão do TCE (CONDIA_TCE) e plano de contas usado ----

// Tipos de lançamento (IE): 1 abertura; 2 a 30 movimento; 32 a 34 fora das somas.
enum Ie { IeAbertura = 1, IeOrcamento = 2, IeAlteracao = 3, IeEmpenho = 4, IeLiquidacao = 6,
          IePagamento = 7, IeReceita = 8, IeDeducao = 9, IeExtra = 10, IeTransferencia = 11,
          IePatrimonio = 12, IeAnulacao = 32 };

// Eventos contábeis (CONDIA_TCE.EVENTO, catálogo do TCE_PCASP.FDB).
struct Evento {
    int codigo;
    const char* nome;
};
const std::vector<Evento>& eventos();

class Razao {
public:
    explicit Razao(Transacao& t);
    // Um lançamento: uma linha a débito e outra a crédito, mesmo número na entidade.
    void lanca(int ug, const std::string& data, int evento, int ie, const std::string& debito,
               const std::string& credito, std::int64_t centavos, const std::string& historico);
    const std::set<std::string>& contasUsadas() const { return contas_; }

private:
    Insercao insercao_;
    std::map<int, int> sequencia_;
    std::set<std::string> contas_;
};

// ---- o contexto de uma montagem ----

// Bem adquirido por um empenho de equipamentos, incorporado ao patrimônio na liquidação.
struct Aquisicao {
    int pkemp;
    int dia, mes;
    std::int64_t centavos;
};

struct Contexto {
    Contexto(Transacao& transacao, int escalaPedida);

    Transacao& t;
    int escala;
    Razao razao;
    Insercao receitas;  // RECEIT, usado por lancaReceita
    int proximoNlancReceita = 1;
    std::set<std::string> contasReceitaTce;  // RECDIS.BALCO_TCE, entram no plano
    std::vector<Aquisicao> aquisicoes;       // da despesa para o patrimônio
};

// Famílias, na ordem em que cria_demo.cpp as chama.
void criaEntidades(Contexto& c);
void criaClassificacao(Contexto& c);
void criaVinculos(Contexto& c);
void criaOrcamentoDespesa(Contexto& c);
void criaPlanejamento(Contexto& c);
void criaAlteracoesOrcamentarias(Contexto& c);
void criaTesouraria(Contexto& c);
void criaCodigosReceita(Contexto& c);
void criaFichasReceita(Contexto& c);
void criaArrecadacao(Contexto& c);
void criaFornecedores(Contexto& c);
void criaExecucaoDespesa(Contexto& c);
void criaTransferencias(Contexto& c);
void criaPatrimonio(Contexto& c);
void criaPublicacoes(Contexto& c);
void criaSaldosDeAbertura(Contexto& c);
void criaPlanoDeContas(Contexto& c);  // por último: as contas que o razão usou
void criaPendencias(Contexto& c);     // o que as janelas de manutenção corrigem

// Lançamento de receita (RECEIT) com o seu registro no razão. Devolve o NLANC.
int lancaReceita(Contexto& c, int ficha, const std::string& data, std::int64_t centavos,
                 const std::string& conta, int fichaDeduzida = 0);

// Catálogo de eventos (TCE_PCASP.FDB).
void criaCatalogoEventos(Transacao& t);

}  // namespace tceal::demo

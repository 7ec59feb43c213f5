#pragma once
// As consultas reescritas no texto original (nos balancetes e na receita, uma soma
// correlacionada por coluna e por linha): o oráculo das reescritas (os mesmos arquivos, byte a byte) e a base
// de comparação dos benchmarks.
#include <string>
#include <vector>

#include "generation/files/balancete_verificacao.h"
#include "generation/files/receita.h"

namespace tceal::teste {

std::string ConsultaLiteralBalanceteDespesa(const Gerador& g);
// Nível de 1 a 10, com as seis somas do razão em colunas.
std::string ConsultaLiteralBalanceteVerificacao(const Gerador& g, int nivel);

// Relação de eventos e contas: o CNPJ lido a cada linha do razão, antes do DISTINCT.
std::string ConsultaLiteralRelEventosContabeis();
// Lançamentos do período: o DISTINCT de todas as colunas, histórico inclusive.
std::string ConsultaLiteralEventosContabeis(const Gerador& g);

// Receita de um nível (1 a 10) e um mês (1 a 14), com uma soma correlacionada por código.
std::string ConsultaLiteralReceita(const Gerador& g, int nivel, int mes);
// As 10 × 2 × Bim consultas da receita, meses por fora e níveis por dentro.
std::vector<ConsultaMesNivel> ConsultasLiteraisReceita(const Gerador& g);
// Balancete da receita de um nível, com quatro somas correlacionadas por código. O vínculo
// de um código analítico é o da primeira das suas fichas da entidade escolhida; com
// "vinculoDeQualquerEntidade", o da primeira de qualquer entidade (o texto original, que
// numa base de uma entidade só dá o mesmo).
std::string ConsultaLiteralBalanceteReceita(const Gerador& g, int nivel, bool vinculoDeQualquerEntidade = false);
std::vector<std::string> ConsultasLiteraisBalanceteReceita(const Gerador& g);
std::vector<std::string> ConsultasOriginaisBalanceteReceita(const Gerador& g);

// Órgãos de um bimestre pelo texto original: os poderes da despesa e o órgão 99 do
// registro do cliente (CADCLI), com o filtro de entidade em memória.
std::string ConsultaOriginalOrgaoBimestre();
// Bens: os movimentos do período pelo texto original, sem filtro de entidade.
std::string ConsultaOriginalAtivoPermanente(const Gerador& g);
std::string ConsultaOriginalBemVinculado(const Gerador& g);

// Contas e somas do balancete de verificação pela consulta literal de cada nível.
class ContasLiterais : public ContasBalancete {
public:
    void carrega(Gerador& g, int nivel) override;
    SaldosConta saldos(const Dataset& linha) const override;
};

}  // namespace tceal::teste

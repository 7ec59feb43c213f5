#pragma once
// Peças comuns das consultas por nível dos códigos de receita (Receita.xml e
// BalanceteReceita.xml): código efetivo, prefixo e máscara de cada nível, as colunas de
// cabeçalho, as linhas de RECTAB de um nível e as somas por prefixo.
#include <string>

namespace tceal {

class Gerador;

// Nível 1 a 10: quantos caracteres do código efetivo valem e a máscara que completa o resto.
struct NivelReceita {
    int prefixo;
    const char* mascara;
};
const NivelReceita& nivelReceita(int nivel);

// O próprio código quando é desdobramento local de um código oficial sintético; senão o
// código oficial de origem.
inline constexpr const char* kCodigoEfetivo = "(CASE WHEN Z.CODRE IS NOT NULL THEN A.CODRE ELSE A.CODRE_ORIGEM END)";

// "SUBSTRING(expr FROM 1 FOR n)".
std::string inicio(const std::string& expressao, int n);

// EMPRESA, CODUNDGESTORA, EXERCICIO, CODORGAO, CODUNDORCAMENTARIA, BALCO_TCE,
// CODCONTARECEITA e CARACTERISTICA do nível, separadas por vírgula.
std::string colunasCodigoReceita(const Gerador& g, int nivel);
// Texto de CODCONTARECEITA: o prefixo do código efetivo seguido da máscara do nível.
std::string codigoContaReceita(int nivel);
// Coluna do código efetivo na sua linha válida de RECTAB: "(SELECT RECTAB.<coluna> ...) AS <coluna>".
std::string colunaDoCodigoEfetivo(const char* coluna);
// FROM, junção com a origem sintética e filtros dos códigos que vão ao Tribunal, do nível.
std::string origemCodigosReceita(int nivel);

// Tabela somada por prefixo de código: o que somar, de onde, a coluna do código (que não
// pode começar por "9999" nem "95") e a da entidade.
struct OrigemSoma {
    const char* soma;
    const char* de;
    const char* codigo;
    const char* empresa;
};
extern const OrigemSoma kSomaReceitas;    // RECEIT.VAREC pela ficha
extern const OrigemSoma kSomaPrevisao;    // RECORC.TOTOR
extern const OrigemSoma kSomaAlteracoes;  // RECALP.VALOR pela ficha

// Soma das linhas sob o prefixo do nível: com origem sintética (Z) pelo início do próprio
// código, senão pelo início do código de origem. "condicao" vem já com o seu " AND (...)".
// O resultado é um CASE, sem CAST.
std::string somaPorPrefixo(const OrigemSoma& o, int nivel, const std::string& entidade, const std::string& condicao);

}  // namespace tceal

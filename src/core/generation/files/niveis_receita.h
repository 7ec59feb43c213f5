#pragma once
// Peças comuns das consultas dos códigos de receita por nível (Receita.xml e
// BalanceteReceita.xml): código efetivo, prefixo e máscara de cada nível, as colunas de
// cabeçalho, os códigos que vão ao Tribunal e as somas de movimento levadas aos dez níveis
// de uma vez.
#include <string>
#include <vector>

namespace tceal {

class Gerador;

// Nível 1 a 10: quantos caracteres do código efetivo valem e a máscara que completa o resto.
struct NivelReceita {
    int prefixo;
    const char* mascara;
};
const NivelReceita& nivelReceita(int nivel);

// O nível nas consultas: o prefixo e a máscara como expressões SQL, fixos (as consultas de
// um nível) ou as colunas PREFIXO e MASCARA da tabela dos níveis N (as de todos os níveis).
struct NivelSql {
    std::string prefixo, mascara;
};
NivelSql nivelSql(int nivel);
NivelSql nivelDaTabela();

// O próprio código quando é desdobramento local de um código oficial sintético; senão o
// código oficial de origem.
inline constexpr const char* kCodigoEfetivo = "(CASE WHEN Z.CODRE IS NOT NULL THEN A.CODRE ELSE A.CODRE_ORIGEM END)";

// "SUBSTRING(expr FROM 1 FOR n)".
std::string inicio(const std::string& expressao, const std::string& n);
std::string inicio(const std::string& expressao, int n);

// EMPRESA, CODUNDGESTORA, EXERCICIO, CODORGAO, CODUNDORCAMENTARIA, BALCO_TCE,
// CODCONTARECEITA e CARACTERISTICA do nível, separadas por vírgula.
std::string colunasCodigoReceita(const Gerador& g, const NivelSql& n);
// Texto de CODCONTARECEITA: o prefixo do código efetivo seguido da máscara do nível.
std::string codigoContaReceita(const NivelSql& n);
// Coluna do código efetivo na sua linha válida de RECTAB: "(SELECT RECTAB.<coluna> ...) AS <coluna>".
std::string colunaDoCodigoEfetivo(const char* coluna);
// Os códigos A com a origem sintética Z ("FROM ... "), e os filtros dos que vão ao Tribunal
// ("WHERE ...", sem o nível).
inline constexpr const char* kCodigosComOrigem =
    " FROM RECTAB A LEFT JOIN RECTAB Z ON Z.CODRE = A.CODRE_ORIGEM AND Z.TIPO = 'S' ";
std::string filtrosCodigosReceita();

// ---- todos os níveis numa consulta ----

// Somas de movimento levadas aos códigos de todos os níveis. "linhas" é um SELECT com as
// colunas CODRE (o código somado), ORIGEM (o seu código de origem), MES quando "meses" > 0,
// e as colunas de "somas" (números; nulo fica fora da soma), uma linha por lançamento ou já
// somadas por código.
struct MovimentoReceita {
    std::string linhas;
    std::vector<std::string> somas;
    int meses = 0;
};

// "WITH NIVEIS ..., CODIGOS ..., MOVIMENTO ..., SOMAS ..., [MESES ...,] VALORES AS (...)":
// VALORES tem uma linha por código que vai ao Tribunal e nível (e mês, de 1 a "meses"), com
// CODRE, NIVEL, [MES] e as somas (0 sem movimento). Um código soma, no nível de prefixo n, o
// movimento cujo código começa pelos seus n primeiros caracteres, quando tem origem
// sintética, e senão o movimento cujo código de origem começa pelos n primeiros do código
// efetivo.
std::string valoresPorNivel(const MovimentoReceita& m);
// FROM dos VALORES com o código A, a sua origem sintética Z e o nível N.
inline constexpr const char* kValoresComCodigo =
    " FROM VALORES G INNER JOIN RECTAB A ON A.CODRE = G.CODRE LEFT JOIN RECTAB Z ON Z.CODRE = A.CODRE_ORIGEM AND "
    "Z.TIPO = 'S' INNER JOIN NIVEIS N ON N.NIVEL = G.NIVEL";
// Os códigos que não podem ser somados ("9999" e as deduções "95"), para o WHERE de "linhas".
std::string codigoSomavel(const char* coluna);

}  // namespace tceal

// Códigos de receita nos dez níveis, fichas, previsão e arrecadação.
#include "data/transacao.h"
#include "demo.h"

namespace tceal::demo {

namespace {

// tipo goes to TIPO. An entry with an origem is written as not imported, with that origem as
// CODRE_ORIGEM.
struct CodigoReceita {
    const char *codigo, *nome;
    char tipo;           // 'S' sintético, 'A' analítico
    const char* origem;  // nullptr: código oficial importado (origem = ele mesmo)
};

// Código completo de 25 caracteres a partir do prefixo ("1112.02" -> "1112.02.00.00.00.00.00.00").
std::string completa(const std::string& prefixo) {
    // The prefix overwrites the start of the template, so it must end on a segment boundary: "1"
    // gives "1000.00.00.00.00.00.00.00".
    std::string modelo = "0000.00.00.00.00.00.00.00";
    return prefixo + modelo.substr(prefixo.size());
}

// Parents come before children, and each code is a prefix that completa expands.
const std::vector<CodigoReceita>& codigosReceita() {
    static const std::vector<CodigoReceita> lista = {
        {"1", "RECEITAS CORRENTES", 'S', nullptr},
        {"11", "RECEITA TRIBUTARIA", 'S', nullptr},
        {"111", "IMPOSTOS", 'S', nullptr},
        {"1112", "IMPOSTOS SOBRE O PATRIMONIO E A RENDA", 'S', nullptr},
        {"1112.02", "IMPOSTO SOBRE A PROPRIEDADE PREDIAL E TERRITORIAL URBANA", 'S', nullptr},
        {"1112.02.01", "IPTU - PRINCIPAL", 'S', nullptr},
        {"1112.02.01.01", "IPTU - EXERCICIO CORRENTE", 'S', nullptr},
        {"1112.02.01.01.01", "IPTU - EXERCICIO CORRENTE - COTA UNICA", 'S', nullptr},
        {"1112.02.01.01.01.01", "IPTU - COTA UNICA - IMOVEIS URBANOS", 'S', nullptr},
        {"1112.02.01.01.01.01.01", "IPTU - COTA UNICA - IMOVEIS EDIFICADOS", 'A', nullptr},
        {"1112.04", "IMPOSTO SOBRE A RENDA E PROVENTOS DE QUALQUER NATUREZA", 'S', nullptr},
        {"1112.04.31", "IRRF SOBRE RENDIMENTOS DO TRABALHO", 'A', nullptr},
        {"1113", "IMPOSTOS SOBRE A PRODUCAO E A CIRCULACAO", 'S', nullptr},
        {"1113.05", "IMPOSTO SOBRE SERVICOS DE QUALQUER NATUREZA", 'S', nullptr},
        {"1113.05.01", "ISS - PROPRIO", 'A', "1113.05"},
        {"1113.05.02", "ISS - RETIDO NA FONTE", 'A', "1113.05"},
        {"13", "RECEITA PATRIMONIAL", 'S', nullptr},
        {"132", "VALORES MOBILIARIOS", 'S', nullptr},
        {"1325", "REMUNERACAO DE DEPOSITOS BANCARIOS", 'S', nullptr},
        {"1325.01", "REMUNERACAO DE DEPOSITOS DE RECURSOS VINCULADOS", 'A', nullptr},
        {"17", "TRANSFERENCIAS CORRENTES", 'S', nullptr},
        {"172", "TRANSFERENCIAS INTERGOVERNAMENTAIS", 'S', nullptr},
        {"1721", "TRANSFERENCIAS DA UNIAO", 'S', nullptr},
        {"1721.01", "PARTICIPACAO NA RECEITA DA UNIAO", 'S', nullptr},
        {"1721.01.02", "COTA-PARTE DO FUNDO DE PARTICIPACAO DOS MUNICIPIOS", 'A', nullptr},
        {"1721.01.02.01", "FPM - COTA MENSAL", 'A', "1721.01.02"},
        {"1721.33", "TRANSFERENCIAS DE RECURSOS DO SUS", 'S', nullptr},
        {"1721.33.01", "SUS - PISO DA ATENCAO BASICA FIXO", 'A', "1721.33"},
        {"1724", "TRANSFERENCIAS MULTIGOVERNAMENTAIS", 'S', nullptr},
        {"1724.01", "TRANSFERENCIAS DO FUNDEB", 'A', nullptr},
        {"9", "DEDUCOES DA RECEITA", 'S', nullptr},
        {"95", "DEDUCOES PARA A FORMACAO DO FUNDEB", 'S', nullptr},
        {"951", "DEDUCOES DE RECEITAS CORRENTES", 'S', nullptr},
        {"9517", "DEDUCOES DE TRANSFERENCIAS CORRENTES", 'S', nullptr},
        {"9517.21", "DEDUCOES DE TRANSFERENCIAS DA UNIAO", 'S', nullptr},
        {"9517.21.01", "DEDUCOES DA PARTICIPACAO NA RECEITA DA UNIAO", 'S', nullptr},
        {"9517.21.01.02", "DEDUCAO DO FPM PARA O FUNDEB", 'A', nullptr},
    };
    return lista;
}

// Nível: o último dos dez segmentos (1, 2, 3 e 4 dígitos iniciais; depois os pares após
// cada ponto até o sétimo) que não é zero.
int nivelReceita(const std::string& codigo) {
    // Four one-digit segments are followed by six two-digit pairs. The last pair of the
    // 25-character code is never examined.
    static const int inicio[] = {0, 1, 2, 3, 5, 8, 11, 14, 17, 20};
    static const int tamanho[] = {1, 1, 1, 1, 2, 2, 2, 2, 2, 2};
    // Takes the last non-zero segment, not the first zero one: "1112.02.01.00…" gives 6. An
    // all-zero code stays at 1.
    int nivel = 1;
    for (int i = 0; i < 10; ++i)
        if (codigo.substr(std::size_t(inicio[i]), std::size_t(tamanho[i])).find_first_not_of('0') !=
            std::string::npos)
            nivel = i + 1;
    return nivel;
}

// Conta de receita do Tribunal: os dígitos do código até o sétimo segmento, 17 posições.
std::string contaReceitaTce(const std::string& codre) {
    // The first 22 characters hold 16 digits, padded with one zero: "1113.05.01.00…" gives
    // "11130501000000000".
    std::string digitos;
    for (char ch : codre.substr(0, 22))
        if (ch != '.') digitos.push_back(ch);
    return digitos + std::string(17 - digitos.size(), '0');
}

}  // namespace

// Every listed code is written with VALIDO "S" and ENVIADO_TCE "N". An official code is its own
// CODRE_ORIGEM.
void criaCodigosReceita(Contexto& c) {
    Insercao ins(c.t, "RECTAB", {"CODRE", "NOMRE", "NIVEL", "TIPO", "VALIDO", "IMPORTADO",
                                 "CODRE_ORIGEM", "ENVIADO_TCE"});
    for (const CodigoReceita& k : codigosReceita()) {
        std::string codigo = completa(k.codigo);
        bool oficial = k.origem == nullptr;
        ins.insere({codigo, k.nome, nivelReceita(codigo), std::string(1, k.tipo), "S",
                    oficial ? "S" : "N", oficial ? codigo : completa(k.origem), "N"});
    }
    // Código antigo, fora de uso: não vai aos arquivos.
    ins.insere({completa("1112.02.09"), "IPTU - CODIGO ANTIGO", 6, "A", "N", "S",
                completa("1112.02.09"), "N"});
}

// Previsões are in centavos. Ficha 107 deducts FPM ficha 105 and its previsão is 20% of it:
// 180000000 of 900000000.
const std::vector<FichaReceita>& fichasReceita() {
    static const std::vector<FichaReceita> lista = {
        {101, 1, "1112.02.01.01.01.01.01", 80000000, "001", "000", 0},
        {102, 1, "1113.05.01", 120000000, "001", "000", 0},
        {103, 1, "1113.05.02", 20000000, "001", "000", 0},
        {104, 1, "1112.04.31", 15000000, "001", "000", 0},
        {105, 1, "1721.01.02.01", 900000000, "001", "000", 0},
        {106, 1, "1724.01", 400000000, "118", "000", 0},
        {107, 1, "9517.21.01.02", 180000000, "118", "000", 105},
        {108, 1, "1325.01", 5000000, "101", "000", 0},
        {201, 2, "1325.01", 500000, "001", "000", 0},
        {301, 3, "1721.33.01", 150000000, "103", "000", 0},
        {302, 3, "1325.01", 2000000, "102", "000", 0},
    };
    return lista;
}

// Only entity 1 has an ISS-retained ficha (103). Returning 0 means none, and 0 matches no ficha.
int fichaIssRetido(int empresa) { return empresa == 1 ? 103 : 0; }
// Extra fichas are 900 plus the entity code. fichaReceita finds none of them, which is how
// lancaReceita recognises them.
int fichaExtraInss(int empresa) { return 900 + empresa; }

namespace {

// Returns a pointer into the static list, which stays valid for the whole run, or null for
// unlisted numbers.
const FichaReceita* fichaReceita(int ficha) {
    for (const FichaReceita& f : fichasReceita())
        if (f.ficha == ficha) return &f;
    return nullptr;
}

// Variação patrimonial aumentativa de cada origem de receita.
std::string contaVpa(const std::string& codre) {
    if (codre.starts_with("11")) return "41120000000000000";
    if (codre.starts_with("13")) return "44510000000000000";
    return "45210000000000000";
}

// Creates one extra ficha per entity. Its TCE account is INSS retido and FICHA_EXTRA is the entity
// code, as in DESDIS.
void criaFichasExtra(Insercao& ins) {
    for (const Entidade& e : entidades())
        ins.insere({fichaExtraInss(e.codigo), nullptr, e.codigo, "S", "21881010100000000",
                    nullptr, nullptr, e.codigo});
}

}  // namespace

// For each ficha, writes RECDIS and RECORC, posts the previsão on 2 January and records the TCE
// account. Because contasReceitaTce is a set, the three fichas on 1325.01 add a single account.
void criaFichasReceita(Contexto& c) {
    Insercao dis(c.t, "RECDIS", {"FICHA", "CODRE", "EMPRESA", "EXTRA", "BALCO_TCE", "VINGRUPO",
                                 "VINCODIGO", "FICHA_EXTRA"});
    Insercao orc(c.t, "RECORC", {"FICHA", "CODRE", "EMPRESA", "TOTOR", "VINGRUPO", "VINCODIGO"});
    Insercao ded(c.t, "RECORC_DEDUCOES", {"CODRE_REF", "FICHA", "CODRE", "COD_TCE"});
    for (const FichaReceita& f : fichasReceita()) {
        std::string codre = completa(f.codre);
        std::string tce = contaReceitaTce(codre);
        c.contasReceitaTce.insert(tce);
        dis.insere({f.ficha, codre, f.empresa, "N", tce, f.vingrupo, f.vincodigo, nullptr});
        orc.insere({f.ficha, codre, f.empresa, valor(f.previsao), f.vingrupo, f.vincodigo});
        bool deducao = f.fichaDeduzida != 0;
        // A deduction ficha swaps the two accounts, so the posting lowers receita a realizar
        // instead of raising it.
        c.razao.lanca(f.empresa, data(2, 1), 100, IeOrcamento,
                      deducao ? "62110000000000000" : "52110000000000000",
                      deducao ? "52110000000000000" : "62110000000000000", f.previsao,
                      "PREVISAO DA RECEITA - FICHA " + std::to_string(f.ficha));
        // The deduction refers to code 951 and keeps the first 16 digits of the TCE account.
        if (deducao) ded.insere({completa("951"), f.ficha, codre, tce.substr(0, 16)});
    }
    // Extra fichas go to RECDIS only, with no RECORC row and no posting.
    criaFichasExtra(dis);
    Insercao alp(c.t, "RECALP", {"FICHA", "DTLAN", "VALOR"});
    // Adds one positive RECALP entry for ficha 102 in May and one negative entry for FPM ficha 105
    // in September.
    alp.insere({102, data(15, 5), "100.000,00"});
    alp.insere({105, data(20, 9), "-200.000,00"});
}

int lancaReceita(Contexto& c, int ficha, const std::string& dia, std::int64_t centavos,
                 const std::string& conta, int fichaDeduzida) {
    // Takes the next NLANC from the context, so numbering runs on across all callers. The seventh
    // value is "1" on every fourth number and "2" otherwise.
    int nlanc = c.proximoNlancReceita++;
    c.receitas.insere({nlanc, ficha, valor(centavos), dia, conta, std::to_string(nlanc),
                 nlanc % 4 == 0 ? "1" : "2", fichaDeduzida ? ValorCampo(fichaDeduzida) : nullptr});
    const ContaBancaria* banco = nullptr;
    // Finds the bank by account number; if several match, the last one wins. The bank supplies the
    // entity for extra entries and the TCE account for the bank posting.
    for (const ContaBancaria& b : contasBancarias())
        if (conta == b.conta) banco = &b;
    const FichaReceita* f = fichaReceita(ficha);
    std::string historico = "RECEITA - LANC. " + std::to_string(nlanc);
    if (!f) {  // ficha extraorçamentária: retenção recebida
        c.razao.lanca(banco->empresa, dia, 600, IeExtra, "21311010000000000", "21881010100000000",
                      centavos, historico);
    } else if (centavos < 0) {  // dedução
        // Posts the positive value from deduções to receita a realizar, then takes it from the
        // bank into transfers.
        c.razao.lanca(f->empresa, dia, 510, IeDeducao, "62131000000000000", "62110000000000000",
                      -centavos, historico);
        c.razao.lanca(f->empresa, dia, 510, IeDeducao, "45210000000000000", banco->balcoTce,
                      -centavos, historico);
    } else {
        // Posts a budgetary pair (a realizar to realizada), then a patrimonial pair from the bank
        // to the VPA of the code's origin.
        c.razao.lanca(f->empresa, dia, 500, IeReceita, "62110000000000000", "62120000000000000",
                      centavos, historico);
        c.razao.lanca(f->empresa, dia, 500, IeReceita, banco->balcoTce, contaVpa(f->codre),
                      centavos, historico);
    }
    return nlanc;
}

// Skips deduction fichas, which are posted alongside the FPM, and each entity's ISS-retained
// ficha.
void criaArrecadacao(Contexto& c) {
    for (const FichaReceita& f : fichasReceita()) {
        if (f.fichaDeduzida || f.ficha == fichaIssRetido(f.empresa)) continue;
        const ContaBancaria& conta = contaDoVinculo(f.empresa, f.vingrupo);
        bool fpm = f.ficha == 105;
        // At escala 1 the FPM gets 3 entries a month and every other ficha 2. Ficha 102 then has a
        // base of 120000000 / 12 / 2 = 5000000 per entry before varia.
        int porMes = (fpm ? 3 : 2) * c.escala;
        for (int mes = 1; mes <= 12; ++mes) {
            for (int k = 0; k < porMes; ++k) {
                std::int64_t v = varia(f.previsao / 12 / porMes, f.ficha * 131 + mes * 17 + k);
                // FPM entries fall on days 10, 20 and 30. Other entries fall on 5 + (k·11 + mes)
                // mod 23, between 5 and 27: k=1 in March gives 19.
                std::string dia = data(fpm ? 10 * (k % 3 + 1) : 5 + (k * 11 + mes) % 23, mes);
                // Each entry goes to the bank account of the ficha's entity and vínculo.
                lancaReceita(c, f.ficha, dia, v, conta.conta);
                if (fpm)  // 20% do FPM para o FUNDEB, no mesmo dia
                    lancaReceita(c, 107, dia, -(v / 5), contaDoVinculo(1, "118").conta, 105);
            }
        }
    }
}

}  // namespace tceal::demo

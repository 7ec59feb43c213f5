// Execução da despesa: empenhos com reforços e anulações, liquidações com notas, recibos e
// bilhetes, ordens de pagamento rateadas pelos empenhos, retenções e o repasse do INSS.
#include <map>
#include <utility>

#include "data/transacao.h"
#include "demo.h"

namespace tceal::demo {

namespace {

struct Dia {
    // A month of 13 is produced only by somaDias, when the date falls past December.
    int dia, mes;  // mes 13: já no próximo exercício
};

// Overflowing days are carried into the next months until the day fits, stopping at month 13. For
// example {28,2} plus 5 gives {5,3}, and {29,12} plus 5 gives {3,13}.
Dia somaDias(Dia d, int dias) {
    d.dia += dias;
    while (d.mes <= 12 && d.dia > diasDoMes(d.mes)) {
        d.dia -= diasDoMes(d.mes);
        ++d.mes;
    }
    return d;
}

// The result is clamped to the month's last day: {28,2} plus 5 stays at {28,2}.
Dia noMes(Dia d, int dias) {  // soma sem passar do fim do mês
    int dia = d.dia + dias;
    return {dia > diasDoMes(d.mes) ? diasDoMes(d.mes) : dia, d.mes};
}

std::string texto(Dia d) { return data(d.dia, d.mes); }

struct Empenho {
    int pkemp, nempg;
    const FichaDespesa* ficha;
    Dia dia;
    std::int64_t liquido;  // valor empenhado, com reforço e anulação
    int codif;
    std::string historico;
};

// Picks the supplier code by element. Elements 11 and 14 rotate through 7, 8 and 9, so k of 4
// gives 8, and other elements alternate 3 for odd k and 6 for even k.
int fornecedorDoElemento(const FichaDespesa& f, int k) {
    std::string e = f.elemento;
    if (e == "11" || e == "14") return 7 + k % 3;  // servidores (CPF)
    if (e == "33") return 5;
    if (e == "51") return 2;
    if (e == "52") return 3;
    if (e == "30") return f.empresa == 3 ? 4 : 1;
    return k % 2 ? 3 : 6;
}

// A null result means no bidding, and novoEmpenho then writes LICIT and NUMLIC as NULL.
const char* modalidade(const std::string& elemento) {
    if (elemento == "30") return "PREGÃO PRESENCIAL";
    if (elemento == "39") return "DISPENSA DE LICITACAO";
    if (elemento == "33") return "INEXIGIBILIDADE";
    if (elemento == "51") return "CONCORRENCIA PUBLICA";
    if (elemento == "52") return "PREGÃO ELETRÔNICO";
    return nullptr;
}

// Element 39 alternates between a receipt for odd k and an invoice for even k.
const char* documento(const std::string& elemento, int k) {
    if (elemento == "11") return "FOLHA DE PAGAMENTO";
    if (elemento == "14") return "DIÁRIA";
    if (elemento == "33") return "BILHETE DE PASSAGEM";
    if (elemento == "39" && k % 2) return "RECIBO";
    return "NOTA FISCAL";
}

// Contrato do empenho: a obra (0012017) e os serviços do fundo (0032017), acima de 650000,
// e os serviços da prefeitura (0022017), abaixo; os demais sem contrato.
const char* contrato(const FichaDespesa& f) {
    std::string elemento = f.elemento;
    if (elemento == "51") return "0012017";
    if (elemento == "39" && f.empresa == 1) return "0022017";
    if (elemento == "39" && f.empresa == 3) return "0032017";
    return nullptr;
}

// Gives the debit account of the second liquidation entry; any element not listed takes the last
// account.
std::string contaVpd(const std::string& elemento) {
    if (elemento == "11") return "31110000000000000";
    if (elemento == "51") return "12321000000000000";
    if (elemento == "52") return "12311010100000000";
    if (elemento == "30") return "33110000000000000";
    return "33230000000000000";
}

// Writes the whole spending flow of empenho, liquidation, payment and withholding. Its counters
// persist across fichas and months, so numbering keeps running through the year.
class Execucao {
public:
    explicit Execucao(Contexto& c);
    void empenha(const FichaDespesa& f, int mes, int k);
    void repassaInss();
    void ordensNaoPagas();

private:
    int novoEmpenho(const Empenho& e, std::int64_t centavos, ValorCampo pai, Dia dia, int k);
    void liquida(const Empenho& e, int numsub, Dia dia, std::int64_t centavos, int k);
    void paga(const Empenho& e, int numsub, Dia dia, std::int64_t centavos);
    std::int64_t retem(const Empenho& e, int numsub, Dia dia, int ficha, std::int64_t centavos,
                       const std::string& conta);
    void rateia(const Empenho& e, int numsub, int ordpg, int seq, Dia dia, std::int64_t centavos,
                const std::string& conta, const std::string& cheque, const char* tipoDoc);

    Contexto& c_;
    Insercao despes_, viewliq_, nota_, despesad_, dessub_, ordpag_, subord_, rateio_, descsub_;
    // Both maps are keyed by entity code, so NEMPG and ORDPGSEQ restart for each entity while
    // PKEMP and ORDPG run across all entities.
    std::map<int, int> nempg_, ordpgseq_;
    // contador_ counts original empenhos and selects which of them get a top-up or a cancellation;
    // liquidacoes_ selects which liquidations stay unpaid.
    int pkemp_ = 0, ordpg_ = 0, rateioId_ = 0, contador_ = 0, liquidacoes_ = 0;
    std::map<std::pair<int, int>, std::int64_t> inssRetido_;  // (entidade, mês)
};

Execucao::Execucao(Contexto& c)
    : c_(c),
      despes_(c.t, "DESPES", {"PKEMP", "PKEMPA", "FICHA", "NEMPG", "DATAE", "VADEM", "TPEM", "REFORCO",
                              "CATEC", "VINGRUPO", "VINCODIGO", "CODIF", "PRODU", "LICIT", "NUMLIC",
                              "CONTRATO", "CONVENIO", "CODOBRA"}),
      viewliq_(c.t, "VIEWLIQ", {"PKEMP", "NUMSUB", "DATAE", "VADEM", "PRODU", "DOC"}),
      nota_(c.t, "NOTA", {"PKEMP", "NUMSUB", "NOTA", "DTLAN", "AUTORIZANF", "SERIE", "VALOR"}),
      despesad_(c.t, "DESPESAD", {"PKEMP", "NUMSUB", "NUMBILH", "DATABILH", "VALORBILH"}),
      dessub_(c.t, "DESSUB", {"PKEMP", "NUMSUB", "NUMLIQ"}),
      ordpag_(c.t, "ORDPAG", {"ORDPG", "ORDPGSEQ", "EMPRESA", "PRODU", "COMP", "DTPAG", "DATAE", "VALOR"}),
      subord_(c.t, "SUBORD", {"PKEMP", "NUMSUB", "ORDPG"}),
      rateio_(c.t, "RATEIO_PAGAMENTO", {"ID", "EMPRESA", "NEMPG", "PKEMP", "NUMSUB", "ORDPG",
                                        "ORDPGSEQ", "DTLAN", "VALOR", "CONTA", "CHEQN", "TIPODOCFINAN"}),
      descsub_(c.t, "DESCSUB", {"PKEMP", "NUMSUB", "FICHA", "VALOR"}) {}

// Linha de DESPES (empenho, reforço ou anulação) e o seu lançamento no razão.
int Execucao::novoEmpenho(const Empenho& e, std::int64_t centavos, ValorCampo pai, Dia dia, int k) {
    const FichaDespesa& f = *e.ficha;
    int pkemp = ++pkemp_;
    // A null pai marks an original empenho. With a parent, a positive amount is a top-up and a
    // negative one is a cancellation, which is written with REFORCO "N".
    bool reforco = !pai.nulo() && centavos > 0;
    bool obra = std::string(f.elemento) == "51";
    const char* numeroContrato = contrato(f);
    const char* licit = modalidade(f.elemento);
    // NUMLIC is 2 for element 52 and 1 for other bid elements; CONVENIO and CODOBRA are set only
    // for element 51.
    despes_.insere({pkemp, pai, f.ficha, e.nempg, texto(dia), valor(centavos), f.tipoEmpenho,
                    reforco ? "S" : "N", catec(f), f.vingrupo, f.vincodigo, e.codif, e.historico,
                    licit ? ValorCampo(licit) : nullptr,
                    licit ? ValorCampo(std::string(f.elemento) == "52" ? 2 : 1) : nullptr,
                    numeroContrato ? ValorCampo(numeroContrato) : nullptr,
                    obra ? ValorCampo(1) : nullptr, obra ? ValorCampo(1) : nullptr});
    std::string historico = "EMPENHO " + std::to_string(e.nempg);
    // A cancellation reverses both ledger pairs under event 210 and posts the amount negated, so
    // the ledger always receives a positive value.
    if (centavos > 0) {
        c_.razao.lanca(f.empresa, texto(dia), 200, IeEmpenho, "52292010100000000",
                       "62292010100000000", centavos, historico);
        c_.razao.lanca(f.empresa, texto(dia), 200, IeEmpenho, "62211000000000000",
                       "62213010000000000", centavos, historico);
    } else {
        c_.razao.lanca(f.empresa, texto(dia), 210, IeAnulacao, "62292010100000000",
                       "52292010100000000", -centavos, "ANULACAO DO " + historico);
        c_.razao.lanca(f.empresa, texto(dia), 210, IeAnulacao, "62213010000000000",
                       "62211000000000000", -centavos, "ANULACAO DO " + historico);
    }
    (void)k;
    return pkemp;
}

void Execucao::empenha(const FichaDespesa& f, int mes, int k) {
    // Fichas with zero dotação get empenhos only from April onward.
    if (f.dotacao == 0 && mes < 4) return;  // crédito especial aberto em março
    // Dividing by escala keeps the yearly total about the same while escala multiplies the number
    // of empenhos. A dotação of 2400000 at escala 1 gives a base of 100000; a zero dotação uses
    // 1500000/18, which is 83333.
    std::int64_t base = (f.dotacao ? f.dotacao : 1500000) / (f.dotacao ? 24 : 18) / c_.escala;
    int semente = f.ficha * 1000 + mes * 50 + k;
    // The day runs from 2 to 21. For ficha 1, month 1 and k 0 the sum is 4, so the day is 6.
    Empenho e{0, ++nempg_[f.empresa], &f, {2 + (k * 5 + f.ficha * 3 + mes) % 20, mes},
              varia(base < 100 ? 100 : base, semente), fornecedorDoElemento(f, k), ""};
    e.historico = "EMPENHO REFERENTE A " + std::string(catec(f)) + " - " + std::to_string(mes) + "/2017";
    e.pkemp = novoEmpenho(e, e.liquido, nullptr, e.dia, k);
    ++contador_;
    bool estimativo = std::string(f.tipoEmpenho) == "GL" || std::string(f.tipoEmpenho) == "ES";
    // Every fifth empenho that is GL or ES receives a 10% top-up seven days later, without leaving
    // the month.
    if (estimativo && contador_ % 5 == 0) {
        std::int64_t r = e.liquido / 10;
        novoEmpenho(e, r, e.pkemp, noMes(e.dia, 7), k);
        e.liquido += r;
    }
    if (contador_ % 7 == 3) {
        // The cancellation is taken after any top-up: 100000 plus 10000 is 110000, then 15% is
        // 16500, leaving 93500.
        std::int64_t a = e.liquido * 15 / 100;
        novoEmpenho(e, -a, e.pkemp, noMes(e.dia, 4), k);
        e.liquido -= a;
    }
    // The last empenho of December is left waiting to be liquidated.
    if (mes == 12 && k == c_.escala - 1) return;  // último do ano: fica a liquidar
    Dia primeira = noMes(e.dia, 5);
    // An ordinary empenho is liquidated once, for its full net value, five days later within the
    // same month.
    if (!estimativo) return liquida(e, 1, primeira, e.liquido, k);
    // An estimative empenho is liquidated at 60% first and for the rest 20 days after the empenho;
    // if that date falls past December, the rest stays unliquidated.
    std::int64_t parte = e.liquido * 6 / 10;
    liquida(e, 1, primeira, parte, k);
    Dia segunda = somaDias(e.dia, 20);
    if (segunda.mes <= 12) liquida(e, 2, segunda, e.liquido - parte, k);
}

void Execucao::liquida(const Empenho& e, int numsub, Dia dia, std::int64_t centavos, int k) {
    const FichaDespesa& f = *e.ficha;
    const char* doc = documento(f.elemento, k);
    std::string historico = "LIQUIDACAO " + std::to_string(numsub) + " DO EMPENHO " + std::to_string(e.nempg);
    viewliq_.insere({e.pkemp, numsub, texto(dia), valor(centavos), historico, doc});
    if (std::string(doc) == "NOTA FISCAL") {
        // The invoice number is 10000 + pkemp*3 + numsub, so pkemp 4 with numsub 1 gives 10013.
        std::string numero = std::to_string(10000 + e.pkemp * 3 + numsub);
        nota_.insere({e.pkemp, numsub, numero, texto(dia), "AUT" + numero, "1", valor(centavos)});
    } else if (std::string(doc) == "BILHETE DE PASSAGEM") {
        despesad_.insere({e.pkemp, numsub, "BIL" + std::to_string(e.pkemp), texto(dia), valor(centavos)});
    }
    dessub_.insere({e.pkemp, numsub, numsub});
    c_.razao.lanca(f.empresa, texto(dia), 300, IeLiquidacao, "62213010000000000",
                   "62213030000000000", centavos, historico);
    c_.razao.lanca(f.empresa, texto(dia), 300, IeLiquidacao, contaVpd(f.elemento),
                   "21311010000000000", centavos, historico);
    // Only the first liquidation of an equipment empenho is handed to the asset family.
    if (std::string(f.elemento) == "52" && numsub == 1)
        c_.aquisicoes.push_back({e.pkemp, dia.dia, dia.mes, centavos});
    Dia pagamento = somaDias(dia, 5);
    // Every liquidation advances the counter, so each 17th one stays unpaid, and so does any
    // liquidation whose payment date falls past December.
    if (++liquidacoes_ % 17 == 0 || pagamento.mes > 12) return;  // fica a pagar
    paga(e, numsub, pagamento, centavos);
}

std::int64_t Execucao::retem(const Empenho& e, int numsub, Dia dia, int ficha,
                             std::int64_t centavos, const std::string& conta) {
    // The withholding is written as a deduction and also as a receipt on the same bank account;
    // its amount is returned so the caller can subtract it from the net payment.
    descsub_.insere({e.pkemp, numsub, ficha, valor(centavos)});
    lancaReceita(c_, ficha, texto(dia), centavos, conta);
    return centavos;
}

void Execucao::rateia(const Empenho& e, int numsub, int ordpg, int seq, Dia dia,
                      std::int64_t centavos, const std::string& conta, const std::string& cheque,
                      const char* tipoDoc) {
    rateio_.insere({++rateioId_, e.ficha->empresa, e.nempg, e.pkemp, numsub, ordpg, seq,
                    texto(dia), valor(centavos), conta, cheque, tipoDoc});
}

void Execucao::paga(const Empenho& e, int numsub, Dia dia, std::int64_t centavos) {
    const FichaDespesa& f = *e.ficha;
    std::string conta = contaDoVinculo(f.empresa, f.vingrupo).conta;
    std::string elemento = f.elemento;
    std::int64_t iss = 0, inss = 0;
    // ISS at 5% applies only to element 39, only where the entity has an ISS ficha, and only to
    // suppliers 1 to 6. On 100000 this gives 5000.
    if (elemento == "39" && fichaIssRetido(f.empresa) && e.codif <= 6)
        iss = retem(e, numsub, dia, fichaIssRetido(f.empresa), centavos * 5 / 100, conta);
    if (elemento == "11") {
        inss = retem(e, numsub, dia, fichaExtraInss(f.empresa), centavos * 11 / 100, conta);
        // INSS is accumulated per entity and month so that repassaInss can pay it over in one
        // later payment.
        inssRetido_[{f.empresa, dia.mes}] += inss;
    }
    int ordpg = ++ordpg_, seq = ++ordpgseq_[f.empresa];
    std::string historico = "PAGAMENTO DA LIQUIDACAO " + std::to_string(numsub) + " DO EMPENHO " +
                            std::to_string(e.nempg);
    ordpag_.insere({ordpg, seq, f.empresa, historico, "S", texto(dia), texto(dia), valor(centavos)});
    subord_.insere({e.pkemp, numsub, ordpg});
    // Every third order is paid by cheque, numbered 850000 plus ordpg, with document type "1"; the
    // others use type "2". The net rateio row is 100000 minus the 5000 ISS, which is 95000.
    bool cheque = ordpg % 3 == 0;
    rateia(e, numsub, ordpg, seq, dia, centavos - iss - inss, conta,
           cheque ? std::to_string(850000 + ordpg) : "", cheque ? "1" : "2");
    if (iss) rateia(e, numsub, ordpg, seq, dia, iss, conta, "DESCONTO ISS", "1");
    if (inss) rateia(e, numsub, ordpg, seq, dia, inss, conta, "DESCONTO INSS", "1");
    std::string banco;
    // The bank's TCE account comes from the bank account that matches the payment account.
    for (const ContaBancaria& b : contasBancarias())
        if (conta == b.conta) banco = b.balcoTce;
    // Both ledger entries carry the gross amount, because the withholdings were already posted as
    // receipts.
    c_.razao.lanca(f.empresa, texto(dia), 400, IePagamento, "62213030000000000",
                   "62213040000000000", centavos, historico);
    c_.razao.lanca(f.empresa, texto(dia), 400, IePagamento, "21311010000000000", banco, centavos,
                   historico);
}

}  // namespace

void criaExecucaoDespesa(Contexto& c) {
    // The month is the outer loop so that numbering follows the calendar. The INSS transfer comes
    // after the loop, because it needs the retentions of the whole year.
    Execucao execucao(c);
    for (int mes = 1; mes <= 12; ++mes)
        for (const FichaDespesa& f : fichasDespesa())
            for (int k = 0; k < c.escala; ++k) execucao.empenha(f, mes, k);
    execucao.repassaInss();
    execucao.ordensNaoPagas();
}

namespace {

// O INSS retido num mês é repassado no dia 20 do mês seguinte (o de dezembro, no dia 29),
// por um empenho da ficha extraorçamentária da entidade.
void Execucao::repassaInss() {
    // The zero-initialized template gives a copy whose text fields are null; only ficha and
    // empresa are filled in for each transfer.
    static const FichaDespesa modelo{};
    for (const auto& [chave, centavos] : inssRetido_) {
        auto [empresa, mes] = chave;
        FichaDespesa ficha = modelo;
        ficha.ficha = fichaExtraInss(empresa);
        ficha.empresa = empresa;
        // The December retention is paid over on 29 December, which keeps it inside the year.
        Dia dia = mes < 12 ? Dia{20, mes + 1} : Dia{29, 12};
        Empenho e{++pkemp_, ++nempg_[empresa], nullptr, dia, centavos, 0, "REPASSE DO INSS RETIDO"};
        despes_.insere({e.pkemp, nullptr, ficha.ficha, e.nempg, texto(dia), valor(centavos), "OR",
                        "N", nullptr, nullptr, nullptr, nullptr, e.historico, nullptr, nullptr,
                        nullptr, nullptr, nullptr});
        viewliq_.insere({e.pkemp, 1, texto(dia), valor(centavos), e.historico, "GUIA"});
        dessub_.insere({e.pkemp, 1, 1});
        // The payment always leaves from the account for vínculo "001".
        std::string conta = contaDoVinculo(empresa, "001").conta;
        int ordpg = ++ordpg_, seq = ++ordpgseq_[empresa];
        ordpag_.insere({ordpg, seq, empresa, e.historico, "S", texto(dia), texto(dia), valor(centavos)});
        subord_.insere({e.pkemp, 1, ordpg});
        // rateia reads e.ficha->empresa, so the pointer must be set to the local copy before the
        // call.
        e.ficha = &ficha;
        rateia(e, 1, ordpg, seq, dia, centavos, conta, "", "2");
        std::string banco;
        for (const ContaBancaria& b : contasBancarias())
            if (conta == b.conta) banco = b.balcoTce;
        c_.razao.lanca(empresa, texto(dia), 610, IeExtra, "21881010100000000", banco, centavos,
                       e.historico);
    }
}

// Uma ordem emitida e ainda não paga (COMP = 'N') por entidade: fica fora da verificação.
void Execucao::ordensNaoPagas() {
    for (const Entidade& ent : entidades()) {
        // These orders get no SUBORD or RATEIO link and no ledger entry; their value is fixed text
        // and does not pass through valor.
        int ordpg = ++ordpg_, seq = ++ordpgseq_[ent.codigo];
        ordpag_.insere({ordpg, seq, ent.codigo, "ORDEM AGUARDANDO PAGAMENTO", "N", nullptr,
                        data(28, 12), "1.000,00"});
    }
}

}  // namespace

}  // namespace tceal::demo

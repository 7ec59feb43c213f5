/*
 * Checks that the money in a remessa adds up, fed one record at a time: comecaArquivo picks from
 * the exact file name what registro does with each record, terminaArquivo closes the file, and
 * fecha runs the cross-file comparisons at the end. Each kind of file adds signed cents into Total
 * fields. A field's lido flag starts true only when its file begins, and turns false on an
 * unreadable value or on a file read halfway. Every comparison skips a Total that is not lido.
 */
#include "conferencia/confere_contas.h"

#include <algorithm>

#include "conferencia/problemas_conferencia.h"
#include "conferencia/regras_conferencia.h"

namespace tceal {

namespace {

// Indexed by month minus one; receita reads entries 0 to 2b-1 for bimestre b.
const char* const kMeses[] = {"RealizadaJaneiro", "RealizadaFevereiro", "RealizadaMarco",   "RealizadaAbril",
                              "RealizadaMaio",    "RealizadaJunho",     "RealizadaJulho",   "RealizadaAgosto",
                              "RealizadaSetembro", "RealizadaOutubro",  "RealizadaNovembro", "RealizadaDezembro"};

// Créditos que entram na dotação atualizada, como a geração a calcula.
const char* const kCreditos[] = {"CreditoSupSuperavit", "CreditoSupExcessoArrecadacao", "CreditoSupOpCredito",
                                 "CreditoSupReducao",   "CredEspSuperavit",             "CredEspExcessoArrecadacao",
                                 "CredEspOpCredito",    "CredEspReducao",               "CreditoExtraordinario"};

// Conta de nível 1: o código, sem os zeros de preenchimento à esquerda e sem os zeros à
// direita, é um só dígito (a classe do plano).
bool contaDeNivel1(std::string_view codigo) {
    // Example: "300000" has its first and last non-zero digit at index 0, so it is level 1; "0120"
    // has them at 1 and 2, so it is not; an all-zero code is never level 1.
    const auto inicio = codigo.find_first_not_of('0');
    if (inicio == std::string_view::npos) return false;
    return codigo.find_last_not_of('0') == inicio;
}

// Built only when a line breaks a rule; a missing field leaves an empty slot between slashes, so
// each of the eight codes keeps its position.
std::string classificacao(std::span<const ElementoLido> elementos) {
    std::string r = "Classificação ";
    bool primeiro = true;
    for (const char* campo : {"CodOrgao", "CodUndOrcamentaria", "CodFuncao", "CodSubFuncao", "CodPrograma",
                              "CodProjAtividade", "CodContaDespesa", "CodRecVinculado"}) {
        const std::string* v = CampoDoRegistro(elementos, campo);
        r += (primeiro ? "" : "/") + (v ? *v : std::string());
        primeiro = false;
    }
    return r;
}

}  // namespace

// Accepts an optional minus, 1 to 16 digits before the point and exactly two after it, so the 18
// digits fit in int64; any other character, a second point included, rejects the text. Example:
// "-12.34" leaves "12.34", with the point at index 2, and the digits make 1234, giving -1234;
// "12.3" and ".50" give nothing.
std::optional<std::int64_t> LeCentavos(std::string_view t) {
    const bool negativo = t.starts_with('-');
    if (negativo) t.remove_prefix(1);
    const std::size_t ponto = t.find('.');
    if (ponto == 0 || ponto == std::string_view::npos || t.size() - ponto != 3 || ponto > 16) return std::nullopt;
    std::int64_t c = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (i == ponto) continue;
        if (t[i] < '0' || t[i] > '9') return std::nullopt;
        c = c * 10 + (t[i] - '0');
    }
    return negativo ? -c : c;
}

std::string TextoCentavos(std::int64_t centavos) {
    // The magnitude is computed as -(c+1)+1 in unsigned arithmetic so the most negative int64 does
    // not overflow. Example: -5 gives a = 5, cents "5" padded to "05", result "-0.05".
    const std::uint64_t a = centavos < 0 ? std::uint64_t(-(centavos + 1)) + 1 : std::uint64_t(centavos);
    std::string centavosTexto = std::to_string(a % 100);
    if (centavosTexto.size() < 2) centavosTexto.insert(0, "0");
    return (centavos < 0 ? "-" : "") + std::to_string(a / 100) + "." + centavosTexto;
}

const std::string* CampoDoRegistro(std::span<const ElementoLido> elementos, std::string_view nome) {
    for (const ElementoLido& e : elementos)
        if (e.nome == nome) return &e.valor;
    return nullptr;
}

ConfereContas::ConfereContas(ProblemasConferencia& problemas) : problemas_(problemas) {}

// Um valor que não se lê (a regra de valor já o acusa) deixa o total sem comparação.
void ConfereContas::soma(Total& total, std::optional<std::int64_t> valor) {
    if (valor)
        total.centavos += *valor;
    else
        total.lido = false;
}

void ConfereContas::comecaArquivo(const std::string& arquivo) {
    arquivo_ = arquivo;
    // Cleared because the cached field positions belong to the previous file's layout.
    posicoes_.clear();
    static const std::pair<const char*, Lendo> kLidos[] = {
        {"BalanceteVerificacao.xml", Lendo::Verificacao}, {"BalanceteDespesa.xml", Lendo::Despesa},
        {"Empenho.xml", Lendo::Empenhos},                 {"LancamentosEmpenho.xml", Lendo::Lancamentos},
        {"Liquidacao.xml", Lendo::Liquidacoes},
        {"Pagamento.xml", Lendo::Pagamentos},             {"BalanceteReceita.xml", Lendo::BalanceteReceita},
        {"Receita.xml", Lendo::Receita}};
    // A name not in the table, or one differing only in case, leaves the file as Outro, and its
    // records are ignored.
    lendo_ = Lendo::Outro;
    for (const auto& [nome, lendo] : kLidos)
        if (arquivo == nome) lendo_ = lendo;
    // Verification totals restart at zero; the other totals only get lido set here, so a Total
    // whose file never starts stays unread and fecha skips its comparison.
    if (arquivo == "BalanceteVerificacao.xml")
        debitoPeriodo_ = creditoPeriodo_ = debitoAte_ = creditoAte_ = Total{0, true};
    if (arquivo == "BalanceteDespesa.xml") empenhado_.lido = liquidado_.lido = pago_.lido = true;
    if (arquivo == "Empenho.xml") empenhos_.lido = empenhosDoPeriodo_.lido = true;
    if (arquivo == "LancamentosEmpenho.xml") lancamentos_.lido = true;
    if (arquivo == "Liquidacao.xml") liquidacoes_.lido = true;
    if (arquivo == "Pagamento.xml") pagamentos_.lido = true;
}

void ConfereContas::terminaArquivo(bool completo) {
    if (completo) {
        if (arquivo_ == "BalanceteVerificacao.xml") confereEquilibrio();
        return;
    }
    // Um arquivo lido pela metade não tem totais.
    if (arquivo_ == "BalanceteDespesa.xml") empenhado_.lido = liquidado_.lido = pago_.lido = false;
    if (arquivo_ == "Empenho.xml") empenhos_.lido = empenhosDoPeriodo_.lido = false;
    if (arquivo_ == "LancamentosEmpenho.xml") lancamentos_.lido = false;
    if (arquivo_ == "Liquidacao.xml") liquidacoes_.lido = false;
    if (arquivo_ == "Pagamento.xml") pagamentos_.lido = false;
    // Dropping the receita map makes every later Receita record find no code and go unchecked.
    if (arquivo_ == "BalanceteReceita.xml") receitaDoBalancete_.clear();
}

void ConfereContas::registro(std::span<const ElementoLido> elementos) {
    switch (lendo_) {
    case Lendo::Outro: break;
    case Lendo::Verificacao: verificacao(elementos); break;
    case Lendo::Despesa: despesa(elementos); break;
    case Lendo::Empenhos:
        execucao(elementos, empenhos_, false);
        empenhoDoPeriodo(elementos);
        break;
    case Lendo::Lancamentos: execucao(elementos, lancamentos_, false); break;
    case Lendo::Liquidacoes: execucao(elementos, liquidacoes_, true); break;
    case Lendo::Pagamentos: execucao(elementos, pagamentos_, true); break;
    case Lendo::BalanceteReceita: balanceteReceita(elementos); break;
    case Lendo::Receita: receita(elementos); break;
    }
}

// O campo do registro: os registros de um arquivo têm os campos nas mesmas posições, e a
// posição achada no primeiro vale para os outros (conferida pelo nome).
const std::string* ConfereContas::campo(std::span<const ElementoLido> elementos, const char* nome) {
    // Fast path: the position remembered for this name is used only if the element there still has
    // that name; otherwise break falls through to the full scan below.
    for (auto& [n, posicao] : posicoes_)
        if (n == nome) {
            if (posicao < elementos.size() && elementos[posicao].nome == nome) return &elementos[posicao].valor;
            break;
        }
    for (std::size_t i = 0; i < elementos.size(); ++i)
        if (elementos[i].nome == nome) {
            // Stored only on a scan hit, so a field missing from a record is searched for again in
            // each later record.
            posicoes_.emplace_back(nome, i);
            return &elementos[i].valor;
        }
    return nullptr;
}

std::optional<std::int64_t> ConfereContas::centavos(std::span<const ElementoLido> elementos, const char* nome) {
    const std::string* v = campo(elementos, nome);
    return v ? LeCentavos(*v) : std::nullopt;
}

void ConfereContas::verificacao(std::span<const ElementoLido> elementos) {
    const std::string* conta = campo(elementos, "CodContaBalancete");
    // Only level-1 accounts are summed; a row without the account field, or at a deeper level,
    // adds nothing.
    if (!conta || !contaDeNivel1(*conta)) return;
    soma(debitoPeriodo_, centavos(elementos, "MovDebitoNoMes"));
    soma(creditoPeriodo_, centavos(elementos, "MovCreditoNoMes"));
    soma(debitoAte_, centavos(elementos, "MovDebitoAteMes"));
    soma(creditoAte_, centavos(elementos, "MovCreditoAteMes"));
}

// Uma linha do balancete da despesa: dotação atualizada, saldo e a ordem empenhado,
// liquidado, pago; e os totais da execução.
void ConfereContas::despesa(std::span<const ElementoLido> elementos) {
    const auto empenhado = centavos(elementos, "ValorEmpenhado"), liquidado = centavos(elementos, "ValorLiquidado"),
               pago = centavos(elementos, "ValorPago");
    soma(empenhado_, empenhado);
    soma(liquidado_, liquidado);
    soma(pago_, pago);

    std::string nome;
    // The label is built lazily, once per record, on the first rule this line breaks.
    auto acusa = [&](Regra regra, std::int64_t valor, std::int64_t esperado) {
        if (nome.empty()) nome = classificacao(elementos);
        problemas_.acusa(RegraDe(regra), {.arquivo = arquivo_,
                                          .registro = nome,
                                          .valor = TextoCentavos(valor),
                                          .esperado = TextoCentavos(esperado)});
    };
    const auto atualizada = dotacaoAtualizada(elementos);
    const auto noArquivo = centavos(elementos, "DotacaoAtualizada"), saldo = centavos(elementos, "SaldoDotacao");
    // Each check runs only when all its values are readable. Example: an atualizada of 1000.00 and
    // an empenhado of 400.00 expect a SaldoDotacao of 600.00.
    if (atualizada && noArquivo && *noArquivo != *atualizada) acusa(Regra::DotacaoAtualizada, *noArquivo, *atualizada);
    if (atualizada && empenhado && saldo && *saldo != *atualizada - *empenhado)
        acusa(Regra::SaldoDotacao, *saldo, *atualizada - *empenhado);
    if (empenhado && liquidado && *liquidado > *empenhado)
        acusa(Regra::LiquidadoAcimaEmpenhado, *liquidado, *empenhado);
    if (liquidado && pago && *pago > *liquidado) acusa(Regra::PagoAcimaLiquidado, *pago, *liquidado);
}

// A dotação atualizada como a geração a calcula; nada quando um dos valores não se lê.
std::optional<std::int64_t> ConfereContas::dotacaoAtualizada(std::span<const ElementoLido> elementos) {
    // Initial minus reductions plus each of the nine credits; one unreadable value gives nothing.
    // Example: 100.00 - 10.00 + credits summing 5.00 gives 9500 cents.
    const auto inicial = centavos(elementos, "DotacaoInicial"), reducao = centavos(elementos, "ReducaoDotacoes");
    if (!inicial || !reducao) return std::nullopt;
    std::int64_t total = *inicial - *reducao;
    for (const char* c : kCreditos) {
        const auto credito = centavos(elementos, c);
        if (!credito) return std::nullopt;
        total += *credito;
    }
    return total;
}

// Empenhos, liquidações e pagamentos: o valor com o sinal; só os de empenhos do exercício
// quando soDoExercicio.
void ConfereContas::execucao(std::span<const ElementoLido> elementos, Total& total, bool soDoExercicio) {
    if (soDoExercicio) {
        const std::string* empenho = campo(elementos, "NumEmpenho");
        const std::string* exercicio = campo(elementos, "Exercicio");
        // A record is skipped without touching the total when NumEmpenho or Exercicio is missing,
        // or when the first four characters of NumEmpenho differ from Exercicio.
        if (!empenho || !exercicio || empenho->substr(0, 4) != *exercicio) return;
    }
    const auto valor = centavos(elementos, "Valor");
    const std::string* sinal = campo(elementos, "Sinal");
    // A Sinal of "-" negates the value; a missing or different Sinal leaves it positive, and an
    // unreadable value marks the total unread.
    soma(total, valor && sinal && *sinal == "-" ? std::optional(-*valor) : valor);
}

// Um empenho com data no bimestre do registro (1 a 6: os meses 2b-1 e 2b do exercício); na
// prestação de contas, nenhum (a comparação com os lançamentos não vale).
void ConfereContas::empenhoDoPeriodo(std::span<const ElementoLido> elementos) {
    const std::string* bimestre = campo(elementos, "Bimestre");
    const std::string* data = campo(elementos, "DataEmpenho");
    const std::string* exercicio = campo(elementos, "Exercicio");
    // A Bimestre outside '1'..'6' makes the period total unread, so fecha skips the
    // LancamentosDoPeriodo comparison.
    if (!bimestre || bimestre->size() != 1 || (*bimestre)[0] < '1' || (*bimestre)[0] > '6') {
        empenhosDoPeriodo_.lido = false;
        return;
    }
    // The year is taken from index 6 and the month from indexes 3 and 4, and the year must match
    // Exercicio. Example: bimestre 3 gives ultimo 6, so only months 5 and 6 count.
    if (!data || data->size() != 10 || !exercicio || data->substr(6) != *exercicio) return;
    const int mes = ((*data)[3] - '0') * 10 + ((*data)[4] - '0'), ultimo = 2 * ((*bimestre)[0] - '0');
    if (mes != ultimo && mes != ultimo - 1) return;
    const auto valor = centavos(elementos, "Valor");
    const std::string* sinal = campo(elementos, "Sinal");
    soma(empenhosDoPeriodo_, valor && sinal && *sinal == "-" ? std::optional(-*valor) : valor);
}

void ConfereContas::balanceteReceita(std::span<const ElementoLido> elementos) {
    const std::string* codigo = campo(elementos, "CodContaReceita");
    const auto realizada = centavos(elementos, "ReceitaRealizada"),
               bimestre = centavos(elementos, "MetaArrecadacaoBimestral");
    // A record missing the code or either value is not stored, so Receita records for that code
    // are never compared; try_emplace keeps the first record of a repeated code.
    if (codigo && realizada && bimestre)
        receitaDoBalancete_.try_emplace(*codigo, ReceitaDoBalancete{*realizada, *bimestre});
}

// Os meses da receita de um código contra o balancete da receita, nos bimestres 1 a 6.
void ConfereContas::receita(std::span<const ElementoLido> elementos) {
    const std::string* codigo = campo(elementos, "CodContaReceita");
    const std::string* bimestre = campo(elementos, "Bimestre");
    if (!codigo || !bimestre || bimestre->size() != 1 || (*bimestre)[0] < '1' || (*bimestre)[0] > '6') return;
    auto doBalancete = receitaDoBalancete_.find(*codigo);
    if (doBalancete == receitaDoBalancete_.end()) return;
    // Example: bimestre 2 gives ultimoMes 4, so ate sums months 1 to 4 and doBimestre sums months
    // 3 and 4; an unreadable month up to 4 drops the record without a report.
    const int ultimoMes = 2 * ((*bimestre)[0] - '0');
    std::int64_t ate = 0, doBimestre = 0;
    for (int mes = 1; mes <= ultimoMes; ++mes) {
        const auto v = centavos(elementos, kMeses[mes - 1]);
        if (!v) return;
        ate += *v;
        if (mes >= ultimoMes - 1) doBimestre += *v;
    }
    const Ocorrencia o{.arquivo = arquivo_, .registro = "Receita " + *codigo, .declarante = "BalanceteReceita.xml"};
    auto acusa = [&](Regra regra, std::int64_t valor, std::int64_t esperado) {
        Ocorrencia c = o;
        c.valor = TextoCentavos(valor), c.esperado = TextoCentavos(esperado);
        problemas_.acusa(RegraDe(regra), c);
    };
    if (ate != doBalancete->second.realizada) acusa(Regra::ReceitaRealizada, ate, doBalancete->second.realizada);
    if (doBimestre != doBalancete->second.bimestre)
        acusa(Regra::ReceitaDoBimestre, doBimestre, doBalancete->second.bimestre);
}

void ConfereContas::comparaTotal(Regra regra, const Total& detalhe, const Total& balancete) {
    // Nothing is reported unless both sides were read whole and differ; the detail total is the
    // value and the balancete total the expected one.
    if (!detalhe.lido || !balancete.lido || detalhe.centavos == balancete.centavos) return;
    const RegraConferencia& r = RegraDe(regra);
    problemas_.acusa(r, {.arquivo = r.arquivos,
                         .valor = TextoCentavos(detalhe.centavos),
                         .esperado = TextoCentavos(balancete.centavos),
                         .declarante = r.declarante});
}

void ConfereContas::confereEquilibrio() {
    const RegraConferencia& r = RegraDe(Regra::RazaoEquilibrado);
    // Debit is shown as the value and credit as the expected one.
    auto acusa = [&](const char* movimento, const Total& debito, const Total& credito) {
        if (debito.lido && credito.lido && debito.centavos != credito.centavos)
            problemas_.acusa(r, {.arquivo = r.arquivos,
                                 .campo = movimento,
                                 .valor = TextoCentavos(debito.centavos),
                                 .esperado = TextoCentavos(credito.centavos)});
    };
    acusa("movimento do período", debitoPeriodo_, creditoPeriodo_);
    acusa("movimento até o fim do período", debitoAte_, creditoAte_);
}

void ConfereContas::fecha() {
    comparaTotal(Regra::EmpenhadoNoBalancete, empenhos_, empenhado_);
    // Lancamentos are compared with the empenhos dated in the bimester, so this comparison depends
    // on Empenho.xml carrying a valid Bimestre.
    comparaTotal(Regra::LancamentosDoPeriodo, lancamentos_, empenhosDoPeriodo_);
    comparaTotal(Regra::LiquidadoNoBalancete, liquidacoes_, liquidado_);
    comparaTotal(Regra::PagoNoBalancete, pagamentos_, pago_);
}

}  // namespace tceal

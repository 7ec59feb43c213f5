#include "conferencia/confere_continuidade.h"

#include <algorithm>
#include <functional>

#include "conferencia/confere_contas.h"
#include "conferencia/confere_forma.h"
#include "conferencia/confere_pasta.h"
#include "conferencia/problemas_conferencia.h"
#include "conferencia/regras_conferencia.h"
#include "erros.h"

namespace tceal {

namespace fs = std::filesystem;

namespace {

// Os arquivos de cadastro cujos códigos a continuidade acompanha.
const char* const kCadastros[] = {"Orgao.xml",        "UndOrcamentaria.xml", "Funcao.xml",
                                  "SubFuncao.xml",    "Programa.xml",        "ProjAtividade.xml",
                                  "RecursoVinculado.xml", "RubricasRecDesp.xml", "AtribContContabeis.xml",
                                  "Credor.xml"};

bool cadastro(std::string_view arquivo) {
    for (const char* c : kCadastros)
        if (arquivo == c) return true;
    return false;
}

std::vector<std::string> palavras(std::string_view t) {
    std::vector<std::string> r;
    while (!t.empty()) {
        std::size_t fim = t.find(' ');
        if (fim != 0) r.emplace_back(t.substr(0, fim));
        t = fim == std::string_view::npos ? std::string_view{} : t.substr(fim + 1);
    }
    return r;
}

bool listado(std::string_view arquivos, const std::string& arquivo) {
    for (const std::string& a : palavras(arquivos))
        if (a == "*" || a == arquivo) return true;
    return false;
}

// Os valores dos campos juntos por "/"; vazio se falta algum.
std::string codigo(std::span<const ElementoLido> elementos, std::string_view campos) {
    std::string r;
    for (const std::string& c : palavras(campos)) {
        const std::string* v = CampoDoRegistro(elementos, c);
        if (!v || v->empty()) return {};
        r += (r.empty() ? "" : "/") + *v;
    }
    return r;
}

// Lê os registros de um arquivo da pasta; false quando ele falta ou não é bem formado.
class LeitorRegistros : public LeitorRemessa {
public:
    explicit LeitorRegistros(std::function<void(std::span<const ElementoLido>)> f) : f_(std::move(f)) {}
    void raiz(const std::string&) override {}
    void registro(const std::string&, std::span<const ElementoLido> elementos, int) override { f_(elementos); }

private:
    std::function<void(std::span<const ElementoLido>)> f_;
};

bool leRegistros(const fs::path& arquivo, std::function<void(std::span<const ElementoLido>)> f) {
    std::error_code erro;  // um atalho em laço ou um arquivo ilegível: a conferência da pasta já o acusa
    if (!fs::is_regular_file(arquivo, erro)) return false;
    LeitorRegistros leitor(std::move(f));
    return LeArquivoRemessa(arquivo, leitor).bemFormado;
}

// Exercício e unidade gestora do InfoRemessa.xml.
std::pair<std::string, std::string> identificacao(const fs::path& pasta) {
    std::pair<std::string, std::string> r;
    leRegistros(pasta / "InfoRemessa.xml", [&](std::span<const ElementoLido> e) {
        if (const std::string* v = CampoDoRegistro(e, "Exercicio")) r.first = *v;
        if (const std::string* v = CampoDoRegistro(e, "CodUndGestora")) r.second = *v;
    });
    return r;
}

fs::path semBarraFinal(const fs::path& pasta) { return pasta.filename().empty() ? pasta.parent_path() : pasta; }

// A natureza pelo primeiro dígito significativo do código (ímpar devedora, par credora), como
// a geração decide a das contas sintéticas; 0 quando o código não começa por um dígito.
char naturezaPeloCodigo(const std::string& conta) {
    const auto p = conta.find_first_not_of('0');
    if (p == std::string::npos || conta[p] < '1' || conta[p] > '9') return 0;
    return (conta[p] - '0') % 2 ? 'D' : 'C';
}

std::optional<std::int64_t> valorDe(std::span<const ElementoLido> e, std::string_view campo) {
    const std::string* v = CampoDoRegistro(e, campo);
    return v ? LeCentavos(*v) : std::nullopt;
}

// A natureza que o registro mostra: a das sintéticas pelo código; a das outras pelo lado em
// que ficou o movimento líquido até o fim do período (sem movimento líquido, nenhuma).
char natureza(std::span<const ElementoLido> e) {
    const std::string* tipo = CampoDoRegistro(e, "TipoNivelConta");
    const std::string* conta = CampoDoRegistro(e, "CodContaBalancete");
    if (tipo && *tipo == "S" && conta) return naturezaPeloCodigo(*conta);
    const auto atual = valorDe(e, "SaldoAtual"), debito = valorDe(e, "MovDebitoAteMes"),
               credito = valorDe(e, "MovCreditoAteMes");
    if (!atual || !debito || !credito || *atual == 0) return 0;
    const std::int64_t lado = *atual > 0 ? *atual : -*atual;
    const bool ladoDebito = *debito == lado && *credito == 0, ladoCredito = *credito == lado && *debito == 0;
    if (ladoDebito == ladoCredito) return 0;
    // Saldo positivo do lado do débito, ou negativo do lado do crédito: devedora.
    return (ladoDebito == (*atual > 0)) ? 'D' : 'C';
}

}  // namespace

std::string NomeDaPastaAnterior(const fs::path& pasta) {
    const fs::path p = semBarraFinal(pasta);
    const std::string rr = ReferenciaDaPasta(p);
    if (rr < "02" || rr > "06") return {};
    std::string ano = p.filename().string();
    ano = ano.size() == 9 && ano.starts_with("BIM") ? ano.substr(5) : identificacao(p).first;
    if (ano.size() != 4) return {};
    return "BIM0" + std::string(1, char(rr[1] - 1)) + ano;
}

fs::path PastaAnteriorVizinha(const fs::path& pasta) {
    const std::string nome = NomeDaPastaAnterior(pasta);
    if (nome.empty()) return {};
    const fs::path vizinha = semBarraFinal(pasta).parent_path() / nome;
    std::error_code erro;
    return fs::is_directory(vizinha, erro) ? vizinha : fs::path();
}

ConfereContinuidade::ConfereContinuidade(const fs::path& pasta, const fs::path& anterior, bool indicada,
                                         ProblemasConferencia& problemas)
    : problemas_(problemas), anterior_(semBarraFinal(anterior)) {
    if (anterior.empty()) return;
    nomeAnterior_ = anterior_.filename().string();
    if (!anteriorValida(semBarraFinal(pasta), indicada)) return;
    ativa_ = true;
    leBalanceteAnterior();
    leCadastrosAnteriores();
}

// A anterior é do bimestre de antes, do mesmo exercício e da mesma unidade gestora.
bool ConfereContinuidade::anteriorValida(const fs::path& pasta, bool indicada) {
    if (!fs::is_directory(anterior_)) throw Erro("A pasta " + anterior_.string() + " não existe.");
    const std::string rr = ReferenciaDaPasta(pasta), rrAnterior = ReferenciaDaPasta(anterior_);
    const auto [ano, unidade] = identificacao(pasta);
    const auto [anoAnterior, unidadeAnterior] = identificacao(anterior_);
    std::string esperado;
    if (rr < "02" || rr > "06")
        esperado = "a referência " + (rr.empty() ? std::string("desconhecida") : rr) + " não tem bimestre anterior";
    else if (rrAnterior != "0" + std::string(1, char(rr[1] - 1)) || anoAnterior != ano || unidadeAnterior != unidade)
        esperado = "a anterior a esta é a do bimestre 0" + std::string(1, char(rr[1] - 1)) + " de " + ano +
                   ", unidade gestora " + unidade;
    if (esperado.empty()) return true;
    if (indicada)
        problemas_.acusa(RegraDe(Regra::RemessaAnterior),
                         {.arquivo = "InfoRemessa.xml", .valor = anterior_.string(), .esperado = esperado});
    return false;
}

void ConfereContinuidade::leBalanceteAnterior() {
    balanceteAnterior_ = leRegistros(anterior_ / "BalanceteVerificacao.xml", [&](std::span<const ElementoLido> e) {
        const std::string* conta = CampoDoRegistro(e, "CodContaBalancete");
        if (!conta) return;
        Conta& c = contasAnteriores_[*conta];
        c.saldoAnterior = valorDe(e, "SaldoAnterior").value_or(0);
        c.debito = valorDe(e, "MovDebitoNoMes").value_or(0);
        c.credito = valorDe(e, "MovCreditoNoMes").value_or(0);
        c.natureza = natureza(e);
    });
    if (!balanceteAnterior_) contasAnteriores_.clear();
}

void ConfereContinuidade::leCadastrosAnteriores() {
    for (const RegraConferencia& r : RegrasConferencia()) {
        if (r.regra != Regra::Referencia || !cadastro(r.declarante)) continue;
        const Chave chave{r.declarante, r.camposDeclarante};
        if (faltando_.count(chave)) continue;
        std::unordered_set<std::string> codigos;
        if (leRegistros(anterior_ / r.declarante, [&](std::span<const ElementoLido> e) {
                std::string c = codigo(e, r.camposDeclarante);
                if (!c.empty()) codigos.insert(std::move(c));
            }))
            faltando_[chave] = std::move(codigos);
    }
}

void ConfereContinuidade::comecaArquivo(const std::string& arquivo) {
    arquivo_ = arquivo;
    declara_.clear();
    usos_.clear();
    saldos_ = ativa_ && balanceteAnterior_ && arquivo == "BalanceteVerificacao.xml";
    if (!ativa_) return;
    for (auto& [chave, codigos] : faltando_)
        if (chave.first == arquivo) declara_.push_back(chave);
    for (const RegraConferencia& r : RegrasConferencia()) {
        if (r.regra != Regra::Referencia || !listado(r.arquivos, arquivo)) continue;
        auto f = faltando_.find({r.declarante, r.camposDeclarante});
        // Só depois de lido o declarante, e só quando ele deixou de declarar algum código.
        if (f != faltando_.end() && !f->second.empty() && lidos_.count(f->first)) usos_.push_back(&r);
    }
}

void ConfereContinuidade::registro(std::span<const ElementoLido> elementos, int linha) {
    if (!ativa_) return;
    for (const Chave& chave : declara_) {
        auto& codigos = faltando_[chave];
        if (!codigos.empty()) codigos.erase(codigo(elementos, chave.second));
    }
    for (const RegraConferencia* r : usos_) confereUso(*r, elementos, linha);
    if (saldos_) confereSaldo(elementos);
}

// Um código usado que a remessa anterior declarava e esta não declara mais: um problema por
// arquivo, regra e código, com o primeiro registro e quantos outros.
void ConfereContinuidade::confereUso(const RegraConferencia& r, std::span<const ElementoLido> elementos, int linha) {
    const std::string valor = codigo(elementos, r.campos);
    if (valor.empty() || !faltando_[{r.declarante, r.camposDeclarante}].count(valor)) return;
    auto chave = std::make_tuple(arquivo_, &r, valor);
    auto i = indice_.find(chave);
    if (i != indice_.end()) {
        ++std::get<2>(faltas_[i->second]).outros;
        return;
    }
    indice_[chave] = faltas_.size();
    faltas_.emplace_back(arquivo_, valor, Falta{&r, NomeDoRegistro(arquivo_, elementos, linha)});
}

// O saldo anterior da conta contra o saldo anterior e o movimento do período da remessa
// anterior, no sentido da natureza (a desta remessa, a da anterior, ou, sem nenhuma das
// duas, a que fecha a conta).
void ConfereContinuidade::confereSaldo(std::span<const ElementoLido> e) {
    const std::string* conta = CampoDoRegistro(e, "CodContaBalancete");
    const auto valor = valorDe(e, "SaldoAnterior");
    if (!conta || !valor) return;
    Conta antes;
    if (auto a = contasAnteriores_.find(*conta); a != contasAnteriores_.end()) antes = a->second;
    char n = natureza(e);
    if (!n) n = antes.natureza;
    const std::int64_t devedora = antes.saldoAnterior + antes.debito - antes.credito,
                       credora = antes.saldoAnterior + antes.credito - antes.debito;
    if (n == 'D' ? *valor == devedora : n == 'C' ? *valor == credora : (*valor == devedora || *valor == credora))
        return;
    const std::string* tipo = CampoDoRegistro(e, "TipoNivelConta");
    const char sentido = n ? n : naturezaPeloCodigo(*conta);  // o esperado no texto
    diferencas_.push_back({tipo && *tipo == "S", *conta, *valor, sentido == 'C' ? credora : devedora});
}

// O balancete acabou: as diferenças das contas analíticas (as sintéticas acima delas repetem
// a mesma diferença); sem nenhuma analítica, as das sintéticas.
void ConfereContinuidade::terminaArquivo(bool completo) {
    if (!ativa_) return;
    for (const Chave& chave : declara_)
        if (completo)
            lidos_.insert(chave);
        else
            faltando_[chave].clear();  // lido pela metade: não se sabe o que falta
    if (arquivo_ != "BalanceteVerificacao.xml") return;
    bool analitica = false;
    for (const Diferenca& d : diferencas_) analitica = analitica || !d.sintetica;
    if (completo)
        for (const Diferenca& d : diferencas_)
            if (d.sintetica != analitica)
                problemas_.acusa(RegraDe(Regra::SaldoAnterior), {.arquivo = arquivo_,
                                                                 .registro = "Conta " + d.conta,
                                                                 .valor = TextoCentavos(d.valor),
                                                                 .esperado = TextoCentavos(d.esperado),
                                                                 .declarante = nomeAnterior_});
    diferencas_.clear();
}

void ConfereContinuidade::fecha() {
    for (const auto& [arquivo, valor, f] : faltas_) {
        Ocorrencia o{.arquivo = arquivo,
                     .registro = f.registro,
                     .campo = f.regra->campos,
                     .valor = valor,
                     .esperado = nomeAnterior_,
                     .declarante = f.regra->declarante};
        if (f.outros > 0)
            o.registro += " (e mais " + std::to_string(f.outros) + (f.outros == 1 ? " registro)" : " registros)");
        problemas_.acusa(RegraDe(Regra::CadastroAnterior), o);
    }
    faltas_.clear();
    indice_.clear();
}

}  // namespace tceal

/*
 * Chooses user messages for an error raised while saving or deleting, by searching the error text
 * for fixed phrases. TrataErroBanco uppercases the text once, then runs every step in kPassos, in
 * order, over the same ErroGravacao and RespostaErro. Each step that recognizes its phrase appends
 * its own message, so one error can yield several. Two steps read data from the database first and
 * count as not matching if that read throws. When no step matches, a generic message carrying the
 * raw text is added.
 */
#include "errors/trata_erro_banco.h"

#include "errors/consultas_trata_erro.h"
#include "errors/texto_erro.h"

namespace tceal {

namespace {

using namespace erros;

// Pairs the caller's text, held by reference, with its uppercase copy: searches run on u, and
// excerpts are cut from mensagem. Because of the reference, the struct must not outlive the
// caller's string.
struct ErroGravacao {
    const std::string& mensagem;
    std::string u;  // a mensagem em maiúsculas (só a–z)
};

// An error-icon box titled "Erro" with no owner, used by most steps.
MensagemErro caixaErro(std::string texto) { return {"Erro", std::move(texto), Icone::Erro, DonoMensagem::Nenhum}; }

// Quebra de linha e o trecho da mensagem que começa no padrão e vai até as aspas seguintes,
// inclusive (ou até o fim).
std::string trecho(const ErroGravacao& e, const char* padrao) {
    // Indexes in u and mensagem line up because Maiusculas changes bytes one for one; for
    // 'constraint "fk_x" on' and padrao "FK_", the excerpt is fk_x" including the closing quote.
    // Callers only call this after Contem has found padrao.
    std::size_t inicio = e.u.find(padrao);
    std::size_t aspas = e.mensagem.find('"', inicio);
    return "\n" + e.mensagem.substr(inicio, aspas == std::string::npos ? std::string::npos : aspas - inicio + 1);
}

// Matches only when all four index-name fragments are present and at least one of the two account
// parameters reads "N". A failed read counts as no match, so the later steps still decide.
bool detalhamentoDoDesconto(const ErroGravacao& e, RespostaErro& r) {
    for (const char* p : {"UNQ1_DESCON_DETALHE", "_RECEIT_DESCON_DETALHE", "_DESCSUB", "_SUBORD"})
        if (!Contem(e.u, p)) return false;
    try {
        if (LeParametroContas("RECEITA_DETALHE") != "N" && LeParametroContas("CTA_PAG_DESCO") != "N") return false;
    } catch (...) {
        return false;
    }
    r.mensagens.push_back(MensagemAtencao(
        "Violação de Chave Única de Detalhamento ao inserir descontos de pagamento!\r\rConforme parametrizado, o "
        "sistema está controlando o saldo financeiro do desconto pelo Detalhamento da Ficha de Receita. \r\r"
        "Verifique se existe Detalhamento da Conta Corrente igual o Detalhamento da Ficha de Receita. \r\rOBS: Esta "
        "verificação ocorre independente do Detalhamento da Conta Corrente possuir data de encerramento. \r\r"
        "Descrição do problema: \r" +
            e.mensagem,
        Icone::Aviso));
    return true;
}

// Besides the warning, this sets encerraPrograma; it is the only step in kPassos that asks the
// program to end.
bool deadlock(const ErroGravacao& e, RespostaErro& r) {
    if (!Contem(e.u, "DEADLOCK")) return false;
    r.mensagens.push_back(MensagemAtencao(
        "Ocorreram Problemas e o sistema será finalizado!\r\rTente novamente! Se persistir o problema entre em "
        "contato com seu representante ou suporte técnico, informando o problema abaixo.\r\rDescrição do problema: \r" +
            e.mensagem,
        Icone::Aviso));
    r.encerraPrograma = true;
    return true;
}

bool valorMenorAnulado(const ErroGravacao& e, RespostaErro& r) {
    if (!Contem(e.u, "VALOR_MENOR_ANULADO")) return false;
    r.mensagens.push_back(caixaErro("Atenção!!! \r\rErro de checagem! Com essa alteração o valor poderá ficar "
                                    "negativo devido já existir uma anulação! \rA Operação será cancelada.\r\r Checagem:" +
                                    trecho(e, "VALOR_MENOR_ANULADO")));
    return true;
}

bool chaveEstrangeira(const ErroGravacao& e, RespostaErro& r) {
    if (!Contem(e.u, "FK_")) return false;
    r.mensagens.push_back(caixaErro("Atenção!!! \r\rExistem Registros que dependem do Registro que você está tentando "
                                    "alterar ou excluir...\rA Operação será cancelada.\r\r Erro de chave estrangeira:" +
                                    trecho(e, "FK_")));
    return true;
}

bool chaveUnica(const ErroGravacao& e, RespostaErro& r) {
    if (!Contem(e.u, "UNIQUE INDEX") && !Contem(e.u, "PK_")) return false;
    r.mensagens.push_back(
        caixaErro("Atenção!!! \r\rViolação de Chave Primária! Registro já Existe...\r\rA Operação será cancelada.\r" + e.u));
    return true;
}

bool campoObrigatorio(const ErroGravacao& e, RespostaErro& r) {
    if (!Contem(e.u, "MUST HAVE A VALUE")) return false;
    r.mensagens.push_back(caixaErro("Atenção!!! \r\rCampo de Preenchimento Obrigatório!!!\r\rFavor Informar um Valor"));
    return true;
}

bool colunaDesconhecida(const ErroGravacao& e, RespostaErro& r) {
    if (!Contem(e.u, "COLUMN UNKNOWN")) return false;
    r.mensagens.push_back(caixaErro("Atenção!!! \r\rCampo não encontrado na Tabela do Banco de Dados...\rEfetuar "
                                    "Atualização do TABDEF...\r\rPode ser Necessário Atualizar o Banco do Exercicio "
                                    "Anterior\r\rErro Campo Não Encontrado:" +
                                    e.u));
    return true;
}

bool bancoBloqueado(const ErroGravacao& e, RespostaErro& r) {
    // The phrases keep their accented letters in lowercase because Maiusculas leaves those letters
    // as they are.
    if (!Contem(e.u, "OPERAçãO NãO PERMITIDA, BANCO DE DADOS BLOQUEADO!") && !Contem(e.u, "FALHA CATASTRóFICA"))
        return false;
    BloqueioBanco b;
    try {
        b = LeBloqueioBanco();
    } catch (...) {
        return false;
    }
    // If the lock record cannot be read, the step does not match. If the record is read but the
    // base is not marked "S", only the original text is shown.
    if (b.bloqueado != "S") {
        r.mensagens.push_back(caixaErro(e.mensagem));
        return true;
    }
    r.mensagens.push_back(caixaErro("Atenção!!! \r\rOperação não permitida, banco de dados bloqueado para manutenção!"
                                    "\r\rA Operação será cancelada.\r\rUsuário responsável pelo bloqueio: " +
                                    b.nome + "\r" + "Mensagem do usuário: " + b.mensagem + "\r\r" + "Erro:" + e.mensagem));
    return true;
}

// Os passos, na ordem; cada um que casa acrescenta a sua mensagem.
constexpr bool (*kPassos[])(const ErroGravacao&, RespostaErro&) = {
    detalhamentoDoDesconto, deadlock, valorMenorAnulado, chaveEstrangeira,
    chaveUnica, campoObrigatorio, colunaDesconhecida, bancoBloqueado,
};

}  // namespace

RespostaErro TrataErroBanco(const std::string& mensagem) {
    ErroGravacao e{mensagem, Maiusculas(mensagem)};
    RespostaErro r;
    bool mostrou = false;
    // The step is called before the || so that every step runs even after an earlier match; with
    // the operands swapped, only the first matching step would run.
    for (auto passo : kPassos) mostrou = passo(e, r) || mostrou;
    // The generic box is added only when no step appended anything.
    if (!mostrou) r.mensagens.push_back(caixaErro("Ocorreram Problemas...\r" + mensagem));
    return r;
}

}  // namespace tceal

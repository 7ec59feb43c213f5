/*
 * Drives a maintenance grid over a Dataset built from the declaration: abre loads the query and
 * turns on the change log, edits and inserts go into that log, and confirmar or excluir opens a
 * Transacao, applies the log and either commits and merges it or drops the transaction while
 * keeping the changes. Grid text, edit rights and colors are derived on every call from the
 * declaration and the dataset state, with edicao_ tracking the window mode apart from the
 * dataset's own edit state. Column titles switch in alterar and entraEmNavegacao, and travados_
 * holds fields locked by an alteration rule until navigation resumes.
 */
#include "maintenance/janela_manutencao.h"

#include "data/transacao.h"
#include "dataset/aplica_alteracoes.h"
#include "dataset/carrega_consulta.h"
#include "errors/trata_erro_banco.h"
#include "interacao.h"
#include "text/rotinas_texto.h"

namespace tceal {

JanelaManutencao::JanelaManutencao(DeclaracaoJanela declaracao, ConexaoFirebird& conexao, Interacao& ui)
    : decl_(std::move(declaracao)), conexao_(conexao), ui_(ui), dados_(decl_.nome) {
    // titulos_ starts from the design titles, one per column, so its index matches decl_.colunas.
    for (const ColunaGrade& c : decl_.colunas) titulos_.push_back(c.titulo);
}

// A transação que ficou aberta (fechar a janela em edição) é desfeita aqui.
JanelaManutencao::~JanelaManutencao() = default;

std::string JanelaManutencao::tituloJanela() const { return decl_.prefixoVersao + " (Vrs. " + VersaoExe() + ")"; }

// A null pointer counts as inactive, as does a transaction that has already ended.
bool JanelaManutencao::transacaoAtiva() const { return transacao_ && transacao_->ativa(); }

void JanelaManutencao::abre() {
    // Table, keys, mode and read-only columns are set again after each load, because cancelar and
    // releLinha also call abre to reload.
    CarregaConsulta(dados_, conexao_, decl_.sql);
    dados_.defineTabela(decl_.tabela, decl_.chaves);
    dados_.defineModoAtualizacao(decl_.modo);
    for (const std::string& campo : decl_.soLeitura) dados_.excluiDaAtualizacao(campo);
    dados_.registraAlteracoes(true);
    // The free grid starts in edit mode; every other style starts in navigation.
    edicao_ = decl_.edicao == EdicaoJanela::GradeLivre;
}

std::string JanelaManutencao::texto(int linha, int coluna) const {
    const std::string& campo = decl_.colunas[std::size_t(coluna)].campo;
    // A linha em edição, e a nova no fim da grade, mostram o que foi digitado.
    if (novaNaGrade(linha) || (dados_.emEdicao() && !dados_.inserindo() && linha == dados_.atual()))
        return dados_.texto(campo);
    // Other rows read the stored value by field index without moving the current row.
    return Dataset::textoDe(dados_.registro(linha)[std::size_t(dados_.campo(campo))]);
}

bool JanelaManutencao::editavel(int coluna) const {
    return edicao_ && decl_.edicao != EdicaoJanela::EmCampos && decl_.colunas[std::size_t(coluna)].editavel;
}

Rgb JanelaManutencao::cor(int linha, int coluna, bool selecionada) const {
    EstiloGrade estilo = EstiloGrade::Simples;
    // The style is chosen on each call: GradeLivre gives Entidades; otherwise any code column
    // gives Codigos unless gradeSimples is set, and Simples turns code coloring off. Grid row 0 is
    // passed as record 1.
    if (decl_.edicao == EdicaoJanela::GradeLivre) {
        estilo = EstiloGrade::Entidades;
    } else if (!decl_.gradeSimples) {
        for (const ColunaGrade& c : decl_.colunas)
            if (c.codigo) estilo = EstiloGrade::Codigos;
    }
    bool codigo = decl_.colunas[std::size_t(coluna)].codigo && estilo != EstiloGrade::Simples;
    return CorCelula(estilo, {.registro = linha + 1,
                              .colunaCodigo = codigo,
                              .codigoPreenchido = codigo && !Apara(texto(linha, coluna)).empty(),
                              .selecionada = selecionada});
}

bool JanelaManutencao::postaLinha() {
    // Returns true when nothing is in edit. When antesDoPost returns a message, the row stays in
    // edit and the caller must not move on.
    if (!dados_.emEdicao()) return true;
    if (decl_.antesDoPost) {
        if (auto aviso = decl_.antesDoPost(dados_)) {
            ui_.mensagem("Atenção", *aviso, Icone::Aviso);
            return false;
        }
    }
    dados_.post();
    return true;
}

bool JanelaManutencao::vaiPara(int linha) {
    // Staying on the same row skips the post, so a row under edit keeps its pending changes.
    if (linha == linhaAtual()) return true;
    if (!postaLinha()) return false;
    dados_.vaiPara(linha);
    return true;
}

bool JanelaManutencao::defineTexto(int linha, int coluna, const std::string& texto) {
    // Edit rights are checked first; moving to another row posts the previous one, and a refused
    // post drops the typed text.
    if (!editavel(coluna) || !vaiPara(linha)) return false;
    if (!dados_.emEdicao()) dados_.edit();
    dados_.define(decl_.colunas[std::size_t(coluna)].campo, texto);
    return true;
}

std::string JanelaManutencao::textoCampo(const std::string& campo) const {
    // With no current row outside edit (an empty set or past the end) this returns empty instead
    // of reading a field.
    if (!dados_.emEdicao() && dados_.fim()) return {};
    return dados_.texto(campo);
}

// Um campo travado pela regra de alteração não muda, venha o valor de onde vier.
void JanelaManutencao::defineCampo(const std::string& campo, const std::string& texto) {
    for (const std::string& t : travados_)
        if (IguaisSemCaixa(t, campo)) return;
    if (!dados_.emEdicao()) dados_.edit();
    dados_.define(campo, texto);
}

void JanelaManutencao::alterar() {
    if (decl_.edicao == EdicaoJanela::EmCampos) {
        if (dados_.quantidade() == 0) {
            ui_.mensagem("Erro", "Não há registros para Alterar!!!", Icone::Erro);
            return;
        }
        // focoAlterar falls back to campoFoco; a rule that allows the change replaces it with its
        // own focus field.
        std::string foco = decl_.focoAlterar.empty() ? decl_.campoFoco : decl_.focoAlterar;
        // Locks from a previous alteration are cleared before the rule is asked, so a row without
        // a rule edits freely.
        travados_.clear();
        if (auto regra = decl_.aoAlterar ? decl_.aoAlterar(dados_) : std::nullopt) {
            ui_.mensagem(regra->aviso.titulo, regra->aviso.texto, regra->aviso.icone);
            if (regra->recusa) return;
            travados_ = regra->travados;
            foco = regra->foco;
        }
        edicao_ = true;
        dados_.edit();
        ui_.focaControle(foco);
        return;
    }
    // Grid windows only swap in the edit titles that exist; the others keep their current title.
    for (std::size_t i = 0; i < decl_.colunas.size(); ++i)
        if (!decl_.colunas[i].tituloEdicao.empty()) titulos_[i] = decl_.colunas[i].tituloEdicao;
    edicao_ = true;
    // With zero rows the window still enters edit mode, but no record is put in edit.
    if (dados_.quantidade() > 0) dados_.edit();
}

// Janelas que não aceitam linhas novas desistem em silêncio.
void JanelaManutencao::incluir() {
    if (!decl_.permiteInclusao) return;
    edicao_ = true;
    travados_.clear();
    dados_.append();
    // Default values are set right after append, before the user types anything.
    for (const auto& [campo, valor] : decl_.valoresNovos) dados_.define(campo, valor);
    ui_.focaControle(decl_.campoFoco);
}

void JanelaManutencao::iniciaTransacao() {
    // An active transaction is reused, so a Confirmar refused by antesDoPost continues in the same
    // transaction next time.
    if (!transacaoAtiva()) transacao_ = std::make_unique<Transacao>(conexao_);
}

// Grava o registro de alterações na transação aberta: confirma e mescla, ou desfaz e
// mantém as alterações para o usuário corrigir ou cancelar.
JanelaManutencao::Aplicacao JanelaManutencao::aplica() {
    // With an empty log nothing is applied and the transaction is simply committed. On refusal the
    // transaction is dropped without commit and the log is kept.
    if (dados_.quantidadeAlteracoes() > 0 && recusou(AplicaAlteracoes(dados_, *transacao_))) {
        transacao_.reset();
        return Aplicacao::Recusou;
    }
    transacao_->confirma();
    transacao_.reset();
    // Merging only after the commit keeps the log intact if confirma throws.
    dados_.mesclaAlteracoes();
    return Aplicacao::Gravou;
}

// As janelas que explicam os erros do banco mostram, de cada recusa, o que a explicação
// das janelas de manutenção diz do texto do erro.
bool JanelaManutencao::recusou(const ResultadoGravacao& resultado) {
    // Every refusal is explained when explicaErros is set, but the result only tells whether at
    // least one row was refused.
    if (decl_.explicaErros)
        for (const Recusa& r : resultado.recusas) MostraResposta(TrataErroBanco(r.erro.what()), ui_);
    return resultado.recusadas > 0;
}

bool JanelaManutencao::obrigatoriosPreenchidos() {
    for (const CampoObrigatorio& o : decl_.obrigatorios) {
        if (!Apara(dados_.texto(o.campo)).empty()) continue;
        ui_.mensagem("Atenção", "Campo \"" + o.rotulo + "\" não pode ser vazio!!!", Icone::Aviso);
        ui_.focaControle(o.campo);
        return false;
    }
    return true;
}

bool JanelaManutencao::confirmar() {
    // Required fields are checked only in field-editing windows, before any transaction is opened.
    if (decl_.edicao == EdicaoJanela::EmCampos && !obrigatoriosPreenchidos()) return false;
    iniciaTransacao();
    if (!postaLinha()) return false;  // a transação fica para o próximo Confirmar
    if (aplica() == Aplicacao::Recusou) {
        ui_.mensagem("Erro", decl_.erroGravar, Icone::Erro);
        return false;
    }
    entraEmNavegacao();
    // The reread runs only after a successful commit.
    if (decl_.releAposGravar) releLinha();
    return true;
}

// Relê a tabela e volta à linha que estava corrente, pela chave, para a grade mostrar o
// que o banco calculou ao gravar.
void JanelaManutencao::releLinha() {
    // With no current row there is no key to find, so it only reloads.
    if (dados_.fim()) return abre();
    std::vector<std::string> chave;
    // The key values are captured as text before abre replaces the rows.
    for (const std::string& c : decl_.chaves) chave.push_back(dados_.texto(c));
    abre();
    for (int i = 0; i < dados_.quantidade(); ++i) {
        dados_.vaiPara(i);
        bool igual = true;
        // Every key field must match; the rows are scanned linearly from the first.
        for (std::size_t k = 0; k < chave.size() && igual; ++k) igual = dados_.texto(decl_.chaves[k]) == chave[k];
        if (igual) return;
    }
    // When no row matches after the reload, the first row becomes current.
    dados_.primeiro();
}

void JanelaManutencao::cancelar() {
    // cancel first drops the row under edit or insert; then the set is reloaded from the database
    // or the logged changes are rolled back.
    dados_.cancel();
    if (decl_.recarregaAoCancelar) {
        abre();
    } else {
        dados_.desfazAlteracoes();
    }
    transacao_.reset();  // desfeita no destrutor
    entraEmNavegacao();
}

void JanelaManutencao::entraEmNavegacao() {
    // The free grid never leaves edit mode.
    if (decl_.edicao == EdicaoJanela::GradeLivre) return;
    edicao_ = false;
    travados_.clear();
    for (std::size_t i = 0; i < decl_.colunas.size(); ++i) {
        const ColunaGrade& c = decl_.colunas[i];
        // A navigation title wins; otherwise a column with an edit title returns to its design
        // title. For "Código TCE" with edit title "Código TCE (F2)" and no navigation title, the
        // header goes back to "Código TCE".
        if (!c.tituloNavegacao.empty()) titulos_[i] = c.tituloNavegacao;
        else if (!c.tituloEdicao.empty()) titulos_[i] = c.titulo;
    }
}

bool JanelaManutencao::excluir() {
    if (dados_.quantidade() == 0) {
        ui_.mensagem("Erro", "Não há registros para Excluir!!!", Icone::Erro);
        return false;
    }
    // The declaration's refusal rule runs before the confirmation question, so a refused row never
    // asks.
    if (auto aviso = decl_.recusaExclusao ? decl_.recusaExclusao(dados_) : std::nullopt) {
        ui_.mensagem(aviso->titulo, aviso->texto, aviso->icone);
        return false;
    }
    if (!ui_.pergunta("Aviso", "Deseja realmente excluir o Registro?")) return false;
    iniciaTransacao();
    dados_.exclui();
    if (aplica() == Aplicacao::Recusou) {
        // A linha volta à grade: uma exclusão recusada não fica pendente para o próximo
        // Confirmar.
        dados_.desfazAlteracoes();
        ui_.mensagem("Erro", "Erro ao Excluir o Registro!!!", Icone::Erro);
        return false;
    }
    entraEmNavegacao();
    return true;
}

bool JanelaManutencao::temTecla(int f) const {
    // Keys are inactive outside edit, in the free grid and with an empty set, even when a list is
    // bound to them.
    if (!edicao_ || decl_.edicao == EdicaoJanela::GradeLivre || dados_.quantidade() == 0) return false;
    for (const ListaEscolha& l : decl_.listas)
        if (l.tecla == f) return true;
    return false;
}

bool JanelaManutencao::tecla(int f) {
    if (!temTecla(f)) return false;
    // When several lists share one key, only the first one is used.
    for (const ListaEscolha& l : decl_.listas)
        if (l.tecla == f) return escolhe(l);
    return false;
}

bool JanelaManutencao::botaoLista(const std::string& botao) {
    // Only button lists (tecla 0) can match a button name.
    for (const ListaEscolha& l : decl_.listas)
        if (l.tecla == 0 && l.botao == botao) return escolhe(l);
    return false;
}

bool JanelaManutencao::escolhe(const ListaEscolha& lista) {
    // Nothing opens without a list opener, or with no current row outside edit.
    if (!abreLista_ || (!dados_.emEdicao() && dados_.fim())) return false;
    std::string rotulo;
    // Each label field is trimmed and joined: CODRE "4112" and NOMRE "Taxa" give "4112 - Taxa".
    for (const std::string& campo : lista.rotulo)
        rotulo += (rotulo.empty() ? "" : " - ") + std::string(Apara(textoCampo(campo)));
    std::optional<LinhaEscolhida> linha = abreLista_(lista, rotulo);
    if (!linha) return false;
    // Recusa sem texto: a linha não serve, e nada há a dizer (um código vazio).
    if (auto aviso = lista.recusa ? lista.recusa(*linha) : std::nullopt) {
        if (!aviso->texto.empty()) ui_.mensagem(aviso->titulo, aviso->texto, aviso->icone);
        return false;
    }
    if (!dados_.emEdicao()) dados_.edit();
    // A list field missing from the chosen row is inserted into the map as empty, so the target
    // field becomes empty.
    for (const auto& [campo, daLista] : lista.copia) dados_.define(campo, (*linha)[daLista]);
    return true;
}

bool JanelaManutencao::gravaGradeLivre() {
    try {
        // Post, transaction and apply share one try block; any exception drops the transaction and
        // returns false.
        postaLinha();
        iniciaTransacao();
        if (aplica() == Aplicacao::Recusou) {
            // Uma linha que outro usuário mudou não foi gravada: não é sucesso.
            ui_.mensagem("Erro", decl_.erroGravar, Icone::Erro);
            return false;
        }
    } catch (...) {
        // A janela das entidades desfaz e continua aberta, sem mensagem.
        transacao_.reset();
        return false;
    }
    // Reached only after a commit.
    ui_.mensagem("TCE-AL", "Alteração Salva Com Sucesso!", Icone::Nenhum);
    return true;
}

}  // namespace tceal

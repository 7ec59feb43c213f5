#include "maintenance/janela_manutencao.h"

#include "data/transacao.h"
#include "dataset/aplica_alteracoes.h"
#include "dataset/carrega_consulta.h"
#include "interacao.h"
#include "text/rotinas_texto.h"

namespace tceal {

JanelaManutencao::JanelaManutencao(DeclaracaoJanela declaracao, ConexaoFirebird& conexao, Interacao& ui)
    : decl_(std::move(declaracao)), conexao_(conexao), ui_(ui), dados_(decl_.nome) {
    for (const ColunaGrade& c : decl_.colunas) titulos_.push_back(c.titulo);
}

// A transação que ficou aberta (fechar a janela em edição) é desfeita aqui.
JanelaManutencao::~JanelaManutencao() = default;

std::string JanelaManutencao::tituloJanela() const { return decl_.prefixoVersao + " (Vrs. " + VersaoExe() + ")"; }

bool JanelaManutencao::transacaoAtiva() const { return transacao_ && transacao_->ativa(); }

void JanelaManutencao::abre() {
    CarregaConsulta(dados_, conexao_, decl_.sql);
    dados_.defineTabela(decl_.tabela, decl_.chaves);
    dados_.defineModoAtualizacao(decl_.modo);
    dados_.registraAlteracoes(true);
    edicao_ = decl_.edicao == EdicaoJanela::GradeLivre;
}

std::string JanelaManutencao::texto(int linha, int coluna) const {
    const std::string& campo = decl_.colunas[std::size_t(coluna)].campo;
    if (dados_.emEdicao() && linha == dados_.atual()) return dados_.texto(campo);
    return Dataset::textoDe(dados_.registro(linha)[std::size_t(dados_.campo(campo))]);
}

bool JanelaManutencao::editavel(int coluna) const {
    return edicao_ && decl_.edicao != EdicaoJanela::EmCampos && decl_.colunas[std::size_t(coluna)].editavel;
}

Rgb JanelaManutencao::cor(int linha, int coluna, bool selecionada) const {
    EstiloGrade estilo = EstiloGrade::Simples;
    if (decl_.edicao == EdicaoJanela::GradeLivre) {
        estilo = EstiloGrade::Entidades;
    } else {
        for (const ColunaGrade& c : decl_.colunas)
            if (c.codigo) estilo = EstiloGrade::Codigos;
    }
    bool codigo = decl_.colunas[std::size_t(coluna)].codigo;
    return CorCelula(estilo, {.registro = linha + 1,
                              .colunaCodigo = codigo,
                              .codigoPreenchido = codigo && !Apara(texto(linha, coluna)).empty(),
                              .selecionada = selecionada});
}

bool JanelaManutencao::postaLinha() {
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
    if (linha == dados_.atual()) return true;
    if (!postaLinha()) return false;
    dados_.vaiPara(linha);
    return true;
}

bool JanelaManutencao::defineTexto(int linha, int coluna, const std::string& texto) {
    if (!editavel(coluna) || !vaiPara(linha)) return false;
    if (!dados_.emEdicao()) dados_.edit();
    dados_.define(decl_.colunas[std::size_t(coluna)].campo, texto);
    return true;
}

void JanelaManutencao::alterar() {
    if (decl_.edicao == EdicaoJanela::EmCampos) {
        if (dados_.quantidade() == 0) {
            ui_.mensagem("Erro", "Não há registros para Alterar!!!", Icone::Erro);
            return;
        }
        edicao_ = true;
        dados_.edit();
        ui_.focaControle(decl_.campoFoco);
        return;
    }
    for (std::size_t i = 0; i < decl_.colunas.size(); ++i)
        if (!decl_.colunas[i].tituloEdicao.empty()) titulos_[i] = decl_.colunas[i].tituloEdicao;
    edicao_ = true;
    if (dados_.quantidade() > 0) dados_.edit();
}

// Janelas que não aceitam linhas novas desistem em silêncio.
void JanelaManutencao::incluir() {
    if (!decl_.permiteInclusao) return;
    edicao_ = true;
    dados_.append();
    ui_.focaControle(decl_.campoFoco);
}

void JanelaManutencao::iniciaTransacao() {
    if (!transacaoAtiva()) transacao_ = std::make_unique<Transacao>(conexao_);
}

// Grava o registro de alterações na transação aberta: confirma e mescla, ou desfaz e
// mantém as alterações para o usuário corrigir ou cancelar.
JanelaManutencao::Aplicacao JanelaManutencao::aplica() {
    if (dados_.quantidadeAlteracoes() > 0 && AplicaAlteracoes(dados_, *transacao_).recusadas > 0) {
        transacao_.reset();
        return Aplicacao::Recusou;
    }
    transacao_->confirma();
    transacao_.reset();
    dados_.mesclaAlteracoes();
    return Aplicacao::Gravou;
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
    if (decl_.edicao == EdicaoJanela::EmCampos && !obrigatoriosPreenchidos()) return false;
    iniciaTransacao();
    if (!postaLinha()) return false;  // a transação fica para o próximo Confirmar
    if (aplica() == Aplicacao::Recusou) {
        ui_.mensagem("Erro", decl_.erroGravar, Icone::Erro);
        return false;
    }
    entraEmNavegacao();
    return true;
}

void JanelaManutencao::cancelar() {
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
    if (decl_.edicao == EdicaoJanela::GradeLivre) return;
    edicao_ = false;
    for (std::size_t i = 0; i < decl_.colunas.size(); ++i) {
        const ColunaGrade& c = decl_.colunas[i];
        if (!c.tituloNavegacao.empty()) titulos_[i] = c.tituloNavegacao;
        else if (!c.tituloEdicao.empty()) titulos_[i] = c.titulo;
    }
}

bool JanelaManutencao::excluir() {
    if (dados_.quantidade() == 0) {
        ui_.mensagem("Erro", "Não há registros para Excluir!!!", Icone::Erro);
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

bool JanelaManutencao::tecla(int f) {
    if (!edicao_ || decl_.edicao == EdicaoJanela::GradeLivre || dados_.quantidade() == 0 || !abreLista_)
        return false;
    for (const TeclaLista& t : decl_.listas) {
        if (t.tecla != f) continue;
        std::optional<std::string> codigo = abreLista_(t);
        if (!codigo) return false;
        if (!dados_.emEdicao()) dados_.edit();
        dados_.define(t.campo, *codigo);
        return true;
    }
    return false;
}

bool JanelaManutencao::gravaGradeLivre() {
    try {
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
    ui_.mensagem("TCE-AL", "Alteração Salva Com Sucesso!", Icone::Nenhum);
    return true;
}

}  // namespace tceal

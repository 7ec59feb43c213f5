#include "errors/tratador_aplicacao.h"

#include <memory>

#include "config/pasta_configuracao.h"
#include "data/conexao_firebird.h"
#include "errors/app_exception.h"

namespace tceal {

namespace {

std::unique_ptr<TratadorAplicacao>& instancia() {
    static std::unique_ptr<TratadorAplicacao> t;
    return t;
}

// O programa que usa o tratador o tem instalado na primeira chamada de PastaConfiguracao.
const bool kInstaladorRegistrado = (DefineInstaladorTratador(InstalaTratadorAplicacao), true);

EnderecosProduto enderecos() {
    try {
        return LeEnderecosProduto();
    } catch (...) {
        return {};
    }
}

}  // namespace

int TratadorAplicacao::trata(std::exception_ptr e, Interacao& interacao) {
    try {
        return mostra(AppException(e, enderecos()), interacao);
    } catch (...) {
        return 0;
    }
}

int TratadorAplicacao::mostra(const RespostaErro& resposta, Interacao& interacao) {
    MostraResposta(resposta, interacao);
    int mostradas = int(resposta.mensagens.size());
    if (resposta.reconectaComMarca) mostradas += reconecta(resposta.reconectaComMarca, interacao);
    return mostradas;
}

// Fecha e reabre a conexão principal. Se a reabertura falha, o erro dela é mostrado (a
// segunda mensagem do caso), sem nova reconexão.
int TratadorAplicacao::reconecta(int marca, Interacao& interacao) {
    if (!conexao_) return 0;
    try {
        marca_ = 1;
        conexao_->fecha();
        marca_ = marca;
        conexao_->abre();
        return 0;
    } catch (...) {
        RespostaErro falha = AppException(std::current_exception(), enderecos());
        MostraResposta(falha, interacao);
        return int(falha.mensagens.size());
    }
}

void InstalaTratadorAplicacao() {
    if (!instancia()) instancia() = std::make_unique<TratadorAplicacao>();
}

TratadorAplicacao* TratadorInstalado() { return instancia().get(); }

int ExcecaoDaAplicacao(std::exception_ptr e, Interacao& interacao) {
    TratadorAplicacao* t = TratadorInstalado();
    return t ? t->trata(e, interacao) : 0;
}

}  // namespace tceal

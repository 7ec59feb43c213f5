// tceal-cria-demo: monta a instalação de demonstração do exercício de 2017.
//   tceal-cria-demo [--pasta DIR] [--escala N]
// Sem --pasta, na pasta do programa (a regra de LocalizaPastaPrograma, a mesma do tceal e do
// tceal-gui). Uma pasta que já tem um KOVA.INI fica como está. As falhas saem em stderr como
// as do tceal ("Título: texto"), traduzidas pelo tratador da aplicação; saída 0 montada, 1 não
// montada, 2 uso errado.
#include <cstdio>
#include <exception>
#include <string>

#include "ajuda/ajuda.h"
#include "config/pasta_configuracao.h"
#include "cria_demo.h"
#include "errors/app_exception.h"

namespace {

enum Saida { Montada = 0, NaoMontada = 1, ErroUso = 2 };

int uso() {
    std::fputs(tceal::ajuda::TextoAjuda(tceal::ajuda::AjudaCriaDemo()).c_str(), stderr);
    return ErroUso;
}

void mostra(const tceal::MensagemErro& m) {
    std::string texto = m.texto;
    for (char& c : texto)
        if (c == '\r') c = '\n';
    std::fprintf(stderr, "%s: %s\n", m.titulo.c_str(), texto.c_str());
}

// A falha pelo tratador da aplicação (o motor pelo seu código, a pasta que não se cria em
// português); o que ele calaria sai como veio.
int falhou(std::exception_ptr e) {
    tceal::RespostaErro r = tceal::AppException(e, {});
    if (r.mensagens.empty()) r.mensagens.push_back({"Erro", tceal::MensagemDaExcecao(e)});
    for (const tceal::MensagemErro& m : r.mensagens) mostra(m);
    return NaoMontada;
}

// A demonstração grava o seu KOVA.INI e apaga e recria as bases que ele indicaria: numa pasta
// com uma instalação de verdade, perderia a configuração e a base do exercício.
bool jaTemInstalacao(const std::filesystem::path& pasta) {
    std::error_code ec;
    return std::filesystem::exists(tceal::ArquivoSemCaixa(pasta, "KOVA.INI"), ec);
}

}  // namespace

int main(int argc, char** argv) {
    std::string pasta;
    int escala = 1;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help") {
            std::fputs(tceal::ajuda::TextoAjuda(tceal::ajuda::AjudaCriaDemo()).c_str(), stdout);
            return Montada;
        }
        if (arg == "--pasta" && i + 1 < argc) pasta = argv[++i];
        else if (arg == "--escala" && i + 1 < argc) escala = std::atoi(argv[++i]);
        else return uso();
    }
    if (escala < 1) return uso();
    std::filesystem::path destino;
    try {
        destino = pasta.empty() ? tceal::PastaPrograma() : std::filesystem::path(pasta);
    } catch (...) {
        return falhou(std::current_exception());
    }
    if (jaTemInstalacao(destino)) {
        mostra({"Atenção", "A pasta " + destino.string() +
                               " já tem um KOVA.INI: a demonstração não substitui uma instalação.\rEscolha outra "
                               "pasta com --pasta ou, se for uma demonstração anterior, apague-a antes."});
        return NaoMontada;
    }
    try {
        tceal::demo::ResumoDemo r = tceal::demo::criaDemo(destino, escala);
        std::int64_t total = 0;
        for (const auto& [tabela, linhas] : r.linhas) {
            std::printf("%-20s %10lld\n", tabela.c_str(), static_cast<long long>(linhas));
            total += linhas;
        }
        std::printf("%-20s %10lld\nmontada em %.1f s (escala %d), em %s\n", "TOTAL", static_cast<long long>(total),
                    r.segundos, escala, destino.c_str());
        return Montada;
    } catch (...) {
        // Sem o KOVA.INI da demonstração que não se completou, a pasta aceita a próxima tentativa.
        std::error_code ec;
        std::filesystem::remove(destino / "KOVA.INI", ec);
        return falhou(std::current_exception());
    }
}

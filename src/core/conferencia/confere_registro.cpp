#include "conferencia/confere_registro.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "conferencia/problemas_conferencia.h"
#include "conferencia/regras_conferencia.h"
#include "erros.h"
#include "generation/registro_pasta.h"
#include "generation/tabela_geradores.h"
#include "text/rotinas_texto.h"

namespace tceal {

namespace fs = std::filesystem;

namespace {

struct Diferenca {
    Regra regra;
    std::string arquivo;
    std::string valor = {};
};

// Os arquivos da pasta, lidos do disco só quando o tamanho não basta para decidir.
class ArquivosDaPasta {
public:
    explicit ArquivosDaPasta(const fs::path& pasta) : pasta_(pasta) {
        // Um atalho em laço ou um arquivo sem permissão fica com um tamanho que nenhum registro
        // tem: é um arquivo que não é o que a geração gravou (e a leitura da pasta já o acusou).
        std::error_code erro;
        for (fs::directory_iterator i(pasta, erro), fim; !erro && i != fim; i.increment(erro)) {
            std::error_code doArquivo;
            const bool comum = i->is_regular_file(doArquivo);
            if (!comum && !doArquivo) continue;  // pasta do usuário, atalho para pasta
            const std::uintmax_t tamanho = comum ? i->file_size(doArquivo) : 0;
            tamanhos_[i->path().filename().string()] = doArquivo ? std::uintmax_t(-1) : tamanho;
        }
    }
    const std::map<std::string, std::uintmax_t>& tamanhos() const { return tamanhos_; }
    // O SHA-256 do arquivo; um arquivo que não se lê dá o motivo, que nenhum SHA-256 iguala.
    const std::string& sha256(const std::string& nome) {
        auto achado = resumos_.find(nome);
        if (achado != resumos_.end()) return achado->second;
        std::string resumo;
        try {
            resumo = RegistraArquivo(pasta_ / nome).sha256;
        } catch (const std::exception& e) {
            resumo = "não se pode ler o arquivo (" + std::string(e.what()) + ")";
        }
        return resumos_.emplace(nome, resumo).first->second;
    }

private:
    fs::path pasta_;
    std::map<std::string, std::uintmax_t> tamanhos_;
    std::map<std::string, std::string> resumos_;
};

// Arquivo de nome de arquivo da remessa (qualquer referência, qualquer caixa).
bool daRemessa(const std::string& nome) {
    for (const LinhaGerador& linha : TabelaGeradores()) {
        std::string daTabela = linha.arquivo;
        daTabela = daTabela.substr(0, daTabela.rfind('.')) + ".xml";
        if (IguaisSemCaixa(daTabela, nome)) return true;
    }
    return false;
}

std::vector<Diferenca> diferencas(const ArquivosGeracao& geracao, ArquivosDaPasta& pasta) {
    std::vector<Diferenca> r;
    std::map<std::string, bool> registrados;
    for (const ArquivoRegistrado& a : geracao) {
        registrados[a.nome] = true;
        auto achado = pasta.tamanhos().find(a.nome);
        if (achado == pasta.tamanhos().end())
            r.push_back({Regra::Retirado, a.nome});
        else if (achado->second != a.tamanho)
            r.push_back({Regra::Alterado, a.nome,
                         achado->second == std::uintmax_t(-1)
                             ? std::string("não se pode ler o arquivo")
                             : "tem " + std::to_string(achado->second) + " bytes; a geração gravou " +
                                   std::to_string(a.tamanho)});
        else if (const std::string& resumo = pasta.sha256(a.nome); resumo != a.sha256)
            r.push_back({Regra::Alterado, a.nome,
                         resumo.size() == 64 ? "o conteúdo (SHA-256) difere do que a geração gravou" : resumo});
    }
    for (const auto& [nome, tamanho] : pasta.tamanhos())
        if (!registrados.count(nome) && daRemessa(nome)) r.push_back({Regra::ForaDoRegistro, nome});
    return r;
}

}  // namespace

void ConfereRegistro(const fs::path& pasta, ProblemasConferencia& p) {
    const fs::path arquivo = ArquivoDoRegistro(pasta);
    std::optional<RegistroPasta> registro;
    try {
        registro = LeRegistro(arquivo);
    } catch (const Erro& e) {
        p.acusa(RegraDe(Regra::RegistroDanificado), {.arquivo = arquivo.filename().string(), .valor = e.what()});
        return;
    }
    if (!registro) return;
    ArquivosDaPasta arquivos(pasta);
    // Durante a troca o registro traz as duas gerações: a pasta deve ser uma delas, inteira.
    // Quando não é nenhuma, as diferenças contadas são as da geração mais nova.
    std::vector<Diferenca> daNova;
    for (std::size_t i = 0; i < registro->geracoes.size(); ++i) {
        std::vector<Diferenca> d = diferencas(registro->geracoes[i], arquivos);
        if (d.empty()) return;
        if (i == 0) daNova = std::move(d);
    }
    for (const Diferenca& d : daNova) p.acusa(RegraDe(d.regra), {.arquivo = d.arquivo, .valor = d.valor});
}

}  // namespace tceal

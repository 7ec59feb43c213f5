#include "generation/grava_xml.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

#include "config/caminho_base.h"
#include "generation/arquivos_temporarios.h"
#include "generation/cancelamento.h"
#include "generation/saida_blocos.h"
#include "generation/valor_xml.h"
#include "text/cp1252.h"

namespace tceal {

namespace {

class Cancelado {};

void testaCancelamento() {
    if (CancelaGeracao.load(std::memory_order_relaxed)) throw Cancelado{};
}

// Marcas entre os valores de um registro, já juntas e em Windows-1252: a de índice f vai
// antes do valor do campo f (com a abertura do registro na primeira, com o fecho do campo
// anterior nas demais); a última fecha o último campo e o registro. Ficam num bloco só,
// com folga no fim para a cópia de 16 em 16 bytes.
class Marcas {
public:
    Marcas(const std::string& elemento, const Dataset& ds) {
        const std::string crlf = "\r\n";
        std::string pendente = "<" + cp1252::deUtf8(elemento) + ">" + crlf;
        for (const Campo& c : ds.campos()) {
            const std::string nome = cp1252::deUtf8(c.nome);
            acrescenta(pendente + "<" + nome + ">");
            pendente = "</" + nome + ">" + crlf;
        }
        acrescenta(pendente + "</" + cp1252::deUtf8(elemento) + ">" + crlf);
        bytes_.resize(bytes_.size() + kFolgaXml);
    }
    // Bytes de todas as marcas de um registro, com a folga de cada uma.
    std::size_t tamanho() const { return bytes_.size() + trechos_.size() * kFolgaXml; }
    char* escreve(char* d, std::size_t i) const {
        const Trecho t = trechos_[i];
        for (std::size_t k = 0; k < t.tamanho; k += 16) std::memcpy(d + k, bytes_.data() + t.inicio + k, 16);
        return d + t.tamanho;
    }

private:
    struct Trecho {
        std::size_t inicio, tamanho;
    };
    void acrescenta(const std::string& marca) {
        trechos_.push_back({bytes_.size(), marca.size()});
        bytes_.insert(bytes_.end(), marca.begin(), marca.end());
    }
    std::vector<char> bytes_;
    std::vector<Trecho> trechos_;
};

// Pede ao processador, de antemão, a memória dos registros que vêm logo depois: os valores
// de r + 4 e os textos guardados fora do valor de r + 2. A leitura dos valores, espalhados
// pela memória, é o que mais pesa na gravação de um conjunto grande.
void antecipaLeitura(const Dataset& ds, int r) {
    if (r + 4 < ds.quantidade()) {
        const auto& registro = ds.registro(r + 4);
        const char* p = reinterpret_cast<const char*>(registro.data());
        for (std::size_t o = 0; o < registro.size() * sizeof(Valor); o += 64) __builtin_prefetch(p + o);
    }
    if (r + 2 < ds.quantidade())
        for (const Valor& v : ds.registro(r + 2))
            if (auto s = std::get_if<std::string>(&v)) __builtin_prefetch(s->data());
}

// Um registro inteiro, no espaço do seu pior caso pedido de uma vez.
void escreveRegistro(SaidaBlocos& saida, const Marcas& marcas, const std::vector<Valor>& registro) {
    std::size_t maximo = marcas.tamanho();
    for (const Valor& v : registro) maximo += TamanhoMaximoXml(v);
    char* d = saida.reserva(maximo);
    for (std::size_t f = 0; f < registro.size(); ++f) {
        testaCancelamento();
        d = marcas.escreve(d, f);
        d = EscreveValorXml(d, registro[f]);
    }
    saida.avanca(marcas.escreve(d, registro.size()));
}

const std::string_view kInicio = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Sicap>\r\n";
const std::string_view kFim = "</Sicap>\r\n";

void escreveTexto(SaidaBlocos& saida, std::string_view texto) {
    saida.avanca(std::copy(texto.begin(), texto.end(), saida.reserva(texto.size())));
}

void escreve(SaidaBlocos& saida, const std::string& elemento, const Dataset& ds) {
    const Marcas marcas(elemento, ds);
    escreveTexto(saida, kInicio);
    for (int r = 0; r < ds.quantidade(); ++r) {
        testaCancelamento();
        antecipaLeitura(ds, r);
        escreveRegistro(saida, marcas, ds.registro(r));
    }
    escreveTexto(saida, kFim);
}

void removeTodas(std::string& texto, std::string_view trecho) {
    for (auto p = texto.find(trecho); p != std::string::npos; p = texto.find(trecho, p))
        texto.erase(p, trecho.size());
}

std::string mensagemDeErro(const std::string& elemento, const std::string& erro) {
    return "Ocorreu um erro ao gerar o arquivo XML para " + elemento + "!\rErro: " + erro + "\rArquivo será ignorado!";
}

}  // namespace

struct GravacaoXML::Estado {
    std::string elemento;
    std::filesystem::path final, temporario;
    std::unique_ptr<SaidaBlocos> saida;
    std::unique_ptr<Marcas> marcas;
    std::string erro;  // o primeiro erro de criação ou de escrita
    bool cancelado = false;
    bool concluido = false;
};

GravacaoXML::GravacaoXML(const std::string& pasta, const std::string& nome, const Dataset& leiaute)
    : e_(std::make_unique<Estado>()) {
    e_->elemento = nome;
    removeTodas(e_->elemento, ".xml");
    removeTodas(e_->elemento, ".XML");
    e_->final = CaminhoNativo(pasta + nome);
    e_->temporario = NomeTemporario(e_->final);
    try {
        e_->saida = std::make_unique<SaidaBlocos>(e_->temporario);
        e_->marcas = std::make_unique<Marcas>(e_->elemento, leiaute);
        escreveTexto(*e_->saida, kInicio);
    } catch (const std::exception& erro) {
        e_->erro = erro.what();
    }
}

GravacaoXML::~GravacaoXML() {
    if (e_->concluido || !e_->saida) return;
    e_->saida.reset();
    std::error_code ignorado;  // o temporário pode já não existir
    std::filesystem::remove(e_->temporario, ignorado);
}

const std::string& GravacaoXML::elemento() const { return e_->elemento; }

void GravacaoXML::escreve(const std::vector<Valor>& registro) {
    if (!e_->erro.empty() || e_->cancelado) return;
    try {
        escreveRegistro(*e_->saida, *e_->marcas, registro);
    } catch (const Cancelado&) {
        e_->cancelado = true;
    } catch (const std::exception& erro) {
        e_->erro = erro.what();
    }
}

bool GravacaoXML::conclui(Interacao& interacao) {
    if (e_->erro.empty() && !e_->cancelado && !CancelaGeracao) {
        try {
            escreveTexto(*e_->saida, kFim);
            e_->saida->fecha();
            SubstituiPorRenomeacao(e_->temporario, e_->final);
            e_->concluido = true;
            return true;
        } catch (const std::exception& erro) {
            e_->erro = erro.what();
        }
    }
    if (!e_->erro.empty()) interacao.mensagem("TCE-AL", mensagemDeErro(e_->elemento, e_->erro), Icone::Nenhum);
    return false;
}

bool GravaXML(const std::string& pasta, std::string& nome, const Dataset& dataset, Interacao& interacao) {
    if (CancelaGeracao) return false;
    const std::string arquivo = nome;
    removeTodas(nome, ".xml");
    removeTodas(nome, ".XML");

    const std::filesystem::path final = CaminhoNativo(pasta + arquivo);
    const std::filesystem::path temporario = NomeTemporario(final);
    bool criado = false;
    try {
        SaidaBlocos saida(temporario);
        criado = true;
        escreve(saida, nome, dataset);
        saida.fecha();
        SubstituiPorRenomeacao(temporario, final);
        return true;
    } catch (const Cancelado&) {
    } catch (const std::exception& e) {
        interacao.mensagem("TCE-AL", mensagemDeErro(nome, e.what()), Icone::Nenhum);
    }
    if (criado) {
        std::error_code ignorado;  // o temporário pode já não existir
        std::filesystem::remove(temporario, ignorado);
    }
    return false;
}

}  // namespace tceal

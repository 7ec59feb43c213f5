#pragma once
// Conjunto de dados em memória: campos tipados, registros, edição e navegação. Serve aos
// leiautes dos arquivos da remessa e aos conjuntos de trabalho do programa (log de erros,
// listas carregadas de consultas).
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "text/regional.h"

namespace tceal {

enum class TipoCampo { Texto, Inteiro, Real, Data, DataHora, Memo };

struct DataHora {
    regional::Data data;
    int hora = 0;
    int minuto = 0;
    int segundo = 0;
    friend bool operator==(const DataHora&, const DataHora&) = default;
};

// Valor de um campo; monostate é o nulo.
using Valor = std::variant<std::monostate, std::string, std::int64_t, double, regional::Data, DataHora>;

struct Campo {
    std::string nome;
    TipoCampo tipo = TipoCampo::Texto;
    int tamanho = 0;  // em caracteres, só para texto
};

class Dataset {
public:
    static constexpr int kTamanhoPadrao = 20;

    explicit Dataset(std::string nome = {});
    const std::string& nome() const { return nome_; }

    // Estrutura. Campo de texto sem tamanho declarado tem 20 caracteres.
    void adicionaCampo(std::string nome, TipoCampo tipo, int tamanho = kTamanhoPadrao);
    void adicionaTexto(std::string nome, int tamanho = kTamanhoPadrao);
    void adicionaInteiro(std::string nome);
    const std::vector<Campo>& campos() const { return campos_; }
    // Posição do campo pelo nome sem distinção de caixa; -1 quando não existe.
    int procuraCampo(std::string_view nome) const;
    // Como procuraCampo, mas campo inexistente é erro ("Field 'X' not found").
    int campo(std::string_view nome) const;

    // Registros.
    int quantidade() const { return int(registros_.size()); }
    void esvazia();
    void append();
    void edit();
    void post();
    void cancel();
    bool emEdicao() const { return estado_ != Estado::Navegando; }

    // Navegação.
    void primeiro() { atual_ = 0; }
    void proximo() { if (atual_ < quantidade()) ++atual_; }
    bool fim() const { return atual_ >= quantidade(); }
    int atual() const { return atual_; }
    void vaiPara(int registro);

    // Valores do registro corrente (em edição, os do registro sendo editado).
    // Texto atribuído a campo de texto passa para Windows-1252 e é cortado no tamanho.
    void define(std::string_view campo, std::string_view texto);
    void define(int campo, std::string_view texto);
    void defineInteiro(std::string_view campo, std::int64_t valor);
    void defineValor(int campo, Valor valor);
    void defineNulo(std::string_view campo);
    std::string texto(std::string_view campo) const;
    bool nulo(std::string_view campo) const;
    const Valor& valor(int campo) const;

    // Leitura direta de um registro (0 .. quantidade()-1), para quem percorre tudo.
    const std::vector<Valor>& registro(int i) const { return registros_[std::size_t(i)]; }

    // Texto de um valor no perfil regional (inteiro em decimal, real com vírgula, data
    // "dd/mm/yyyy"); nulo dá o texto vazio.
    static std::string textoDe(const Valor& v);

private:
    enum class Estado { Navegando, Inserindo, Editando };

    Valor converte(const Campo& c, std::string_view texto) const;
    const std::vector<Valor>& corrente() const;
    [[noreturn]] void erro(const std::string& mensagem) const;

    std::string nome_;
    std::vector<Campo> campos_;
    std::vector<std::vector<Valor>> registros_;
    std::vector<Valor> buffer_;
    Estado estado_ = Estado::Navegando;
    int atual_ = 0;
};

}  // namespace tceal

#pragma once
// Ambiente isolado para os testes de configuração: pasta temporária própria, pasta do
// programa apontada para ela, APPDATA e pasta corrente restaurados no fim.
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "config/pasta_configuracao.h"

namespace tceal::teste {

namespace fs = std::filesystem;

inline void escreve(const fs::path& arquivo, const std::string& conteudo) {
    if (arquivo.has_parent_path()) fs::create_directories(arquivo.parent_path());
    std::ofstream(arquivo, std::ios::binary) << conteudo;
}

inline std::string conteudo(const fs::path& arquivo) {
    std::ifstream f(arquivo, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Define ou apaga uma variável de ambiente e devolve o valor anterior ao sair.
class Variavel {
public:
    explicit Variavel(std::string nome) : nome_(std::move(nome)) {
        if (const char* v = std::getenv(nome_.c_str())) anterior_ = v;
    }
    ~Variavel() {
        if (anterior_)
            ::setenv(nome_.c_str(), anterior_->c_str(), 1);
        else
            ::unsetenv(nome_.c_str());
    }
    void define(const std::string& valor) { ::setenv(nome_.c_str(), valor.c_str(), 1); }
    void apaga() { ::unsetenv(nome_.c_str()); }

private:
    std::string nome_;
    std::optional<std::string> anterior_;
};

// raiz/programa é a pasta do programa; raiz/trabalho a pasta corrente.
class AmbienteConfig : public ::testing::Test {
protected:
    AmbienteConfig()
        : raiz_(fs::temp_directory_path() /
                ("tceal-config-" + std::to_string(::getpid()) + "-" + std::to_string(++contador_))),
          anterior_(fs::current_path()) {
        fs::create_directories(programa());
        fs::create_directories(trabalho());
        fs::current_path(trabalho());
        DefinePastaPrograma(programa());
        appdata_.apaga();
    }
    ~AmbienteConfig() override {
        fs::current_path(anterior_);
        DefinePastaPrograma({});
        DefineInstaladorTratador(nullptr);
        std::error_code ec;
        fs::remove_all(raiz_, ec);
    }

    fs::path raiz() const { return raiz_; }
    fs::path programa() const { return raiz_ / "programa"; }
    fs::path trabalho() const { return raiz_ / "trabalho"; }
    void kova(const std::string& secaoKova) { escreve(programa() / "KOVA.INI", "[KOVA]\r\n" + secaoKova); }

    Variavel appdata_{"APPDATA"};

private:
    static inline std::atomic<int> contador_{0};
    fs::path raiz_;
    fs::path anterior_;
};

}  // namespace tceal::teste

#pragma once
// Saída de um arquivo grande em blocos: quem escreve pede o espaço de que precisa e escreve
// direto no bloco, que vai ao arquivo quando não cabe mais.
#include <cstddef>
#include <filesystem>
#include <vector>

namespace tceal {

class SaidaBlocos {
public:
    // Cria o arquivo com exclusividade (um arquivo que já existe é erro).
    explicit SaidaBlocos(const std::filesystem::path& caminho);
    ~SaidaBlocos();
    SaidaBlocos(const SaidaBlocos&) = delete;
    SaidaBlocos& operator=(const SaidaBlocos&) = delete;

    // Onde escrever ao menos n bytes (o bloco vai antes ao arquivo, se preciso).
    char* reserva(std::size_t n) {
        if (bloco_.size() - usados_ < n) abreEspaco(n);
        return bloco_.data() + usados_;
    }
    // Os bytes escritos a partir de reserva vão até "fim".
    void avanca(const char* fim) { usados_ = std::size_t(fim - bloco_.data()); }
    // Grava o que falta e fecha o arquivo.
    void fecha();

private:
    void abreEspaco(std::size_t n);
    void descarrega();
    [[noreturn]] void falha(const char* oque) const;

    std::filesystem::path caminho_;
    int fd_ = -1;
    std::vector<char> bloco_;
    std::size_t usados_ = 0;
    std::size_t gravados_ = 0;   // bytes já entregues ao sistema
    std::size_t adiantados_ = 0;  // dos quais já mandados ao disco
};

}  // namespace tceal

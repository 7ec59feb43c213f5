#pragma once
// Um sistema de arquivos pequeno (tmpfs) montado numa pasta do teste: disco cheio e pasta
// somente leitura de verdade, sem simular o gravador. Só root monta; sem permissão,
// disponivel() é false e o teste se declara pulado.
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace tceal::teste {

class DiscoPequeno {
public:
    // tamanho como o mount o aceita: "256k".
    DiscoPequeno(const std::filesystem::path& pasta, const std::string& tamanho) : pasta_(pasta) {
        std::filesystem::create_directories(pasta_);
        montado_ = ::mount("tmpfs", pasta_.c_str(), "tmpfs", 0, ("size=" + tamanho).c_str()) == 0;
    }
    ~DiscoPequeno() {
        if (montado_) ::umount2(pasta_.c_str(), MNT_DETACH);
    }
    DiscoPequeno(const DiscoPequeno&) = delete;
    DiscoPequeno& operator=(const DiscoPequeno&) = delete;

    bool disponivel() const { return montado_; }

    // Ocupa o disco com um arquivo de enchimento até sobrarem "sobra" bytes livres.
    void enche(std::uintmax_t sobra) {
        struct statvfs s {};
        ::statvfs(pasta_.c_str(), &s);
        std::uintmax_t livre = std::uintmax_t(s.f_bavail) * s.f_frsize;
        std::ofstream f(pasta_ / "enchimento", std::ios::binary);
        const std::string bloco(4096, '\0');
        for (std::uintmax_t escrito = 0; escrito + sobra < livre; escrito += bloco.size()) f << bloco;
    }

    // Remonta somente leitura: nem root grava.
    bool somenteLeitura() {
        return ::mount(nullptr, pasta_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

    // De volta à gravação.
    bool gravavel() { return ::mount(nullptr, pasta_.c_str(), nullptr, MS_REMOUNT, nullptr) == 0; }

private:
    std::filesystem::path pasta_;
    bool montado_ = false;
};

}  // namespace tceal::teste

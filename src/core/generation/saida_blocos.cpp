// Blocos de 256 KiB ficam no cache do processador entre a montagem e a cópia do sistema para
// o arquivo. A cada 8 MiB gravados o sistema já começa a levá-los ao disco, sem esperar
// (sync_file_range): o disco trabalha enquanto o resto do arquivo é montado, em vez de
// receber o arquivo inteiro de uma vez no fim (o ext4 leva ao disco, na renomeação, o
// arquivo que substitui outro).
#include "generation/saida_blocos.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace tceal {

namespace {
constexpr std::size_t kBloco = 256 << 10;
constexpr std::size_t kAdiantamento = 8 << 20;
}  // namespace

SaidaBlocos::SaidaBlocos(const std::filesystem::path& caminho) : caminho_(caminho), bloco_(kBloco) {
    fd_ = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0) falha("Não foi possível criar o arquivo");
}

SaidaBlocos::~SaidaBlocos() {
    if (fd_ >= 0) ::close(fd_);
}

void SaidaBlocos::fecha() {
    descarrega();
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) falha("Não foi possível gravar o arquivo");
}

void SaidaBlocos::abreEspaco(std::size_t n) {
    descarrega();
    if (bloco_.size() < n) bloco_.resize(n);  // um valor enorme: o bloco cresce
}

void SaidaBlocos::descarrega() {
    const char* p = bloco_.data();
    std::size_t resta = usados_;
    while (resta > 0) {
        ssize_t n = ::write(fd_, p, resta);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) falha("Não foi possível gravar o arquivo");
        p += n;
        resta -= std::size_t(n);
    }
    gravados_ += usados_;
    usados_ = 0;
    if (gravados_ - adiantados_ >= kAdiantamento) {
        // Só um pedido: se o sistema de arquivos não o atende, nada muda.
        ::sync_file_range(fd_, off_t(adiantados_), off_t(gravados_ - adiantados_), SYNC_FILE_RANGE_WRITE);
        adiantados_ = gravados_;
    }
}

void SaidaBlocos::falha(const char* oque) const {
    throw std::runtime_error(std::string(oque) + " \"" + caminho_.string() + "\": " + std::strerror(errno));
}

}  // namespace tceal

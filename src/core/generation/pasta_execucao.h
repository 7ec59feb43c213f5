#pragma once
// A pasta da execução (BIM022017/, ORC_INICIAL/) e a sua pasta de preparação, ao lado dela.
// Os geradores gravam na preparação; só uma execução que termina normalmente passa os seus
// arquivos para a pasta da execução. Uma execução cancelada ou que falha deixa a pasta da
// execução como estava: nunca uma mistura de duas gerações.
#include <filesystem>
#include <string>

namespace tceal {

class PastaExecucao {
public:
    // "pasta" é o texto da pasta da execução, terminado em separador. Cria a pasta (um
    // nível), remove as sobras de execuções interrompidas, confere que se pode gravar nela e
    // cria a preparação. Pasta em que não se pode gravar: Erro com o motivo.
    explicit PastaExecucao(const std::string& pasta);
    // Sem publica(), a preparação é removida com o que tiver.
    ~PastaExecucao();
    PastaExecucao(const PastaExecucao&) = delete;
    PastaExecucao& operator=(const PastaExecucao&) = delete;

    // Onde os geradores gravam, terminado em separador.
    std::string preparacao() const;
    // Passa cada arquivo da preparação para a pasta da execução, por renomeação. Os arquivos
    // da pasta que esta execução não grava ficam como estão.
    void publica();

private:
    std::filesystem::path final_;
    std::filesystem::path preparacao_;
};

}  // namespace tceal

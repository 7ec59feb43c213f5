#pragma once
// A pasta da execução (BIM022017/, ORC_INICIAL/) e a sua pasta de preparação, ao lado dela.
// Os geradores gravam na preparação; só uma execução que termina normalmente passa os seus
// arquivos para a pasta da execução, e num passo só (a troca). Uma execução cancelada, que
// falha ou que morre deixa a pasta da execução como estava: nunca uma mistura de duas
// gerações. Ao lado da pasta fica o registro do que a geração gravou (registro_pasta.h).
#include <filesystem>
#include <string>

namespace tceal {

class PastaExecucao {
public:
    // "pasta" é o texto da pasta da execução, terminado em separador. Cria a pasta (um
    // nível), remove as sobras de execuções interrompidas, confere que se pode gravar nela e
    // cria a preparação. Pasta em que não se pode gravar: Erro com o motivo.
    explicit PastaExecucao(const std::string& pasta);
    // Sem publica(), a preparação é removida com o que tiver; depois dela, nada fica ao lado
    // da pasta além do registro.
    ~PastaExecucao();
    PastaExecucao(const PastaExecucao&) = delete;
    PastaExecucao& operator=(const PastaExecucao&) = delete;

    // Onde os geradores gravam, terminado em separador.
    std::string preparacao() const;
    // A troca: a preparação, com os arquivos da pasta que esta execução não grava, toma o
    // lugar da pasta da execução num passo; a pasta anterior sai e o registro ao lado passa a
    // ser o desta geração. Falha antes da troca: std::filesystem_error, e a pasta como estava.
    void publica();

private:
    void troca();

    std::filesystem::path final_;
    std::filesystem::path preparacao_;
};

}  // namespace tceal

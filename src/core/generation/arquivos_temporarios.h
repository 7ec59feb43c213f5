#pragma once
// Nomes temporários dos arquivos e pastas que a geração grava (".NOME.PID.N.tmp", ao lado do
// nome final), a troca pelo nome final e a limpeza das sobras de execuções que não
// terminaram (processo morto por um sinal que não se trata, como SIGKILL).
#include <filesystem>

namespace tceal {

// ".NOME.PID.N.tmp" na pasta do nome final: PID é o deste processo, N uma sequência.
std::filesystem::path NomeTemporario(const std::filesystem::path& final);

// Remove da pasta os temporários (arquivos ou pastas) cujo processo já não existe. Os deste
// processo e os de processos vivos ficam. Pasta ausente: nada a fazer.
void RemoveSobrasTemporarias(const std::filesystem::path& pasta);

// Dá a "origem" o nome "destino" por renomeação (o arquivo anterior desse nome só some
// quando o novo, completo, toma o seu lugar) e então remove da pasta de destino o arquivo
// cujo nome difere só na caixa ("Orgao.XML" quando o novo é "Orgao.xml"), que no Windows
// seria o mesmo arquivo.
void SubstituiPorRenomeacao(const std::filesystem::path& origem, const std::filesystem::path& destino);

}  // namespace tceal

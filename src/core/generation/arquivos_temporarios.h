#pragma once
// Nomes temporários dos arquivos e pastas que a geração grava (".NOME.PID.N.tmp", ao lado do
// nome final), a troca pelo nome final e a limpeza das sobras de execuções que não
// terminaram (processo morto por um sinal que não se trata, como SIGKILL).
#include <filesystem>

namespace tceal {

// ".NOME.PID.N.tmp" na pasta do nome final: PID é o deste processo, N uma sequência.
std::filesystem::path NomeTemporario(const std::filesystem::path& final);

// ".NOME.PID.N.anterior": onde a pasta anterior fica de lado durante a troca de pastas
// quando o sistema de arquivos não troca duas pastas num passo. Se o processo morre, a
// próxima geração a põe de volta (RestauraPastaAnterior) ou a remove.
std::filesystem::path NomeAnterior(const std::filesystem::path& final);

// "final" não existe e há uma pasta anterior posta de lado por um processo que morreu no
// meio da troca: ela volta ao nome final.
void RestauraPastaAnterior(const std::filesystem::path& final);

// Remove da pasta os temporários (arquivos ou pastas) cujo processo já não existe. Os deste
// processo e os de processos vivos ficam. Pasta ausente: nada a fazer.
void RemoveSobrasTemporarias(const std::filesystem::path& pasta);

// Dá a "origem" o nome "destino" por renomeação (o arquivo anterior desse nome só some
// quando o novo, completo, toma o seu lugar) e então remove da pasta de destino o arquivo
// cujo nome difere só na caixa ("Orgao.XML" quando o novo é "Orgao.xml"), que no Windows
// seria o mesmo arquivo.
void SubstituiPorRenomeacao(const std::filesystem::path& origem, const std::filesystem::path& destino);

// Manda ao disco o conteúdo do arquivo, ou as entradas da pasta (fsync): o que uma queda de
// energia não pode desfazer depois de uma renomeação.
void SincronizaArquivo(const std::filesystem::path& arquivo);
void SincronizaPasta(const std::filesystem::path& pasta);

}  // namespace tceal
